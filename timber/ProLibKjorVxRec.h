// The project run-record layers of the programs that take their sections from cross-section
// tables, on the engineering-line run record (the cross-section and connection programs; the
// layers themselves are in ProLibKjorLayer.h).
#pragma once

#include "statics/TekKjoringRec.h"
#include "timber/ProLibKjorLayer.h"

// The used profiles (list 710) of the project.
class CProLibKjorVxRec : public TProLibKjorLayer<CTekKjoringRec> {
    VX_DECLARE_SERIAL(CProLibKjorVxRec)
};

// The timber check lists of the members and section points.
class CTreBibKjorVxRec : public TTreBibKjorLayer<CProLibKjorVxRec> {
    VX_DECLARE_SERIAL(CTreBibKjorVxRec)
};
