// The section forces of one section point for one combination of the beam (list 134), in kNm and
// kN: four groups, each a leading value, its companion and the near-support shear correction
// under the same factors, and the favourable part:
//   largest moment (2 M, 3 V, 4 c), smallest moment (5 M, 6 V, 7 c),
//   largest shear (8 V, 9 M, 10 c), smallest shear (11 V, 12 M, 13 c), favourable (14 M, 15 V).
// Moments keep the sign of the analysis (sagging negative) and are shown negated. Load-case
// values arrive in N·mm and N.
#pragma once

#include <cmath>

#include "statics/ResultColumns.h"
#include "statics/TKombSnittRec.h"
#include "statics/TLastKBSnittRec.h"

// The groups by what they hold at their extreme: MMAX the largest moment, MMIN the smallest, VMAX
// the largest shear, VMIN the smallest, FAV the favourable part; in each M the moment, V the shear,
// C the near-support shear correction. The extremes (CTExtrKBSnittRec) share columns 2 to 13.
enum TKombKBSnittColumn {
    TKOMBSNITT_MMAX_M = 2,
    TKOMBSNITT_MMAX_V = 3,
    TKOMBSNITT_MMAX_C = 4,
    TKOMBSNITT_MMIN_M = 5,
    TKOMBSNITT_MMIN_V = 6,
    TKOMBSNITT_MMIN_C = 7,
    TKOMBSNITT_VMAX_V = 8,
    TKOMBSNITT_VMAX_M = 9,
    TKOMBSNITT_VMAX_C = 10,
    TKOMBSNITT_VMIN_V = 11,
    TKOMBSNITT_VMIN_M = 12,
    TKOMBSNITT_VMIN_C = 13,
    TKOMBSNITT_FAV_M = 14,
    TKOMBSNITT_FAV_V = 15,
};

class CTKombKBSnittRec : public CTKombSnittRec {
    VX_DECLARE_SERIAL(CTKombKBSnittRec)
public:
    static constexpr int kLargestMoment[3] = {TKOMBSNITT_MMAX_M, TKOMBSNITT_MMAX_V,
                                              TKOMBSNITT_MMAX_C};
    static constexpr int kSmallestMoment[3] = {TKOMBSNITT_MMIN_M, TKOMBSNITT_MMIN_V,
                                               TKOMBSNITT_MMIN_C};
    static constexpr int kLargestShear[3] = {TKOMBSNITT_VMAX_V, TKOMBSNITT_VMAX_M,
                                             TKOMBSNITT_VMAX_C};
    static constexpr int kSmallestShear[3] = {TKOMBSNITT_VMIN_V, TKOMBSNITT_VMIN_M,
                                              TKOMBSNITT_VMIN_C};
    static constexpr int kFavourable[2] = {TKOMBSNITT_FAV_M, TKOMBSNITT_FAV_V};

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
    // The values of a pattern record of this class (columns 2 to 15 by id) by the entry, as
    // AddCombinationByEntry adds the record.
    int AddPatternValuesByEntry(const float* values, const CEnkKombVxRec* entry) override;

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

    // The groups' sums of a record held apart while a run of load cases is added into them, so
    // that one load case's additions need not wait for the last one's to reach the record. The
    // same additions as AddByFactors, in the same order. A group's three values sit side by side
    // in the first three lanes of one 4-float vector (one SSE register; the fourth lane is unused),
    // so a group's addition is one vector multiply-add. Each group takes, by the group rule
    // (result_columns::UpperTakesMax), the products with gamma max or those with gamma min, chosen
    // without a branch (no processor can foretell the signs). Where AddByFactors adds nothing, -0
    // is added, which leaves every value as it is: a load case's values are split beforehand into
    // the share of the group the rule gives gamma max and that of the other, one of them the
    // values and the other -0 in every lane; times a factor that is finite and not negative, -0
    // stays -0, and -0 added to a product leaves the product as it is.
    class Sums {
        using Lanes = float __attribute__((vector_size(16)));
        using Mask = std::int32_t __attribute__((vector_size(16)));

    public:
        // A load case's forces in the order the groups take them, by moment (M, V, c) and by
        // shear (V, M, c), and each split by the sign of its leading value.
        struct Case {
            Lanes byMoment, byShear;
            Lanes momentUpper, momentLower, shearUpper, shearLower;
        };
        static Case CaseOf(const Forces& s) {
            Case c;
            c.byMoment = Lanes{s.m, s.v, s.c, 0};
            c.byShear = Lanes{s.v, s.m, s.c, 0};
            Split(c.byMoment, c.momentUpper, c.momentLower);
            Split(c.byShear, c.shearUpper, c.shearLower);
            return c;
        }
        // An entry's factors as the additions take them.
        struct Factors {
            Lanes gmax, gmin;
            result_columns::EntryFactors k;
            enum Way { kMaxOnly, kBoth, kAny } way;
        };
        static Factors FactorsOf(result_columns::EntryFactors k) {
            const auto plain = [](float f) { return std::isfinite(f) && !std::signbit(f); };
            const Factors::Way way = !plain(k.gmax)  ? Factors::kAny
                                     : k.gmin == 0   ? Factors::kMaxOnly
                                     : plain(k.gmin) ? Factors::kBoth
                                                     : Factors::kAny;
            return {Lanes{} + k.gmax, Lanes{} + k.gmin, k, way};
        }

        explicit Sums(const float* v)
            : largestMoment(Load(v, kLargestMoment)),
              smallestMoment(Load(v, kSmallestMoment)),
              largestShear(Load(v, kLargestShear)),
              smallestShear(Load(v, kSmallestShear)),
              favourable{v[kFavourable[0]], v[kFavourable[1]], 0, 0} {}
        void StoreTo(float* v) const {
            Store(v, kLargestMoment, largestMoment);
            Store(v, kSmallestMoment, smallestMoment);
            Store(v, kLargestShear, largestShear);
            Store(v, kSmallestShear, smallestShear);
            v[kFavourable[0]] = favourable[0];
            v[kFavourable[1]] = favourable[1];
        }
        void Add(const Case& s, const Factors& f) {
            switch (f.way) {
                case Factors::kMaxOnly:
                    // Gamma min 0: the group of the sign takes gamma max, the other nothing
                    // (and no favourable part).
                    largestMoment += f.gmax * s.momentUpper;
                    smallestMoment += f.gmax * s.momentLower;
                    largestShear += f.gmax * s.shearUpper;
                    smallestShear += f.gmax * s.shearLower;
                    return;
                case Factors::kBoth:
                    favourable += f.gmin * s.byMoment;
                    largestMoment += f.gmax * s.momentUpper + f.gmin * s.momentLower;
                    smallestMoment += f.gmin * s.momentUpper + f.gmax * s.momentLower;
                    largestShear += f.gmax * s.shearUpper + f.gmin * s.shearLower;
                    smallestShear += f.gmin * s.shearUpper + f.gmax * s.shearLower;
                    return;
                case Factors::kAny:
                    AddAny(s, f);
                    return;
            }
        }

    private:
        static Lanes Load(const float* v, const int (&group)[3]) {
            return Lanes{v[group[0]], v[group[1]], v[group[2]], 0};
        }
        static void Store(float* v, const int (&group)[3], Lanes sums) {
            for (int i = 0; i < 3; ++i) v[group[i]] = sums[i];
        }
        // -0 in every lane: added to any value, it leaves the value as it is.
        static Lanes None() { return Lanes{-0.0f, -0.0f, -0.0f, -0.0f}; }
        // The group rule (result_columns::UpperTakesMax) on a group's leading value, in every lane.
        static Mask UpperTakesMax(Lanes x) {
            return Mask{} - (result_columns::UpperTakesMax(x[0]) ? 1 : 0);
        }
        static void Split(Lanes x, Lanes& upper, Lanes& lower) {
            const Mask upperTakesMax = UpperTakesMax(x);
            upper = upperTakesMax ? x : None();
            lower = upperTakesMax ? None() : x;
        }
        // Factors of any sign or size: each product chosen by the sign on its own.
        void AddAny(const Case& s, const Factors& f) {
            const Mask withMin = Mask{} - (f.k.gmin != 0 ? 1 : 0);
            const Mask favourableToo = Mask{} - (f.k.gmin > 0 ? 1 : 0);
            favourable += favourableToo ? f.gmin * s.byMoment : None();
            AddPair(largestMoment, smallestMoment, s.byMoment, f, withMin);
            AddPair(largestShear, smallestShear, s.byShear, f, withMin);
        }
        static void AddPair(Lanes& upper, Lanes& lower, Lanes x, const Factors& f, Mask withMin) {
            const Mask upperTakesMax = UpperTakesMax(x);
            const Lanes byMax = f.gmax * x;
            const Lanes byMin = withMin ? f.gmin * x : None();
            upper += upperTakesMax ? byMax : byMin;
            lower += upperTakesMax ? byMin : byMax;
        }
        Lanes largestMoment, smallestMoment, largestShear, smallestShear, favourable;
    };

    std::int32_t m_int1 = 0;  // column 1 (stored only)
    float v[16] = {};         // columns 2 to 15 by id
};
