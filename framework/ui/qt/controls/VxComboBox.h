// The data-aware combo box base over a combo box of a template: an optional list of coded items
// (refilled before the list drops down when it changed), commit by index or by text, and the
// popup's drop-down and close-up as notices.
#pragma once

#include <memory>
#include <string>

#include "framework/ui/VxStringMap.h"
#include "framework/ui/qt/controls/VxDataControl.h"

class QComboBox;

class CVxComboBox : public CVxDataControl {
public:
    enum : std::uint8_t { hasItemList = 0x04, commitByIndex = 0x08 };

    CVxComboBox(QWidget* parent, int id);
    QComboBox* GetComboBox() const;

    void AddItem(int code, const std::string& text);
    void AddItemFromResource(int code, unsigned stringId);
    // Rebuilds the drop-down list from the item list, keeping the selected text.
    void RefillList();
    void RemoveAllItems();
    void SetCommitByIndex(bool byIndex) { SetFlag(commitByIndex, byIndex); }
    // The code of the shown text in the item list; -1 without item list or for an unknown text.
    int GetCodeOfText() const;
    const CVxStringMap* GetItems() const { return m_items.get(); }

    virtual void BeforeDropDown();
    virtual void Detach();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual void OnDropDown() { BeforeDropDown(); }
    virtual void OnCloseUp() {}
    // The combo's focus and keys; true when consumed.
    virtual bool OnComboEvent(QEvent* event);

    std::unique_ptr<CVxStringMap> m_items;

private:
    QWidget* m_popup = nullptr;
};
