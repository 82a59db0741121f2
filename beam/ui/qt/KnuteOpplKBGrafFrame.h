// The frame of the graphical beam editor: the toolbar of the editor's twelve tools, the status
// bar with the mouse position along the beam and inside the span and the extent of a load being
// dragged, and the horizontal ruler above the view. It stands in the graphic pane of the beam's
// three-pane frame (which passes the tool commands on to it) or, from the graphic-input template,
// as a window of its own.
#pragma once

#include <array>
#include <memory>

#include "beam/ui/qt/BjelkeGraphicsFrame.h"

class CBeamFigure;
class CKnuteOpplKBGrafView;
class CLoadFigure;
class CVxCommandRouter;
class QAction;
class QLabel;

class CKnuteOpplKBGrafFrame : public CBjelkeGraphicsFrame {
public:
    // The status panes in the order they stand.
    static constexpr std::array<unsigned, 6> kPaneIds = {5138, 5139, 5136, 5137, 5140, 5141};

    CKnuteOpplKBGrafFrame(CVxMDIFrameWnd* mainFrame, CPxtDocument* document);
    ~CKnuteOpplKBGrafFrame() override;

    // A window of the document in the main frame, built and shown; null when it failed.
    static CKnuteOpplKBGrafFrame* Open(CVxMDIFrameWnd* mainFrame, CPxtDocument* document);
    // Creation in the graphic pane of the three-pane frame.
    int CreateInPane(CPxtDocument* document, QWidget* parent) override;
    using CDrawMDIChildWnd::CreateInPane;

    // A new editor view for the document, a child of `parent`; null when it failed.
    virtual CKnuteOpplKBGrafView* CreateView(CPxtDocument* document, QWidget* parent);
    // The bars, the six panes and the ruler, then the select tool; -1 when a part failed.
    int OnCreate();

    // ---- tools ----
    bool IsBeamInputAllowed() const;
    bool IsLoadInputAllowed() const;
    void SetTool(CVxDrawTool* tool, int id) override;
    // Sets the select tool when input is allowed and the view is activated without a tool;
    // drops the tool when no input is allowed.
    void UpdateTool(bool active) override;
    // The update pass over the tool buttons.
    void UpdateToolButtons();
    QAction* GetToolAction(unsigned id) const;

    // ---- status bar ----
    void ShowRulerCursor(unsigned flags, int x, int y) override;
    // The extent of a load being resized in the last pane; ClearExtent empties it.
    void ShowExtent(float value);
    void ClearExtent();
    // The text of a pane (5136-5141); empty for another id.
    std::string GetPaneText(unsigned id) const;

    // ---- figures (the view owns them) ----
    void SetFigures(CLoadFigure* loads, CBeamFigure* beam) {
        m_pLoadFigure = loads;
        m_pBeamFigure = beam;
    }
    CLoadFigure* GetLoadFigure() const { return m_pLoadFigure; }
    CBeamFigure* GetBeamFigure() const { return m_pBeamFigure; }
    CKnuteOpplKBGrafView* GetEditorView() const;

    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(CVxCmdUI& ui) override;

private:
    // Builds the view and the bars around it, in the pane `paneParent` (which the three-pane
    // frame may still have to give) or as a window of the main frame; false when a part failed.
    bool Build(CPxtDocument* document, QWidget* paneParent, bool inPane);
    void CreateToolBar();
    QLabel* Pane(unsigned id) const;
    void SetPaneText(int index, const std::string& text);

    CLoadFigure* m_pLoadFigure = nullptr;
    CBeamFigure* m_pBeamFigure = nullptr;
    std::unique_ptr<CVxCommandRouter> m_pRouter;
    std::array<QLabel*, 6> m_panes{};
};
