// The section forces of one section point for one combination of the timber beam (list 134).
// The four envelope groups keep a leading value and its companion; the third column of each
// group of the continuous beam carries here what the deflection step needs for creep:
//   largest moment (2 M, 3 V), smallest moment (5 M, 6 V), largest shear (8 V, 9 M),
//   smallest shear (11 V, 12 M), the part taken at the lower factor (14 M, 15 V);
//   4 the weight: the sum of |M| of the load cases added (kNm, unfactored);
//   7, 10, 13 the factors A (the entries' psi), B (1 for a dominant load case, else psi0 of its
//   category) and C (psi2 of its category), each averaged over the load cases weighted by |M|.
// kNm and kN, computed in single precision. Load-case values arrive in N·mm and N.
#pragma once

#include "statics/TKombKBSnittRec.h"

class CTKombTreBjeSnittRec : public CTKombKBSnittRec {
    VX_DECLARE_SERIAL(CTKombTreBjeSnittRec)
public:
    static constexpr int kWeight = 4;
    static constexpr int kFactorA = 7;
    static constexpr int kFactorB = 10;
    static constexpr int kFactorC = 13;

    // Start of a combination: every group and the weight 0, the factors (1, 0, 0).
    void Reset() override;
    // A nested combination through an entry: field-wise entries (kind 2) unfactored, others with
    // gamma · psi chosen per group by the sign of the nested record's leading value; the factors
    // become the weighted mean of both records. Answers 1; 0 without a record or entry.
    int AddCombinationByEntry(CVxRecord* source, CEnkKombVxRec* entry, int arg) override;
    // One load case through an entry: gamma max · psi where it is unfavourable, gamma min · psi
    // where favourable, and its factors into the weighted mean. Answers 1; 0 without a record
    // or entry.
    int AddLoadCaseByEntry(CVxRecord* loadCaseRecord, CEnkKombVxRec* entry, int arg) override;
    // The entry's factors and the load case's factors in this record's combination.
    CaseTerms PrepareCaseTerms(CVxRecord* loadCase, CEnkKombVxRec* entry) override;
    int AddCaseValues(const SectionCaseValues& values, const CaseTerms& terms) override;
    // Adds its factors' weighted mean beside the groups, which values alone do not give:
    // answers 0, as the base record does.
    int AddPatternValuesByEntry(const float* values, const CEnkKombVxRec* entry) override {
        return CTKombSnittRec::AddPatternValuesByEntry(values, entry);
    }

    // The factors (A, B, C) that a load case of the category contributes in a combination of
    // the calculation type: (1, 1, 1) outside the serviceability types 1-3 and for categories 0
    // and 1 (not generated, self weight).
    struct Factors {
        float a = 1.0f, b = 1.0f, c = 1.0f;
    };
    static Factors CategoryFactors(int calculationType, int category, bool dominant, float psi);

private:
    // The calculation type of the linked combination; -2 (not calculated) without one.
    int CalculationType();
    // Adds a contribution of the weight (kNm) with its factors to the weighted factors and the
    // weight. While the weight so far is 0.001 kNm or less the contribution's factors replace
    // them.
    void TakeFactors(float weight, const float (&factors)[3]);
};
