// CDrawMDIChildWnd: the document window of a drawing view. Inside the MDI window a main window
// holds the editor's toolbar and tool line, a status bar and the horizontal ruler above the view;
// commands 26064-26067 show and hide them. The frame takes the cursor marks (the view's crosshair,
// the rulers' marks) away when the mouse leaves the view and when the window is minimised or
// maximised, and asks the view to keep its settings before it closes.
//
// A data group with graphic flag 0x20 shows its drawing in the graphic pane of the three-pane
// frame through a frame of this class: the pane frame makes it by class name and asks it to
// create itself there (CreateInPane); the frame then stands in the pane as a plain child window
// with its bars, and its view is the pane's view.
#pragma once

#include <string>

#include "framework/ui/qt/shell/VxMDIChildWnd.h"
#include "framework/ui/qt/shell/VxPaneFrame.h"
#include "platform/gdi.h"

class CHorzRuler;
class CVxDrawView;
class CVxDrawViewData;
class CVxRuler;
class CVxStatusBar;
class QMainWindow;
class QToolBar;

class CDrawMDIChildWnd : public CVxMDIChildWnd, public CVxPaneFrame {
public:
    // A window of the document in the main frame, around the view (the frame takes it). A frame
    // made for a pane has no view until it creates itself there.
    CDrawMDIChildWnd(CVxMDIFrameWnd* mainFrame, CPxtDocument* document, CVxDrawView* view);
    ~CDrawMDIChildWnd() override;

    // Bars: a new one when none is given; false (and none kept) when it cannot be made.
    bool CreateStatusBar(CVxStatusBar* bar = nullptr);
    bool CreateHorzRuler(CHorzRuler* ruler = nullptr);
    // A ruler at the left side of the view (no frame of the programs makes one; the frame takes
    // it). The horizontal ruler then starts its scale after it.
    bool SetVertRuler(CVxRuler* ruler);
    // The editor frames give their toolbar and tool line (the frame takes them).
    void SetToolBar(QToolBar* bar);
    void SetToolLine(QToolBar* bar);
    QToolBar* GetToolBar() const { return m_pToolBar; }
    QToolBar* GetToolLine() const { return m_pToolLine; }
    CVxStatusBar* GetStatusBar() const { return m_pStatusBar; }
    CHorzRuler* GetHorzRuler() const { return m_pHorzRuler; }
    CVxRuler* GetVertRuler() const { return m_pVertRuler; }
    CVxDrawView* GetDrawView() const { return m_pDrawView; }
    void SetDrawView(CVxDrawView* view) { m_pDrawView = view; }
    QMainWindow* GetInnerWindow() const { return m_pInner; }

    // Creation as a child window of `parent` for the document, for data groups shown in the
    // graphic pane of the three-pane frame (graphic flag 0x20): nonzero when the frame, its view
    // and its bars were made. The base knows no view to make and answers 0; the editors' frames
    // make their view and place themselves with PlaceInPane.
    virtual int CreateInPane(CPxtDocument* document, QWidget* parent);
    bool IsInPane() const { return m_bInPane; }

    // --- CVxPaneFrame: the three-pane frame's creation, and the view it shows.
    bool CreateInPane(CPxtDocument* document) override {
        return CreateInPane(document, parentWidget()) != 0;
    }
    QWidget* GetActiveView() const override;

    // --- Hooks the view calls.
    virtual void OnViewMousePress(unsigned flags, int x, int y) { (void)flags, (void)x, (void)y; }
    virtual void OnViewRightPress(unsigned flags, int x, int y) { (void)flags, (void)x, (void)y; }
    virtual void ShowRulerCursor(unsigned flags, int x, int y);
    virtual void ScrollHorzRuler(int amount);
    virtual void ScrollVertRuler(int amount);
    // Each mouse position over the view; coordinate read-outs of the editor frames.
    virtual void ShowMousePosition(CVxDrawView* view, const POINT& point) {
        (void)view, (void)point;
    }
    void RedrawRulers();
    // The crosshair and the rulers' marks go.
    void HideCursorMarks();
    // The options dialog of the view (26073); true for OK.
    bool EditOptions();
    // Shows the bars as the settings of the view's kind say, and keeps their states there.
    void ApplyBarSettings(const CVxDrawViewData& data);
    void StoreBarSettings(CVxDrawViewData& data) const;
    // "-0" becomes "0" in place; any other text stays. Returns the text.
    static std::string& FixNegativeZero(std::string& text);

    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(CVxCmdUI& ui) override;

protected:
    // Makes the frame a plain child window of `parent` (no title bar nor MDI border) showing the
    // view (the frame takes it) of the document; false without a view.
    bool PlaceInPane(CPxtDocument* document, QWidget* parent, CVxDrawView* view);
    // Puts the view (the frame takes it) into a frame made without one, before its bars.
    void AttachView(CVxDrawView* view) {
        if (view != nullptr && m_pDrawView != view) SetViewWidget(view);
    }
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The bar of a toggle command (26064-26066); null for the rulers or when missing.
    QWidget* BarOf(unsigned id) const;
    bool RulersVisible() const;
    void ShowRulers(bool show);
    QToolBar* MainToolBar() const;
    // Puts the view into the frame below the horizontal ruler, right of a vertical one.
    void SetViewWidget(CVxDrawView* view);

    QMainWindow* m_pInner;
    QWidget* m_pViewRow;  // the vertical ruler and the view
    QToolBar* m_pToolBar = nullptr;
    QToolBar* m_pToolLine = nullptr;
    CVxStatusBar* m_pStatusBar = nullptr;
    CHorzRuler* m_pHorzRuler = nullptr;
    CVxRuler* m_pVertRuler = nullptr;  // no program makes one
    CVxDrawView* m_pDrawView = nullptr;
    bool m_bSaved = false;
    bool m_bInPane = false;
};
