/*
 * Implements the structural member record: two end nodes, a length, a material, and sublists for
 * segments, stations and results. The segments answer which geometry lies at a position, and from
 * that geometry and the length the member divides itself into stations, with extra ones beside
 * point loads. Load cases and combinations are registered on the member, which passes them to its
 * stations and keeps end-force and span-force records of its own. Results are then reset,
 * superposed and merged station by station, after which the span rows are filled from the
 * stations. Stiffness, deflections and most checks go to the statics object in the last sublist,
 * so a member without one answers 0 there.
 */
#include "statics/StavVxElem.h"

#include <algorithm>
#include <cmath>

#include "platform/messagebox.h"
#include "statics/FeltKreftVxRec.h"
#include "statics/GenForskyFeltRec.h"
#include "statics/KSnittDelRec.h"
#include "statics/KnuteVxElem.h"
#include "statics/KombVxRec.h"
#include "statics/LastVxRec.h"
#include "statics/SectionSuperposition.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StatikkStav.h"
#include "statics/StavAvsPrismRec.h"
#include "statics/TGeomVxRec.h"
#include "statics/TKombSnittRec.h"
#include "statics/TLastSnittRec.h"
#include "statics/TekKjoringRec.h"
#include "statics/VxEndKreftRec.h"
#include "statics/VxStivhetRec.h"
#include "statics/VxTverrElem.h"

VX_IMPLEMENT_SERIAL(CStavVxElem, CVxElemData, 510 | VERSIONABLE_SCHEMA)

namespace {
// Station counts of BuildSections: odd, from 3 to 21.
constexpr int kMinStations = 3;
// The upper limit is also the count used when no spacing is known, and being odd it gives 20 equal
// intervals.
constexpr int kMaxStations = 21;
// The member takes this share of the geometry's spacing base as its default station spacing.
constexpr double kSpacingShare = 0.7;
// Stations beside a point load: placed this far from the load, and taken as straddling it
// within the tolerance.
constexpr float kLoadOffset = 0.3f;
// It is larger than the offset so that a pair made for one load is recognised when another load
// case has a load at the same place: stations at 999.7 and 1000.3 lie within 0.4 of 1000, and
// nothing more is added.
constexpr float kStraddleTolerance = 0.4f;
// The width within which a point load moves a station instead of adding two: a seventh of the
// station spacing.
constexpr double kWidthDivisor = 7.0;

// Finds the combination's record at every section point and throws the answers away: a cache
// warm-up. Each point's list remembers the record it found last, so the superposition that
// follows finds it at once, and here the look-ups run in a loop of nothing else, where their
// reads of records far apart in memory (cache misses) overlap instead of each waiting for the
// one before. With it the superposition by entries and its look-ups take about a fifth less time
// at 1000 spans (beam_statics_bench 1000, profiled with and without).
void FindCombinationRecordsAhead(CVxRecordList* sections, CKombVxRec* target) {
    ForEachRecord(sections, [&](CVxRecord* r) {
        static_cast<CVxTverrElem*>(r)->GetCombinationResult(nullptr, target, -1);
    });
}
}  // namespace

// ---- record ----

void CStavVxElem::DeclareColumns(CVxDataExchange& dx) {
    DeclareLink(dx, m_material, STAV_MATERIAL, 0);
    DeclareInt(dx, m_recordType, STAV_TYPE, VXF_NOCOPY | VXF_RECORDTYPE, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareFloat(dx, m_length, STAV_LENGTH, VXF_MIN | VXF_USERMIN | VXF_USERMAX, 0, "%.0f", 0.0f,
                 0.0f, 0.0f, 0.0f, 100000.0f);
    for (int i = 0; i < 3; ++i)
        DeclareFloat(dx, m_factors[i], STAV_FACTOR1 + i, VXF_DEFAULT, 0, "%.2f", 1.0f, 0, 0, 0, 0);
    DeclareLink(dx, m_start, STAV_START, 0);
    DeclareLink(dx, m_end, STAV_END, 0);
    DeclareAdministratorColumns(dx);
}

// The lists in the order they are made, registered and filed.
const CVxSubListTable<CStavVxElem> CStavVxElem::kSubLists = {
    {kListSectionPoints, &CStavVxElem::m_pSections, VxNewRecord<CVxTverrElem>},
    {kListSegments, &CStavVxElem::m_pSegments, VxNewRecord<CStavAvsPrismRec>},
    {kListStiffness, &CStavVxElem::m_pStiffness, VxNewRecord<CVxStivhetRec>},
    {kListEndForces, &CStavVxElem::m_pEndForces, VxNewRecord<CVxEndKreftRec>},
    {kListSpanForces, &CStavVxElem::m_pSpanForces, VxNewRecord<CFeltKreftVxRec>},
    {kListSpanDeflections, &CStavVxElem::m_pSpanDeflections, VxNewRecord<CGenForskyFeltRec>},
    {kListSubdivision, &CStavVxElem::m_pSubdivision, VxNewRecord<CKSnittDelRec>},
    {kListStatikk, &CStavVxElem::m_pStatikk, VxNewRecord<CStatikkStav>},
};

void CStavVxElem::InitRecord() {
    CreateAdministratorFor(kListMembers);
    MakeSubLists(*this, kSubLists);
    CVxElemData::InitRecord();
}

// The table of sublists is asked first; a list it does not know, such as one that belongs to the
// base class, is left to the base.
CVxRecord* CStavVxElem::CreateListRecord(CVxRecordList* list, int typeValue, int column) {
    if (CVxRecord* record = TableListRecord(*this, kSubLists, list)) return record;
    return CVxElemData::CreateListRecord(list, typeValue, column);
}

void CStavVxElem::GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const {
    if (!TableListRecordClasses(kSubLists, list, classes))
        CVxElemData::GetListRecordClasses(list, classes);
}

// A list type outside the table gets the shared "no sublist" pointer in place of null.
CVxRecordList** CStavVxElem::GetSubListPtr(int listType) {
    CVxRecordList** member = kSubLists.Find(*this, listType);
    return member != nullptr ? member : GetNoSubListPtr();
}

int CStavVxElem::GetSubListType(const CVxRecordList* list) const {
    return kSubLists.TypeOf(*this, list);
}

bool CStavVxElem::IsCalculationOutput(const CVxRecordList* list) const {
    // Only the analysis of a beam places the stations; other programs keep their sections as
    // input.
    return list != nullptr && list == m_pSections &&
           DynamicDowncast<CStatBjelkVxRec>(GetTekRun()) != nullptr;
}

// Turns a stored index back into a record of the run's lists: the material list for the material,
// the node list for both ends. Other columns have no link to resolve here and give null.
CVxRecord* CStavVxElem::ResolveLink(int column, int storedIndex) {
    if (column == STAV_MATERIAL) return ResolveInRunListOrFirst(this, kListMaterials, storedIndex);
    if (column == STAV_START || column == STAV_END)
        return ResolveInRunList(this, kListNodes, storedIndex);
    return nullptr;
}

bool CStavVxElem::OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                                 int column) {
    // The administrator answers first: 0 lets the handling go on, 1 accepts the change at once and
    // anything else refuses it.
    const int answer = AdministratorColumnChange(value, flags, sender, column);
    if (answer != 0) return answer == 1;
    // The length follows the nodes only after the change is made, and only when it came from a
    // control or from a sublist insertion or removal. An end link set without one of these flags
    // leaves the stored length as it is.
    if ((flags & VXC_AFTER) != 0 && (column == STAV_START || column == STAV_END) &&
        (flags & (VXC_FROM_CONTROL | VXC_SUBLIST_INSERT | VXC_SUBLIST_REMOVE)) != 0)
        UpdateLengthFromNodes();
    return true;
}

void CStavVxElem::OnAttached(bool openingOrUndoing) {
    // A record that is opened, restored by undo or put in place of another one brings its lists
    // with it; filling them here as well would double the records.
    const bool isNew = !openingOrUndoing && !HasState(stateReplacing);
    if (isNew) SetInt(m_nClassType, STAV_TYPE);
    AttachAdministrator(openingOrUndoing);
    if (isNew && GetRunList(this, kListLoadCases) != nullptr) {
        // One stiffness record is enough, since GetStiffnessMatrix reads the head of this list.
        FillListTo(m_pStiffness, 1);
        // These two rows must come before those of the combinations: FillSpanForces finds the rows
        // of the extremes by their index, 0 or 1, but a combination's row by its link.
        if (m_pSpanForces != nullptr)
            for (int i = 0; i < 2; ++i) m_pSpanForces->AddTail(nullptr);
        ForEachRecord(GetRunList(this, kListLoadCases),
                      [&](CVxRecord* r) { AddLoadCase(static_cast<CLastVxRec*>(r), -1); });
        ForEachRecord(GetRunList(this, kListCombinations),
                      [&](CVxRecord* r) { AddCombination(static_cast<CKombVxRec*>(r), -1); });
        if (m_pSpanDeflections != nullptr) m_pSpanDeflections->AddTail(nullptr);
    }
    CVxElemData::OnAttached(openingOrUndoing);
}

void CStavVxElem::OnDetached(bool closingOrUndoing) {
    DetachAdministrator(closingOrUndoing);
    CVxElemData::OnDetached(closingOrUndoing);
}

void CStavVxElem::OnReplaced(CVxRecord* replaced) {
    // The columns are copied, but the sublists change hands, so the segments and results of the
    // replaced record carry on in this one without being rebuilt.
    CopyColumnsFrom(replaced, -1, true);
    kSubLists.ForEachMember(*this, [&](CVxRecordList** member) { SwapSubList(replaced, member); });
    // The stations are rebuilt by the next BuildSections.
    if (m_pSections != nullptr) m_pSections->RemoveAll();
}

// ---- length ----

namespace {
float Distance(float x1, float y1, float z1, float x2, float y2, float z2) {
    // The coordinates are widened before they are subtracted, so the differences and squares are
    // formed in double and only the result is rounded to float. Differences of 3000, 4000 and 0
    // give 5000.
    const double dx = double{x2} - x1, dy = double{y2} - y1, dz = double{z2} - z1;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}
}  // namespace

// Takes the length from the end points that the statics object reports, or from the nodes when
// there is no such object. Answers 1 when the length was set, 0 when an end point is missing or
// the distance is not positive.
int CStavVxElem::UpdateLengthFromStatics(int) {
    float x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
    if (GetStartPoint(&x1, &y1, &z1) == 0 || GetEndPoint(&x2, &y2, &z2) == 0) return 0;
    const float length = Distance(x1, y1, z1, x2, y2, z2);
    // Written as a negation so that a distance that is not a number is turned away too; the
    // present length then stays.
    if (!(length > 0.0f)) return 0;
    ChangeFloat(length, VXC_AFTER, nullptr, STAV_LENGTH);
    return 1;
}

// Measures straight between the linked nodes without asking the statics object. A missing node, or
// the same node at both ends, keeps the present length, but two different nodes at one point do
// give 0, which Validate then reports.
int CStavVxElem::UpdateLengthFromNodes() {
    CVxRecord* start = GetLink(STAV_START);
    CVxRecord* end = GetLink(STAV_END);
    if (start == nullptr || end == nullptr || start == end) return 0;
    ChangeFloat(
        Distance(start->GetFloat(KNUTE_X), start->GetFloat(KNUTE_Y), start->GetFloat(KNUTE_Z),
                 end->GetFloat(KNUTE_X), end->GetFloat(KNUTE_Y), end->GetFloat(KNUTE_Z)),
        VXC_AFTER, nullptr, STAV_LENGTH);
    return 1;
}

// ---- stations ----

bool CStavVxElem::s_keepStations = true;

// A positive step is used as given. Otherwise the step is 0.7 of the spacing base of the geometry
// at the member's start: a base of 600 gives 420. Without such a geometry the answer is 0, which
// Subdivide takes as "use the largest station count".
float CStavVxElem::EffectiveStep(float step) {
    if (step > 0.0f) return step;
    auto* geometry = DynamicDowncast<CTGeomVxRec>(GetSectionGeometry(0.0f, true));
    return geometry != nullptr ? static_cast<float>(kSpacingShare * geometry->GetSpacingBase())
                               : 0.0f;
}

// Gives an even number of equal intervals, so that one regular station falls at mid-length. The
// spacing is the length divided by that number and may differ from the step asked for, to either
// side.
void CStavVxElem::Subdivide(float length, float step, int& intervals, double& spacing) {
    int count = kMaxStations;
    if (step > 0.0f) {
        // With length 5000 and step 420 this is floor(12.9) = 12 stations. The limits are applied
        // while the value is still a double, because a very small step could give a number too
        // large for an int.
        const double wanted = std::floor(double{length} / step + 1.0);
        count = static_cast<int>(std::clamp(wanted, double{kMinStations}, double{kMaxStations}));
    }
    // An even count becomes the number of intervals, which adds a station; an odd count already
    // has an even number of intervals. So 12 gives 12 intervals and 13 stations 416.7 apart, and
    // 13 gives the same. The clamped ends 3 and 21 give 2 and 20 intervals, so the regular
    // stations stay within the limits.
    intervals = count % 2 == 0 ? count : count - 1;
    spacing = double{length} / intervals;
}

// Discards the stations and makes them anew: first the regular ones, then their presentation
// flags, then those beside point loads, and last the notice to the statics object. Answers 0
// without touching the old stations when there is no list or no length. UpdateSections plans the
// same steps in the same order, so a change here has to be made there too.
int CStavVxElem::BuildSections(float step) {
    if (m_pSections == nullptr) return 0;
    step = EffectiveStep(step);
    const float length = GetLength();
    // Without a length there is nothing to divide; Validate tells the user.
    if (!(length > 0.0f)) return 0;
    m_pSections->RemoveAll();
    ++m_freshBuilds;

    int intervals = 0;
    double spacing = 0;
    Subdivide(length, step, intervals, spacing);
    for (int i = 0; i <= intervals; ++i) {
        // The last station takes the length itself, since the rounded product could miss the
        // member's end, and the tests for an end position compare with GetLength.
        const float x = i == intervals ? length : static_cast<float>(i * spacing);
        InsertSection(x, GetSectionGeometry(x, true));
    }

    // The subdivision record must see the regular stations alone, so it comes before the load
    // cases add theirs; stations added later keep the flag 1 that InsertSection gives them.
    if (m_pSubdivision != nullptr && m_pSubdivision->GetCount() > 0)
        if (auto* subdivision = DynamicDowncast<CKSnittDelRec>(m_pSubdivision->GetHead()))
            subdivision->ApplyPresentation(this);
    // With a spacing of 500 the width is about 71, so a load nearer than that to a station moves
    // the station and does not leave a very short interval beside it.
    const float width = static_cast<float>(spacing / kWidthDivisor);
    ForEachRecord(GetRunList(this, kListLoadCases), [&](CVxRecord* r) {
        if (auto* loadCase = DynamicDowncast<CLastVxRec>(r))
            loadCase->AddSectionPositions(this, width, 0);
    });
    if (CStatikkStav* statikk = GetStatikkObject()) statikk->OnSectionsBuilt(this);
    return 1;
}

// Answers how many regular stations a first build would make, or 0 when the member has stations
// already. It is a lower bound, since point loads move stations or add new ones but remove none.
int CStavVxElem::FreshStationsAtLeast(float step) {
    if (m_pSections != nullptr && m_pSections->GetCount() > 0) return 0;
    return SubdivisionStations(step);
}

int CStavVxElem::SubdivisionStations(float step) {
    const float length = GetLength();
    if (!(length > 0.0f)) return 0;
    int intervals = 0;
    double spacing = 0;
    Subdivide(length, EffectiveStep(step), intervals, spacing);
    return intervals + 1;
}

// Does the work of BuildSections but keeps the present station records when the new division would
// equal the old one. The wanted stations are first worked out in a plan; only if KeepStations
// accepts it are the records renewed in place, otherwise they are built afresh. A call that comes
// while a plan is being made goes straight to the build.
int CStavVxElem::UpdateSections(float step) {
    if (!s_keepStations || m_pSections == nullptr || m_pSections->GetCount() == 0 ||
        m_plan != nullptr)
        return BuildSections(step);
    const float length = GetLength();
    if (!(length > 0.0f)) return 0;
    int intervals = 0;
    double spacing = 0;
    Subdivide(length, EffectiveStep(step), intervals, spacing);

    // The stations BuildSections would make, in the order it makes them, without touching the
    // present ones.
    std::vector<PlannedStation> plan;
    m_plan = &plan;
    // The plan is a local vector, so the member's pointer to it has to be cleared even if an
    // exception leaves this function; a pointer left behind would send later insertions into freed
    // memory.
    struct PlanEnd {
        std::vector<PlannedStation>*& plan;
        ~PlanEnd() { plan = nullptr; }
    } planEnd{m_plan};
    for (int i = 0; i <= intervals; ++i) {
        const float x = i == intervals ? length : static_cast<float>(i * spacing);
        PlanSection(x, GetSectionGeometry(x, true));
    }
    // Asked for while the plan holds only the regular stations, as in BuildSections; those planned
    // later for point loads start with flag 1.
    const std::vector<std::int32_t> shown = PresentationFlags(static_cast<int>(plan.size()));
    for (std::size_t i = 0; i < plan.size(); ++i) plan[i].made = shown[i];
    const float width = static_cast<float>(spacing / kWidthDivisor);
    // The load cases are called just as in a build. While m_plan is set, InsertSectionsAroundPoint
    // sends their positions to PlanAroundPoint and the real list stays unchanged.
    ForEachRecord(GetRunList(this, kListLoadCases), [&](CVxRecord* r) {
        if (auto* loadCase = DynamicDowncast<CLastVxRec>(r))
            loadCase->AddSectionPositions(this, width, 0);
    });
    // Cleared before the fallback below, because BuildSections needs InsertSectionsAroundPoint to
    // work on the real list again.
    m_plan = nullptr;

    if (!KeepStations(plan)) return BuildSections(step);
    if (CStatikkStav* statikk = GetStatikkObject()) statikk->OnSectionsBuilt(this);
    return 1;
}

// Keeps the plan sorted by position, with a new station placed after those at the same position,
// as InsertSection does. The order number is the plan's size before the insertion, so it tells
// when the station was made and not where it stands.
void CStavVxElem::PlanSection(float x, CVxRecord* geometry) {
    auto at = std::find_if(m_plan->begin(), m_plan->end(),
                           [&](const PlannedStation& s) { return s.x > x; });
    const int order = static_cast<int>(m_plan->size());
    m_plan->insert(at, {x, geometry != nullptr ? geometry : GetSectionGeometry(x, true), 1, order});
}

// Must make the same decisions as InsertSectionsAroundPoint; if the two differ, KeepStations
// compares the present stations with a division that a build would not make.
void CStavVxElem::PlanAroundPoint(float x, float w, CVxRecord* geometry) {
    std::vector<PlannedStation>& plan = *m_plan;
    if (plan.empty()) return;
    if (x < 0.0f || x > GetLength()) return;
    // As InsertSectionsAroundPoint, by index: -1 for no station.
    int p = -1, q = -1;
    for (int i = 0; i < static_cast<int>(plan.size()); ++i) {
        if (plan[static_cast<std::size_t>(i)].x <= x)
            p = i;
        else if (q < 0)
            q = i;
    }
    // No station lies to the right only when the position is at or beyond the last one. For a load
    // exactly at the member's end both neighbours are then the last station, the straddle test
    // holds and nothing is added.
    if (q < 0) q = static_cast<int>(plan.size()) - 1;
    const float px = p >= 0 ? plan[static_cast<std::size_t>(p)].x : -1000.0f;
    const float qx = plan[static_cast<std::size_t>(q)].x;
    auto insideAt = [&](float at) {
        if (at > 0.0f && at < GetLength()) PlanSection(at, geometry);
    };
    // The first and last stations mark the member's ends and may not move, so a new station is
    // inserted in their place if it falls inside. For a load at 0 the one at -0.3 is dropped and
    // the one at 0.3 is added.
    auto moveOrInsert = [&](int station, float at) {
        const bool isEnd =
            station < 0 || station == 0 || station == static_cast<int>(plan.size()) - 1;
        if (isEnd)
            insideAt(at);
        else
            plan[static_cast<std::size_t>(station)].x = at;
    };
    if (px >= x - kStraddleTolerance && qx <= x + kStraddleTolerance) return;
    if (px < x - w && qx > x + w) {
        insideAt(x - kLoadOffset);
        insideAt(x + kLoadOffset);
    } else if (qx <= x + w) {
        moveOrInsert(q, x + kLoadOffset);
        insideAt(x - kLoadOffset);
    } else {
        moveOrInsert(p, x - kLoadOffset);
        insideAt(x + kLoadOffset);
    }
}

// Answers the presentation flag of each regular station without changing the real stations. All
// are 1 when there is no subdivision record.
std::vector<std::int32_t> CStavVxElem::PresentationFlags(int count) {
    std::vector<std::int32_t> flags(static_cast<std::size_t>(count), 1);
    auto* subdivision = m_pSubdivision != nullptr && m_pSubdivision->GetCount() > 0
                            ? DynamicDowncast<CKSnittDelRec>(m_pSubdivision->GetHead())
                            : nullptr;
    if (subdivision == nullptr) return flags;
    // The record marks the stations of the member's station list; it is shown a scratch list of
    // plain stations in place of the real one, which keeps its stations untouched.
    CVxRecordList scratch;
    for (int i = 0; i < count; ++i) {
        auto* station = new CVxTverrElem;
        scratch.AddTail(station);
        station->m_made = 1;
    }
    CVxRecordList* real = m_pSections;
    m_pSections = &scratch;
    // Declared after the scratch list and therefore destroyed before it, so the member has its
    // real list back by the time the scratch list and its stations go, also when an exception is
    // thrown.
    struct Restore {
        CVxRecordList*& member;
        CVxRecordList* real;
        ~Restore() { member = real; }
    } restore{m_pSections, real};
    subdivision->ApplyPresentation(this);
    for (int i = 0; i < count; ++i)
        if (CVxRecord* station = scratch.GetAt(i))
            flags[static_cast<std::size_t>(i)] = station->GetInt(TVERR_MADE);
    return flags;
}

// Answers false, with the stations unchanged, unless all of them can serve for the plan; every
// test comes before the first change, so the caller can still build from scratch. On true the
// stations have been renewed and carry the plan's flags.
bool CStavVxElem::KeepStations(const std::vector<PlannedStation>& plan) {
    if (m_pSections->GetCount() != static_cast<int>(plan.size())) return false;
    std::size_t i = 0;
    for (POSITION pos = m_pSections->GetHeadPosition(); pos != nullptr; ++i) {
        auto* station = DynamicDowncast<CVxTverrElem>(m_pSections->GetNext(pos));
        // Positions are compared exactly, not within a tolerance: both come from the same
        // calculation, so any difference means that the length, the step or a load has changed.
        if (station == nullptr || !(station->m_x == plan[i].x) ||
            station->PeekLink(TVERR_GEOMETRY) != plan[i].geometry)
            return false;
    }
    // The records a new station would get.
    CVxTverrElem::FreshLayout layout;
    ForEachRecord(GetRunList(this, kListLoadCases),
                  [&](CVxRecord* r) { layout.loadCases.push_back(r); });
    ForEachRecord(GetRunList(this, kListCombinations), [&](CVxRecord* r) {
        auto* combination = DynamicDowncast<CKombVxRec>(r);
        // A combination that is not calculated is left out of the expected records, and deflection
        // records are expected for the serviceability types alone.
        if (combination == nullptr || !combination->IsCalculated()) return;
        layout.combinations.push_back(r);
        if (IsServiceabilityType(combination->GetInt(KOMB_TYPE))) layout.deflections.push_back(r);
    });
    // A station the member would make now must be of the stations' class.
    CVxRecord* probe = m_pSections->CreateRecord(-1, -1);
    if (probe == nullptr) return false;
    const CRuntimeClass* made = probe->GetRuntimeClass();
    CVxRecord::Delete(probe);
    bool first = true;
    for (POSITION pos = m_pSections->GetHeadPosition(); pos != nullptr;) {
        auto* station = static_cast<CVxTverrElem*>(m_pSections->GetNext(pos));
        if (station->GetRuntimeClass() != made || !station->CanRenew(layout, first)) return false;
        first = false;
    }

    // Removing and inserting the stations would tell the document so (modified flag, status).
    m_pSections->OnBeforeChange(m_pSections->GetHead(), true, 0, nullptr);
    // Renewed in the order a build makes them (the stations beside point loads after the
    // regular ones), so that their back-references line up as a build would add them.
    std::vector<CVxTverrElem*> byOrder(plan.size());
    // The order numbers run from 0 to the count less one without gaps, so every slot is filled.
    // Regular stations at 0, 500 and 1000 with a load at 700 stand in the list with orders 0, 1,
    // 3, 4, 2, and are renewed as 0, 500, 1000, 699.7, 700.3.
    i = 0;
    for (POSITION pos = m_pSections->GetHeadPosition(); pos != nullptr; ++i)
        byOrder[static_cast<std::size_t>(plan[i].order)] =
            static_cast<CVxTverrElem*>(m_pSections->GetNext(pos));
    for (CVxTverrElem* station : byOrder) station->RenewAsNew(layout);
    ++m_renewals;
    i = 0;
    for (POSITION pos = m_pSections->GetHeadPosition(); pos != nullptr; ++i) {
        auto* station = static_cast<CVxTverrElem*>(m_pSections->GetNext(pos));
        if (station->m_made != plan[i].made) station->SetBool(plan[i].made, TVERR_MADE);
    }
    return true;
}

// Inserts a station before the first one that lies beyond x, or at the tail, which keeps the list
// sorted. The list makes the record itself from the null it is given. Without a geometry from the
// caller the one at x is taken, from the later segment where two meet.
CVxTverrElem* CStavVxElem::InsertSection(float x, CVxRecord* geometry) {
    if (m_pSections == nullptr) return nullptr;
    POSITION before = nullptr;
    for (POSITION pos = m_pSections->GetHeadPosition(); pos != nullptr;) {
        POSITION here = pos;
        if (m_pSections->GetNext(pos)->GetFloat(TVERR_X) > x) {
            before = here;
            break;
        }
    }
    POSITION at = before != nullptr ? m_pSections->InsertBefore(before, nullptr)
                                    : m_pSections->AddTail(nullptr);
    if (at == nullptr) return nullptr;
    auto* section = DynamicDowncast<CVxTverrElem>(m_pSections->GetRecordAt(at));
    if (section == nullptr) return nullptr;
    section->SetFloat(x, TVERR_X);
    section->SetBool(1, TVERR_MADE);
    section->ChangeLink(geometry != nullptr ? geometry : GetSectionGeometry(x, true), VXC_AFTER,
                        nullptr, TVERR_GEOMETRY);
    return section;
}

void CStavVxElem::InsertInside(float x, CVxRecord* geometry) {
    if (x > 0.0f && x < GetLength()) InsertSection(x, geometry);
}

// An interior station is only shifted: it keeps its geometry link and its records. The member's
// ends need their own stations, so there a new one is inserted instead, if it lies inside.
void CStavVxElem::MoveOrInsert(CVxTverrElem* station, float x, CVxRecord* geometry) {
    const bool isEnd = station == nullptr || station == m_pSections->GetHead() ||
                       station == m_pSections->GetAt(m_pSections->GetCount() - 1);
    if (isEnd)
        InsertInside(x, geometry);
    else
        station->SetFloat(x, TVERR_X);
}

// Sees to it that a station stands 0.3 to either side of a point load, so that the jump in the
// forces falls between two stations. While a plan is being made the request goes to the plan.
// Positions outside the member are ignored.
void CStavVxElem::InsertSectionsAroundPoint(float x, float w, CVxRecord* geometry) {
    if (m_plan != nullptr) {
        PlanAroundPoint(x, w, geometry);
        return;
    }
    if (m_pSections == nullptr || m_pSections->GetCount() == 0) return;
    if (x < 0.0f || x > GetLength()) return;
    // p becomes the last station at or before x and q the first one after it. The list is sorted,
    // so p keeps being overwritten while q is set once.
    CVxTverrElem* p = nullptr;
    CVxTverrElem* q = nullptr;
    ForEachRecord(m_pSections, [&](CVxRecord* r) {
        auto* s = static_cast<CVxTverrElem*>(r);
        if (s->GetX() <= x)
            p = s;
        else if (q == nullptr)
            q = s;
    });
    if (q == nullptr)
        q = static_cast<CVxTverrElem*>(m_pSections->GetAt(m_pSections->GetCount() - 1));
    // Without a station to the left a position far outside the member stands in, so the left side
    // counts as distant.
    const float px = p != nullptr ? p->GetX() : -1000.0f;
    const float qx = q->GetX();
    if (px >= x - kStraddleTolerance && qx <= x + kStraddleTolerance) return;
    // With stations 500 apart and a width of 71, a load at 1200 has neighbours 1000 and 1500, both
    // outside the width, and gets two new stations at 1199.7 and 1200.3.
    if (px < x - w && qx > x + w) {
        InsertInside(x - kLoadOffset, geometry);
        InsertInside(x + kLoadOffset, geometry);
    } else if (qx <= x + w) {
        // The right neighbour is close: for a load at 1450 the station at 1500 moves to 1450.3 and
        // one is added at 1449.7. The right side is tested first, so it is the one that moves when
        // both are close.
        MoveOrInsert(q, x + kLoadOffset, geometry);
        InsertInside(x - kLoadOffset, geometry);
    } else {
        // Only the left neighbour is close, which includes a station exactly at the load: for a
        // load at 1000 that station moves to 999.7 and one is added at 1000.3.
        MoveOrInsert(p, x - kLoadOffset, geometry);
        InsertInside(x + kLoadOffset, geometry);
    }
}

CVxTverrElem* CStavVxElem::GetSection(int index) {
    return m_pSections != nullptr ? static_cast<CVxTverrElem*>(m_pSections->GetAt(index)) : nullptr;
}

// ---- geometry and statics object ----

int CStavVxElem::CalcStiffness(int arg) {
    CStatikkStav* statikk = GetStatikkObject();
    return statikk != nullptr ? statikk->CalcStiffness(this, m_pStiffness, arg) : 0;
}

// Leaves the member with a single segment holding the geometry. One that is alone already is
// reused; with none or several the list is emptied and one new segment made, so the former
// division into segments is lost.
int CStavVxElem::SetUniformGeometry(CVxRecord* geometry, int) {
    if (m_pSegments == nullptr) return 0;
    if (m_pSegments->GetCount() != 1) {
        m_pSegments->RemoveAll();
        m_pSegments->AddTail(nullptr);
    }
    auto* segment = DynamicDowncast<CStavAvsnittRec>(m_pSegments->GetHead());
    return segment != nullptr ? segment->SetGeometry(geometry) : 0;
}

// Null when the list is missing or empty, or when its head is of another class. Callers must
// expect that: the end points then come from the nodes, and the calculations answer 0.
CStatikkStav* CStavVxElem::GetStatikkObject() const {
    if (m_pStatikk == nullptr || m_pStatikk->GetCount() == 0) return nullptr;
    return DynamicDowncast<CStatikkStav>(m_pStatikk->GetHead());
}

// Answers the geometry of the first segment that has one at x. With preferNext, the segment right
// after it is chosen if it has one at x too, which decides a shared boundary: where one segment
// ends and the next begins at 2000, the later one is taken. Null when no segment covers x.
CVxRecord* CStavVxElem::GetSectionGeometry(float x, bool preferNext) {
    if (m_pSegments == nullptr) return nullptr;
    const int count = m_pSegments->GetCount();
    for (int i = 0; i < count; ++i) {
        auto* segment = DynamicDowncast<CStavAvsnittRec>(m_pSegments->GetAt(i));
        CVxRecord* geometry = segment != nullptr ? segment->GetGeometryAt(x) : nullptr;
        if (geometry == nullptr) continue;
        if (preferNext && i + 1 < count) {
            auto* next = DynamicDowncast<CStavAvsnittRec>(m_pSegments->GetAt(i + 1));
            if (CVxRecord* later = next != nullptr ? next->GetGeometryAt(x) : nullptr) return later;
        }
        return geometry;
    }
    return nullptr;
}

namespace {
int NodePoint(CVxRecord* node, float* x, float* y, float* z) {
    // The caller's coordinates are left untouched when there is no node, so the answer must be
    // looked at before they are used.
    if (node == nullptr) return 0;
    *x = node->GetFloat(KNUTE_X);
    *y = node->GetFloat(KNUTE_Y);
    *z = node->GetFloat(KNUTE_Z);
    return 1;
}
}  // namespace

int CStavVxElem::GetStartPoint(float* x, float* y, float* z) {
    if (CStatikkStav* statikk = GetStatikkObject()) return statikk->GetStartPoint(this, x, y, z);
    return NodePoint(GetLink(STAV_START), x, y, z);
}

int CStavVxElem::GetEndPoint(float* x, float* y, float* z) {
    if (CStatikkStav* statikk = GetStatikkObject()) return statikk->GetEndPoint(this, x, y, z);
    return NodePoint(GetLink(STAV_END), x, y, z);
}

// Packs both support codes into one number, the start in the low part and the end times 256: codes
// 3 and 1 give 259. They can be told apart again only while the start code is below 256. A missing
// node counts as 0.
int CStavVxElem::GetEndCode() {
    auto* start = DynamicDowncast<CKnuteVxElem>(GetLink(STAV_START));
    auto* end = DynamicDowncast<CKnuteVxElem>(GetLink(STAV_END));
    return (start != nullptr ? start->GetSupportCode() : 0) +
           256 * (end != nullptr ? end->GetSupportCode() : 0);
}

// The length and end code are optional outputs and are filled even when no end forces are found
// for the load case.
CVxEndKreftRec* CStavVxElem::GetEndForces(float* length, int* endCode, CLastVxRec* loadCase) {
    if (length != nullptr) *length = GetLength();
    if (endCode != nullptr) *endCode = GetEndCode();
    return static_cast<CVxEndKreftRec*>(FindLinked(m_pEndForces, loadCase));
}

int CStavVxElem::GetSectionCount(float* length, int* endCode) {
    if (length != nullptr) *length = GetLength();
    if (endCode != nullptr) *endCode = GetEndCode();
    return m_pSections != nullptr ? m_pSections->GetCount() : 0;
}

CTLastSnittRec* CStavVxElem::GetSectionLoadCaseResult(float* x, CLastVxRec* loadCase, int index) {
    CVxTverrElem* section = GetSection(index);
    return section != nullptr ? section->GetLoadCaseResult(x, loadCase) : nullptr;
}

// The end-force record is looked up once for the load case and then added at every station that
// has a result record for it, at the position the station reports. It adds to what is there, so
// the results must be reset beforehand if they are to start from zero.
void CStavVxElem::ApplyEndForcesToSections(CLastVxRec* loadCase) {
    CVxRecord* endForces = FindLinked(m_pEndForces, loadCase);
    ForEachRecord(m_pSections, [&](CVxRecord* r) {
        auto* section = static_cast<CVxTverrElem*>(r);
        float x = 0;
        if (CTLastSnittRec* record = section->GetLoadCaseResult(&x, loadCase))
            record->AddEndForces(endForces, x);
    });
}

void CStavVxElem::ResetLoadCaseResults(CLastVxRec* loadCase) {
    if (auto* endForces = static_cast<CVxEndKreftRec*>(FindLinked(m_pEndForces, loadCase)))
        endForces->Reset();
}

void CStavVxElem::ResetSectionLoadCaseResults(CVxRecord* loadCase) {
    ForEachRecord(m_pSections, [&](CVxRecord* r) {
        auto* record = static_cast<CTLastSnittRec*>(
            FindLinked(static_cast<CVxTverrElem*>(r)->GetList(kListSectionLoadCase), loadCase));
        if (record != nullptr) record->Reset();
    });
}

void CStavVxElem::ResetSectionCombinationResults(CKombVxRec* combination, int index) {
    ForEachRecord(m_pSections, [&](CVxRecord* r) {
        auto* section = static_cast<CVxTverrElem*>(r);
        // Index -1 means the combination itself, and there the station may clear its pattern
        // values in place of a result record; only if it has none is the record looked up and
        // reset. Other indices go directly to the record.
        if (index == -1 && section->ResetPatternValues(combination)) return;
        if (CTKombSnittRec* record = section->GetCombinationResult(nullptr, combination, index))
            record->Reset();
    });
}

// Every record of a section point belongs to one load case or combination, so resetting the
// records station by station leaves what resetting them case by case leaves.
void CStavVxElem::ResetSectionResults(std::span<CLastVxRec* const> cases,
                                      std::span<CKombVxRec* const> combinations) {
    std::vector<CVxRecord*> found;
    ForEachRecord(m_pSections, [&](CVxRecord* r) {
        auto* section = static_cast<CVxTverrElem*>(r);
        // The answers come back in the order of the cases, with null where a station has no
        // record. The vector is reused from station to station to save allocations.
        FindLinkedInOrder(section->GetList(kListSectionLoadCase), cases, found);
        for (CVxRecord* record : found)
            if (record != nullptr) static_cast<CTLastSnittRec*>(record)->Reset();
        FindLinkedInOrder(section->GetList(kListSectionCombination), combinations, found);
        for (CVxRecord* record : found)
            if (record != nullptr) static_cast<CTKombSnittRec*>(record)->Reset();
    });
}

// Does resetting, end forces and loads in one pass over the stations for many load cases. The
// callback gets the index of the case in `cases`, its cleared record with the end forces already
// added, and the station's position.
void CStavVxElem::RestartSectionLoadCaseResults(
    std::span<CLastVxRec* const> cases,
    const std::function<void(std::size_t, CTLastSnittRec*, float)>& addLoads) {
    std::vector<CVxRecord*> endForces;
    endForces.reserve(cases.size());
    // Looked up once per case before the loop, since they are the same for all stations; the
    // vector keeps the order of `cases`, so the index c fits both.
    for (CLastVxRec* loadCase : cases) endForces.push_back(FindLinked(m_pEndForces, loadCase));
    std::vector<CVxRecord*> found;
    ForEachRecord(m_pSections, [&](CVxRecord* r) {
        auto* section = static_cast<CVxTverrElem*>(r);
        FindLinkedInOrder(section->GetList(kListSectionLoadCase), cases, found);
        for (std::size_t c = 0; c < found.size(); ++c) {
            if (found[c] == nullptr) continue;
            auto* record = static_cast<CTLastSnittRec*>(found[c]);
            record->Reset();
            record->AddEndForces(endForces[c], section->m_x);
            addLoads(c, record, section->m_x);
        }
    });
}

// Fills one row of span forces from all stations: the combination's own row for index -1,
// otherwise the row of an extreme at that index. Answers 0 when the row is missing or refuses a
// station, but the remaining stations are still taken.
int CStavVxElem::FillSpanForces(CKombVxRec* combination, int index) {
    if (m_pSpanForces == nullptr) return 0;
    auto* spanForces = DynamicDowncast<CFeltKreftVxRec>(
        index == -1 ? FindLinked(m_pSpanForces, combination) : m_pSpanForces->GetAt(index));
    if (spanForces == nullptr) return 0;
    spanForces->Reset();
    // The row has been cleared by now, so a combination that is not calculated shows no old
    // values; that counts as success.
    if (combination != nullptr && !combination->IsCalculated()) return 1;
    const int count = m_pSections != nullptr ? m_pSections->GetCount() : 0;
    int ok = 1;
    POSITION pos = count > 0 ? m_pSections->GetHeadPosition() : nullptr;
    for (int i = 0; i < count && pos != nullptr; ++i) {
        auto* section = static_cast<CVxTverrElem*>(m_pSections->GetNext(pos));
        // The rows of the extremes take the section points' extreme records of the same index,
        // which hold the combination records' groups.
        CVxRecord* record = section->GetCombinationResult(nullptr, combination, index);
        if (spanForces->TakeSection(record, i, count, section->GetX(), index) == 0) ok = 0;
    }
    return ok;
}

// Gives the same rows as calling FillSpanForces with index -1 for each combination, but walks the
// stations only once. A combination without a row makes the answer 0 and the others are still
// filled.
int CStavVxElem::FillSpanForcesOf(std::span<CKombVxRec* const> combinations) {
    if (m_pSpanForces == nullptr) return 0;
    int ok = 1;
    // Each combination's row, cleared; a combination not calculated keeps it cleared.
    std::vector<CFeltKreftVxRec*> rows;
    std::vector<CKombVxRec*> filled;
    for (CKombVxRec* combination : combinations) {
        auto* row = DynamicDowncast<CFeltKreftVxRec>(FindLinked(m_pSpanForces, combination));
        if (row == nullptr) {
            ok = 0;
            continue;
        }
        row->Reset();
        if (combination != nullptr && !combination->IsCalculated()) continue;
        // Both vectors grow together, so rows[c], filled[c] and later found[c] belong to the same
        // combination. Skipping one entry in only one of them would put results in the wrong row.
        rows.push_back(row);
        filled.push_back(combination);
    }
    // Every row takes the section points in order, as one combination at a time would.
    const int count = m_pSections != nullptr ? m_pSections->GetCount() : 0;
    std::vector<CVxRecord*> found;
    POSITION pos = count > 0 ? m_pSections->GetHeadPosition() : nullptr;
    for (int i = 0; i < count && pos != nullptr; ++i) {
        auto* section = static_cast<CVxTverrElem*>(m_pSections->GetNext(pos));
        FindLinkedInOrder(section->GetList(kListSectionCombination),
                          std::span<CKombVxRec* const>(filled), found);
        for (std::size_t c = 0; c < rows.size(); ++c)
            if (rows[c]->TakeSection(found[c], i, count, section->GetX(), -1) == 0) ok = 0;
    }
    return ok;
}

const CVxMatrise* CStavVxElem::GetStiffnessMatrix() {
    auto* stiffness =
        m_pStiffness != nullptr ? DynamicDowncast<CVxStivhetRec>(m_pStiffness->GetHead()) : nullptr;
    return stiffness != nullptr ? stiffness->GetStiffnessMatrix() : nullptr;
}

int CStavVxElem::GetEndUnknownCount() {
    CStatikkStav* statikk = GetStatikkObject();
    return statikk != nullptr ? statikk->GetEndUnknownCount() : 0;
}

// ---- load cases and combinations ----

template <class F>
int CStavVxElem::AllSections(F f) {
    // Runs the step on every station even after one has answered 0, so a failure does not leave
    // the later stations without their share. Answers 1 only if none failed, which includes a
    // member without stations.
    int ok = 1;
    ForEachRecord(m_pSections, [&](CVxRecord* r) {
        if (f(static_cast<CVxTverrElem*>(r)) == 0) ok = 0;
    });
    return ok;
}

// The index places the record in the member's own list of end forces; the stations are given -1
// whatever the caller asked, so their order does not follow it.
void CStavVxElem::AddLoadCase(CLastVxRec* loadCase, int index) {
    InsertLinked(m_pEndForces, loadCase, index);
    ForEachRecord(m_pSections,
                  [&](CVxRecord* r) { static_cast<CVxTverrElem*>(r)->AddLoadCase(loadCase, -1); });
}

void CStavVxElem::RemoveLoadCase(CLastVxRec* loadCase, int index) {
    RemoveLinkedOrAt(m_pEndForces, loadCase, index);
    ForEachRecord(m_pSections, [&](CVxRecord* r) {
        static_cast<CVxTverrElem*>(r)->RemoveLoadCase(loadCase, -1);
    });
}

void CStavVxElem::ClearLoadCases() {
    if (m_pEndForces != nullptr) m_pEndForces->RemoveAll();
    ForEachRecord(m_pSections,
                  [&](CVxRecord* r) { static_cast<CVxTverrElem*>(r)->ClearLoadCases(); });
}

void CStavVxElem::AddCombination(CKombVxRec* combination, int index) {
    ForEachRecord(m_pSections, [&](CVxRecord* r) {
        static_cast<CVxTverrElem*>(r)->AddCombination(combination, -1);
    });
    InsertLinked(m_pSpanForces, combination, index);
}

void CStavVxElem::OnCombinationTypeChanged(CKombVxRec* combination, int newType, int) {
    ForEachRecord(m_pSections, [&](CVxRecord* r) {
        static_cast<CVxTverrElem*>(r)->OnCombinationTypeChanged(combination, newType, -1);
    });
}

// The combination goes from the stations and from the span forces; the index serves the member's
// list alone, as when it was added.
void CStavVxElem::RemoveCombination(CKombVxRec* combination, int index) {
    ForEachRecord(m_pSections, [&](CVxRecord* r) {
        static_cast<CVxTverrElem*>(r)->RemoveCombination(combination, -1);
    });
    RemoveLinkedOrAt(m_pSpanForces, combination, index);
}

void CStavVxElem::ClearCombinations() {
    ForEachRecord(m_pSections,
                  [&](CVxRecord* r) { static_cast<CVxTverrElem*>(r)->ClearCombinations(); });
    if (m_pSpanForces != nullptr) m_pSpanForces->RemoveAll();
}

int CStavVxElem::AddCombinationScaled(CKombVxRec* target, CKombVxRec* source, float factor,
                                      int arg) {
    return AllSections(
        [&](CVxTverrElem* s) { return s->AddCombinationScaled(target, source, factor, arg); });
}

int CStavVxElem::AddLoadCaseScaled(CKombVxRec* target, CLastVxRec* loadCase, int kind, float factor,
                                   int arg) {
    return AllSections(
        [&](CVxTverrElem* s) { return s->AddLoadCaseScaled(target, loadCase, kind, factor, arg); });
}

int CStavVxElem::AddCombinationByEntry(CKombVxRec* target, CKombVxRec* source, CEnkKombVxRec* entry,
                                       int arg) {
    return AllSections(
        [&](CVxTverrElem* s) { return s->AddCombinationByEntry(target, source, entry, arg); });
}

int CStavVxElem::AddLoadCaseByEntry(CKombVxRec* target, CLastVxRec* loadCase, CEnkKombVxRec* entry,
                                    int arg) {
    return AllSections(
        [&](CVxTverrElem* s) { return s->AddLoadCaseByEntry(target, loadCase, entry, arg); });
}

int CStavVxElem::SuperposeEntries(CKombVxRec* target, CombinationEntries entries, int arg) {
    // Has to come right before the superposition of the same target, because looking up another
    // combination in between would replace the record that each point remembers.
    FindCombinationRecordsAhead(m_pSections, target);
    return AllSections([&](CVxTverrElem* s) { return s->SuperposeEntries(target, entries, arg); });
}

int CStavVxElem::SuperposeCombinations(CSectionSuperposition& together, int arg) {
    return AllSections([&](CVxTverrElem* s) { return together.Superpose(*s, arg); });
}

int CStavVxElem::MergeIntoExtreme(int extremeIndex, CKombVxRec* combination) {
    return AllSections(
        [&](CVxTverrElem* s) { return s->MergeIntoExtreme(extremeIndex, combination); });
}

// Merges several combinations into their extremes in one pass over the stations. The scratch
// vector lives outside the loop so that its memory is used again at each station.
int CStavVxElem::MergeIntoExtremes(std::span<const std::pair<CKombVxRec*, int>> merged,
                                   std::span<CKombVxRec* const> combinations) {
    std::vector<CVxRecord*> found;
    int ok = 1;
    ForEachRecord(m_pSections, [&](CVxRecord* r) {
        if (static_cast<CVxTverrElem*>(r)->MergeIntoExtremes(merged, combinations, found) == 0)
            ok = 0;
    });
    return ok;
}

int CStavVxElem::ResetCombinationResult(CKombVxRec* combination, int flag) {
    return AllSections(
        [&](CVxTverrElem* s) { return s->ResetCombinationResult(combination, flag); });
}

int CStavVxElem::AddLoadCaseHook(CKombVxRec* combination, CLastVxRec* loadCase, int a, int b) {
    return AllSections(
        [&](CVxTverrElem* s) { return s->AddLoadCaseHook(combination, loadCase, a, b); });
}

int CStavVxElem::FinishCombination(CKombVxRec* combination) {
    return AllSections([&](CVxTverrElem* s) { return s->FinishCombination(combination); });
}

int CStavVxElem::Dimension() {
    return 1;
}
int CStavVxElem::CheckMember() {
    return 1;
}

int CStavVxElem::CalcDeflections(int a, int b) {
    CStatikkStav* statikk = GetStatikkObject();
    return statikk != nullptr ? statikk->CalcDeflections(this, a, b) : 0;
}

int CStavVxElem::FillSpanDeflections(int a, int b) {
    CStatikkStav* statikk = GetStatikkObject();
    return statikk != nullptr ? statikk->FillSpanDeflections(this, a, b) : 0;
}

// Here 0 means that nothing is wrong, unlike the calculations, where 0 is a failure; a missing
// length answers the id of the message just shown. The length is tested first, and the statics
// object is not asked when it fails.
int CStavVxElem::Validate() {
    if (!(GetLength() > 0.0f)) {
        // The run shows the message when the member belongs to one; otherwise a plain message box
        // does.
        if (CTekKjoringRec* run = ::GetTekRun(this))
            run->ShowMessage(kZeroLengthMessage, MB_OK | MB_ICONEXCLAMATION);
        else
            VxMessageBoxId(kZeroLengthMessage, MB_OK | MB_ICONEXCLAMATION);
        return static_cast<int>(kZeroLengthMessage);
    }
    CStatikkStav* statikk = GetStatikkObject();
    return statikk != nullptr ? statikk->Validate(this) : 0;
}

int CStavVxElem::ValidateCase(int value) {
    CStatikkStav* statikk = GetStatikkObject();
    return statikk != nullptr ? statikk->ValidateCase(this, value) : 0;
}
