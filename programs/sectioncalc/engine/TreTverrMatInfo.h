// The binding of the material form: spread columns 0 to 4 are the first material's columns 3 to 7
// (kind, strength class, service class, gamma_M, the second factor), 5 to 15 its characteristic
// values (columns 8 to 18, MPa and kg/m3), 16 k_sys (column 20) and 17 the mean density (column
// 21), mapped only for a material that has one. Its one row is also the material's body on the
// clipboard.
#pragma once

#include "framework/data/VxSpreadInfo.h"

class CTreMaterVxRec;

namespace sectioncalc {

class CTreTverrAnalVxRec;

enum TreMatSpreadColumn : int {
    kMatKind = 0,
    kMatClass = 1,
    kMatService = 2,
    kMatGamma = 3,
    kMatFirstValue = 5,
    kMatLastValue = 15,
    kMatKsys = 16,
    kMatMeanDensity = 17,
};

// 1 for solid timber and hardwood, 0 for glulam (and without a material).
int HasMeanDensity(CTreMaterVxRec* material);

class CTreTverrMatInfo : public CVxSpreadInfo {
public:
    // Binds the run record's first material; false without one.
    bool BindRecord(CTreTverrAnalVxRec* run);
    // Binds the material (which may be outside the run record's list: a probe of another kind).
    void BindMaterial(CTreMaterVxRec* material);
};

}  // namespace sectioncalc
