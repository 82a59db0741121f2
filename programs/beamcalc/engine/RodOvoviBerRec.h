// The calculation choices of the timber beam (the one record of list 1211): besides the statics
// (column 0) and the deflections (column 1) of the continuous beam, whether the timber design
// runs (column 2, "Beregne tredimensjonering") and whether it steps the sections through their
// tables until they hold (column 3, "Øke tverrsnittet ved behov"). The record runs the design
// calculation: statics, ultimate section forces, member checks or dimensioning (with the statics
// run again after a section was stepped) and the result summaries. Its changes never clear the
// document's status bits.
#pragma once

#include "statics/StaBjeBerRec.h"

class CDidArevezVxRec;

enum RodOvoviBerColumn {
    RODBER_DESIGN = 2,    // run the timber design
    RODBER_INCREASE = 3,  // increase the section when needed
};

class CRodOvoviBerRec : public CStaBjeBerRec {
    VX_DECLARE_SERIAL(CRodOvoviBerRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;

    // The document's status bits of the results this calculation made valid (statics,
    // deflections, timber design); the document ORs them into its status word, whose result
    // bits it cleared before. The design is valid only after a design that ran through, or,
    // with the design switched off, kept when it was valid before the calculation, an ultimate
    // combination exists and the statics are valid. Messages 1858, 3001 and 3002 end the design
    // with the statics' results. After a section was stepped the statics run again, also when
    // column 0 is off.
    int Calculate(int a = 0);

    // The most passes of the design back to the statics: the largest number of profiles in the
    // cross-section table of a member's section, plus 2.
    static int MaxDesignPasses(CDidArevezVxRec* run);

    std::int32_t m_design = 0;
    std::int32_t m_increase = 0;

private:
    // The kinds of result (EResultKind) Calculate makes valid.
    int CalculateDesign();
    // The continuous beam's calculation (the kinds it made valid); `rerun` runs the statics even
    // with column 0 off (the sections they were computed for have been stepped).
    int CalculateStatics(bool rerun);
};
