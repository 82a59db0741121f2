/*
 * Adapts a combo box to the list logic of CVxListChoice, which counts, reads, selects and appends
 * items through the small overrides here. A user's choice arrives by the activated signal, which
 * Qt does not emit for setCurrentIndex, so SelectChoice does not come back as a user's choice.
 * Messages are offered to the list logic first, then to this class and last to CVxComboBox.
 */
#include "framework/ui/qt/controls/ListComboBox.h"

#include <QComboBox>
#include <QKeyEvent>

#include "framework/data/VxMessageIds.h"
#include "framework/ui/VxCommandIds.h"
#include "platform/messagebox.h"

namespace {
constexpr std::uint32_t kComboWriteFlags = 0x23800;
constexpr unsigned kCannotChangeLimits = 27154;
}  // namespace

CListComboBox::CListComboBox(QWidget* parent, int id)
    : CVxComboBox(parent, id), CVxListChoice(*this, kComboWriteFlags) {
    QObject::connect(GetComboBox(), &QComboBox::activated, this, [this] { OnUserChoice(); });
}

int CListComboBox::ChoiceCount() const {
    return GetComboBox()->count();
}

std::string CListComboBox::ChoiceText(int index) const {
    return GetComboBox()->itemText(index).toStdString();
}

int CListComboBox::SelectedChoice() const {
    return GetComboBox()->currentIndex();
}

void CListComboBox::SelectChoice(int index) {
    GetComboBox()->setCurrentIndex(index);
}

void CListComboBox::AppendChoice(const std::string& text) {
    GetComboBox()->addItem(QString::fromStdString(text));
}

// The flag decides: without hasItemList the answer is null even when m_items holds a map.
const CVxStringMap* CListComboBox::ChoiceCodes() const {
    return (m_flags & hasItemList) != 0 ? m_items.get() : nullptr;
}

bool CListComboBox::OnComboEvent(QEvent* event) {
    // The host is only told of the focus; the event itself goes on to the combo.
    if (event->type() == QEvent::FocusIn)
        SendToHost(WM_VX_FOCUS, static_cast<WPARAM>(GetDlgCtrlID()), 1);
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Leaves out other modifiers, such as the keypad's, so that Ctrl+F1 matches but Ctrl+Shift+F1
    // does not.
    const auto mods =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (key->key() == Qt::Key_F1 && mods == Qt::ControlModifier) return OnCommand(kCmdChangeLimits);
    return false;
}

LRESULT CListComboBox::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (HandleChoiceMessage(message, wParam, lParam, result)) return result;
    switch (message) {
        case WM_VX_DETACH:
            Detach();
            return 1;
        case WM_VX_CANCHANGELIMITS:
            return 0;
        default:
            return CVxComboBox::OnMessage(message, wParam, lParam);
    }
}

bool CListComboBox::OnCommand(unsigned id) {
    switch (id) {
        case kCmdEditCopy:
            CopyChoice();
            return true;
        case kCmdEditPaste:
            PasteChoice();
            return true;
        // Counts as handled, so Ctrl+F1 is consumed once the message box closes.
        case kCmdChangeLimits:
            VxMessageBoxId(kCannotChangeLimits, MB_OK | MB_ICONSTOP);
            return true;
        default:
            return false;
    }
}
