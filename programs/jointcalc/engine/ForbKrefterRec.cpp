/*
 * Keeps one force set paired with one result record in the owner's result list. OnAttached makes
 * the result and links the two both ways; OnDetached removes it again. ResolveLink turns the
 * stored index back into the record.
 */
#include "ForbKrefterRec.h"

#include <numbers>

#include "ForbRecordAccess.h"
#include "ForbRecordTypes.h"
#include "programs/jointcalc/engine/TreForbindResult.h"
#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"

namespace jointcalc {

VX_IMPLEMENT_SERIAL(CForbKrefterRec, CTKapSnittRec, 510 | VERSIONABLE_SCHEMA)

using namespace Forb;

void CForbKrefterRec::DeclareColumns(CVxDataExchange& dx) {
    CTKapSnittRec::DeclareColumns(dx);
    DeclareLink(dx, m_result, FKRAFT_RESULT, 0);
    DeclareFloat(dx, m_force, FKRAFT_FORCE, 0, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareFloat(dx, m_direction, FKRAFT_DIRECTION, 0, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareInt(dx, m_duration, FKRAFT_DURATION, 0, 0, nullptr, 0, 0, 0, 0, 0);
    // Declared last, so the run can set limits on columns that already exist.
    if (CTekKjoringRec* run = GetTekRun(this)) run->DeclareTypeColumns(dx, this, kTypeForceSet);
}

CVxRecord* CForbKrefterRec::ResolveLink(int column, int storedIndex) {
    if (column == FKRAFT_RESULT)
        return RecordAt(OwnerSubList(this, kListLoadCaseResults), storedIndex);
    return CTKapSnittRec::ResolveLink(column, storedIndex);
}

void CForbKrefterRec::OnAttached(bool openingOrUndoing) {
    CTKapSnittRec::OnAttached(openingOrUndoing);
    // Opening and undoing bring their own results back; an existing link likewise means no second
    // one is made.
    if (openingOrUndoing || PeekLink(FKRAFT_RESULT) != nullptr) return;
    CVxRecordList* results = OwnerSubList(this, kListLoadCaseResults);
    if (results == nullptr) return;
    // The result stands at the force set's own index.
    const int index = GetIndex();
    // A set inserted at 1 among results 0 and 1 gets its result at 1; at index 2, past the end, it
    // is appended.
    CVxRecord* result = index < results->GetCount() ? results->InsertNewAt(index, true, 0, nullptr)
                                                    : results->AddNew(true, 0, nullptr);
    if (result == nullptr) return;
    SetLink(result, FKRAFT_RESULT);
    result->SetLink(this, FRES_FORCE_SET);
}

void CForbKrefterRec::OnDetached(bool closingOrUndoing) {
    if (!closingOrUndoing && IsInLiveList(this)) {
        CVxRecordList* results = OwnerSubList(this, kListLoadCaseResults);
        CVxRecord* result = PeekLink(FKRAFT_RESULT);
        // A missing list or a result not in it gives -1, and nothing is removed.
        const int index = results != nullptr ? results->IndexOf(result) : -1;
        if (index >= 0) results->RemoveAtIndex(index, 0, nullptr);
    }
    CTKapSnittRec::OnDetached(closingOrUndoing);
}

double CForbKrefterRec::GetDirection() {
    constexpr double kTwoPi = 2.0 * std::numbers::pi;
    double a = GetFloat(FKRAFT_DIRECTION) * std::numbers::pi / 180.0;
    if (GetFloat(FKRAFT_FORCE) < 0.0f) a += std::numbers::pi;
    // One turn is enough up to 360 degrees: 270 with a negative force is 450, which becomes 90.
    if (a >= kTwoPi) a -= kTwoPi;
    return a;
}

}  // namespace jointcalc
