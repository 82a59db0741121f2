#include "statics/StaBjeBerRec.h"

#include "framework/data/PxtDocument.h"
#include "platform/messagebox.h"
#include "statics/BeamStiffnessAnalysis.h"
#include "statics/KombinasjonerKBList.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"

VX_IMPLEMENT_SERIAL(CStaBjeBerRec, CVxRecord, 510 | VERSIONABLE_SCHEMA)

namespace {
constexpr unsigned kNoUltimateCombinations = 1854;
constexpr unsigned kNoServiceabilityCombinations = 1855;
constexpr unsigned kInputChanged = 1858;
}  // namespace

CStaBjeBerRec::CStaBjeBerRec() : m_pAnalysis(&CBeamStiffnessAnalysis::Instance()) {}

void CStaBjeBerRec::DeclareColumns(CVxDataExchange& dx) {
    DeclareRecordFlags(dx, VXR_KEEP_STATUS);
    DeclareBool(dx, m_statics, STABJEBER_STATICS, VXF_DEFAULT, 0, 1);
    DeclareBool(dx, m_deflections, STABJEBER_DEFLECTIONS, VXF_DEFAULT, 0, 1);
}

int CStaBjeBerRec::Calculate() {
    const int kinds = CalculateResults();
    CPxtDocument* doc = GetDocument();
    return doc != nullptr ? doc->GetStatusBits(kinds) : 0;
}

int CStaBjeBerRec::CalculateResults() {
    auto* run = DynamicDowncast<CStatBjelkVxRec>(GetTekRun(this));
    if (run == nullptr) return 0;
    auto* combinations = DynamicDowncast<CKombinasjonerKBList>(run->Combinations());
    const bool hasUls = combinations != nullptr && combinations->HasUlsCombination();
    const bool hasSls = combinations != nullptr && combinations->HasSlsCombination();
    const int ultimateShown = m_pAnalysis != nullptr ? m_pAnalysis->ShowsUltimateResults(run) : 0;
    CPxtDocument* doc = GetDocument();
    const int validBefore = doc != nullptr ? doc->GetValidResultsBeforeCalculation() : 0;

    if (run->Validate(kCheckAll, 0) == 0 || m_pAnalysis == nullptr) return 0;

    // The statics renew the stations' results, whose back-references then stand before those
    // of the span deflections of the last calculation; the deflection pass replaces these. Over
    // both, the moves that renewing makes wait until the old span deflections are gone, and are
    // then mostly left out.
    CVxRecord::BackReferenceMoves moves;
    int result = 0;
    const bool staticsRun = m_statics != 0;
    if (staticsRun) {
        if (m_pAnalysis->RunStatics(run) == 0) return 0;
        if (!hasUls && ultimateShown == 0)
            VxMessageBoxId(kNoUltimateCombinations, MB_OK | MB_ICONEXCLAMATION);
        result = kResultStatics;
    } else {
        result = validBefore & kResultStatics;
    }

    if (m_deflections != 0) {
        if (!hasSls) {
            VxMessageBoxId(kNoServiceabilityCombinations, MB_OK | MB_ICONSTOP);
            return result;
        }
        if ((result & kResultStatics) == 0) {
            VxMessageBoxId(kInputChanged, MB_OK | MB_ICONSTOP);
            return result;
        }
        if (m_pAnalysis->CalcDeflectionPass(run) != 0) result |= kResultDeflections;
        return result;
    }
    // Deflections from before stay valid only over the sections they were computed on, that is
    // when the statics were not run again.
    if (!staticsRun) result |= validBefore & kResultDeflections;
    return result;
}
