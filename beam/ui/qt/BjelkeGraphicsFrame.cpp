/*
 * Passes focus changes of a beam drawing on to its frame as UpdateTool, and hands the frame's
 * tools to the view.
 */
#include "beam/ui/qt/BjelkeGraphicsFrame.h"

#include <QFocusEvent>

CBjelkeGraphicsFrame::CBjelkeGraphicsFrame(CVxMDIFrameWnd* mainFrame, CPxtDocument* document,
                                           CVxDrawView* view)
    : CDrawMDIChildWnd(mainFrame, document, view) {}

// Takes the tool over in either case: without a view it is deleted here, so the caller must not
// use the pointer afterwards.
void CBjelkeGraphicsFrame::SetTool(CVxDrawTool* tool, int id) {
    if (CVxDrawView* view = GetDrawView())
        view->SetTool(tool, true);
    else
        delete tool;
    m_nToolId = id;
}

void CBjelkeGraphicsView::OnActivateView(bool activate) {
    if (CBjelkeGraphicsFrame* frame = GetGraphicsFrame()) frame->UpdateTool(activate);
}

void CBjelkeGraphicsView::focusInEvent(QFocusEvent* event) {
    CVxDrawView::focusInEvent(event);
    OnActivateView(true);
}

void CBjelkeGraphicsView::focusOutEvent(QFocusEvent* event) {
    CVxDrawView::focusOutEvent(event);
    OnActivateView(false);
}
