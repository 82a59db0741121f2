// The frame of the result curves: a beam drawing frame with a horizontal ruler over the curves,
// whose status bar shows where the mouse is along the beam ("Bjelkeplassering:") and inside its
// span ("Feltplassering:"), with the min/max tool (command 2016) selected. In the beam's
// three-pane frame it stands in the graphic pane.
#pragma once

#include "beam/ui/qt/BjelkeGraphicsFrame.h"

class QLabel;
class CTKombKBSnittGrafView;

class CTKombKBSnittGrafFrame : public CBjelkeGraphicsFrame {
public:
    // `view`: the curve view of a window of its own in the main frame (the frame takes it); null
    // for a frame that creates itself in a pane.
    CTKombKBSnittGrafFrame(CVxMDIFrameWnd* mainFrame, CPxtDocument* document,
                           CTKombKBSnittGrafView* view = nullptr);
    // A window of the document's result curves in the main frame; null when none was made.
    static CTKombKBSnittGrafFrame* Open(CVxMDIFrameWnd* mainFrame, CPxtDocument* document);

    // Makes the curve view, places the frame in the pane, adds the status bar and the ruler and
    // selects the min/max tool; 0 when the view could not be placed.
    int CreateInPane(CPxtDocument* document, QWidget* parent) override;
    using CBjelkeGraphicsFrame::CreateInPane;

    CTKombKBSnittGrafView* GetCurveView() const;
    // The curve view the frame makes in its pane.
    virtual CTKombKBSnittGrafView* CreateCurveView(CPxtDocument* document);
    // The texts of the beam-position (pane 1) and span-position (pane 3) value panes.
    std::string GetBeamPositionText() const;
    std::string GetSpanPositionText() const;

    void ShowMousePosition(CVxDrawView* view, const POINT& point) override;
    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(CVxCmdUI& ui) override;

protected:
    // The status bar with its position panes and the horizontal ruler over the curves; false
    // when the ruler could not be made.
    bool CreateBars();
    void CreatePositionPanes();
    // Shows a frame just made over its view: position panes and ruler, a child of the main
    // window, the min/max tool on and the figures built.
    static void Present(CVxMDIFrameWnd* mainFrame, CTKombKBSnittGrafFrame* frame,
                        CTKombKBSnittGrafView* view);

private:
    QLabel* m_beamPosition = nullptr;
    QLabel* m_spanPosition = nullptr;
};
