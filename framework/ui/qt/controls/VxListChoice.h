// What a list box and a drop-list combo share: showing the bound cell as the chosen item,
// writing the chosen item (its text by the column's type, or its position or code), and copying
// and pasting the chosen text. The control gives access to its items.
#pragma once

#include <cstdint>
#include <string>

#include "framework/ui/VxStringMap.h"
#include "framework/ui/qt/controls/VxDataControl.h"

class CVxListChoice {
public:
    CVxListChoice(CVxDataControl& control, std::uint32_t writeFlags)
        : m_control(control), m_writeFlags(writeFlags) {}
    virtual ~CVxListChoice() = default;
    CVxListChoice(const CVxListChoice&) = delete;
    CVxListChoice& operator=(const CVxListChoice&) = delete;

    // The control's items.
    virtual int ChoiceCount() const = 0;
    virtual std::string ChoiceText(int index) const = 0;
    virtual int SelectedChoice() const = 0;
    // Selects without writing (-1: none).
    virtual void SelectChoice(int index) = 0;
    virtual void AppendChoice(const std::string& text) = 0;
    // The item codes, null without.
    virtual const CVxStringMap* ChoiceCodes() const = 0;
    virtual bool CommitsByIndex() const = 0;

    // The item with exactly the text, -1 when none.
    int FindExact(const std::string& text) const;
    // Selects what the bound cell holds; a text that is no item becomes one.
    void ShowCell();
    // Writes the selected item in one undo action; nothing unbound, without a selection or when
    // the text does not fit the column.
    void CommitChoice();
    // A choice of the user: committed unless the host blocks writing.
    void OnUserChoice();
    void CopyChoice() const;
    // Selects the item that equals the clipboard's first cell and commits it; without one nothing.
    void PasteChoice();
    // The messages both answer alike; false when the message is none of them.
    bool HandleChoiceMessage(unsigned message, WPARAM wParam, LPARAM lParam, LRESULT& result);

protected:
    CVxDataControl& m_control;
    std::uint32_t m_writeFlags;
};
