// The calculation choices of the beam (the only record of the run record's list 1211): whether
// the statics (column 0) and the displacements (column 1) are computed. The record also runs the
// calculation: validation, statics and deflection pass as chosen, warnings when a kind of
// combination is missing, and the status bits that are valid afterwards (2 statics, 4
// deflections). Its changes never clear the document's status bits.
#pragma once

#include "framework/data/VxRecord.h"

class CStatBjelkVxRec;

enum StaBjeBerColumn {
    STABJEBER_STATICS = 0,
    STABJEBER_DEFLECTIONS = 1,
};

// The analysis the calculation drives: the statics run over all load cases and combinations, the
// deflection pass over the serviceability combinations, and whether the run record shows
// ultimate results without ultimate combinations. Each run answers 0 when it failed.
class CBeamAnalysis {
public:
    virtual ~CBeamAnalysis() = default;
    virtual int RunStatics(CStatBjelkVxRec* run) = 0;
    virtual int CalcDeflectionPass(CStatBjelkVxRec* run) = 0;
    virtual int ShowsUltimateResults(CStatBjelkVxRec* run) = 0;
};

class CStaBjeBerRec : public CVxRecord {
    VX_DECLARE_SERIAL(CStaBjeBerRec)
public:
    // The beam's stiffness analysis is installed from the start.
    CStaBjeBerRec();
    void DeclareColumns(CVxDataExchange& dx) override;

    // The document's status bits of the results valid after the run (CalculateResults); 0
    // outside a document.
    int Calculate();
    // The kinds of result valid after the run (EResultKind: statics, deflections), 0 when the
    // input failed validation, the statics failed or no analysis is installed. The results
    // valid before the calculation are the document's (its result bits are cleared while the
    // calculation runs). A kept deflection result stays valid only when the statics were not
    // run again.
    int CalculateResults();

    // The analysis the calculation drives (not owned); null leaves every calculation invalid.
    void SetAnalysis(CBeamAnalysis* analysis) { m_pAnalysis = analysis; }

    std::int32_t m_statics = 1;
    std::int32_t m_deflections = 1;

private:
    CBeamAnalysis* m_pAnalysis = nullptr;
};
