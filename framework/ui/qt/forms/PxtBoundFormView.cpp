/*
 * Turns binding messages into virtual calls, so that a derived form overrides a hook instead of
 * OnMessage; the hooks here do nothing.
 */
#include "framework/ui/qt/forms/PxtBoundFormView.h"

#include "framework/data/VxDataDestination.h"
#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxMessageIds.h"
#include "framework/ui/qt/forms/ControlIdOf.h"

LRESULT CPxtBoundFormView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_VX_REPLACESOURCE && lParam != 0) {
        const CVxReplaceMainSourceData* data = ReplaceSourceArg::Unpack(lParam);
        // Taken by the form, the message ends here with 1; declined, it goes on to the base, whose
        // form data answers 0.
        if (OnSourceReplaced(data->info, data->replacing)) return 1;
    }
    const LRESULT answer = CPxtAlfaFormView::OnMessage(message, wParam, lParam);
    if (message == WM_VX_VALUEWRITTEN || message == WM_VX_COMMITTED)
        OnControlWritten(ControlIdOf(lParam));
    if (message == WM_VX_UNDONE) OnUndone();
    return answer;
}

bool CPxtBoundFormView::OnSourceReplaced(CVxSpreadInfo*, CVxRecord*) {
    return false;
}

void CPxtBoundFormView::OnControlWritten(int) {}

void CPxtBoundFormView::OnUndone() {}
