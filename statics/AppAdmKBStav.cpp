/*
 * Equips a span that joins the beam and keeps the rest of the beam in step with it. OnAttach fills
 * the span's sub-lists and links, then tells the report settings and the beam record; OnDetach
 * gives the same two the opposite message. The factory methods share one table of list type, class
 * name and base, so the records made and the classes announced agree. A length edit is handled in
 * two phases: it is checked against the loads before it is stored, and the nodes are moved
 * afterwards.
 */
#include "statics/AppAdmKBStav.h"

#include "platform/messagebox.h"
#include "statics/FeltKreftVxRec.h"
#include "statics/GenForskyFeltRec.h"
#include "statics/KSnittDelRec.h"
#include "statics/StaBjeUtsRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StatikkStavKB.h"
#include "statics/StavAvsPrismRec.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomVxRec.h"
#include "statics/TverrKBList.h"
#include "statics/VxEndKreftRec.h"
#include "statics/VxStivhetRec.h"

VX_IMPLEMENT_DYNAMIC(CAppAdmKBStav, CAppAdministrator)

namespace {
// "Kan ikke endre feltlengden: noen laster ville ligge utenfor feltet. ..."
constexpr unsigned kLoadsPastShortenedSpan = 5174;

// The beam's own records of the span lists, with the class each must derive from.
const CAppAdministrator::ListRecordClass kResultClasses[] = {
    {kListSegments, "CStavAvsPrismKBRec", RUNTIME_CLASS(CStavAvsPrismRec)},
    {kListSubdivision, "CKSnittDelKBRec", RUNTIME_CLASS(CKSnittDelRec)},
    {kListSpanForces, "CFeltKreftKBRec", RUNTIME_CLASS(CFeltKreftVxRec)},
    {kListStiffness, "CVxKStivhetRec", RUNTIME_CLASS(CVxStivhetRec)},
    {kListEndForces, "CVxKEndKreftRec", RUNTIME_CLASS(CVxEndKreftRec)},
    {kListSpanDeflections, "CForskyFeltKBRec", RUNTIME_CLASS(CGenForskyFeltRec)},
};

// A span attached while stateReplacing is set does not count as new. OnDetach leaves out the same
// state, so arrivals and departures reported to the settings and the beam stay paired.
bool IsNewSpan(CVxRecord* member, bool openingOrUndoing) {
    return !openingOrUndoing && !member->HasState(CVxDataSource::stateReplacing);
}

// The report settings keep one span choice per span: a span came (appended at the end or
// inserted at its index) or is going.
void TellReportSettings(CVxRecord* member, bool came) {
    CStaBjeUtsRec* settings = FindReportSettings(member);
    CVxRecordList* members = member->GetOwnerList();
    if (settings == nullptr || members == nullptr) return;
    // The span must be in its owner list now, also when it is going, since its index picks the
    // settings' choice. With three spans after an arrival, index 2 counts as appended, 0 or 1 as
    // inserted.
    const int index = members->IndexOf(member);
    if (!came)
        settings->OnSpanRemoved(index);
    else if (index == members->GetCount() - 1)
        settings->OnSpanAdded();
    else
        settings->OnSpanInserted(index);
}
}  // namespace

CVxRecord* CAppAdmKBStav::GeometryForNewSpan(CStavVxElem* member) {
    CVxRecordList* geometries = GetRunList(member, kListGeometries);
    if (geometries == nullptr || geometries->GetCount() == 0) return nullptr;
    CVxRecord* found = nullptr;
    // The null test makes the first marked geometry win; later marked ones do not replace it.
    ForEachRecord(geometries, [&](CVxRecord* g) {
        if (found == nullptr && g->GetInt(TGEOM_FLAG) != 0) found = g;
    });
    CVxRecordList* members = GetRunList(member, kListMembers);
    // The span at the head is skipped here, as it would only be asking itself for a geometry it
    // has yet to get.
    if (found == nullptr && members != nullptr && members->GetHead() != member)
        if (auto* first = DynamicDowncast<CStavVxElem>(members->GetHead()))
            found = first->GetSectionGeometry(0.0f, false);
    if (found == nullptr) found = geometries->GetHead();
    const int type = member->GetInt(STAV_TYPE);
    // The list is not empty, so found is set by now. If it has type 0 and the span type 2, the
    // first geometry of type 2 replaces it; without one, the type 0 geometry stays.
    if (found->GetInt(TGEOM_TYPE) != type) {
        POSITION pos = nullptr;
        if (CVxRecord* same = geometries->FindRecordByInt(TGEOM_TYPE, type, pos)) found = same;
    }
    return found;
}

void CAppAdmKBStav::OnAttach(CVxRecord* element, bool openingOrUndoing) {
    CAppAdministrator::OnAttach(element, openingOrUndoing);
    auto* member = DynamicDowncast<CStavVxElem>(element);
    if (member == nullptr || openingOrUndoing) return;
    const bool isNew = IsNewSpan(member, openingOrUndoing);

    // A list with exactly one segment is kept as it is; an empty or longer one is rebuilt.
    if (CVxRecordList* segments = member->GetList(kListSegments);
        segments != nullptr && segments->GetCount() != 1) {
        segments->RemoveAll();
        FillListTo(segments, 1);
    }
    if (CVxRecord* geometry = GeometryForNewSpan(member)) member->SetUniformGeometry(geometry, 0);
    if (CVxRecordList* materials = GetRunList(member, kListMaterials))
        member->SetLink(materials->GetHead(), STAV_MATERIAL);
    if (CVxRecordList* statikk = member->GetList(kListStatikk);
        statikk != nullptr && statikk->GetCount() == 0)
        FillListTo(statikk, 1);
    if (CVxRecordList* presentation = member->GetList(kListSubdivision);
        presentation != nullptr && presentation->GetCount() == 0) {
        FillListTo(presentation, 1);
        // A new span is presented as its neighbour is (the first span as the second).
        CVxRecordList* members = GetRunList(member, kListMembers);
        if (members != nullptr && members->GetCount() > 1 && presentation->GetHead() != nullptr) {
            // A new head copies from index 1, which exists because the count is above 1. Any other
            // span copies from index 0, whatever its own index.
            auto* neighbour =
                DynamicDowncast<CStavVxElem>(members->GetAt(members->GetHead() == member ? 1 : 0));
            CVxRecordList* theirs =
                neighbour != nullptr ? neighbour->GetList(kListSubdivision) : nullptr;
            if (theirs != nullptr && theirs->GetHead() != nullptr)
                presentation->GetHead()->CopyColumnsFrom(theirs->GetHead(), -1, true);
        }
    }
    if (isNew) TellReportSettings(member, true);
    // The beam is told last, when the span already has its segment, geometry, material and
    // sub-list records, so its handling of the insertion meets a span that is filled in.
    if (isNew)
        if (auto* beam = DynamicDowncast<CStatBjelkVxRec>(GetTekRun(member)))
            beam->OnMemberInserted(member, VXC_AFTER);
}

void CAppAdmKBStav::OnDetach(CVxRecord* element, bool closingOrUndoing) {
    auto* member = DynamicDowncast<CStavVxElem>(element);
    if (member == nullptr || closingOrUndoing || member->HasState(CVxDataSource::stateReplacing) ||
        !IsInLiveList(member))
        return;
    // This has to run while the span is still in its list, because TellReportSettings reads the
    // index there.
    TellReportSettings(member, false);
    if (auto* beam = DynamicDowncast<CStatBjelkVxRec>(GetTekRun(member)))
        beam->OnMemberRemoved(member, VXC_AFTER);
}

void CAppAdmKBStav::DeclareColumns(CVxRecord*, CVxDataExchange& dx) {
    CVxRecord::RedeclareFloat(dx, STAV_LENGTH, VXF_MIN | VXF_USERMIN | VXF_USERMAX, 0, "%.0f", 0.0f,
                              0.0f, 0.0f, 0.0f, 100000.0f);
    CVxRecord::RedeclareFloat(dx, STAV_FACTOR1, VXF_DEFAULT, 0, "%.0f", 1.0f, 0.0f, 0.0f, 0.0f,
                              0.0f);
}

CVxRecord* CAppAdmKBStav::CreateListRecord(int listType) {
    if (listType == kListStatikk) return new CStatikkStavKB;
    // Null for the section points: the member's own class makes them.
    return CreateListRecordOf(kResultClasses, listType);
}

void CAppAdmKBStav::GetListRecordClasses(int listType, CVxRecordClasses& classes) const {
    if (listType == kListStatikk) classes.Add<CStatikkStavKB>();
    AddListRecordClassOf(kResultClasses, listType, classes);
}

CVxRecordList* CAppAdmKBStav::CreateSubList(int listType) {
    // A list type in kResultClasses needs a case here too: null tells the element that it has no
    // such list, and the record factory would then have nothing to fill.
    switch (listType) {
        case kListSectionPoints:
            return new CTverrKBList;
        case kListSegments:
        case kListSubdivision:
        case kListSpanForces:
        case kListStiffness:
        case kListEndForces:
        case kListSpanDeflections:
        case kListStatikk:
            return new CVxRecordList;
        default:
            return nullptr;
    }
}

int CAppAdmKBStav::OnColumnChange(CVxRecord* element, void* value, std::uint32_t flags,
                                  CVxDataDestination*, int column) {
    if (column != STAV_LENGTH) return 0;
    const bool fromUser = (flags & (VXC_FROM_CONTROL | VXC_PASTED)) != 0;
    // Only typed or pasted lengths are checked, and only before they are stored; a length set by
    // the program passes. The value is read as a float, hence the null test.
    if ((flags & VXC_VALIDATE) != 0 && (flags & VXC_AFTER) == 0 && fromUser && value != nullptr)
        if (auto* beam = DynamicDowncast<CStatBjelkVxRec>(GetTekRun(element))) {
            // A load keeps its distance from the span's start: a span shortened past a load
            // would leave it outside its span, so the length is refused and the user says
            // where the load goes.
            if (beam->HasLoadPastEnd(element, *static_cast<float*>(value))) {
                beam->ShowMessage(kLoadsPastShortenedSpan, MB_OK | MB_ICONSTOP);
                return -1;
            }
        }
    if ((flags & VXC_AFTER) != 0 && (flags & (VXC_FROM_CONTROL | VXC_PASTED)) != 0)
        if (auto* beam = DynamicDowncast<CStatBjelkVxRec>(GetTekRun(element)))
            beam->UpdateNodePositions(element, flags);
    // For the length column the answer is 1 in every phase that was not refused, so the element's
    // own rules are not consulted for it.
    return 1;
}
