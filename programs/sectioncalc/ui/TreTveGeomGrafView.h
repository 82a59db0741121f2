// The lower pane of the geometry, load-set and result groups: the drawing of the profile the
// first geometry links. It watches the geometry (a new profile redraws it) and shows it again
// when the model tree changes; a profile's own group shows that profile.
#pragma once

#include "timber/qt/ProLibGrafView.h"

namespace sectioncalc {

class CTreTveGeomGrafView : public CProLibGrafView {
public:
    explicit CTreTveGeomGrafView(CPxtDocument* document, QWidget* parent = nullptr);

    // Binds the view to the first geometry and shows its profile.
    void BindFirstGeometry();
    int ShowDataGroup(CVxChangeView* group) override;
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
};

// Registers the view under its class name.
void RegisterTreTveGeomGrafView();

}  // namespace sectioncalc
