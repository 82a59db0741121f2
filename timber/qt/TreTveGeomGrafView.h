// The cross-section pane of the timber programs of one member or one joint: the drawing of the
// profile of the geometry the program points to in its run record (sectioncalc: its first
// geometry; jointcalc: part 1's cross-section). It watches that geometry (a new profile redraws
// it), finds it again when the model tree changes, and a profile's own group shows that profile.
// The programs register it under one class name, each with its own finder.
#pragma once

#include "timber/qt/ProLibGeomGrafView.h"

class CVxRecord;

class CTreTveGeomGrafView : public CProLibGeomGrafView {
public:
    // The geometry the pane draws, found in the document's run record (null: none).
    using Finder = CProLibGeomVxRec* (*)(CVxRecord* run);

    CTreTveGeomGrafView(CPxtDocument* document, Finder find, QWidget* parent = nullptr);

    // Registers the pane under its class name, drawing what `find` answers.
    static void Register(Finder find);

protected:
    CProLibGeomVxRec* FindGeometry() const override;

private:
    Finder m_find;
};
