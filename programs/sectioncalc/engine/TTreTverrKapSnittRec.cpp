/*
 * Keeps a companion member check input beside each load set as load sets enter and leave their
 * list. OnAttached and OnDetached decide whether the change calls for it, and the private methods
 * then find the companion list through section point and member. Each does the companion work
 * before handing over to the base class.
 */
#include "programs/sectioncalc/engine/TTreTverrKapSnittRec.h"

#include "statics/StaticsRun.h"
#include "statics/VxTverrElem.h"
#include "timber/TreKapStavRec.h"

namespace sectioncalc {

VX_IMPLEMENT_SERIAL(CTTreTverrKapSnittRec, CTreKapTverrRec, 510 | VERSIONABLE_SCHEMA)

namespace {
// The member check inputs of the member that owns the load set's section point.
CVxRecordList* CompanionList(CVxRecord* loadSet) {
    CVxRecord* section = loadSet->GetOwnerRecord();
    CVxRecord* member = section != nullptr ? section->GetOwnerRecord() : nullptr;
    CVxRecordList** list =
        member != nullptr ? member->GetSubListPtr(kListMemberCheckInputs) : nullptr;
    return list != nullptr ? *list : nullptr;
}
}  // namespace

CTreKapStavRec* CTTreTverrKapSnittRec::GetCompanion() {
    return dynamic_cast<CTreKapStavRec*>(GetLink(KAPTVERR_MEMBER_INPUT));
}

void CTTreTverrKapSnittRec::OnAttached(bool openingOrUndoing) {
    // Opening and undo restore the companion themselves, so inserting here as well would give the
    // load set two. A record being replaced is skipped for the same reason: its companion stays.
    if (!openingOrUndoing && !HasState(stateReplacing)) InsertCompanion();
    CTreKapTverrRec::OnAttached(openingOrUndoing);
}

void CTTreTverrKapSnittRec::OnDetached(bool closingOrUndoing) {
    // The further test for a live list keeps a load set that is detached elsewhere from taking a
    // companion with it.
    if (!closingOrUndoing && !HasState(stateReplacing) && IsInLiveList(this)) RemoveCompanion();
    CTreKapTverrRec::OnDetached(closingOrUndoing);
}

void CTTreTverrKapSnittRec::InsertCompanion() {
    CVxRecordList* companions = CompanionList(this);
    CVxRecordList* own = GetOwnerList();
    if (companions == nullptr || own == nullptr) return;
    // Before the companion at the load set's own index, appended at or past the end.
    const POSITION pos = companions->InsertAt(own->IndexOf(this), nullptr, 0, nullptr);
    // The link is what GetCompanion and RemoveCompanion use later; when the insertion fails, it is
    // left unset.
    if (pos != nullptr) SetLink(companions->GetRecordAt(pos), KAPTVERR_MEMBER_INPUT);
}

void CTTreTverrKapSnittRec::RemoveCompanion() {
    CVxRecord* companion = PeekLink(KAPTVERR_MEMBER_INPUT);
    CVxRecordList* companions = CompanionList(this);
    if (companion == nullptr || companions == nullptr) return;
    // The index is looked up from the linked record, not taken from the load set, so the record
    // removed is the linked one. A companion no longer in the list gives -1 and nothing is
    // removed.
    const int index = companions->IndexOf(companion);
    if (index >= 0) companions->RemoveAtIndex(index, 0, nullptr);
}

}  // namespace sectioncalc
