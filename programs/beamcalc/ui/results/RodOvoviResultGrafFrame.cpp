/*
 * Puts the utilisation graph in a frame of its own. Open makes the view, then the frame around it,
 * and hands both to Present, while CreateCurveView supplies the same kind of view for the base
 * class to use.
 */
#include "programs/beamcalc/ui/results/RodOvoviResultGrafFrame.h"

#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "programs/beamcalc/ui/results/RodOvoviResultGrafView.h"

CRodOvoviResultGrafFrame::CRodOvoviResultGrafFrame(CVxMDIFrameWnd* mainFrame,
                                                   CPxtDocument* document,
                                                   CRodOvoviResultGrafView* view)
    : CTKombKBSnittGrafFrame(mainFrame, document, view) {
    setObjectName("utilisationFrame");
}

CRodOvoviResultGrafFrame* CRodOvoviResultGrafFrame::Open(CVxMDIFrameWnd* mainFrame,
                                                         CPxtDocument* document) {
    // Tested before anything is allocated, so a null answer leaves no half-made window behind.
    if (mainFrame == nullptr || document == nullptr) return nullptr;
    auto* view = new CRodOvoviResultGrafView(document);
    auto* frame = new CRodOvoviResultGrafFrame(mainFrame, document, view);
    Present(mainFrame, frame, view);
    return frame;
}

CTKombKBSnittGrafView* CRodOvoviResultGrafFrame::CreateCurveView(CPxtDocument* document) {
    return new CRodOvoviResultGrafView(document);
}
