// The binding of the print options: spread columns 0 to 6 are the seven block switches of the one
// print-option record (list 1012): material, geometry, cross-section constants, load sets,
// result summary, details, design strengths.
#pragma once

#include "framework/data/VxSpreadInfo.h"

namespace sectioncalc {

class CTreTverrAnalVxRec;

class CTreTverrUtsInfo : public CVxSpreadInfo {
public:
    static constexpr int kBlocks = 7;
    // False when the run record has no print-option record.
    bool BindRecord(CTreTverrAnalVxRec* run);
};

}  // namespace sectioncalc
