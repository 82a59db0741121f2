/*
 * Carries a value between the button and its cell in both directions. A click goes through
 * OnClicked, which asks the host before it writes, while a commit message goes straight to Write.
 * ShowValue uses setChecked, which emits no clicked signal, so showing a value does not write it
 * back.
 */
#include "framework/ui/qt/controls/CheckBox.h"

#include <QAbstractButton>

#include "framework/data/VxMessageIds.h"
#include "framework/ui/VxWndDestination.h"

namespace {
constexpr std::uint32_t kCheckBoxWriteFlags = 0x7800;
}

CCheckBox::CCheckBox(QWidget* parent, int id) : CVxButton(parent, id) {
    QObject::connect(GetButton(), &QAbstractButton::clicked, this, [this] { OnClicked(); });
}

void CCheckBox::OnClicked() {
    // A blocked host lets the box toggle without writing.
    if (SendToHost(WM_VX_ISWRITEBLOCKED) != 0) return;
    Write();
}

void CCheckBox::Write() {
    // Unbound: no write and no hints.
    WriteInt(m_source.get(), this, GetButton()->isChecked() ? 1 : 0, kCheckBoxWriteFlags);
}

// Any value but 0 checks the box, so a cell holding 5 shows as checked. A failed read leaves the
// box as it was.
void CCheckBox::ShowValue() {
    std::int32_t v = 0;
    if (m_source && m_source->GetInt(v)) GetButton()->setChecked(v != 0);
}

LRESULT CCheckBox::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_VX_REFRESH:
            ShowValue();
            return m_source ? 1 : 0;
        case WM_VX_DATACHANGED:
            return FollowDataChange(lParam, [this] { ShowValue(); });
        case WM_VX_COMMIT:
            Write();
            return 0;
        default:
            return CVxButton::OnMessage(message, wParam, lParam);
    }
}
