/*
 * Runs the initial update and the undo handling of a form. The base class wraps the template's
 * controls first, FillControls then binds them, and the refresh comes last so that they show their
 * cells.
 */
#include "framework/ui/qt/forms/PxtAlfaFormView.h"

#include "framework/data/VxMessageIds.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/ui/VxCmdTarget.h"
#include "framework/ui/qt/forms/VxDataGroupFrame.h"

namespace {
constexpr int kHelpContextBase = 0x20000;
}

CPxtAlfaFormView::CPxtAlfaFormView(int templateId, QWidget* parent)
    : CVxFormView(templateId, true, parent) {
    // Template 459 gets the context 131072 + 459 = 131531.
    SetHelpContextId(templateId + kHelpContextBase);
}

void CPxtAlfaFormView::OnInitialUpdate() {
    CVxFormView::OnInitialUpdate();
    FillControls();
    GetFormData().RefreshAllControls();
}

LRESULT CPxtAlfaFormView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    const LRESULT answer = CVxFormView::OnMessage(message, wParam, lParam);
    if (message == WM_VX_UNDONE && ShowsARecordTakenOut())
        if (CVxDataGroupFrame* frame = FindDataGroupFrame(this)) frame->ShowSelectedDataGroup();
    return answer;
}

bool CPxtAlfaFormView::ShowsARecordTakenOut() const {
    const CVxSpreadInfo* info = GetSpreadInfo();
    // A form without a binding or a main source answers false, so an undo leaves it in place.
    const CVxDataSource* source = info != nullptr ? info->GetMainSource() : nullptr;
    return source != nullptr && (source->IsRecord() || source->IsList()) &&
           source->HasState(CVxDataSource::stateDisconnected);
}
