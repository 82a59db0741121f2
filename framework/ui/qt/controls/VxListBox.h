// A list box bound to one cell: choosing an item writes it at once; the items are plain texts or
// carry codes.
#pragma once

#include <memory>

#include "framework/ui/qt/controls/VxListChoice.h"

class QListWidget;

class CVxListBox : public CVxDataControl, public CVxListChoice {
public:
    enum : std::uint8_t { hasItemCodes = 0x04, commitByIndex = 0x08 };

    CVxListBox(QWidget* parent, int id);
    QListWidget* GetListWidget() const;

    void AddItem(int code, const std::string& text);
    // Adds `count` consecutive string-table texts as plain items.
    void AddResourceStrings(unsigned firstId, int count);
    void SetCommitByIndex(bool byIndex) { SetFlag(commitByIndex, byIndex); }

    int ChoiceCount() const override;
    std::string ChoiceText(int index) const override;
    int SelectedChoice() const override;
    void SelectChoice(int index) override;
    void AppendChoice(const std::string& text) override;
    const CVxStringMap* ChoiceCodes() const override;
    bool CommitsByIndex() const override { return (m_flags & commitByIndex) != 0; }

    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    bool OnCommand(unsigned id) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<CVxStringMap> m_items;
    bool m_bSelecting = false;  // a selection made by the program is not the user's choice
};
