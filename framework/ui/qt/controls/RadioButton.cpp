/*
 * Maps a row of radio buttons onto one integer: a click writes the button's position to the
 * leader's cell, and a refresh or data change turns the cell's value back into a check mark. The
 * constructor fixes position and leader once, while the leader's wrapper and the group are looked
 * up anew at each use. Both writing paths, the click and the commit message, end in WriteInt of
 * the base class.
 */
#include "framework/ui/qt/controls/RadioButton.h"

#include <QRadioButton>
#include <stdexcept>

#include "framework/data/VxMessageIds.h"
#include "framework/ui/VxWndDestination.h"

namespace {
constexpr std::uint32_t kRadioWriteFlags = 0xB800;

bool IsGroupStart(const QWidget* w) {
    return w->property("vxGroupStart").toBool();
}

// The radio buttons among the parent's direct children, in template order.
std::vector<QRadioButton*> RadioSiblings(const QWidget* button) {
    std::vector<QRadioButton*> out;
    for (QObject* o : button->parentWidget()->children())
        if (auto* r = qobject_cast<QRadioButton*>(o)) out.push_back(r);
    return out;
}
}  // namespace

CRadioButton::CRadioButton(QWidget* parent, int id) : CVxButton(parent, id) {
    auto* self = qobject_cast<QRadioButton*>(GetWidget());
    if (self == nullptr) throw std::invalid_argument("the control is not a radio button");
    // Walk back to the group's start; the first radio button of the parent ends the walk.
    const std::vector<QRadioButton*> siblings = RadioSiblings(self);
    // Needs no bound: the button is a direct child of its parent, so the list contains it.
    std::size_t i = 0;
    while (siblings[i] != self) ++i;
    std::size_t start = i;
    while (start > 0 && !IsGroupStart(siblings[start])) --start;
    // With siblings A (marked), B, C, D (marked), E, the walk for E goes from 4 to 3, giving value
    // 1 and leader D.
    m_value = static_cast<int>(i - start);
    m_leaderWidget = siblings[start];
    QObject::connect(self, &QAbstractButton::clicked, this, [this] { OnClicked(); });
}

// Looked up on each call because the leader may get its wrapper after the other buttons have
// theirs.
CRadioButton* CRadioButton::GetLeader() const {
    return dynamic_cast<CRadioButton*>(CVxWnd::FromWidget(m_leaderWidget));
}

std::vector<QRadioButton*> CRadioButton::GetGroup() const {
    const std::vector<QRadioButton*> siblings = RadioSiblings(m_leaderWidget);
    std::vector<QRadioButton*> group;
    for (QRadioButton* r : siblings) {
        // Tested only once the group has begun, so the leader's own mark does not end it; the next
        // mark does.
        if (!group.empty() && IsGroupStart(r)) break;
        if (r == m_leaderWidget || !group.empty()) group.push_back(r);
    }
    return group;
}

CVxControlSource* CRadioButton::GetLeaderSource() const {
    const CRadioButton* leader = GetLeader();
    return leader != nullptr ? leader->GetSource() : nullptr;
}

// Qt emits clicked for the user's clicks but not for setChecked, so ShowValue cannot cause a write
// here.
void CRadioButton::OnClicked() {
    if (SendToHost(WM_VX_ISWRITEBLOCKED) != 0 || !GetButton()->isChecked()) return;
    WriteInt(GetLeaderSource(), GetLeader(), m_value, kRadioWriteFlags);
}

void CRadioButton::ShowValue(int v) {
    std::vector<QRadioButton*> buttons;
    if (GetLeader() == this)
        buttons = GetGroup();
    else
        buttons.push_back(static_cast<QRadioButton*>(GetWidget()));
    // The leader compares v with positions from 0 up, any other button only with its own value:
    // for v = 2 the leader checks its third button.
    const int first = GetLeader() == this ? 0 : m_value;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Exclusive buttons refuse to be cleared one by one: no button may show an unknown value.
        const bool exclusive = buttons[i]->autoExclusive();
        buttons[i]->setAutoExclusive(false);
        buttons[i]->setChecked(first + static_cast<int>(i) == v);
        buttons[i]->setAutoExclusive(exclusive);
    }
}

void CRadioButton::Refresh() {
    CVxControlSource* source = GetLeaderSource();
    std::int32_t v = 0;
    if (source != nullptr && source->GetInt(v)) ShowValue(v);
}

LRESULT CRadioButton::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_VX_REFRESH:
            Refresh();
            return GetLeaderSource() != nullptr ? 1 : 0;
        case WM_VX_DATACHANGED:
            return FollowDataChange(lParam, [this] { Refresh(); });
        case WM_VX_COMMIT:
            // Only the leader writes, so a commit sent to each button of the group stores the
            // value once; with no button checked nothing is written.
            if (GetLeader() == this) {
                const std::vector<QRadioButton*> group = GetGroup();
                for (std::size_t i = 0; i < group.size(); ++i)
                    if (group[i]->isChecked())
                        WriteInt(m_source.get(), this, static_cast<int>(i), kRadioWriteFlags);
            }
            return 0;
        default:
            return CVxButton::OnMessage(message, wParam, lParam);
    }
}
