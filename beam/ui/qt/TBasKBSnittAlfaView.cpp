/*
 * Keeps track of the span being shown and works out where previous and next lead. The span is the
 * main source of m_member; its index and the span count are looked up in its owner list each time
 * rather than stored, so they follow changes in that list. NeighbourTarget decides what a move
 * arrives at, and the navigation buttons are enabled from its answer. Derived views set
 * m_pCombination, which switches the targets from spans to span-force records.
 */
#include "beam/ui/qt/TBasKBSnittAlfaView.h"

#include "framework/data/VxRecordList.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"

namespace {
constexpr int kSpanLength = 2;     // member column: the span length
constexpr int kSpanForceLink = 0;  // the span-force record's link to its combination

CVxRecordList* SubList(const CVxRecord* record, int listType) {
    if (record == nullptr) return nullptr;
    CVxRecordList** list = const_cast<CVxRecord*>(record)->GetSubListPtr(listType);
    // Two things can be missing: the record's slot for this list type, or the list in the slot.
    // Both give null.
    return list != nullptr ? *list : nullptr;
}
}  // namespace

CTBasKBSnittAlfaView::CTBasKBSnittAlfaView(int templateId, CPxtDocument* document, QWidget* parent)
    : CObjectItemView(templateId, parent) {
    SetDocument(document);
}

void CTBasKBSnittAlfaView::BindMember(CVxRecord* run, int index) {
    CVxRecordList* members = SubList(run, kListMembers);
    CVxRecord* member = members != nullptr && index >= 0 && index < members->GetCount()
                            ? members->GetAt(index)
                            : nullptr;
    // An index outside the list binds a null member, which leaves the view without a span instead
    // of keeping the previous one.
    BindMemberRecord(run, member);
}

void CTBasKBSnittAlfaView::BindMemberRecord(CVxRecord* run, CVxRecord* member) {
    // The number of mapped columns serves as the first-time test; later calls change only the main
    // record.
    if (m_member.GetMappedColumnCount() == 0) {
        m_member.SetRootSource(run);
        m_member.MapColumn(0, kSpanLength);
    }
    m_member.SetMainSource(member);
}

CVxRecord* CTBasKBSnittAlfaView::GetMember() const {
    CVxDataSource* source = m_member.GetMainSource();
    // A binding's source may also be something other than a record, so the cast is made only after
    // IsRecord confirms it.
    return source != nullptr && source->IsRecord() ? static_cast<CVxRecord*>(source) : nullptr;
}

int CTBasKBSnittAlfaView::GetMemberIndex() const {
    const CVxRecord* member = GetMember();
    const CVxRecordList* members = member != nullptr ? member->GetOwnerList() : nullptr;
    if (members == nullptr) return -1;
    for (int i = 0; i < members->GetCount(); ++i)
        if (members->GetAt(i) == member) return i;
    return -1;
}

int CTBasKBSnittAlfaView::GetMemberCount() const {
    const CVxRecord* member = GetMember();
    const CVxRecordList* members = member != nullptr ? member->GetOwnerList() : nullptr;
    return members != nullptr ? members->GetCount() : 0;
}

CVxRecord* CTBasKBSnittAlfaView::NeighbourTarget(int index) const {
    const CVxRecord* member = GetMember();
    CVxRecordList* members = member != nullptr ? member->GetOwnerList() : nullptr;
    if (members == nullptr || index < 0 || index >= members->GetCount()) return nullptr;
    CVxRecord* neighbour = members->GetAt(index);
    // With no combination set, the extremes are shown and the span itself is the target.
    if (m_pCombination == nullptr) return neighbour;
    CVxRecordList* forces = SubList(neighbour, kListSpanForces);
    POSITION pos = nullptr;
    return forces != nullptr ? forces->FindRecordByLink(kSpanForceLink, m_pCombination, pos)
                             : nullptr;
}

void CTBasKBSnittAlfaView::OnUpdateNavigateCommand(CVxCmdUI& ui) {
    if (GetMember() == nullptr) {
        ui.Enable(false);
        return;
    }
    const int index = GetMemberIndex();
    switch (ui.id) {
        case kCmdGoToPrevious:
            // At index 0 there is no previous span. At index 1 the button also needs a target at
            // index 0, which under a combination means that span has forces for it.
            ui.Enable(index > 0 && NeighbourTarget(index - 1) != nullptr);
            break;
        case kCmdShowOverview:
            ui.Enable(!m_bOverviewDisabled);
            break;
        case kCmdGoToNext:
            // A member without an owner list has index -1 and count 0; -1 < -1 is false, so next
            // stays disabled.
            ui.Enable(index < GetMemberCount() - 1 && NeighbourTarget(index + 1) != nullptr);
            break;
        default:  // edit, new, delete and any other
            ui.Enable(false);
            break;
    }
}
