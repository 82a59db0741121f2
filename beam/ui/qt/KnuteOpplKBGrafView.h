// The view of the graphical beam editor: the load figure of the current load case above the beam
// figure with its supports and spans. It answers the figures' questions about the display flags
// of the data group shown (beam input, load input, loads shown) and snapping; it selects the
// support, span or load that another pane made current, and rebinds the load figure to a load
// case chosen in the model tree.
#pragma once

#include "beam/ui/BeamEditorView.h"
#include "beam/ui/qt/BjelkeGraphicsFrame.h"

class CBeamFigure;
class CKnuteOpplKBGrafFrame;
class CLoadFigure;
class CVxRecord;

class CKnuteOpplKBGrafView : public CBjelkeGraphicsView, public CBeamEditorView {
public:
    // Grid lines and snapping across x, both crosshair lines, rulers at 1000 mm, a snap step of
    // 50 mm with snapping on.
    explicit CKnuteOpplKBGrafView(QWidget* parent = nullptr);

    // Builds, binds and lays out the two figures and restores the view kind's settings.
    void OnInitialUpdate() override;
    // A data group of a load case rebinds the load figure to that case (true); false for any
    // other object.
    bool ShowObject(void* object) override;
    int ShowDataGroup(CVxChangeView* group) override;
    CBjelkeGraphicsFrame* GetGraphicsFrame() const override;
    void GetKindNames(std::string& frameClass, std::string& viewClass) const override;

    // Hint 32871 repaints the whole picture; the current record of another pane (0x8037) is
    // selected here.
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    // The record another pane made current, of the data group (2000 supports, 2001 spans, 2012
    // loads): true when handled or ignored, false for a record of another kind.
    bool SelectCurrentRecord(CVxRecord* record, int dataGroup);

    // The data group's display flags; the frame's tool and buttons follow them.
    void SetPaneFlags(std::uint32_t flags) override;

    // ---- CBeamEditorView ----
    int GetDisplayFlags() const override { return static_cast<int>(GetPaneFlags()); }
    bool IsSnapOn() const override { return Geometry().m_bSnap; }

    CBeamFigure* GetBeamFigure() const { return m_pBeamFigure; }
    CLoadFigure* GetLoadFigure() const { return m_pLoadFigure; }

private:
    CBeamFigure* m_pBeamFigure = nullptr;
    CLoadFigure* m_pLoadFigure = nullptr;
};
