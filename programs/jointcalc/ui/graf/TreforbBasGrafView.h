// The graphic views of the connection beside its forms: the member list's drawing of the
// connection (CTreFrbStavList::Draw) on the view's window, in one of three modes. The base draws
// the members and the section only; CTreforbGrafView the geometry with its dimensions (second
// view of the member list), CTreforbLastGrafView the force of the force set current in the
// force grid, CTreforbResultGrafView the fastener grid and positions after a calculation.
//
// The views repaint when a member record changes (a window destination on every column of the
// member list), on the geometry form's notice 0x8065 (a dimension or fastener field committed),
// after undo and redo (0x8031), after every bulk change such as a paste (0x802B) and at the end
// of a calculation (0x8023), which change cross-sections, fastener data and results without a
// member notice.
#pragma once

#include "framework/output/qt/VxOutputView.h"

class CPxtDocument;
class CVxDrawing;
class CVxRecord;

namespace jointcalc {

class CTreFrbStavList;

class CTreforbBasGrafView : public CVxOutputView {
public:
    explicit CTreforbBasGrafView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CTreforbBasGrafView() override;

    // Binds the view to the run record's member list (all columns); without one the view draws
    // nothing.
    void OnInitialUpdate();
    // The view kind handed to the connection drawing.
    virtual int GetMode() const;
    // How many times the view was painted, and how many times it drew the connection.
    int GetPaintCount() const { return m_paints; }
    int GetDrawCount() const { return m_draws; }

    // Draws the view's picture (the connection in the view's mode) on `drawing`, as the paint
    // does on the window; false when there is no connection to draw.
    bool DrawConnection(CVxDrawing* drawing);

    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    // Taken out of its pane: the view leaves the document at once (the document may close before
    // the view is deleted) and draws nothing more.
    void LeaveDocument() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The record handed to the drawing with the mode; none in the base.
    virtual CVxRecord* GetDrawRecord();
    CTreFrbStavList* GetMemberList() const;

    CPxtDocument* m_document;

private:
    int m_paints = 0;
    int m_draws = 0;
};

// Geometry: members, section, one fastener and the dimension lines.
class CTreforbGrafView : public CTreforbBasGrafView {
public:
    using CTreforbBasGrafView::CTreforbBasGrafView;
    int GetMode() const override;
};

// Loads: members, section and the force of the current force set.
class CTreforbLastGrafView : public CTreforbBasGrafView {
public:
    using CTreforbBasGrafView::CTreforbBasGrafView;
    int GetMode() const override;
    // The force set drawn: the one last made current while it is still a force set of the
    // connection, else none.
    CVxRecord* GetForceSet();

    // 0x8037 with a force set keeps it and repaints at once; with 0 the view forgets it without
    // repainting, so the picture stays until the next repaint.
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

protected:
    CVxRecord* GetDrawRecord() override { return GetForceSet(); }

private:
    // Compared with the force sets of the connection only, never read through: a deleted force
    // set (or the undo of its insert) may have freed it.
    const void* m_pForceSet = nullptr;
};

// Results: members and section, after a calculation the fasteners, the grid and the positions.
class CTreforbResultGrafView : public CTreforbBasGrafView {
public:
    using CTreforbBasGrafView::CTreforbBasGrafView;
    int GetMode() const override;
};

// Registers the four views under their class names.
void RegisterTreforbGrafViews();

}  // namespace jointcalc
