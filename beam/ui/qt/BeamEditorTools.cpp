/*
 * Finds the figure a mouse tool acts on, by a checked downcast of the view's active figure, and
 * sets the matching cursor. The search for a load's target builds on the two plain lookups.
 */
#include "beam/ui/qt/BeamEditorTools.h"

#include "beam/ui/BeamFigure.h"
#include "beam/ui/LoadFigure.h"
#include "beam/ui/qt/BeamEditorIcons.h"
#include "framework/output/qt/VxDrawTool.h"
#include "framework/output/qt/VxDrawView.h"

CBeamFigure* BeamFigureOf(const CVxDrawView* view) {
    return view != nullptr ? DynamicDowncast<CBeamFigure>(view->GetActiveFigure()) : nullptr;
}

CLoadFigure* LoadFigureOf(const CVxDrawView* view) {
    return view != nullptr ? DynamicDowncast<CLoadFigure>(view->GetActiveFigure()) : nullptr;
}

CLoadFigure* LoadFigureAt(const CVxDrawView* view) {
    if (CLoadFigure* loads = LoadFigureOf(view)) return loads;
    if (BeamFigureOf(view) == nullptr) return nullptr;
    // Over the beam figure the first load figure in the geometry's order is taken.
    for (const auto& figure : view->Geometry().GetFigures())
        if (auto* loads = DynamicDowncast<CLoadFigure>(figure.get())) return loads;
    return nullptr;
}

bool ShowToolCursor(CVxDrawView* view, bool ownFigure, int cursorId) {
    if (view == nullptr) return false;
    // An id of 0 gives the shared cursor even over the tool's own figure.
    view->viewport()->setCursor(ownFigure && cursorId != 0 ? BeamToolCursor(cursorId)
                                                           : CVxDrawTool::GetToolCursor());
    return true;
}
