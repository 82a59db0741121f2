// The thin bases of every continuous-beam graphic: the frame keeps the current tool and its id
// (0 no tool, 1 the select tool, 2-12 the editor's other tools), the view tells its frame when
// it is activated or deactivated so the frame can set or drop the tool.
#pragma once

#include "framework/output/qt/DrawMDIChildWnd.h"
#include "framework/output/qt/VxDrawView.h"

class CVxDrawTool;

class CBjelkeGraphicsFrame : public CDrawMDIChildWnd {
public:
    CBjelkeGraphicsFrame(CVxMDIFrameWnd* mainFrame, CPxtDocument* document,
                         CVxDrawView* view = nullptr);

    // The view was activated (true) or deactivated; nothing in the base.
    virtual void UpdateTool(bool active) { (void)active; }
    // Makes the tool the view's current tool (the view owns it and deletes the previous one)
    // and keeps its id; null with id 0 drops the tool.
    virtual void SetTool(CVxDrawTool* tool, int id);
    int GetToolId() const { return m_nToolId; }

protected:
    int m_nToolId = 0;
};

class CBjelkeGraphicsView : public CVxDrawView {
public:
    explicit CBjelkeGraphicsView(QWidget* parent = nullptr) : CVxDrawView(parent) {}

    // The graphics frame around the view; null in this class.
    virtual CBjelkeGraphicsFrame* GetGraphicsFrame() const { return nullptr; }
    // The view became the active view (true) or stopped being it: the graphics frame is told.
    virtual void OnActivateView(bool activate);
    // The beam's view options (what the view draws); the views that have some keep them here.
    void SetViewOptions(int options) { m_nViewOptions = options; }
    int GetViewOptions() const { return m_nViewOptions; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_nViewOptions = 0;
};
