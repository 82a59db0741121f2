#include "framework/ui/qt/forms/PxtAlfaFormView.h"

#include "framework/ui/VxCmdTarget.h"

namespace {
constexpr int kHelpContextBase = 0x20000;
}

CPxtAlfaFormView::CPxtAlfaFormView(int templateId, QWidget* parent)
    : CVxFormView(templateId, true, parent) {
    SetHelpContextId(templateId + kHelpContextBase);
}

void CPxtAlfaFormView::OnInitialUpdate() {
    CVxFormView::OnInitialUpdate();
    FillControls();
    GetFormData().RefreshAllControls();
}
