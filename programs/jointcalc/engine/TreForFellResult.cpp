/*
 * Keeps the results of a connection design in two parallel arrays, one of floats and one of ints,
 * both indexed by column number. IsIntColumn decides which array a column lives in, and the
 * declaration follows it. The design writes and reads through the setters and getters here, which
 * turn the formulas' structures into columns and back. The list of fastener positions is handled
 * through one sub-list table.
 */
#include "TreForFellResult.h"

#include "EnkMiddel.h"
#include "ForbRecordAccess.h"
#include "ForbRecordTypes.h"
#include "framework/data/ResultKind.h"
#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"

namespace jointcalc {

VX_IMPLEMENT_SERIAL(CTreForFellResult, CVxRecord, 510 | VERSIONABLE_SCHEMA)

using namespace Forb;

namespace {
constexpr std::uint16_t kResult = 0x20;
}

// The ints are columns 16-20, column 37 and the first of each triple: 38, 41, 44, 47, 50 and 53. A
// new count or formula column must be added here too, or it is declared as a float.
bool CTreForFellResult::IsIntColumn(int column) {
    if (column >= FELL_NX && column <= FELL_REQUIRED) return true;
    if (column == FELL_REQUIRED_NO_NEF) return true;
    return column >= FELL_TRIPLE1 && column < FELL_FVRK && (column - FELL_TRIPLE1) % 3 == 0;
}

// The loop relies on the enum running from 0 without gaps, as the column number is also the array
// index. The slot of the same number in the other array stays undeclared.
void CTreForFellResult::DeclareColumns(CVxDataExchange& dx) {
    DeclareRecordFlags(dx, 0);
    for (int c = 0; c < FELL_COLUMN_COUNT; ++c) {
        if (IsIntColumn(c))
            DeclareInt(dx, m_ints[c], c, kResult, kResultDesign, nullptr, 0, 0, 0, 0, 0);
        else
            DeclareFloat(dx, m_floats[c], c, kResult, kResultDesign, "%.2f", 0, 0, 0, 0, 0);
    }
    if (CTekKjoringRec* run = GetTekRun(this))
        run->DeclareTypeColumns(dx, this, kTypeCommonResults);
}

const CVxSubListTable<CTreForFellResult> CTreForFellResult::kSubLists = {
    {kListPositions, &CTreForFellResult::m_pPositions, VxNewRecord<CEnkMiddel>},
};

void CTreForFellResult::InitRecord() {
    kSubLists.Create(*this,
                     [this](const auto& slot) { return NewRunSubListOrPlain(this, slot.type); });
    CVxRecord::InitRecord();
}

// The table is asked first; when it makes no record for the list, the base class decides.
CVxRecord* CTreForFellResult::CreateListRecord(CVxRecordList* list, int typeValue, int column) {
    if (CVxRecord* record = kSubLists.NewRecord(*this, kSubLists.TypeOf(*this, list)))
        return record;
    return CVxRecord::CreateListRecord(list, typeValue, column);
}

void CTreForFellResult::GetListRecordClasses(const CVxRecordList* list,
                                             CVxRecordClasses& classes) const {
    kSubLists.AddRecordClasses(kSubLists.TypeOf(*this, list), classes);
}

CVxRecordList** CTreForFellResult::GetSubListPtr(int listType) {
    CVxRecordList** member = kSubLists.Find(*this, listType);
    return member != nullptr ? member : CVxRecord::GetSubListPtr(listType);
}

int CTreForFellResult::GetSubListType(const CVxRecordList* list) const {
    return kSubLists.TypeOf(*this, list);
}

void CTreForFellResult::SetFormula(int formula, int column) {
    ChangeInt(FormulaStringId(formula), 0, nullptr, column);
}

// Triple k = 2 fills columns 44, 45 and 46, and k = 5 ends at 55, just below FELL_FVRK. The
// formulas' doubles are narrowed to float here.
void CTreForFellResult::SetCapacity(const ForbCapacityResult& capacity) {
    for (int k = 0; k < 6; ++k) {
        const ForbFailureMode& mode = capacity.modes[static_cast<std::size_t>(k)];
        SetFormula(mode.formula, TripleFormula(k));
        SetFloat(static_cast<float>(mode.capacity), TripleCapacity(k));
        SetFloat(static_cast<float>(mode.rope), TripleRope(k));
    }
    SetFloat(static_cast<float>(capacity.fvRk), FELL_FVRK);
    SetFloat(static_cast<float>(capacity.rope), FELL_FVRK_ROPE);
}

// Reads back what SetPenetration stored, at float precision. Whether the head bears on steel has
// no column here, so CTreForbGeomRec::CalcWithdrawal adds it to the structure itself.
ForbPenetration CTreForFellResult::GetPenetration() {
    ForbPenetration p;
    p.t1 = GetFloat(FELL_T1);
    p.t2 = GetFloat(FELL_T2);
    p.pointPenetration = GetFloat(FELL_TPEN);
    p.headThickness = GetFloat(FELL_THEAD);
    p.rhoPoint = GetFloat(FELL_RHO_POINT);
    p.rhoHead = GetFloat(FELL_RHO_HEAD);
    for (int i = 0; i < 3; ++i) p.fc90[i] = GetFloat(FELL_FC90 + i);
    return p;
}

void CTreForFellResult::SetPenetration(const ForbPenetration& p) {
    SetFloat(static_cast<float>(p.t1), FELL_T1);
    SetFloat(static_cast<float>(p.t2), FELL_T2);
    SetFloat(static_cast<float>(p.pointPenetration), FELL_TPEN);
    SetFloat(static_cast<float>(p.headThickness), FELL_THEAD);
    SetFloat(static_cast<float>(p.rhoPoint), FELL_RHO_POINT);
    SetFloat(static_cast<float>(p.rhoHead), FELL_RHO_HEAD);
    for (int i = 0; i < 3; ++i) SetFloat(static_cast<float>(p.fc90[i]), FELL_FC90 + i);
}

}  // namespace jointcalc
