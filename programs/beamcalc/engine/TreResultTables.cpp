// The timber result tables of the span list (CKnuteOpplTreBjeList): one row per span over the
// bindings of the result forms.
#include <vector>

#include "framework/data/VxRecordList.h"
#include "programs/beamcalc/engine/KnuteOpplTreBjeList.h"
#include "programs/beamcalc/engine/TreResultInfos.h"
#include "statics/RecordBindingInfo.h"
#include "statics/ReportTable.h"
#include "statics/StaticsRun.h"
#include "timber/TreStavVxElem.h"

namespace {
constexpr unsigned kRowHeader = 1422;  // "Felt"
enum : unsigned {
    kTitleUtilisations = 3214,     // "Utnyttelser"
    kTitleMaxUtilisations = 3210,  // "Maksimale utnyttelser"
    kTitleDetails = 3301,          // "Detaljer"
    kTitleStrengths = 3302,        // "Dimensjonerende fastheter"
};

// Binds the info to the owner's spans before printing, because the report table reads its rows
// through that info. The printing methods below create a fresh info for each call, so its column
// map is built anew and nothing carries over from an earlier table.
void PrintTable(CVxPrintFile& pf, CTreStavResultInfo& info, CVxRecord* owner, unsigned title,
                bool& first, CVxRecord* combination, bool combinationLevel,
                const std::vector<ReportColumn>& columns) {
    info.BindMembers(owner, combination);
    PrintReportTable(
        pf, info,
        {title, combinationLevel ? 1 : 0, kRowHeader, 0, 0, TakeFirstTableFlags(first, 3)},
        std::span<const ReportColumn>(columns));
}
}  // namespace

// One span with a non-zero TRESTAV_LATERAL is enough to bring the lateral buckling columns in for
// the whole table; with no spans the answer is false.
bool CKnuteOpplTreBjeList::AnySpanChecksLateralBuckling() const {
    CVxRecordList* spans = RunListOf(GetOwnerRecord(), kListMembers);
    bool any = false;
    ForEachRecord(spans, [&](CVxRecord* span) {
        if (span->GetInt(TRESTAV_LATERAL) != 0) any = true;
    });
    return any;
}

void CKnuteOpplTreBjeList::PrintUtilisations(CVxPrintFile& pf, bool& first, CVxRecord* combination,
                                             bool combinationLevel) {
    CTResTreBjeSnittInfo info;
    // The first number of a column is the binding column, counted from 1 over ResultColumns: 3 is
    // STAVRES_LATERAL and 6 is STAVRES_SHEAR_TORSION. Columns 1 and 2, the buckling values, are
    // bound but not printed. A null combination switches both the title and, through
    // ExtremeRecord, the record behind the rows.
    PrintTable(pf, info, GetOwnerRecord(),
               combination != nullptr ? kTitleUtilisations : kTitleMaxUtilisations, first,
               combination, combinationLevel,
               {{3, 3352, 3354}, {4, 3412, 3414}, {5, 3416, 3418}, {6, 3400, 3402}});
}

void CKnuteOpplTreBjeList::PrintDetails(CVxPrintFile& pf, bool& first, CVxRecord* combination,
                                        bool combinationLevel) {
    std::vector<ReportColumn> columns = {{1, 3412, 3414}, {2, 3416, 3418}, {3, 3400, 3402}};
    // The table has three columns when no span checks lateral buckling and seven otherwise; 4 to 7
    // are the critical stress, slenderness, k_crit and the lateral utilisation.
    if (AnySpanChecksLateralBuckling())
        columns.insert(columns.end(),
                       {{4, 3404, 3406, 3407}, {5, 3328, 3330}, {6, 3340, 3342}, {7, 3352, 3354}});
    CTDetTreBjeSnittInfo info;
    PrintTable(pf, info, GetOwnerRecord(), kTitleDetails, first, combination, combinationLevel,
               columns);
}

void CKnuteOpplTreBjeList::PrintStrengths(CVxPrintFile& pf, bool& first, CVxRecord* combination,
                                          bool combinationLevel) {
    CTFasTreBjeSnittInfo info;
    // The numbers 1 to 6 follow the order of CTFasTreBjeSnittInfo::ResultColumns, so a change of
    // order there must be made here too, or headings would stand over the wrong values.
    PrintTable(pf, info, GetOwnerRecord(), kTitleStrengths, first, combination, combinationLevel,
               {{1, 3372, 3374, 3375},
                {2, 3376, 3378, 3379},
                {3, 3364, 3366, 3367},
                {4, 3368, 3370, 3371},
                {5, 3380, 3382, 3383},
                {6, 3384, 3386, 3387}});
}
