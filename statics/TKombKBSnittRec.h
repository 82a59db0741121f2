// The section forces of one section point for one combination of the beam (list 134), in kNm and
// kN: four groups, each a leading value, its companion and the near-support shear correction
// under the same factors, and the favourable part:
//   largest moment (2 M, 3 V, 4 c), smallest moment (5 M, 6 V, 7 c),
//   largest shear (8 V, 9 M, 10 c), smallest shear (11 V, 12 M, 13 c), favourable (14 M, 15 V).
// Moments keep the sign of the analysis (sagging negative) and are shown negated. Load-case
// values arrive in N·mm and N.
#pragma once

#include "statics/ResultColumns.h"
#include "statics/TKombSnittRec.h"
#include "statics/TLastKBSnittRec.h"

class CTKombKBSnittRec : public CTKombSnittRec {
    VX_DECLARE_SERIAL(CTKombKBSnittRec)
public:
    static constexpr int kLargestMoment[3] = {2, 3, 4};
    static constexpr int kSmallestMoment[3] = {5, 6, 7};
    static constexpr int kLargestShear[3] = {8, 9, 10};
    static constexpr int kSmallestShear[3] = {11, 12, 13};
    static constexpr int kFavourable[2] = {14, 15};

    void DeclareColumns(CVxDataExchange& dx) override;
    void Reset() override;
    int AddCombinationScaled(CVxRecord* source, float factor, int arg) override;
    // Kind 0 (permanent) into every group; kind 1 (variable) only where it drives a group's
    // extreme; other kinds nothing (answer 0).
    int AddLoadCaseScaled(CVxRecord* loadCaseRecord, int kind, float factor, int arg) override;
    // gamma max · psi where the load case is unfavourable, gamma min · psi where favourable.
    int AddCombinationByEntry(CVxRecord* source, CEnkKombVxRec* entry, int arg) override;
    int AddLoadCaseByEntry(CVxRecord* loadCaseRecord, CEnkKombVxRec* entry, int arg) override;
    // The entry's factors; the load case is not asked.
    CaseTerms PrepareCaseTerms(CVxRecord* loadCase, CEnkKombVxRec* entry) override;
    int AddCaseValues(const SectionCaseValues& values, const CaseTerms& terms) override;

    // M (kNm), V (kN) and the correction c (kN) of a load-case section record (N·mm, N, N).
    struct Forces {
        float m, v, c;
    };

    // What AddLoadCaseByEntry does with a load-case record of the beam's own class, done with
    // its forces taken beforehand (ForcesOf its values with factor 1: the superposition takes
    // them once for every combination).
    void AddCaseForcesByEntry(const Forces& forces, const CEnkKombVxRec* entry) {
        AddByFactors(v, forces, result_columns::FactorsOf(entry, false));
    }
    // What AddCombinationByEntry adds from a pattern record of this class, from its values (by
    // column id).
    void AddPatternByEntry(const float* pattern, const CEnkKombVxRec* entry);
    static Forces ForcesOf(const SectionCaseValues& s, float f) {
        return {s.m / 1e6f * f, s.v / 1000.0f * f, s.c / 1000.0f * f};
    }
    // A load case's forces into the groups by an entry's factors.
    static void AddByFactors(float* v, const Forces& s, result_columns::EntryFactors k) {
        using namespace result_columns;
        if (k.gmin > 0) {
            const float fav[2] = {s.m, s.v};
            AddGroup(v, kFavourable, fav, k.gmin);
        }
        const float byMoment[3] = {s.m, s.v, s.c};
        const float byShear[3] = {s.v, s.m, s.c};
        AddByEntry(v, kLargestMoment, kSmallestMoment, byMoment, k);
        AddByEntry(v, kLargestShear, kSmallestShear, byShear, k);
    }

    std::int32_t m_int1 = 0;  // column 1 (stored only)
    float v[16] = {};         // columns 2 to 15 by id
};
