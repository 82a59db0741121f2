// The graphic pane that draws the profile one section geometry of a project links (column 9):
// the program says which geometry (FindGeometry); the view watches its name and its link, so a
// new profile redraws it, and finds the geometry again when the model tree changes. A profile's
// own data group shows that profile.
#pragma once

#include "timber/qt/ProLibGrafView.h"

class CProLibGeomVxRec;

class CProLibGeomGrafView : public CProLibGrafView {
public:
    explicit CProLibGeomGrafView(CPxtDocument* document, QWidget* parent = nullptr);

    // Binds the view to the geometry FindGeometry answers and shows its profile; without one the
    // view shows none.
    void BindGeometry();
    int ShowDataGroup(CVxChangeView* group) override;
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

protected:
    // The geometry whose profile the view draws, or null.
    virtual CProLibGeomVxRec* FindGeometry() const = 0;
};
