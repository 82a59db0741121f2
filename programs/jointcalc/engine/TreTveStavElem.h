// One of the two connected members as the connection program keeps them (run-record list 111,
// index 0 part 1, index 1 part 2): its width and thickness are those of the cross-section at its
// start (x = 0), and a material link stored as -1 names the material of its own index.
#pragma once

#include "TreForStavElem.h"

namespace jointcalc {

class CTreTveGeomRec;

class CTreTveStavElem : public CTreForStavElem {
    VX_DECLARE_SERIAL(CTreTveStavElem)
public:
    CVxRecord* ResolveLink(int column, int storedIndex) override;
    // Cross-section columns 11 and 12 (m); 0.0 without a cross-section.
    double GetWidth() override;
    double GetThickness() override;

    CTreTveGeomRec* GetSectionAtStart();
};

}  // namespace jointcalc
