/*
 * Models one load case of the beam: its name, duration, category and dominant flag, and a list of
 * single loads, each linked to a span and placed from that span's start. The calculation steps
 * reach the loads through ForEachLoadOnSpans, which cuts a load running past its span into one
 * part per span. ApplyFixedEndForces adds matrices to the spans' end-force records, and the
 * collecting methods later read them back under the same code, so the forces must be applied
 * first. ApplySectionForces and then ApplyShearCorrections work on the result records of the
 * sections. The remaining methods keep loads in place when spans are joined, split or moved, copy
 * cases through the clipboard, and supply factors for generated combinations.
 */
#include "statics/LastKBRec.h"

#include <cmath>
#include <unordered_map>
#include <vector>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/output/VxPrintFile.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "statics/BeamFormInfos.h"
#include "statics/BinaryRow.h"
#include "statics/ConjugateBeam.h"
#include "statics/EgenLastKBRec.h"
#include "statics/ElementWindow.h"
#include "statics/EnkLastKBInfo.h"
#include "statics/JevnLastKBRec.h"
#include "statics/KnuteVxElem.h"
#include "statics/MomentLastKBRec.h"
#include "statics/OpplLKreftRec.h"
#include "statics/PunktLastKBRec.h"
#include "statics/ReportTable.h"
#include "statics/StaticsRun.h"
#include "statics/StatikkStavKB.h"
#include "statics/StavVxElem.h"
#include "statics/TLastSnittRec.h"
#include "statics/TekKjoringRec.h"
#include "statics/TrapesLastKBRec.h"
#include "statics/VxEndKreftRec.h"
#include "statics/VxTverrElem.h"

VX_IMPLEMENT_SERIAL(CLastKBRec, CLastVxRec, 510 | VERSIONABLE_SCHEMA)

namespace {
// psi0 and psi2 by load category (EN 1990 table A1.1): not generated, self weight, A to H, snow,
// wind, temperature.
constexpr float kPsi0[13] = {1.0f, 1.0f, 0.7f, 0.7f, 0.7f, 0.7f, 1.0f,
                             0.7f, 0.7f, 0.0f, 0.7f, 0.6f, 0.6f};
constexpr float kPsi2[13] = {1.0f, 1.0f, 0.3f, 0.3f, 0.6f, 0.6f, 0.8f,
                             0.6f, 0.3f, 0.0f, 0.2f, 0.0f, 0.0f};
// The code under which the span's end-force record keeps the matrix of the case.
constexpr int kEndForceCode = 3;
// The span-end flags of the support faces the shear correction measures from: the inner faces,
// relative to the start node.
constexpr int kSupportFaces = kEndInnerFace | 1;
// The load categories that take no part in generated combinations, and self weight.
constexpr int kCategoryNotGenerated = 0, kCategorySelfWeight = 1;
constexpr unsigned kAskRemoveLoads = 2577;
}  // namespace

void CLastKBRec::DeclareColumns(CVxDataExchange& dx) {
    CLastVxRec::DeclareColumns(dx);
    RedeclareString(dx, LAST_NAME, VXF_DEFAULT, 0, "Navn på lasttilfelle");
    DeclareInt(dx, m_duration, LASTKB_DURATION, 0, 0, nullptr, 0, 0, 0, 0, 0);
    // The limits 0 to 12 are the index range of kPsi0 and kPsi2 and the range CLastKBClip::Read
    // accepts. A new category has to be added in all of these places.
    DeclareInt(dx, m_category, LASTKB_CATEGORY,
               VXF_DEFAULT | VXF_MIN | VXF_MAX | VXF_USERMIN | VXF_USERMAX, 0, nullptr, 0, 0, 12, 0,
               12);
    DeclareBool(dx, m_dominant, LASTKB_DOMINANT, VXF_DEFAULT, 0, 0);
}

// Kind 0 and every unknown kind give a uniform load, so the answer is never null. The caller owns
// the new record until it puts it into a list.
CEnkLastVxRec* CLastKBRec::NewLoadOfKind(int kind) {
    switch (kind) {
        case 1:
            return new CPunktLastKBRec;
        case 2:
            return new CMomentLastKBRec;
        case 3:
            return new CTrapesLastKBRec;
        default:
            return new CJevnLastKBRec;
    }
}

CVxRecord* CLastKBRec::CreateListRecord(CVxRecordList* list, int typeValue, int column) {
    // The list is recognised by identity, not by content: typeValue is a load kind only for this
    // case's own two load lists. Other lists, and a null list, go to the base class.
    if (list != nullptr &&
        (list == *GetSubListPtr(kListSingleLoads) || list == *GetSubListPtr(kListSplitLoads)))
        return NewLoadOfKind(typeValue);
    return CLastVxRec::CreateListRecord(list, typeValue, column);
}

void CLastKBRec::GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const {
    const int type = list != nullptr ? GetSubListType(list) : 0;
    // These four classes are the ones NewLoadOfKind can make; the two must be kept in step.
    if (type == kListSingleLoads || type == kListSplitLoads) {
        classes.Add<CJevnLastKBRec>();
        classes.Add<CPunktLastKBRec>();
        classes.Add<CMomentLastKBRec>();
        classes.Add<CTrapesLastKBRec>();
        return;
    }
    CLastVxRec::GetListRecordClasses(list, classes);
}

namespace {
CLastKBRec::GroupNodeMaker g_loadCaseNodeMaker = nullptr;
}  // namespace

// The maker is one variable shared by every load case, and a later call replaces the earlier
// maker. While it is null, or when it answers null for a group, CreateTreeNode falls back to the
// base class.
void CLastKBRec::SetGroupNodeMaker(GroupNodeMaker maker) {
    g_loadCaseNodeMaker = maker;
}

CVxDisplayingNode* CLastKBRec::CreateTreeNode(CVxChangeView* group) {
    if (g_loadCaseNodeMaker != nullptr && group != nullptr)
        if (CVxDisplayingNode* node = g_loadCaseNodeMaker(group->GetGroupIndex())) return node;
    return CLastVxRec::CreateTreeNode(group);
}

bool CLastKBRec::OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                                int column) {
    if (column == LAST_NAME && value != nullptr && GetOwnerList() != nullptr) {
        const auto& name = *static_cast<std::string*>(value);
        // A name typed by the user is accepted or refused here by the uniqueness test alone; the
        // base class is not asked. After the change the same test runs again, but its answer is
        // not used, because the value is already in place.
        if ((flags & VXC_VALIDATE) != 0 && (flags & VXC_FROM_CONTROL) != 0)
            return GetOwnerList()->IsTextUnique(this, LAST_NAME, name);
        if ((flags & VXC_AFTER) != 0) GetOwnerList()->IsTextUnique(this, LAST_NAME, name);
    }
    const bool answer = CLastVxRec::OnColumnChange(value, flags, sender, column);
    // The lists of load-case names (the combination entries' choices) follow a rename.
    if (column == LAST_NAME && (flags & VXC_AFTER) != 0 && GetOwnerList() != nullptr &&
        GetOwnerList()->GetDocument() != nullptr)
        CVxSpreadInfo::NotifyListChanged(GetOwnerList()->GetDocument(), GetOwnerList(), true);
    return answer;
}

namespace {
// The file versions that brought column 3, and columns 4 and 5.
constexpr int kDurationVersion = 613, kCategoryVersion = 617;
}  // namespace

// Keeps the file version in m_fileVersion, which IsColumnInFile needs afterwards to tell the
// columns that were written from those that were not. The test for a file newer than the program
// is made only from version 617 on.
bool CLastKBRec::GetLoadFlags(CArchive& ar, int& flags) {
    if (!CLastVxRec::GetLoadFlags(ar, flags)) return false;
    m_fileVersion = ArchiveFileVersion(ar);
    if (m_fileVersion < kCategoryVersion) {
        flags |= 2;
        return true;
    }
    return !IsNewerThanProgram(ar);
}

// A file of version 615, for example, has the duration (615 >= 613) but neither category nor
// dominant flag (615 < 617).
bool CLastKBRec::IsColumnInFile(int column) {
    if (column == LASTKB_DURATION) return m_fileVersion >= kDurationVersion;
    if (column == LASTKB_CATEGORY || column == LASTKB_DOMINANT)
        return m_fileVersion >= kCategoryVersion;
    return CLastVxRec::IsColumnInFile(column);
}

namespace {
// Point and moment loads have their stations.
bool PlacesStations(const CEnkLastVxRec* load) {
    return load->m_type == 1 || load->m_type == 2;
}
}  // namespace

int CLastKBRec::StationLoadCount() {
    int count = 0;
    ForEachRecord(GetLoads(), [&](CVxRecord* r) {
        if (PlacesStations(static_cast<CEnkLastVxRec*>(r))) ++count;
    });
    return count;
}

void CLastKBRec::AddSectionPositions(CStavVxElem* member, float w, int) {
    // A pass number other than 0 means that many members are asked in a row. The map is built at
    // the first question of a pass and holds copies of the positions, so a load moved or added
    // during the pass is not seen until the number changes.
    if (const unsigned pass = StationPass::Current(); pass != 0) {
        // Every member asks in one pass: the loads are sorted by member once, not searched for
        // each member.
        if (m_stationLoadsPass != pass) {
            m_stationLoads.clear();
            ForEachRecord(GetLoads(), [&](CVxRecord* r) {
                auto* load = static_cast<CEnkLastVxRec*>(r);
                if (PlacesStations(load)) m_stationLoads[load->GetMember()].push_back(load->m_x1);
            });
            m_stationLoadsPass = pass;
        }
        if (auto found = m_stationLoads.find(member); found != m_stationLoads.end())
            for (float x : found->second) member->InsertSectionsAroundPoint(x, w, nullptr);
        return;
    }
    // Outside a pass nothing is kept: the whole load list is searched for this one member, which
    // always sees the current loads.
    ForEachRecord(GetLoads(), [&](CVxRecord* r) {
        auto* load = static_cast<CEnkLastVxRec*>(r);
        if (load->GetMember() == member && PlacesStations(load))
            member->InsertSectionsAroundPoint(load->m_x1, w, nullptr);
    });
}

// Makes a load of the kind at the tail of the list and links it to the span; a null member is
// passed on as it is. Callers rely on the tail position: SplitLoadsOfSpan takes its count
// beforehand to leave the new loads out.
CEnkLastVxRec* CLastKBRec::AddLoad(int kind, CVxRecord* member) {
    CVxRecordList* loads = GetLoads();
    if (loads == nullptr) return nullptr;
    CEnkLastVxRec* load = NewLoadOfKind(kind);
    loads->AddTail(load);
    load->SetLink(member, ENKLAST_MEMBER);
    return load;
}

// Answers the message id of the first load that fails, or 0 when none does, and gives that load's
// position in the list through `load` (-1 when none fails). The beam's end is the x of the last
// node in the node list, so that list must run from left to right; without nodes it is 0.
int CLastKBRec::Validate(int* load) {
    CVxRecordList* members = GetRunList(this, kListMembers);
    CVxRecordList* nodes = GetRunList(this, kListNodes);
    double beamEnd = 0;
    if (nodes != nullptr && nodes->GetCount() > 0)
        beamEnd = nodes->GetAt(nodes->GetCount() - 1)->GetFloat(KNUTE_X);
    int id = 0;
    int index = -1;
    ForEachRecord(GetLoads(), [&](CVxRecord* r) {
        // The walk cannot be broken off, so the later loads are passed over. Leaving before the
        // count goes up keeps index on the load that failed.
        if (id != 0) return;
        ++index;
        auto* single = static_cast<CEnkLastVxRec*>(r);
        LoadPlacement where;
        where.beamEnd = beamEnd;
        // A link to a span that is not in the run's member list counts as no span, so the load is
        // not measured against a length that no longer belongs to the beam.
        auto* member = DynamicDowncast<CStavVxElem>(single->GetMember());
        where.hasMember = member != nullptr && members != nullptr && members->IndexOf(member) >= 0;
        if (where.hasMember) {
            where.memberLength = member->GetLength();
            if (CVxRecord* start = member->GetLink(STAV_START)) {
                where.hasStartNode = true;
                where.startNodeX = start->GetFloat(KNUTE_X);
            }
        }
        id = single->ValidateLoad(where);
    });
    if (load != nullptr) *load = id != 0 ? index : -1;
    return id;
}

// A category outside 0 to 12 gives 1.0, which leaves the load unreduced, and keeps the table from
// being read out of bounds. GetPsi2ByCategory does the same.
float CLastKBRec::GetPsi0ByCategory(int category) {
    return category >= 0 && category <= 12 ? kPsi0[category] : 1.0f;
}

float CLastKBRec::GetPsi2ByCategory(int category) {
    return category >= 0 && category <= 12 ? kPsi2[category] : 1.0f;
}

// The order of the values is the format that CLastKBClip::Read expects, so both must change
// together. Spans are written as positions in the member list, -1 for none, since pointers mean
// nothing in another beam. A self-weight case ends after the dominant flag and carries no loads.
std::vector<std::uint8_t> CLastKBRec::WriteClipboard() {
    CBinaryWriter out;
    out.Int(IsSelfWeight() != 0 ? 1 : 0);
    out.Text(m_name);
    out.Int(m_duration);
    out.Int(m_category);
    out.Int(m_dominant);
    if (IsSelfWeight() != 0) return std::move(out.Bytes());
    CVxRecordList* loads = GetLoads();
    CVxRecordList* members = GetRunList(this, kListMembers);
    out.Int(loads != nullptr ? loads->GetCount() : 0);
    ForEachRecord(loads, [&](CVxRecord* r) {
        auto* load = static_cast<CEnkLastVxRec*>(r);
        out.Int(load->m_type);
        CVxRecord* member = load->GetMember();
        out.Int(member != nullptr && members != nullptr ? members->IndexOf(member) : -1);
        out.Int(load->m_int2);
        out.Int(load->m_int3);
        for (float v : {load->m_x1, load->m_x2, load->m_q1, load->m_q2}) out.Float(v);
    });
    return std::move(out.Bytes());
}

// Checks every value as it is read and stops at the first that fails, because each read hangs on
// the ones before it by &&. With memberCount 3 a load may name the spans -1 to 2. On false, loads
// can still hold those read before the failure, so the clip must not be used. Data left over at
// the end are for the caller to test.
bool CLastKBClip::Read(CBinaryReader& in, int memberCount) {
    std::int32_t count = 0;
    bool ok = in.Int(selfWeight) && (selfWeight == 0 || selfWeight == 1) && in.Text(name) &&
              in.Int(duration) && in.Int(category) && category >= 0 && category <= 12 &&
              in.Int(dominant) && (dominant == 0 || dominant == 1);
    loads.clear();
    if (ok && selfWeight == 0) {
        // The count is limited before the loop, so a damaged number cannot make it run on or fill
        // the memory.
        ok = in.Int(count) && count >= 0 && count <= CLastKBRec::kMaxLoads;
        for (std::int32_t i = 0; ok && i < count; ++i) {
            Load l{};
            ok = in.Int(l.kind) && l.kind >= 0 && l.kind <= 3 && in.Int(l.member) &&
                 l.member >= -1 && l.member < memberCount && in.Int(l.i2) && in.Int(l.i3);
            for (float& v : l.v) ok = ok && in.Float(v) && std::isfinite(v);
            if (ok) loads.push_back(l);
        }
    }
    return ok;
}

CLastKBRec* CLastKBRec::FindSelfWeightCase(const CVxRecordList* loadCases) {
    if (loadCases == nullptr) return nullptr;
    for (POSITION pos = loadCases->GetHeadPosition(); pos != nullptr;) {
        auto* lc = DynamicDowncast<CLastKBRec>(loadCases->GetNext(pos));
        if (lc != nullptr && lc->IsSelfWeight() != 0) return lc;
    }
    return nullptr;
}

// Appends the copied case to the list, or shows the failure text and answers null. The data are
// read to the end before the undo action is opened, so unreadable data leave the document as it
// was. A second self-weight case is refused in the same way.
CLastKBRec* CLastKBRec::PasteClipboard(CVxRecordList* loadCases,
                                       const std::vector<std::uint8_t>& bytes) {
    if (loadCases == nullptr) return nullptr;
    CVxRecordList* members = GetRunList(loadCases->GetOwnerRecord(), kListMembers);
    CBinaryReader in(bytes);
    CLastKBClip clip;
    if (!clip.Read(in, members != nullptr ? members->GetCount() : 0) || !in.AtEnd() ||
        (clip.selfWeight != 0 && FindSelfWeightCase(loadCases) != nullptr)) {
        VxMessageBox("Dette gikk til", MB_OK);
        return nullptr;
    }
    CPxtDocument* doc = loadCases->GetDocument();
    // An action is opened only when none is open already; otherwise the paste becomes part of the
    // caller's action. Only an action begun here may be ended or cancelled here.
    const bool ownAction = doc != nullptr && !doc->GetUndoList().HasOpenAction() &&
                           doc->GetUndoList().BeginAction(27446);
    CLastKBRec* lc = ApplyClipboard(loadCases, clip);
    // The clip's own checks cover the structure and the category; the declared limits of the
    // columns belong to the records, so they can be tested only once the case and its loads have
    // been built.
    if (!lc->HasInputsWithinLimits()) {
        // Taken back whole: by this action, or by the one the caller opened (a paste that
        // answers nothing is cancelled there).
        if (ownAction)
            doc->GetUndoList().CancelAction();
        else
            loadCases->RemoveAtIndex(loadCases->IndexOf(lc), 0, nullptr);
        VxMessageBox("Dette gikk til", MB_OK);
        return nullptr;
    }
    if (ownAction) doc->GetUndoList().EndAction();
    return lc;
}

bool CLastKBRec::HasInputsWithinLimits() {
    bool valid = AreInputsWithinDeclaredLimits();
    ForEachRecord(GetLoads(),
                  [&](CVxRecord* load) { valid = valid && load->AreInputsWithinDeclaredLimits(); });
    return valid;
}

// Builds the case without checking the clip again: it must have passed Read with the count of this
// same member list. That is what makes the positions below valid. With no member list the count
// was 0, so only -1 gets through and the null list is never used.
CLastKBRec* CLastKBRec::ApplyClipboard(CVxRecordList* loadCases, const CLastKBClip& clip) {
    CVxRecordList* members = GetRunList(loadCases->GetOwnerRecord(), kListMembers);
    CLastKBRec* lc = clip.selfWeight != 0 ? new CEgenLastKBRec : new CLastKBRec;
    loadCases->AddTail(lc);
    lc->SetString(clip.name, LAST_NAME);
    lc->SetInt(clip.duration, LASTKB_DURATION);
    lc->SetInt(clip.category, LASTKB_CATEGORY);
    lc->SetBool(clip.dominant, LASTKB_DOMINANT);
    // The clip of a self-weight case holds no loads; the case makes its own for the beam it is
    // pasted into.
    if (auto* sw = DynamicDowncast<CEgenLastKBRec>(lc)) {
        sw->Regenerate();
    } else {
        for (const CLastKBClip::Load& l : clip.loads) {
            CEnkLastVxRec* load =
                lc->AddLoad(l.kind, l.member >= 0 ? members->GetAt(l.member) : nullptr);
            if (load == nullptr) continue;
            load->SetInt(l.i2, ENKLAST_INT2);
            load->SetInt(l.i3, ENKLAST_INT3);
            // The column codes from ENKLAST_X1 on must follow each other in the order
            // WriteClipboard uses: x1, x2, q1, q2.
            for (int c = 0; c < 4; ++c) load->SetFloat(l.v[c], ENKLAST_X1 + c);
        }
    }
    return lc;
}

// Calls f once per span a load lies on. A load that stays on its own span comes with its record; a
// part of a divided load comes with a null record and the part's values, placed from the start of
// the span it is given with. The callers choose their way of calculating by that null. Loads
// without a span are left out.
template <class F>
void CLastKBRec::ForEachLoadOnSpans(F f) {
    CTekKjoringRec* run = GetTekRun(this);
    ForEachRecord(GetLoads(), [&](CVxRecord* r) {
        auto* load = static_cast<CEnkLastVxRec*>(r);
        auto* member = DynamicDowncast<CStavVxElem>(load->GetMember());
        if (member == nullptr) return;
        // The spans from the load's own on, for a load that runs past its span: gathered only
        // as far as the load reaches (twice as many each time the split runs past those
        // gathered), so that a load costs the spans it lies on, not the rest of the beam. The
        // split reads no span beyond the one it ends on, so its parts are those of a split over
        // every span to the beam's end.
        std::vector<CStavVxElem*> spans{member};
        std::vector<double> lengths{member->GetLength()};
        std::vector<SplitPart> parts;
        // Only a trapezoid can reach into the next span; for the other kinds next stays null and
        // no further span is gathered.
        CVxRecord* next =
            run != nullptr && load->m_type == 3 ? run->GetNextMember(member) : nullptr;
        // With spans of 5 m, a trapezoid of 12 m from the start of the first span fails with one
        // span (5 m) and with two (10 m). The third try has four spans gathered, and the split
        // ends on the third of them.
        while (!load->SplitOverSpans(lengths, parts)) {
            // A load that runs past the beam end has no place to go (the validation reports it).
            if (next == nullptr) return;
            for (std::size_t more = spans.size(); more > 0 && next != nullptr;
                 next = run->GetNextMember(next))
                if (auto* span = DynamicDowncast<CStavVxElem>(next)) {
                    spans.push_back(span);
                    lengths.push_back(span->GetLength());
                    --more;
                }
        }
        // No parts means the load lies wholly on its own span, so the record itself is passed on
        // and does its own calculation.
        if (parts.empty()) {
            f(member, load, load->GetLoad());
            return;
        }
        for (const SplitPart& part : parts)
            if (part.span >= 0 && part.span < static_cast<int>(spans.size()))
                f(spans[static_cast<std::size_t>(part.span)], static_cast<CEnkLastVxRec*>(nullptr),
                  part.load);
    });
}

template <class F>
void CLastKBRec::ForEachSectionRecord(CStavVxElem* span, F f) {
    // Sections without a result record for this load case are passed over. The x handed to f is
    // the one GetLoadCaseResult fills in.
    ForEachRecord(span->GetList(kListSectionPoints), [&](CVxRecord* r) {
        auto* section = static_cast<CVxTverrElem*>(r);
        float x = 0;
        if (CTLastSnittRec* record = section->GetLoadCaseResult(&x, this)) f(section, record, x);
    });
}

int CLastKBRec::ApplyFixedEndForces() {
    // The reset comes before the loop because every load adds its share to the span's matrix.
    // Without it a second run would add the loads on top of the first.
    if (CTekKjoringRec* run = GetTekRun(this)) run->ResetLoadCaseResults(this);
    ForEachLoadOnSpans([&](CStavVxElem* span, CEnkLastVxRec* record, const SingleLoad& load) {
        float L = 0;
        int code = 0;
        CVxEndKreftRec* forces = span->GetEndForces(&L, &code, this);
        if (forces == nullptr) return;
        // One row for each end of the span, start first; ForEachEndRow reads the rows back in that
        // order.
        CVxMatrise F(2, 3);
        if (record != nullptr)
            record->AddFixedEndForces(L, code, F);
        else
            ::FixedEndForces(load, L, code, F);
        forces->Add(F, kEndForceCode);
    });
    return 1;
}

int CLastKBRec::ApplySectionForces() {
    // The order matters: the section results are reset first, then get the contribution of the end
    // forces, and last that of the loads on the span. A reset any later would throw away what had
    // been added.
    if (CTekKjoringRec* run = GetTekRun(this)) {
        run->ResetSectionLoadCaseResults(this);
        run->ApplyEndForcesToSections(this);
    }
    return ApplySectionLoads();
}

int CLastKBRec::ApplySectionLoads() {
    ForEachLoadOnSpans([&](CStavVxElem* span, CEnkLastVxRec* record, const SingleLoad& load) {
        ApplySectionLoad({span, record, load});
    });
    return 1;
}

// Gives the same parts in the same order as ApplySectionLoads meets them, for a caller that
// applies them itself. The parts hold plain pointers to spans and loads, so the list is of use
// only while those records exist and the loads are unchanged.
std::vector<CLastKBRec::SpanLoad> CLastKBRec::SectionLoads() {
    std::vector<SpanLoad> parts;
    ForEachLoadOnSpans([&](CStavVxElem* span, CEnkLastVxRec* record, const SingleLoad& load) {
        parts.push_back({span, record, load});
    });
    return parts;
}

void CLastKBRec::AddSectionPart(const SpanLoad& part, float x, CVxMatrise& row) {
    if (part.record != nullptr)
        part.record->AddSectionPart(x, row);
    else
        ::SectionPart(part.load, x, row);
}

void CLastKBRec::ApplySectionLoad(const SpanLoad& part) {
    ForEachSectionRecord(part.span, [&](CVxTverrElem*, CTLastSnittRec* result, float x) {
        // Each section gets a fresh row, so that the contribution at one section is not carried on
        // to the next.
        CVxMatrise row(1, 3);
        AddSectionPart(part, x, row);
        result->AddRow(row);
    });
}

// Corrects the section results the case already has, so it must come after ApplySectionForces,
// which resets them.
int CLastKBRec::ApplyShearCorrections() {
    ForEachLoadOnSpans([&](CStavVxElem* span, CEnkLastVxRec* record, const SingleLoad& load) {
        ShearZone zone;
        if (auto* statikk = DynamicDowncast<CStatikkStavKB>(span->GetStatikkObject())) {
            zone.hs = statikk->GetStartPosition(kSupportFaces);
            zone.he = statikk->GetEndPosition(kSupportFaces);
        } else {
            // A span without a CStatikkStavKB has no support faces to ask for: the zone ends at
            // the span's full length and hs keeps its initial value.
            zone.he = span->GetLength();
        }
        const int code = span->GetEndCode();
        ForEachSectionRecord(span, [&](CVxTverrElem* section, CTLastSnittRec* result, float x) {
            // The section value is read anew at each section, while the zone's two ends hold for
            // the whole span.
            zone.h = section->GetSectionValue();
            CVxMatrise row(1, 3);
            if (record != nullptr)
                record->AddShearCorrection(x, zone, code, row);
            else
                ::ShearCorrection(load, x, zone, code, row);
            result->AddClamped(row);
        });
    });
    return 1;
}

namespace {
// The end rows of every span's end-force matrix of the case, handed to the reaction record of
// the case at the span's start node (row 0) and end node (row 1).
// Every span of the case's run, or of the run's window while one is set.
template <class Fn>
void ForEachSpanOfRun(CLastVxRec* loadCase, Fn f) {
    CTekKjoringRec* run = GetTekRun(loadCase);
    // The window's last position is included: first 2 and last 4 visit three spans. Its positions
    // index the window's own member array, not the run's list.
    if (const ElementWindow* w = run != nullptr ? run->GetElementWindow() : nullptr) {
        for (int i = w->first; i <= w->last; ++i) f((*w->members)[static_cast<std::size_t>(i)]);
        return;
    }
    ForEachRecord(GetRunList(loadCase, kListMembers),
                  [&](CVxRecord* r) { f(static_cast<CStavVxElem*>(r)); });
}

// Calls f with the node's reaction record, a copy of one end's row and the whole matrix. An inner
// node is met twice, once as the end of the span before it and once as the start of the span after
// it, so its record gathers both sides. Spans without a matrix and nodes without a record for the
// case are left out.
template <class Fn>
void ForEachEndRow(CLastVxRec* loadCase, Fn f) {
    ForEachSpanOfRun(loadCase, [&](CStavVxElem* span) {
        CVxEndKreftRec* forces = span->GetEndForces(nullptr, nullptr, loadCase);
        const CVxMatrise* F = forces != nullptr ? forces->GetMatrix(kEndForceCode) : nullptr;
        if (F == nullptr) return;
        for (int end = 0; end < 2 && end < F->GetRows(); ++end) {
            CVxRecord* node = span->GetLink(end == 0 ? STAV_START : STAV_END);
            CVxRecordList* reactions =
                node != nullptr ? *node->GetSubListPtr(kListReactionLoadCase) : nullptr;
            auto* record = DynamicDowncast<COpplLKreftRec>(FindLinked(reactions, loadCase));
            if (record == nullptr) continue;
            CVxMatrise row(1, F->GetColumns());
            for (int c = 0; c < F->GetColumns(); ++c) row.Element(0, c) = F->Element(end, c);
            f(record, row, *F);
        }
    });
}
}  // namespace

// Uses one factor row for every span end, with 1 in its first column, whereas CollectNodeResults
// passes the span's own end-force matrix in its place.
int CLastKBRec::CollectReactions() {
    CVxMatrise factors(1, 3);
    factors.Element(0, 0) = 1.0;
    ForEachEndRow(this, [&](COpplLKreftRec* record, const CVxMatrise& row, const CVxMatrise&) {
        record->Collect(row, factors);
    });
    return 1;
}

int CLastKBRec::CollectNodeResults() {
    ForEachEndRow(this, [&](COpplLKreftRec* record, const CVxMatrise& row, const CVxMatrise& F) {
        record->Collect(row, F);
    });
    return 1;
}

namespace {
// A load of a case as it lies on one span: its record on its own span, or (record null) the part
// of a load that runs on past its span.
struct LoadOnSpan {
    CEnkLastVxRec* record;
    SingleLoad load;
};

// Appends to the target a copy of the load on the span.
void AddCopy(CLastKBRec* target, CStavVxElem* span, const LoadOnSpan& l) {
    const int kind = l.record != nullptr ? l.record->m_type : static_cast<int>(l.load.type);
    CEnkLastVxRec* copy = target->AddLoad(kind, span);
    if (copy == nullptr) return;
    // A load on its own span is copied with its columns as they are; only a part of a divided load
    // has to be put together from its values.
    if (l.record != nullptr) {
        copy->CopyColumnsFrom(l.record);
        return;
    }
    // A part of a trapezoid: its own position on this span, intensities in kN/m.
    copy->SetFloat(static_cast<float>(l.load.a), ENKLAST_X1);
    copy->SetFloat(static_cast<float>(l.load.d), ENKLAST_X2);
    copy->SetFloat(static_cast<float>(l.load.q1), ENKLAST_Q1);
    copy->SetFloat(static_cast<float>(l.load.q2), ENKLAST_Q2);
}
}  // namespace

// Refills target with the loads lying on one span, including the parts that reach into it from
// loads of earlier spans. The target is emptied even when nothing lies on the span. Each call
// walks the loads of the whole case; CopyLoadsSpanBySpan spares that when many spans are wanted.
int CLastKBRec::CopyLoadsOnMember(CVxRecord* member, CLastKBRec* target) {
    if (target == nullptr) return 1;
    CVxRecordList* copies = target->GetLoads();
    if (copies != nullptr) copies->RemoveAll(0, nullptr);
    ForEachLoadOnSpans([&](CStavVxElem* span, CEnkLastVxRec* record, const SingleLoad& load) {
        if (span != member || copies == nullptr) return;
        AddCopy(target, span, {record, load});
    });
    target->SetLink(this, LAST_SOURCE);
    return 1;
}

// Fills target for one member after the other and calls visit after each filling. The next member
// empties target again, so visit must take what it needs at once. It stops the walk by answering
// false. The gathered parts point to this case's loads, so visit must not remove any of them.
int CLastKBRec::CopyLoadsSpanBySpan(CVxRecordList* members, CLastKBRec* target,
                                    const std::function<bool(CVxRecord*)>& visit) {
    if (target == nullptr) return 1;
    // Every load on its span, in the order CopyLoadsOnMember meets them.
    std::unordered_map<CVxRecord*, std::vector<LoadOnSpan>> bySpan;
    ForEachLoadOnSpans([&](CStavVxElem* span, CEnkLastVxRec* record, const SingleLoad& load) {
        bySpan[span].push_back({record, load});
    });
    CVxRecordList* copies = target->GetLoads();
    bool going = true;
    ForEachRecord(members, [&](CVxRecord* member) {
        if (!going) return;
        if (copies != nullptr) {
            copies->RemoveAll(0, nullptr);
            if (auto found = bySpan.find(member); found != bySpan.end())
                for (const LoadOnSpan& l : found->second)
                    AddCopy(target, static_cast<CStavVxElem*>(member), l);
        }
        target->SetLink(this, LAST_SOURCE);
        going = visit(member);
    });
    return 1;
}

int CLastKBRec::RemoveLoadsOnMember(CVxRecord* member, int* asked, int* answer) {
    CVxRecordList* loads = GetLoads();
    if (loads == nullptr || member == nullptr) return 1;
    // Runs from the back, because a removal moves the loads behind it one place forward and a
    // forward loop would pass over one.
    for (int i = loads->GetCount() - 1; i >= 0; --i) {
        auto* load = static_cast<CEnkLastVxRec*>(loads->GetAt(i));
        if (load->GetMember() != member) continue;
        // The caller keeps asked and answer over several load cases, so the question comes up at
        // the first load found and not again. A null asked puts no question, and then answer must
        // already be 1 for loads to go. The method answers 0 only when the question was not met
        // with Yes.
        if (asked != nullptr && *asked == 0) {
            *asked = 1;
            CTekKjoringRec* run = GetTekRun(this);
            constexpr unsigned kButtons = MB_YESNOCANCEL | MB_ICONQUESTION;
            const int button = run != nullptr ? run->ShowMessage(kAskRemoveLoads, kButtons)
                                              : VxMessageBoxId(kAskRemoveLoads, kButtons);
            // A load never outlives its span: keeping the loads (No) keeps the span as Cancel
            // does, instead of leaving loads that name no span.
            if (button != IDYES) return 0;
            if (answer != nullptr) *answer = 1;
        }
        if (answer != nullptr && *answer == 1) loads->RemoveAtIndex(i, 0, nullptr);
    }
    return 1;
}

namespace {
constexpr int kUniformLoad = 0, kPointLoad = 1, kMomentLoad = 2, kTrapezoidLoad = 3;

// Writes a load's place and values as one user edit does, so that undo gives them back.
void PlaceLoad(CVxRecord* load, CVxRecord* member, float x1, float x2, float q1, float q2) {
    load->ChangeLink(member, 0, nullptr, ENKLAST_MEMBER);
    load->ChangeFloat(x1, 0, nullptr, ENKLAST_X1);
    load->ChangeFloat(x2, 0, nullptr, ENKLAST_X2);
    load->ChangeFloat(q1, 0, nullptr, ENKLAST_Q1);
    load->ChangeFloat(q2, 0, nullptr, ENKLAST_Q2);
}
}  // namespace

// Moves the loads of both spans to `right`, which stands for the joined span and is measured from
// the start of `left`. With lengths 4 and 6, a point load at 2.5 on the right span comes to 6.5,
// and a uniform load there becomes a trapezoid from 4 with length 6. A uniform load has to change
// kind, since it would otherwise cover the whole joined span. The second x of a load is a length
// and is not shifted.
int CLastKBRec::JoinLoadsOfSpans(CVxRecord* left, CVxRecord* right, float leftLength,
                                 float rightLength) {
    CVxRecordList* loads = GetLoads();
    if (loads == nullptr || left == nullptr || right == nullptr) return 1;
    for (int i = 0; i < loads->GetCount(); ++i) {
        CVxRecord* load = loads->GetAt(i);
        CVxRecord* member = load->GetLink(ENKLAST_MEMBER);
        if (member != left && member != right) continue;
        const float shift = member == left ? 0.0f : leftLength;
        const float q1 = load->GetFloat(ENKLAST_Q1);
        if (load->GetInt(ENKLAST_TYPE) == kUniformLoad) {
            // The kind changes first: the record that takes the load's place keeps its columns.
            load = load->ChangeInt(kTrapezoidLoad, 0, nullptr, ENKLAST_TYPE);
            PlaceLoad(load, right, shift, member == left ? leftLength : rightLength, q1, q1);
        } else {
            PlaceLoad(load, right, load->GetFloat(ENKLAST_X1) + shift, load->GetFloat(ENKLAST_X2),
                      q1, load->GetFloat(ENKLAST_Q2));
        }
    }
    return 1;
}

// Divides the loads of a span cut in two: `left` takes the stretch up to the cut, and `whole`
// stays as the rest, measured from the cut.
int CLastKBRec::SplitLoadsOfSpan(CVxRecord* whole, CVxRecord* left, float cut) {
    CVxRecordList* loads = GetLoads();
    if (loads == nullptr || whole == nullptr || left == nullptr) return 1;
    // The loads added here come at the tail; they are placed already.
    const int count = loads->GetCount();
    for (int i = 0; i < count; ++i) {
        CVxRecord* load = loads->GetAt(i);
        if (load->GetLink(ENKLAST_MEMBER) != whole) continue;
        const int kind = load->GetInt(ENKLAST_TYPE);
        const float x1 = load->GetFloat(ENKLAST_X1), x2 = load->GetFloat(ENKLAST_X2);
        const float q1 = load->GetFloat(ENKLAST_Q1), q2 = load->GetFloat(ENKLAST_Q2);
        // The load stays on the remaining span and still covers it in full; the left span gets a
        // load of its own with the same values.
        if (kind == kUniformLoad) {
            if (CEnkLastVxRec* part = AddLoad(kUniformLoad, left)) {
                part->ChangeFloat(q1, 0, nullptr, ENKLAST_Q1);
                part->ChangeInt(load->GetInt(ENKLAST_INT2), 0, nullptr, ENKLAST_INT2);
                part->ChangeInt(load->GetInt(ENKLAST_INT3), 0, nullptr, ENKLAST_INT3);
            }
        } else if (kind == kPointLoad || kind == kMomentLoad || x1 >= cut) {
            // A point or moment load exactly at the cut goes to the left span, while a trapezoid
            // starting there stays and begins at 0. With the cut at 4, a point load at 5 stays on
            // the rest at 1.
            if (x1 <= cut && kind != kTrapezoidLoad)
                load->ChangeLink(left, 0, nullptr, ENKLAST_MEMBER);
            else
                load->ChangeFloat(x1 - cut, 0, nullptr, ENKLAST_X1);
        } else if (x1 + x2 <= cut) {
            load->ChangeLink(left, 0, nullptr, ENKLAST_MEMBER);
        } else {
            // Straddling the cut: the part before it goes to the left span, the rest stays.
            const float qc = q1 + (q2 - q1) * (cut - x1) / x2;
            // With x1 2, length 6, intensities 10 to 40 and the cut at 4, qc is 10 + 30 * 2 / 6 =
            // 20. The left span gets 10 to 20 over 2 from place 2, and the rest 20 to 40 over 4
            // from its start. The length x2 is above 0 here, since the load starts before the cut
            // and ends after it.
            CEnkLastVxRec* part = AddLoad(kTrapezoidLoad, left);
            if (part == nullptr) continue;
            part->ChangeInt(load->GetInt(ENKLAST_INT2), 0, nullptr, ENKLAST_INT2);
            part->ChangeInt(load->GetInt(ENKLAST_INT3), 0, nullptr, ENKLAST_INT3);
            PlaceLoad(part, left, x1, cut - x1, q1, qc);
            PlaceLoad(load, whole, 0.0f, x1 + x2 - cut, qc, q2);
        }
    }
    return 1;
}

int CLastKBRec::MoveLoadsAcrossSupport(CVxRecord* left, CVxRecord* right, float leftLength,
                                       float dx) {
    CVxRecordList* loads = GetLoads();
    if (loads == nullptr || left == nullptr || right == nullptr || dx == 0) return 1;
    const float cut = leftLength + dx;  // the support's new place, from the start of `left`
    for (int i = 0; i < loads->GetCount(); ++i) {
        CVxRecord* load = loads->GetAt(i);
        CVxRecord* member = load->GetLink(ENKLAST_MEMBER);
        if ((member != left && member != right) || load->GetInt(ENKLAST_TYPE) == kUniformLoad)
            continue;
        // The place from the start of `left`, and the span it lies on afterwards.
        const float place = load->GetFloat(ENKLAST_X1) + (member == right ? leftLength : 0.0f);
        // A load exactly at the new support stays on the side it came from, so it does not change
        // span without need. A trapezoid is placed by its start; ForEachLoadOnSpans divides it if
        // it runs on over the support.
        const bool onLeft = place < cut || (place == cut && member == left);
        load->ChangeLink(onLeft ? left : right, 0, nullptr, ENKLAST_MEMBER);
        load->ChangeFloat(onLeft ? place : place - cut, 0, nullptr, ENKLAST_X1);
    }
    return 1;
}

// Looks only at where a load starts, and a load exactly at the length is not past it. Uniform
// loads have no place of their own and never count.
bool CLastKBRec::HasLoadPastEnd(CVxRecord* member, float length) {
    CVxRecordList* loads = GetLoads();
    if (loads == nullptr) return false;
    for (int i = 0; i < loads->GetCount(); ++i) {
        CVxRecord* load = loads->GetAt(i);
        if (load->GetLink(ENKLAST_MEMBER) == member && load->GetInt(ENKLAST_TYPE) != kUniformLoad &&
            load->GetFloat(ENKLAST_X1) > length)
            return true;
    }
    return false;
}

// Answers 1 when the case takes part in a generated combination, and only then are the factors to
// be used. The partial factors depend on whether the combination has a leading case at all, psi on
// whether this case is the one leading. With a null dominant no case leads. The variable pointer
// may be null.
int CLastKBRec::GetGenerationFactors(int combinationType, CLastKBRec* dominant, float* gammaMax,
                                     float* gammaMin, float* psi, int* variable) {
    if (m_category == kCategoryNotGenerated) return 0;
    CTekKjoringRec* run = GetTekRun(this);
    if (run == nullptr ||
        run->GetPartialFactors(combinationType, m_category, dominant != nullptr, gammaMax,
                               gammaMin) == 0 ||
        run->GetPsi(combinationType, m_category, dominant == this, psi) == 0)
        return 0;
    if (variable != nullptr) *variable = m_category == kCategorySelfWeight ? 0 : 1;
    return 1;
}

void CLastKBRec::Print(CVxPrintFile& pf) {
    CTekKjoringRec* run = GetTekRun(this);
    CLastKBInfo name;
    name.BindRecord(run, this);
    WriteReportTitleLine(pf, name.FormatCell(0, 0));
    CEnkLastKBInfo loads;
    loads.BindRecord(run, this);
    PrintReportTable(pf, loads, {},
                     {{ENKLASTGRID_SPAN, 1120, 1122},
                      {ENKLASTGRID_TYPE, 1124, 1126, 0, 0, 1127},
                      {ENKLASTGRID_X1, 1132, 1134, 1135},
                      {ENKLASTGRID_Q1, 1136, 1138, 1139},
                      {ENKLASTGRID_X2, 1144, 1146, 1147},
                      {ENKLASTGRID_Q2, 1148, 1150, 1151}});
}
