#include "programs/beamcalc/engine/RodOvoviBerRec.h"

#include <algorithm>

#include "framework/data/PxtDocument.h"
#include "platform/messagebox.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "statics/KombinasjonerKBList.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "timber/ProLibGeomVxRec.h"
#include "timber/ProLibProfil.h"
#include "timber/ProLibProject.h"
#include "timber/VxProLibBasisDoc.h"

VX_IMPLEMENT_SERIAL(CRodOvoviBerRec, CStaBjeBerRec, 510 | VERSIONABLE_SCHEMA)

namespace {
constexpr unsigned kInputChanged = 1858;
constexpr unsigned kNoUlsSectionForces = 3001;
constexpr unsigned kUlsChecksFailed = 3002;
// Passes beyond the table's length: the first check and the pass that finds nothing to step.
constexpr int kExtraPasses = 2;

// The number of profiles in the open table that holds the member's profile; 0 when none does.
int TableLength(CVxRecord* member) {
    auto* span = DynamicDowncast<CStavVxElem>(member);
    auto* geometry = span != nullptr
                         ? DynamicDowncast<CProLibGeomVxRec>(span->GetSectionGeometry(0.0f, true))
                         : nullptr;
    CProLibProfil* library = geometry != nullptr ? geometry->GetTableProfil() : nullptr;
    CVxRecordList* table = library != nullptr ? library->GetOwnerList() : nullptr;
    return table != nullptr ? table->GetCount() : 0;
}
}  // namespace

void CRodOvoviBerRec::DeclareColumns(CVxDataExchange& dx) {
    CStaBjeBerRec::DeclareColumns(dx);
    DeclareBool(dx, m_design, RODBER_DESIGN, VXF_DEFAULT, 0, 0);
    DeclareBool(dx, m_increase, RODBER_INCREASE, VXF_DEFAULT, 0, 0);
}

int CRodOvoviBerRec::MaxDesignPasses(CDidArevezVxRec* run) {
    int longest = 0;
    ForEachRecord(run->Members(),
                  [&](CVxRecord* member) { longest = std::max(longest, TableLength(member)); });
    return longest + kExtraPasses;
}

int CRodOvoviBerRec::CalculateStatics(bool rerun) {
    if (!rerun || m_statics != 0) return CalculateResults();
    // The switch is turned on for this run only, without a trace in the document.
    m_statics = 1;
    int answer = 0;
    try {
        answer = CalculateResults();
    } catch (...) {
        m_statics = 0;
        throw;
    }
    m_statics = 0;
    return answer;
}

int CRodOvoviBerRec::Calculate(int) {
    const int kinds = CalculateDesign();
    CPxtDocument* doc = GetDocument();
    return doc != nullptr ? doc->GetStatusBits(kinds) : 0;
}

int CRodOvoviBerRec::CalculateDesign() {
    CDidArevezVxRec* run = AsDidArevezVxRec(GetTekRun(this));
    if (run == nullptr) return CalculateResults();
    CPxtDocument* doc = GetDocument();
    // The document has cleared its result bits for the run: it still tells what was valid
    // before.
    const int validBefore = doc != nullptr ? doc->GetValidResultsBeforeCalculation() : 0;
    auto* combinations = DynamicDowncast<CKombinasjonerKBList>(run->Combinations());
    const bool hasUls = combinations != nullptr && combinations->HasUlsCombination();
    const bool hasSls = combinations != nullptr && combinations->HasSlsCombination();
    if (doc != nullptr) doc->ClearShownWarnings();

    const int maxPasses = MaxDesignPasses(run);
    for (int pass = 1;; ++pass) {
        const int statics = CalculateStatics(pass > 1);
        if (GetInt(RODBER_DESIGN) == 0 || !hasUls) {
            // The design from before stays valid over statics that are valid now.
            const bool keep =
                (validBefore & kResultDesign) != 0 && hasUls && (statics & kResultStatics) != 0;
            return keep ? statics | kResultDesign : statics;
        }
        if ((statics & kResultStatics) == 0) {
            // Statics that were asked for and failed have told the user why; statics switched
            // off without valid results from before ask for a new run, unless the deflection
            // step has already said so.
            const bool told = GetInt(STABJEBER_DEFLECTIONS) != 0 && hasSls;
            if (GetInt(STABJEBER_STATICS) == 0 && !told)
                VxMessageBoxId(kInputChanged, MB_OK | MB_ICONSTOP);
            return statics;
        }
        if (run->PrepareUlsSectionForces(nullptr, 0) == 0) {
            VxMessageBoxId(kNoUlsSectionForces, MB_OK | MB_ICONSTOP);
            return statics;
        }
        int repeat = 0;
        const bool checked =
            run->CheckMembers(nullptr, nullptr, GetInt(RODBER_INCREASE) != 0, &repeat) != 0;
        if (!checked) VxMessageBoxId(kUlsChecksFailed, MB_OK | MB_ICONSTOP);
        if (checked && repeat != 0) {
            // A stepped section changes the statics: run them again with the new sections.
            if (pass < maxPasses) continue;
            if (doc != nullptr) doc->WarnOnce(kWarnNoSectionHolds, false, 0);
        }
        run->SummariseMemberResults();
        return checked ? statics | kResultDesign : statics;
    }
}
