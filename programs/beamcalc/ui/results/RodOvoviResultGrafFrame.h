// The frame of the timber beam's utilisation graph: the continuous beam's curve frame (status
// bar with the positions along the beam and in the span, the min/max tool) over the
// utilisation view.
#pragma once

#include "beam/ui/qt/TKombKBSnittGrafFrame.h"

class CRodOvoviResultGrafView;

class CRodOvoviResultGrafFrame : public CTKombKBSnittGrafFrame {
public:
    CRodOvoviResultGrafFrame(CVxMDIFrameWnd* mainFrame, CPxtDocument* document,
                             CRodOvoviResultGrafView* view = nullptr);
    // A window of the document's utilisation graph in the main frame (template 28); null when
    // none was made.
    static CRodOvoviResultGrafFrame* Open(CVxMDIFrameWnd* mainFrame, CPxtDocument* document);

    CTKombKBSnittGrafView* CreateCurveView(CPxtDocument* document) override;
};
