// The lower pane of the geometry, load-set and result groups: the drawing of the profile the
// first geometry links. It watches the geometry (a new profile redraws it) and shows it again
// when the model tree changes; a profile's own group shows that profile.
#pragma once

#include "timber/qt/ProLibGeomGrafView.h"

namespace sectioncalc {

class CTreTveGeomGrafView : public CProLibGeomGrafView {
public:
    explicit CTreTveGeomGrafView(CPxtDocument* document, QWidget* parent = nullptr);

protected:
    // The first geometry of the run record.
    CProLibGeomVxRec* FindGeometry() const override;
};

// Registers the view under its class name.
void RegisterTreTveGeomGrafView();

}  // namespace sectioncalc
