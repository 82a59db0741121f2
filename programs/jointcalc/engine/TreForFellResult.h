// The common results of a connection design (node list 821): required distances of both members,
// the placement grid, thicknesses, densities, embedment strengths, yield moment, withdrawal
// capacity, the six failure-mode triples, the numbers of fasteners and the largest utilisation;
// it owns the list of fastener positions (824). Lengths in mm, forces in N, strengths in N/mm2.
// Every column is a result, shown only while the document says the design is valid.
#pragma once

#include <cstdint>

#include "ForbCapacity.h"
#include "ForbShear.h"
#include "framework/data/VxSubListTable.h"

class CVxRecordList;

namespace jointcalc {

class CEnkMiddel;

enum TreForFellColumn {
    FELL_M1_A1 = 0,  // 0-4 member 1: a1, a2, a3, a4 side 1, a4 side 2
    FELL_M2_A1 = 5,  // 5-9 member 2, same order
    FELL_X0 = 10,
    FELL_Y0 = 11,
    FELL_X1 = 12,
    FELL_Y1 = 13,
    FELL_SX = 14,  // grid spacing along member 1
    FELL_SY = 15,  // grid spacing across member 1
    FELL_NX = 16,  // columns of the grid
    FELL_NY = 17,  // rows of the grid
    FELL_FITTING = 18,
    FELL_USED = 19,
    FELL_REQUIRED = 20,
    FELL_MAX_UTIL = 21,
    FELL_T1 = 22,
    FELL_T2 = 23,
    FELL_TPEN = 24,   // penetration on the point side
    FELL_THEAD = 25,  // thickness under the head
    FELL_RHO_POINT = 26,
    FELL_RHO_HEAD = 27,
    FELL_FC90 = 28,  // 28-30 fc,90,k under the first washer, the second, fallback
    FELL_FH1 = 31,
    FELL_FH2 = 32,
    FELL_MY = 33,
    FELL_BETA = 34,
    FELL_FAX = 35,
    FELL_NEF = 36,
    FELL_REQUIRED_NO_NEF = 37,
    FELL_TRIPLE1 = 38,  // 38 + 3k formula, 39 + 3k capacity, 40 + 3k rope part (k = 0..5)
    FELL_FVRK = 56,
    FELL_FVRK_ROPE = 57,
    FELL_COLUMN_COUNT = 58,
};

class CTreForFellResult : public CVxRecord {
    VX_DECLARE_SERIAL(CTreForFellResult)
public:
    CTreForFellResult() = default;

    void DeclareColumns(CVxDataExchange& dx) override;
    void InitRecord() override;
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;
    CVxRecordList** GetSubListPtr(int listType) override;
    int GetSubListType(const CVxRecordList* list) const override;

    // Writes the caption id 22570 + formula into an int column through the change function.
    void SetFormula(int formula, int column);
    // Writes the six triples, Fv,Rk and its rope part from a capacity result.
    void SetCapacity(const Forb::ForbCapacityResult& capacity);

    // The penetrations, densities and washer strengths (columns 22-30) as the formulas take them.
    Forb::ForbPenetration GetPenetration();
    void SetPenetration(const Forb::ForbPenetration& p);

    CVxRecordList* GetPositions() const { return m_pPositions; }
    // Whether the column holds an int (the counts and the formula ids).
    static bool IsIntColumn(int column);

    static constexpr int TripleFormula(int k) { return FELL_TRIPLE1 + 3 * k; }
    static constexpr int TripleCapacity(int k) { return FELL_TRIPLE1 + 3 * k + 1; }
    static constexpr int TripleRope(int k) { return FELL_TRIPLE1 + 3 * k + 2; }

    float m_floats[FELL_COLUMN_COUNT] = {};
    std::int32_t m_ints[FELL_COLUMN_COUNT] = {};

private:
    static const CVxSubListTable<CTreForFellResult> kSubLists;

    CVxRecordList* m_pPositions = nullptr;  // 824
};

}  // namespace jointcalc
