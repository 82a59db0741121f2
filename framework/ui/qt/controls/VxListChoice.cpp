/*
 * Keeps a list of choices and one bound cell in step, for a control that supplies the list through
 * virtual methods. ShowCell carries the cell's value to the selection, and CommitChoice carries
 * the selection to the cell inside an undo action. Both work in one of two ways: by index, where
 * the cell holds the row number or the code belonging to the row, or by text, where the item's
 * text is converted to the column's type. HandleChoiceMessage drives them from the host's
 * messages, and OnUserChoice from the user's actions.
 */
#include "framework/ui/qt/controls/VxListChoice.h"

#include <cstdint>

#include "framework/data/VxColInfo.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxMessageIds.h"
#include "framework/ui/VxEditData.h"
#include "framework/ui/VxWndDestination.h"
#include "platform/clipboard.h"
#include "platform/format.h"

namespace {
bool IsIntColumn(int type) {
    return type == VXCOL_BYTE || type == VXCOL_INT || type == VXCOL_LONG;
}

// A whole number into a byte, int or long column; a byte takes only 0 to 255.
bool WriteWhole(CVxControlSource& source, int type, std::int32_t value, std::uint32_t flags,
                CVxDataDestination* sender) {
    if (type != VXCOL_BYTE) return source.SetInt(value, flags, sender);
    // Checked before the cast, which would wrap: 256 would be stored as 0.
    if (value < 0 || value > 255) return false;
    return source.SetByte(static_cast<std::uint8_t>(value), flags, sender);
}

// An item's text read as a number of the column's type (2 int, 4 float, 5 double) by the one
// reading of typed numbers (the regional separators, either of "," and "."); false when it is
// none, and nothing is written then.
bool ParseItem(const std::string& text, std::uint8_t editType, double& value) {
    // A temporary edit data serves only to parse; its type decides which numbers are accepted.
    CVxEditData data;
    data.m_type = editType;
    return data.ParseCode(text, value) == VXPARSE_OK;
}
}  // namespace

// Compares whole texts, case included. Of items with the same text the first is found, and -1
// means none.
int CVxListChoice::FindExact(const std::string& text) const {
    for (int i = 0; i < ChoiceCount(); ++i)
        if (ChoiceText(i) == text) return i;
    return -1;
}

void CVxListChoice::ShowCell() {
    const CVxControlSource* source = m_control.GetSource();
    int column = -1;
    // Without a source or a record the selection stays as it is.
    if (source == nullptr || source->GetCellRecord(column) == nullptr) return;
    if (CommitsByIndex()) {
        std::int32_t v = 0;
        source->GetInt(v);
        const CVxStringMap* codes = ChoiceCodes();
        // With codes 3 and 7 in the map, a cell holding 7 selects row 1; without codes the same
        // cell would ask for row 7.
        const int index = codes != nullptr ? codes->IndexOfCode(v) : v;
        // A value with no row of its own clears the selection instead of adding an item, unlike
        // the text case below.
        SelectChoice(index >= 0 && index < ChoiceCount() ? index : -1);
        return;
    }
    const std::string text = source->FormatCell();
    int index = FindExact(text);
    // A cell text missing from the list is added so that it can be shown: with three items it
    // becomes row 3. The item stays in the list afterwards and can be chosen like the others.
    if (index < 0) {
        AppendChoice(text);
        index = ChoiceCount() - 1;
    }
    SelectChoice(index);
}

// Writes the selected item to the cell. The returns inside the lambda leave only the lambda, and
// `written` stays false for a column type that no branch takes, so nothing is notified then.
void CVxListChoice::CommitChoice() {
    CVxControlSource* source = m_control.GetSource();
    if (source == nullptr) return;
    CVxDataControl::InUndoAction(source, [&] {
        int column = -1;
        if (source->GetCellRecord(column) == nullptr) return;
        const int type = source->GetCellType();
        const int selected = SelectedChoice();
        CVxWndDestination sender(&m_control, source->GetColumn());
        bool written = false;
        if (CommitsByIndex()) {
            // No selection writes nothing; with codes the position only picks the code.
            if (selected < 0) return;
            const CVxStringMap* codes = ChoiceCodes();
            // Rows can outnumber the codes, as plain items carry none; such a row writes nothing.
            if (codes != nullptr && selected >= codes->GetCount()) return;
            const int value = codes != nullptr ? codes->CodeAt(selected) : selected;
            // A bool cell takes any code but 0 as 1, so code 2 is stored as 1.
            if (type == VXCOL_BOOL)
                written = source->SetInt(value != 0 ? 1 : 0, m_writeFlags, &sender);
            else if (IsIntColumn(type))
                written = WriteWhole(*source, type, value, m_writeFlags, &sender);
        } else {
            if (selected < 0) return;
            const std::string text = ChoiceText(selected);
            double v = 0;
            // A text that fails to parse falls through the remaining branches, whose types do not
            // match, and the cell keeps its value.
            if (IsIntColumn(type) && ParseItem(text, VXEDIT_INT, v))
                written =
                    WriteWhole(*source, type, static_cast<std::int32_t>(v), m_writeFlags, &sender);
            else if (type == VXCOL_FLOAT && ParseItem(text, VXEDIT_FLOAT, v))
                written = source->SetFloat(static_cast<float>(v), m_writeFlags, &sender);
            else if (type == VXCOL_DOUBLE && ParseItem(text, VXEDIT_DOUBLE, v))
                written = source->SetDouble(v, m_writeFlags, &sender);
            else if (type == VXCOL_STRING)
                written = source->SetString(text, m_writeFlags, &sender);
        }
        // Sent only after a successful write, and still inside the undo action.
        if (written) source->NotifyAfterCommit();
    });
}

// Asks the host first; any answer but 0 stops the write.
void CVxListChoice::OnUserChoice() {
    if (m_control.SendToHost(WM_VX_ISWRITEBLOCKED) == 0) CommitChoice();
}

void CVxListChoice::CopyChoice() const {
    const int selected = SelectedChoice();
    const std::string text = selected >= 0 ? ChoiceText(selected) : std::string();
    // With no selection or an empty item the clipboard keeps what it had.
    if (!text.empty()) Clipboard().SetText(text);
}

// Pasting can only pick an existing item, never add one; a text that matches none changes nothing.
// SelectChoice may count as the program's own selection, as in the list box, so the commit is
// started explicitly.
void CVxListChoice::PasteChoice() {
    const std::optional<std::string> text = CVxDataControl::PasteText();
    const int index = text ? FindExact(*text) : -1;
    if (index < 0) return;
    SelectChoice(index);
    OnUserChoice();
}

// True means the message was dealt with and `result` holds the answer; on false `result` is
// untouched and the caller passes the message on.
bool CVxListChoice::HandleChoiceMessage(unsigned message, WPARAM wParam, LPARAM lParam,
                                        LRESULT& result) {
    CVxControlSource* source = m_control.GetSource();
    switch (message) {
        case WM_VX_ATTACH:
            m_control.Bind(wParam, lParam);
            result = 1;
            return true;
        case WM_VX_REATTACH:
            if (source != nullptr) source->Register();
            result = source != nullptr ? 1 : 0;
            return true;
        case WM_VX_REFRESH:
            ShowCell();
            result = source != nullptr ? 1 : 0;
            return true;
        case WM_VX_DATACHANGED:
            // ShowCell is handed over as the way to redraw, and the control's own handling of the
            // change gives the result.
            result = m_control.FollowDataChange(lParam, [this] { ShowCell(); });
            return true;
        case WM_VX_COMMIT:
            CommitChoice();
            // The answer is 0 whether or not anything was written.
            result = 0;
            return true;
        case WM_VX_CANCOPY:
            result = 1;
            return true;
        case WM_VX_CANPASTE:
            // Tells only that the clipboard holds text; whether an item matches is found out when
            // pasting.
            result = Clipboard().GetText().has_value() ? 1 : 0;
            return true;
        default:
            return false;
    }
}
