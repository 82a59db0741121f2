// sectioncalc's application started offscreen in a temporary home, with a timber table of the
// profiles 45x195 and 45x220 beside the program, and the means to drive it as a user would: the
// commands of the main window, their states, File New and the active frame.
#pragma once

#include "programs/sectioncalc/engine/VxTreTverrDoc.h"
#include "programs/sectioncalc/ui/TreTverr3WaySplitter.h"
#include "programs/sectioncalc/ui/VxTreTverrApp.h"
#include "programs/sectioncalc/ui/tests/SectioncalcPrintBlocks.h"
#include "timber/program/qt/tests/TreProgAppFixture.h"

namespace sectioncalc {

class SectioncalcAppTest
    : public treprogtest::TreProgAppTest<CVxTreTverrApp, CVxTreTverrDoc, CTreTverr3WaySplitter> {
protected:
    SectioncalcAppTest()
        : TreProgAppTest("sectioncalc", {{tabletest::kSawn, "45x195", 0.195, 0.045},
                                         {tabletest::kSawn, "45x220", 0.220, 0.045}}) {}
};

}  // namespace sectioncalc
