#include "framework/ui/qt/controls/EditComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

#include "framework/data/VxMessageIds.h"
#include "framework/ui/qt/controls/ComboEdit.h"

CEditComboBox::CEditComboBox(QWidget* parent, int id, int editType, int mask)
    : CVxComboBox(parent, id) {
    QComboBox* combo = GetComboBox();
    if (QLineEdit* line = combo->lineEdit()) {
        // The text is the user's as typed: never completed to an item, never added to the list.
        combo->setCompleter(nullptr);
        combo->setInsertPolicy(QComboBox::NoInsert);
        // The edit part carries the id the edit of a combo has always had.
        line->setProperty("vxId", 1001);
        m_edit = std::make_unique<CComboEdit>(*this, line, editType, mask);
    }
    QObject::connect(combo, &QComboBox::highlighted, this, [this] { m_state |= selectionChanged; });
    QObject::connect(combo, &QComboBox::activated, this, [this] { OnConfirmed(); });
}

CEditComboBox::~CEditComboBox() = default;

void CEditComboBox::OnDropDown() {
    m_state = 0;
    BeforeDropDown();
}

void CEditComboBox::OnConfirmed() {
    m_state |= selectionConfirmed;
    // The popup may close before the choice is announced: then the close-up has passed.
    if (!GetComboBox()->view()->isVisible()) OnCloseUp();
}

void CEditComboBox::OnCloseUp() {
    if ((m_state & selectionConfirmed) == 0 || !m_edit) return;
    m_state = 0;
    QComboBox* combo = GetComboBox();
    m_edit->GetLineEdit()->setText(combo->itemText(combo->currentIndex()));
    m_edit->MarkChanged();
    m_edit->Commit();
}

bool CEditComboBox::OnComboEvent(QEvent* event) {
    return m_edit && m_edit->OnComboEvent(event);
}

void CEditComboBox::Detach() {
    if (m_edit) m_edit->OnMessage(WM_VX_DETACH, 0, 0);
    CVxComboBox::Detach();
}

LRESULT CEditComboBox::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_VX_DETACH:
            Detach();
            return 1;
        case WM_VX_ATTACH:
        case WM_VX_REATTACH:
        case WM_VX_REFRESH:
        case WM_VX_DATACHANGED:
        case WM_VX_COMMIT:
        case WM_VX_DOCFLAGS:
        case WM_VX_CANCHANGELIMITS:
            return m_edit ? m_edit->OnMessage(message, wParam, lParam) : 0;
        default:
            return CVxComboBox::OnMessage(message, wParam, lParam);
    }
}
