// The load-case list of the timber beam (list 117). In the timber model a load case also carries
// its load-duration class (int column 3: 0 "P Permanent", 1 "A Langtids", 2 "B Halvårs",
// 3 "C Korttids", 4 "I Øyeblikk", strings 3128-3132), which the load-case form edits and the
// report shows; the list answers which form view shows a load case.
#pragma once

#include "statics/LasterKBList.h"

class CLasterTreBjeList : public CLasterKBList {
    VX_DECLARE_SERIAL(CLasterTreBjeList)
public:
    // The string of a load-duration class's text (3128 + class).
    static constexpr unsigned kDurationTextBase = 3128;

    // Run-time class name of the load case's form view: the timber form in the timber model,
    // null (the continuous beam's) otherwise.
    const char* GetFormViewClass() const override;

    // The continuous beam's report of the load case; in the timber model then a group of its
    // load-duration class ("Lastvarighetsklasse", the class's text).
    void PrintLoadCase(CVxPrintFile& pf, CLastKBRec& loadCase) override;
};
