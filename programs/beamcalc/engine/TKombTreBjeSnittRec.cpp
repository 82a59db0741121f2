/*
 * Accumulates the factored section forces of one combination together with the averaged factors
 * that creep needs. After Reset, contributions arrive as load cases or as nested combinations. A
 * load case is split into terms, from PrepareCaseTerms, and values, which AddCaseValues adds; a
 * nested combination is added group by group. Both paths pass through TakeFactors, which keeps the
 * weight and the three means in step.
 */
#include "programs/beamcalc/engine/TKombTreBjeSnittRec.h"

#include <cmath>

#include "statics/EnkKombVxRec.h"
#include "statics/KombResultRec.h"
#include "statics/KombVxRec.h"
#include "statics/LastKBRec.h"
#include "statics/ResultColumns.h"
#include "statics/TLastKBSnittRec.h"
#include "statics/TLastSnittRec.h"
#include "statics/TekNasjonalDefault.h"
#include "statics/VxTverrElem.h"

VX_IMPLEMENT_SERIAL(CTKombTreBjeSnittRec, CTKombKBSnittRec, 510 | VERSIONABLE_SCHEMA)

using namespace result_columns;

namespace {
// The groups as pairs (leading value, companion).
constexpr int kLargestMomentPair[2] = {2, 3};
constexpr int kSmallestMomentPair[2] = {5, 6};
constexpr int kLargestShearPair[2] = {8, 9};
constexpr int kSmallestShearPair[2] = {11, 12};
constexpr int kFavourablePair[2] = {14, 15};
// The order A, B, C must match the factor arrays given to TakeFactors, which pairs them by index.
constexpr int kFactorColumns[3] = {CTKombTreBjeSnittRec::kFactorA, CTKombTreBjeSnittRec::kFactorB,
                                   CTKombTreBjeSnittRec::kFactorC};
// The weight up to which a contribution's factors replace the mean, kNm.
constexpr float kSmallestWeight = 0.001f;
}  // namespace

CTKombTreBjeSnittRec::Factors CTKombTreBjeSnittRec::CategoryFactors(int calculationType,
                                                                    int category, bool dominant,
                                                                    float psi) {
    // A type of -2, from a record without a linked combination, also ends here with (1, 1, 1).
    if (!IsServiceabilityType(calculationType)) return {};
    if (category == CTekNasjonalDefault::kCategoryNotInGeneration ||
        category == CTekNasjonalDefault::kCategorySelfWeight)
        return {};
    // A dominant load case with psi 0.7 gives A = 0.7 and B = 1; the same case when not dominant
    // has its category's psi0 as B.
    return {psi, dominant ? 1.0f : CTekNasjonalDefault::GetPsi0ByCategory(category),
            CTekNasjonalDefault::GetPsi2ByCategory(category)};
}

int CTKombTreBjeSnittRec::CalculationType() {
    auto* combination = DynamicDowncast<CKombVxRec>(GetLink(KOMBRESULT_COMBINATION));
    return combination != nullptr ? combination->GetInt(KOMB_TYPE) : -2;
}

// The weight must not be negative; callers pass a magnitude. Example: a mean of 0.5 at weight 30
// meets a factor of 0.3 at weight 10 and becomes 0.5 x 30/40 + 0.3 x 10/40 = 0.45, with 40 as the
// new weight.
void CTKombTreBjeSnittRec::TakeFactors(float weight, const float (&factors)[3]) {
    const float w = std::fabs(v[kWeight]);
    const float total = w + weight;
    for (int i = 0; i < 3; ++i) {
        float& f = v[kFactorColumns[i]];
        // Replacing at a negligible weight keeps the starting values (1, 0, 0) out of the mean and
        // avoids dividing by zero when the first contributions have no moment.
        f = w > kSmallestWeight ? f * w / total + factors[i] * weight / total : factors[i];
    }
    v[kWeight] = total;
}

void CTKombTreBjeSnittRec::Reset() {
    // The fill also clears the factor columns, so A has to be set after it.
    Fill(v, 2, 15, 0.0f);
    v[kFactorA] = 1.0f;
}

int CTKombTreBjeSnittRec::AddLoadCaseByEntry(CVxRecord* r, CEnkKombVxRec* entry, int) {
    if (r == nullptr || entry == nullptr) return 0;
    return AddCaseValues(ReadSectionCaseValues(r),
                         PrepareCaseTerms(r->GetLink(TLASTSNITT_LOAD_CASE), entry));
}

// The terms depend on the entry, the load case and this record's combination, not on the section
// values. A null entry gives terms that are not valid, which AddCaseValues refuses.
CTKombSnittRec::CaseTerms CTKombTreBjeSnittRec::PrepareCaseTerms(CVxRecord* r,
                                                                 CEnkKombVxRec* entry) {
    if (entry == nullptr) return {};
    const float psi = entry->GetFloat(ENK_PSI);
    const EntryFactors k = FactorsOf(entry, false);
    auto* loadCase = DynamicDowncast<CLastKBRec>(r);
    // A link that is not a load case counts as category 0 and not dominant, which yields the
    // factors (1, 1, 1).
    const Factors f = CategoryFactors(
        CalculationType(), loadCase != nullptr ? loadCase->GetInt(LASTKB_CATEGORY) : 0,
        loadCase != nullptr && loadCase->GetInt(LASTKB_DOMINANT) != 0, psi);
    return {true, k.gmax, k.gmin, {f.a, f.b, f.c}};
}

int CTKombTreBjeSnittRec::AddCaseValues(const SectionCaseValues& values, const CaseTerms& terms) {
    if (!terms.valid) return 0;
    const EntryFactors k{terms.gmax, terms.gmin};
    // From N·mm to kNm and from N to kN: 12 000 000 becomes 12 and 3500 becomes 3.5.
    const float m = values.m / 1e6f;
    const float shear = values.v / 1000.0f;

    // The weight is the moment before gamma and psi, so the entry's load factors do not shift the
    // means.
    TakeFactors(std::fabs(m), terms.factors);
    if (k.gmin > 0) {
        const float fav[2] = {m, shear};
        AddGroup(v, kFavourablePair, fav, k.gmin);
    }
    // The leading value comes first, as in the column pairs; the shear groups therefore need the
    // two values swapped.
    const float byMoment[2] = {m, shear};
    const float byShear[2] = {shear, m};
    AddByEntry(v, kLargestMomentPair, kSmallestMomentPair, byMoment, k);
    AddByEntry(v, kLargestShearPair, kSmallestShearPair, byShear, k);
    return 1;
}

int CTKombTreBjeSnittRec::AddCombinationByEntry(CVxRecord* c, CEnkKombVxRec* entry, int) {
    if (c == nullptr || entry == nullptr) return 0;
    const EntryFactors k = FactorsOf(entry, true);  // gmax = hi, gmin = lo

    // The nested record brings means already formed and the summed weight behind them, so it
    // counts as much as its own load cases together.
    const float nested[3] = {c->GetFloat(kFactorA), c->GetFloat(kFactorB), c->GetFloat(kFactorC)};
    TakeFactors(std::fabs(c->GetFloat(kWeight)), nested);
    AddPatternGroup(v, kLargestMomentPair, c, true, k);
    AddPatternGroup(v, kSmallestMomentPair, c, false, k);
    AddPatternGroup(v, kLargestShearPair, c, true, k);
    AddPatternGroup(v, kSmallestShearPair, c, false, k);
    // The favourable part of the nested record is scaled by the lower factor once more, without a
    // choice by sign; a lower factor of 0 adds nothing.
    if (k.gmin > 0)
        for (int col : kFavourablePair) v[col] += k.gmin * c->GetFloat(col);
    return 1;
}
