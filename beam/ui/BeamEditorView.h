// What the beam editor's figures ask of their drawing view beyond the figure-view interface: the
// display flags that the model tree's data group gave the graphic pane (beam input, load input,
// loads shown without input) and whether snapping is switched on. The beam's graphic view
// implements it; a view that does not is treated as allowing nothing and not snapping.
//
// Also the colours of the beam drawings: indexes into the application's colour table, resolved
// through a resolver the application installs (black without one).
#pragma once

#include <functional>

#include "platform/gdi.h"

class CPxtDocument;
class CVxFigureView;

// Display flags of the beam's graphic pane.
enum : int {
    BEAMVIEW_BEAM_INPUT = 0x80000,  // supports and spans may be edited
    BEAMVIEW_LOAD_INPUT = 0x40000,  // loads may be edited
    BEAMVIEW_SHOW_LOADS = 0x20000,  // loads are shown without input
};

class CBeamEditorView {
public:
    virtual ~CBeamEditorView() = default;
    virtual int GetDisplayFlags() const = 0;
    virtual bool IsSnapOn() const = 0;
};

// The view's display flags; 0 without a view or when the view is no beam editor view.
int BeamDisplayFlags(CVxFigureView* view);
// Whether the view snaps x: snapping on and the vertical grid lines (the x grid) among its
// capabilities.
bool BeamSnapsX(CVxFigureView* view);
// The world x moved onto the view's grid when the view snaps x; unchanged otherwise.
float BeamSnapX(CVxFigureView* view, float x);

// The colour of an entry of the application's colour table.
COLORREF BeamColour(int index);
// Installs the resolver (an empty one restores black for every index).
void SetBeamColourResolver(std::function<COLORREF(int)> resolver);

// One undo action "Grafisk endring av data" (27426) around an edit of the beam's figures, unless
// an action is open already (the drawing view's action of the mouse press then holds the
// changes). Cancel rolls back what the owned action recorded; the destructor closes it.
class CBeamEditAction {
public:
    explicit CBeamEditAction(CPxtDocument* document);
    ~CBeamEditAction();
    CBeamEditAction(const CBeamEditAction&) = delete;
    CBeamEditAction& operator=(const CBeamEditAction&) = delete;
    bool Owns() const { return m_own; }
    // Rolls back and drops the owned action; false when the action is not this one's.
    bool Cancel();

private:
    CPxtDocument* m_document = nullptr;
    bool m_own = false;
};
