// The cross-section drawing of the connection's forms: the profile that part 1's cross-section
// (cross-section 0) links, redrawn when that link changes and found again when the model tree
// changes.
#pragma once

#include "timber/qt/ProLibGeomGrafView.h"

namespace jointcalc {

class CTreTveGeomGrafView : public CProLibGeomGrafView {
public:
    explicit CTreTveGeomGrafView(CPxtDocument* document, QWidget* parent = nullptr);

protected:
    // Part 1's cross-section.
    CProLibGeomVxRec* FindGeometry() const override;
};

// Registers the view under its class name.
void RegisterTreTveGeomGrafView();

}  // namespace jointcalc
