// The mouse tools of the graphical beam editor (CBeamSelectTool, CBeamDrawTool, CBeamTvsnTool,
// CLoadDrawTool, CTrapLoadDrawTool) and what they share. Each acts on the figure of its kind
// under the mouse (the view's active figure): the select, support and section tools on the beam
// figure, the load tools on the load figure and on the beam below it (a load is put where the
// user points along the beam, on the loads or on the beam line itself); elsewhere they do
// nothing but show the tool cursor. Every change goes through the figures' bindings, inside the
// undo action the drawing view opens at the press, so one press and drag is one undo step.
#pragma once

class CBeamFigure;
class CLoadFigure;
class CVxDrawView;

// The view's active figure when it is the beam figure; null otherwise (and without a view).
CBeamFigure* BeamFigureOf(const CVxDrawView* view);
// The view's active figure when it is the load figure; null otherwise (and without a view).
CLoadFigure* LoadFigureOf(const CVxDrawView* view);
// The load figure a load tool puts its load in: the view's active figure when it is the load
// figure, the view's load figure when the active one is the beam figure; null otherwise.
CLoadFigure* LoadFigureAt(const CVxDrawView* view);
// The tool's cursor over its own figure, the shared tool cursor over any other; false without a
// view.
bool ShowToolCursor(CVxDrawView* view, bool ownFigure, int cursorId);
