#include "framework/output/qt/VxPropertyPage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "framework/data/VxMessageIds.h"
#include "framework/ui/qt/controls/VxEdit.h"

CVxPropertyPage::CVxPropertyPage(int templateId, bool gridOption)
    : CVxDialog(templateId, gridOption, nullptr) {
    // A child of the sheet's tabs, not a window of its own.
    setWindowFlags(Qt::Widget);
}

CVxPropertyPage::~CVxPropertyPage() {
    GetFormData().DetachControls();
}

bool CVxPropertyPage::OnInitDialog() {
    CVxDialog::OnInitDialog();
    InitControls();
    return true;
}

void CVxPropertyPage::LoadFromInfo() {
    GetFormData().RefreshAllControls();
}

void CVxPropertyPage::OnSetActive() {
    LoadFromInfo();
    UpdateData(false);
    OnPageActivated();
}

bool CVxPropertyPage::OnKillActive() {
    // The edit being typed in must take its text first; one that refuses it keeps the page.
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && isAncestorOf(focus)) {
        for (const auto& control : GetFormData().GetControls()) {
            auto* edit = dynamic_cast<CVxEdit*>(control.get());
            if (edit == nullptr || static_cast<QWidget*>(edit->GetLineEdit()) != focus ||
                !edit->IsChanged())
                continue;
            if (edit->Validate(false) != 0) return false;
            edit->Commit();
        }
        setFocus(Qt::OtherFocusReason);
    }
    UpdateData(true);
    OnPageDeactivating();
    SaveToInfo();
    return true;
}

LRESULT CVxPropertyPage::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_VX_REFRESH:
            LoadFromInfo();
            return 0;
        case WM_VX_CELLSTATE:
            m_cellState |= static_cast<unsigned>(wParam);
            return 0;
        case WM_VX_REPLACESOURCE:
        case WM_VX_DISCONNECTSOURCE:
            return 0;
        default:
            return CVxDialog::OnMessage(message, wParam, lParam);
    }
}

void CVxPropertyPage::keyPressEvent(QKeyEvent* event) {
    // Enter and Escape are the sheet's: passed on, unhandled, to the window around the page.
    event->ignore();
}
