/*
 * Keeps the data of one beam run together: it owns the lists of spans, nodes, sections, columns,
 * materials, loads, combinations and settings, and keeps them consistent while they are edited.
 * The table kSubLists drives how the lists are made, found and filled. A beam of n spans has n + 1
 * nodes; the insert and remove hooks restore that rule whichever of the two lists was changed, and
 * m_inTopology stops one hook from setting off the other. Node positions are derived from the span
 * lengths afterwards. Validate collects messages about the input, and the calculation itself is
 * handed to the shared CBeamStiffnessAnalysis.
 */
#include "statics/StatBjelkVxRec.h"

#include <cmath>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxApp.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxUndoList.h"
#include "platform/archive.h"
#include "platform/format.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "statics/AppAdmKBStav.h"
#include "statics/AppAdmKBTverr.h"
#include "statics/BeamStiffnessAnalysis.h"
#include "statics/BinaryRow.h"
#include "statics/EnkKombVxRec.h"
#include "statics/EnkLastKBList.h"
#include "statics/EnkLastVxRec.h"
#include "statics/GenMatKBRec.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/KombKBRec.h"
#include "statics/KombVxRec.h"
#include "statics/KombinasjonerKBList.h"
#include "statics/LastKBRec.h"
#include "statics/LasterKBList.h"
#include "statics/SoylOpplVxElem.h"
#include "statics/SoyleGeomKBList.h"
#include "statics/StaBjeUtsRec.h"
#include "statics/StaticsRun.h"
#include "statics/StavKBList.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomKBRec.h"
#include "statics/TKombKBSnittSuperposition.h"
#include "statics/TverrGeomKBList.h"

VX_IMPLEMENT_SERIAL(CStatBjelkVxRec, CTekKjoringRec, 510 | VERSIONABLE_SCHEMA)

namespace {
constexpr unsigned kNoMaterial = 1800, kNoSection = 1801, kNoSpans = 1802, kNoLoadCase = 1803,
                   kNoCombination = 1804, kMemberWithoutNodes = 1805, kMemberWithoutMaterial = 1806,
                   kMemberWithoutSection = 1807, kZeroSpan = 1817, kColumnWithoutStiffness = 1818,
                   kCombinationMessage = 1813, kTooManyStations = 1821;
// Every point and moment load places at most this many stations beside itself.
constexpr long long kStationsPerPointLoad = 2;
// Files of this version and older are read column by column; column 15 came with the next one.
constexpr int kLastVersionWithoutReliability = 616;
// The run-time class names of the settings records.
constexpr const char* kCalcSettingsClass = "CStaBjeBerRec";
constexpr const char* kPrintSettingsClass = "CStaBjeUtsRec";

// A record outside a document counts as having the program's own document version, so it is
// treated like one from a current file.
int FileVersionOf(const CVxRecord* record) {
    const CPxtDocument* doc = record->GetDocument();
    return doc != nullptr ? doc->GetFileVersion() : VxApp().documentVersion;
}
}  // namespace

// The lists in the order they are made, registered and filed.
const CVxSubListTable<CStatBjelkVxRec> CStatBjelkVxRec::kSubLists = {
    // The settings records are made by class name: their classes are the run record's to say.
    {kListCalcSettings,
     &CStatBjelkVxRec::m_pCalcSettings,
     {[](CStatBjelkVxRec& run) { return run.CreateSettingsRecord(kListCalcSettings); }, nullptr}},
    {kListPrintSettings,
     &CStatBjelkVxRec::m_pPrintSettings,
     {[](CStatBjelkVxRec& run) { return run.CreateSettingsRecord(kListPrintSettings); }, nullptr}},
    {kListMaterials, &CStatBjelkVxRec::m_pMaterials, VxNewRecord<CGenMatKBRec>},
    {kListGeometries, &CStatBjelkVxRec::m_pGeometries, VxNewRecord<CTGeomKBRec>},
    {kListMembers, &CStatBjelkVxRec::m_pMembers, VxNewRecord<CStavVxElem>},
    {kListNodes, &CStatBjelkVxRec::m_pNodes, VxNewRecord<CKnuteOpplKBElem>},
    {kListColumnGeometries, &CStatBjelkVxRec::m_pColumns, VxNewRecord<CSoylOpplVxElem>},
    {kListLoadCases, &CStatBjelkVxRec::m_pLoadCases, VxNewRecord<CLastKBRec>},
    {kListCombinations, &CStatBjelkVxRec::m_pCombinations, VxNewRecord<CKombKBRec>},
    {kListPatternCases, &CStatBjelkVxRec::m_pPatternCases, VxNewRecord<CLastKBRec>},
    {kListPatternCombinations, &CStatBjelkVxRec::m_pPatternCombinations, VxNewRecord<CKombKBRec>},
};

// The base comes first, then one list per table slot. CreateSubList chooses the list class, while
// the slot's own factory is used later, when a record is made for the list.
void CStatBjelkVxRec::InitRecord() {
    CTekKjoringRec::InitRecord();
    kSubLists.Create(*this, [this](const auto& slot) { return CreateSubList(slot.type); });
}

void CStatBjelkVxRec::DeclareColumns(CVxDataExchange& dx) {
    CTekKjoringRec::DeclareColumns(dx);
    DeclareRecordFlags(dx, 0);
    DeclareInt(dx, m_programType, STATBJ_PROGRAM, VXF_NOCOPY | VXF_RECORDTYPE, 0, "%i", 0, 0, 0, 0,
               0);
    // The numbers after the format are the default, the lower and upper limit and the user's lower
    // and upper limit: the default is 3 and the range 1 to 4. Files up to version 616 do not hold
    // this column; see IsColumnInFile.
    DeclareInt(dx, m_reliability, STATBJ_RELIABILITY, 0x1F, 0, "%i", 3, 1, 4, 1, 4);
    DeclareInt(dx, m_annex, STATBJ_ANNEX, VXF_DEFAULT, 0, "%i", 1, 0, 0, 0, 0);
}

CVxRecordList** CStatBjelkVxRec::GetSubListPtr(int listType) {
    CVxRecordList** member = kSubLists.Find(*this, listType);
    return member != nullptr ? member : CVxElemData::GetNoSubListPtr();
}

int CStatBjelkVxRec::GetSubListType(const CVxRecordList* list) const {
    return kSubLists.TypeOf(*this, list);
}

// Chooses the list class by type, also for types that kSubLists does not hold, such as the single
// and split loads. Other code relies on these classes: Nodes(), Geometries() and Columns() cast
// without a check, and the self-weight functions do nothing unless the load cases are a
// CLasterKBList. The pattern cases and pattern combinations fall to the default and get a plain
// list.
CVxRecordList* CStatBjelkVxRec::CreateSubList(int listType) {
    switch (listType) {
        case kListMembers:
            return new CStavKBList;
        case kListGeometries:
            return new CTverrGeomKBList;
        case kListNodes:
            return new CKnuteOpplKBList;
        case kListColumnGeometries:
            return new CSoyleGeomKBList;
        case kListNodeLoads:
            return nullptr;  // the beam has no node loads
        case kListLoadCases:
            return new CLasterKBList;
        case kListSingleLoads:
        case kListSplitLoads:
            return new CEnkLastKBList;
        case kListCombinations:
            return new CKombinasjonerKBList;
        default:
            // The load-case and combination lists and the element sub-lists are plain
            // lists until their own classes come with the result layers.
            return new CVxRecordList;
    }
}

// Gives null for a type that is neither of the two settings lists. The class is looked up by name,
// with CVxRecord as the only class demanded of it, so SetProgramType tests the answer before it
// adds the record.
CVxRecord* CStatBjelkVxRec::CreateSettingsRecord(int listType) {
    const char* name = listType == kListCalcSettings    ? kCalcSettingsClass
                       : listType == kListPrintSettings ? kPrintSettingsClass
                                                        : nullptr;
    return name != nullptr ? CAppAdministrator::CreateRecordOfClass(name, RUNTIME_CLASS(CVxRecord))
                           : nullptr;
}

std::unique_ptr<CAppAdministrator> CStatBjelkVxRec::CreateAdministrator(int listType) {
    if (listType == kListMembers) return std::make_unique<CAppAdmKBStav>();
    if (listType == kListSectionPoints) return std::make_unique<CAppAdmKBTverr>();
    return nullptr;
}

// Narrows the columns of records further down for this beam. The base declares first, because the
// calls here change columns that already exist. The five numbers are the default, minimum,
// maximum, user minimum and user maximum, and one counts only when its flag is given.
void CStatBjelkVxRec::DeclareTypeColumns(CVxDataExchange& dx, CVxRecord* record, int recordType) {
    CTekKjoringRec::DeclareTypeColumns(dx, record, recordType);
    constexpr std::uint16_t kLimited = VXF_DEFAULT | VXF_MIN | VXF_USERMIN | VXF_USERMAX;
    switch (recordType) {
        case kListGeometries:
            RedeclareString(dx, TGEOM_NAME, VXF_DEFAULT, 0, "Navn på tverrsnittsgeometri");
            // With kLimited the maximum of 0 has no effect, since VXF_MAX is not among the flags.
            // The default is 180000 and the user's range runs from 100 to 1.0e8.
            RedeclareFloat(dx, TGEOM_DIM1, kLimited, 0, "%.2e", 180000.0f, 0.0f, 0.0f, 100.0f,
                           1.0e8f);
            RedeclareFloat(dx, TGEOM_DIM1 + 2, kLimited, 0, "%.2e", 5.4e9f, 100.0f, 0.0f, 100.0f,
                           1.0e15f);
            break;
        case kListSingleLoads:
            for (int c : {ENKLAST_INT2, ENKLAST_INT3})
                RedeclareInt(dx, c, VXF_DEFAULT, 0, nullptr, 1, 0, 0, 0, 0);
            // Positions have no default flag. They may not go below 0, and the user's range ends
            // at 99000; whether a position lies within its span is a separate question, which
            // HasLoadPastEnd answers.
            for (int c : {ENKLAST_X1, ENKLAST_X2})
                RedeclareFloat(dx, c, VXF_MIN | VXF_USERMIN | VXF_USERMAX, 0, "%.0f", 0.0f, 0.0f,
                               0.0f, 0.0f, 99000.0f);
            for (int c : {ENKLAST_Q1, ENKLAST_Q2})
                RedeclareFloat(dx, c, VXF_USERMIN | VXF_USERMAX, 0, "%.1f", 0.0f, 0.0f, 0.0f,
                               -9000.0f, 9000.0f);
            break;
        case kListEntries:
            // Both factors start at 1 and may be negative, down to -3, while the psi factor below
            // is held between -1 and 1.
            for (int c : {ENK_GAMMA_MAX, ENK_GAMMA_MIN})
                RedeclareFloat(dx, c, VXF_DEFAULT | VXF_USERMIN | VXF_USERMAX, 0, "%.2f", 1.0f,
                               0.0f, 0.0f, -3.0f, 3.0f);
            RedeclareFloat(dx, ENK_PSI, VXF_DEFAULT | VXF_USERMIN | VXF_USERMAX, 0, "%.2f", 1.0f,
                           0.0f, 0.0f, -1.0f, 1.0f);
            break;
        default:
            break;
    }
}

// A refusal by the base stands. Version 616 and older set flag 2 and are accepted at once; from
// version 617 on the file is accepted unless it is newer than the program.
bool CStatBjelkVxRec::GetLoadFlags(CArchive& ar, int& flags) {
    if (!CTekKjoringRec::GetLoadFlags(ar, flags)) return false;
    if (ArchiveFileVersion(ar) <= kLastVersionWithoutReliability) {
        flags |= 2;
        return true;
    }
    return !IsNewerThanProgram(ar);
}

// Works together with flag 2 of GetLoadFlags: when an old file is read column by column, the
// reliability column has to be passed over, or the columns after it would be read from the wrong
// place. For version 616 the answer is false; for 617 the base decides.
bool CStatBjelkVxRec::IsColumnInFile(int column) {
    if (column == STATBJ_RELIABILITY && FileVersionOf(this) <= kLastVersionWithoutReliability)
        return false;
    return CTekKjoringRec::IsColumnInFile(column);
}

// Type 0 from the table means that the list is not one of the eleven in kSubLists.
CVxRecord* CStatBjelkVxRec::CreateListRecord(CVxRecordList* list, int typeValue, int column) {
    const int type = kSubLists.TypeOf(*this, list);
    // The run record's own lists (its report fonts and blank lines) make the base's records.
    if (type == 0) return CTekKjoringRec::CreateListRecord(list, typeValue, column);
    return kSubLists.NewRecord(*this, type);
}

// Must name the same classes as CreateListRecord makes. The two settings lists are therefore
// answered by class name before the table is asked, just as their records are made by name.
void CStatBjelkVxRec::GetListRecordClasses(const CVxRecordList* list,
                                           CVxRecordClasses& classes) const {
    const int type = kSubLists.TypeOf(*this, list);
    if (type == 0) return CTekKjoringRec::GetListRecordClasses(list, classes);
    if (type == kListCalcSettings)
        return classes.AddByName(kCalcSettingsClass, RUNTIME_CLASS(CVxRecord));
    if (type == kListPrintSettings)
        return classes.AddByName(kPrintSettingsClass, RUNTIME_CLASS(CVxRecord));
    kSubLists.AddRecordClasses(type, classes);
}

// Puts the stored annex into force when the record joins a document. The same is done after an
// edit in a control, after undo and in ChangeNationalAnnex, so a new way of changing the column
// needs its own call. A record without a document leaves the annex in force alone.
void CStatBjelkVxRec::OnAttached(bool openingOrUndoing) {
    CTekKjoringRec::OnAttached(openingOrUndoing);
    if (GetDocument() != nullptr) SetNationalAnnex(m_annex);
}

// Reacts only after the change, when m_annex holds the new value, and only to an edit from a
// control. Changes made by undo take the path through OnUndoApplied.
bool CStatBjelkVxRec::OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                                     int column) {
    if (column == STATBJ_ANNEX && (flags & VXC_AFTER) != 0 && (flags & VXC_FROM_CONTROL) != 0)
        SetNationalAnnex(m_annex);
    return CTekKjoringRec::OnColumnChange(value, flags, sender, column);
}

// Undo restores the column without an edit from a control, so the annex has to be put into force
// here as well. The base runs first, and m_annex is read after it.
void CStatBjelkVxRec::OnUndoApplied(CVxUndoItem* item, int kind) {
    CTekKjoringRec::OnUndoApplied(item, kind);
    if (item != nullptr && item->GetColumn() == STATBJ_ANNEX && GetDocument() != nullptr)
        SetNationalAnnex(m_annex);
}

// The spans lie in the list from left to right, so the next one is the right neighbour. The last
// span and a record that is not in the list both give null.
CVxRecord* CStatBjelkVxRec::GetNextMember(CVxRecord* member) {
    const int i = m_pMembers->IndexOf(member);
    return i >= 0 && i + 1 < m_pMembers->GetCount() ? m_pMembers->GetAt(i + 1) : nullptr;
}

// The casts here and in the two functions below are unchecked and hold because CreateSubList makes
// exactly these classes; change them together.
CKnuteOpplKBList* CStatBjelkVxRec::Nodes() const {
    return static_cast<CKnuteOpplKBList*>(m_pNodes);
}
CTverrGeomKBList* CStatBjelkVxRec::Geometries() const {
    return static_cast<CTverrGeomKBList*>(m_pGeometries);
}
CSoyleGeomKBList* CStatBjelkVxRec::Columns() const {
    return static_cast<CSoyleGeomKBList*>(m_pColumns);
}

// Starts the settings and materials over for the program type: each settings list gets one new
// record, and one new material replaces all the old ones. The spans and any existing nodes are
// kept.
void CStatBjelkVxRec::SetProgramType(int type) {
    ChangeInt(type, VXC_AFTER, nullptr, STATBJ_PROGRAM);
    for (CVxRecordList* settings : {m_pCalcSettings, m_pPrintSettings}) {
        settings->RemoveAll(0, nullptr);
        if (CVxRecord* r = CreateSettingsRecord(GetSubListType(settings))) settings->AddTail(r);
    }
    m_pMaterials->RemoveAll(0, nullptr);
    m_pMaterials->AddNew(true, 0, nullptr);
    // A beam without spans still has its start node. InsertSpan gives up on an empty node list, so
    // this node is what the first span is built from.
    if (m_pNodes->GetCount() == 0) m_pNodes->AddNew(true, 0, nullptr);
}

// With flags 0 the annex is put into force here. With other flags that is left to OnColumnChange,
// which acts when both VXC_AFTER and VXC_FROM_CONTROL are set.
void CStatBjelkVxRec::ChangeNationalAnnex(int annex, std::uint32_t flags) {
    ChangeInt(annex, flags, nullptr, STATBJ_ANNEX);
    if (flags == 0) SetNationalAnnex(annex);
}

// ---- the default geometry ----

CTGeomVxRec* CStatBjelkVxRec::GetDefaultGeometry() {
    // The first geometry with TGEOM_FLAG set wins, even if several have it. Without one the head
    // of the list serves, and an empty list gives null, which callers must expect.
    CVxRecord* found = nullptr;
    ForEachRecord(m_pGeometries, [&](CVxRecord* g) {
        if (found == nullptr && DynamicDowncast<CTGeomVxRec>(g) != nullptr &&
            g->GetInt(TGEOM_FLAG) != 0)
            found = g;
    });
    if (found == nullptr && m_pGeometries != nullptr) found = m_pGeometries->GetHead();
    return found != nullptr ? DynamicDowncast<CTGeomVxRec>(found) : nullptr;
}

void CStatBjelkVxRec::ClearOtherDefaultGeometries(CVxRecord* geometry) {
    CTGeomVxRec::ClearOtherDefaults(m_pGeometries, geometry);
}

// Gives 0 without touching anything when there is no geometry to assign. Otherwise the views are
// told after the assignment, so they draw the new section, and the answer is that of the span
// list.
int CStatBjelkVxRec::ApplyDefaultGeometry(int memberIndex) {
    CTGeomVxRec* geometry = GetDefaultGeometry();
    auto* members = DynamicDowncast<CStavKBList>(m_pMembers);
    if (geometry == nullptr || members == nullptr) return 0;
    const int result = members->AssignGeometryAt(memberIndex, geometry);
    if (CPxtDocument* doc = GetDocument())
        doc->UpdateAllViews(nullptr, WM_VX_PROFILECHANGED, geometry);
    return result;
}

void CStatBjelkVxRec::ForwardToMemberGeometry(int memberIndex, double a1, double a2, double a3,
                                              double a4, double a5) {
    // The index may come from outside the list; a wrong index, or a span without a section at its
    // start, leaves everything unchanged and unreported.
    if (m_pMembers == nullptr || memberIndex < 0 || memberIndex >= m_pMembers->GetCount()) return;
    auto* member = DynamicDowncast<CStavVxElem>(m_pMembers->GetAt(memberIndex));
    auto* geometry = member != nullptr
                         ? DynamicDowncast<CTGeomVxRec>(member->GetSectionGeometry(0.0f, false))
                         : nullptr;
    if (geometry != nullptr) geometry->TakeMemberArguments(a1, a2, a3, a4, a5);
}

// ---- broadcasts ----

void CStatBjelkVxRec::AddLoadCase(CLastVxRec* loadCase, int index) {
    RelayAddLoadCase(loadCase, index);
}
void CStatBjelkVxRec::RemoveLoadCase(CLastVxRec* loadCase, int index) {
    RelayRemoveLoadCase(loadCase, index);
}
void CStatBjelkVxRec::ClearLoadCases() {
    // ForEachElement wants an int from each call. The member function supplies 1 itself, while the
    // node function passes on the node's own answer.
    ForEachElement(
        [](CStavVxElem* m) {
            m->ClearLoadCases();
            return 1;
        },
        [](CKnuteVxElem* n) { return n->ClearLoadCases(); });
}
// Only a combination of the user's own list gets a report choice; one of the pattern list goes
// straight to the relay. The place comes from the list and not from the index argument, so the
// combination must already be in the list: the third one has index 2, and its choice is inserted
// at 2.
void CStatBjelkVxRec::AddCombination(CKombVxRec* combination, int index) {
    // The report keeps one choice per combination of the list, in the list's order.
    if (CStaBjeUtsRec* report = FindReportSettings(this);
        report != nullptr && combination->GetOwnerList() == m_pCombinations)
        report->AddCombinationChoice(combination, m_pCombinations->IndexOf(combination));
    RelayAddCombination(combination, index);
}
// The index -1 goes with a search by link, so the right choice is found whatever place the
// combination has in its list.
void CStatBjelkVxRec::RemoveCombination(CKombVxRec* combination, int index) {
    if (CStaBjeUtsRec* report = FindReportSettings(this))
        report->RemoveCombinationChoice(combination, -1);
    RelayRemoveCombination(combination, index);
}
void CStatBjelkVxRec::ClearCombinations() {
    // The choices go first, while the combinations they link to still have their results; the
    // members and nodes are cleared after that.
    if (CStaBjeUtsRec* report = FindReportSettings(this)) report->ClearCombinationChoices();
    ForEachElement(
        [](CStavVxElem* m) {
            m->ClearCombinations();
            return 1;
        },
        [](CKnuteVxElem* n) { return n->ClearCombinations(); });
}

void CStatBjelkVxRec::ResetLoadCaseResults(CLastVxRec* loadCase) {
    ForEachMember([&](CStavVxElem* m) { m->ResetLoadCaseResults(loadCase); });
}

void CStatBjelkVxRec::ResetSectionLoadCaseResults(CVxRecord* loadCase) {
    ForEachMember([&](CStavVxElem* m) { m->ResetSectionLoadCaseResults(loadCase); });
}

void CStatBjelkVxRec::ApplyEndForcesToSections(CLastVxRec* loadCase) {
    ForEachMember([&](CStavVxElem* m) { m->ApplyEndForcesToSections(loadCase); });
}

// ---- topology ----

void CStatBjelkVxRec::OnCombinationTypeChanged(CKombVxRec* combination, int newType, int index) {
    RelayCombinationTypeChanged(combination, newType, index);
}

// The relay covers the sections, and the nodes are visited separately. The node's answer is
// dropped, as the call is made for its effect on the node.
void CStatBjelkVxRec::ResetCombinationResults(CKombVxRec* combination, int index) {
    RelayResetSectionCombinationResults(combination, index);
    ForEachRecord(m_pNodes, [&](CVxRecord* r) {
        static_cast<CKnuteVxElem*>(r)->GetCombinationResult(combination, index);
    });
}

void CStatBjelkVxRec::ResetCombinationResultsTogether(std::span<CKombVxRec* const> combinations) {
    // Every record belongs to one combination: resetting them station by station leaves what
    // resetting them combination by combination leaves.
    ForEachMember([&](CStavVxElem* m) { m->ResetSectionResults({}, combinations); });
    // Nodes have no stations, so they are taken combination by combination. The index -1 says that
    // no list position is known for a combination of the group.
    ForEachRecord(m_pNodes, [&](CVxRecord* r) {
        for (CKombVxRec* combination : combinations)
            static_cast<CKnuteVxElem*>(r)->GetCombinationResult(combination, -1);
    });
}

int CStatBjelkVxRec::AddCombinationScaled(CKombVxRec* target, CKombVxRec* source, float factor,
                                          int arg) {
    return RelayAddCombinationScaled(target, source, factor, arg);
}

int CStatBjelkVxRec::AddLoadCaseScaled(CKombVxRec* target, CLastVxRec* loadCase, int kind,
                                       float factor, int arg) {
    return RelayAddLoadCaseScaled(target, loadCase, kind, factor, arg);
}

int CStatBjelkVxRec::AddCombinationByEntry(CKombVxRec* target, CKombVxRec* source,
                                           CEnkKombVxRec* entry, int arg) {
    return RelayAddCombinationByEntry(target, source, entry, arg);
}

int CStatBjelkVxRec::AddLoadCaseByEntry(CKombVxRec* target, CLastVxRec* loadCase,
                                        CEnkKombVxRec* entry, int arg) {
    return RelayAddLoadCaseByEntry(target, loadCase, entry, arg);
}

int CStatBjelkVxRec::SuperposeEntries(CKombVxRec* target, CombinationEntries entries, int arg) {
    return RelaySuperposeEntries(target, entries, arg);
}

int CStatBjelkVxRec::SuperposeCombinations(std::span<const CombinationEntriesOf> combinations,
                                           int arg) {
    return RelaySuperposeCombinations(combinations, arg);
}

std::unique_ptr<CSectionSuperposition> CStatBjelkVxRec::NewSectionSuperposition(
    std::span<const CombinationEntriesOf> combinations) {
    return std::make_unique<CTKombKBSnittSuperposition>(combinations);
}

// The count is tested first, so the point is not looked into while no patterns are kept beside the
// lists.
bool CStatBjelkVxRec::KeepsBesideLists(CVxTverrElem& point) {
    return m_patternsBeside > 0 && CTKombKBSnittSuperposition::HoldsOwnRecords(point);
}

// ---- statics ----

int CStatBjelkVxRec::RunStatics() {
    // One shared analysis object serves the runs, and the run passes itself with each call here
    // and in the functions below. State that belongs to a single beam must stay in the run record.
    return CBeamStiffnessAnalysis::Instance().Run(this);
}
int CStatBjelkVxRec::SolveLoadCase(CLastVxRec* loadCase, int m, int n,
                                   const CTridiagonalSystem& K) {
    return CBeamStiffnessAnalysis::Instance().SolveLoadCase(this, loadCase, m, n, K);
}
int CStatBjelkVxRec::SolvePatternLoading(CLastVxRec* loadCase, int m, int n, CEnkKombVxRec* entry,
                                         const CTridiagonalSystem& K) {
    return CBeamStiffnessAnalysis::Instance().SolvePatternLoading(this, loadCase, m, n, entry, K);
}
int CStatBjelkVxRec::CalcEnvelopes() {
    return CBeamStiffnessAnalysis::Instance().CalcEnvelopes(this);
}
int CStatBjelkVxRec::CalcDeflectionPass() {
    return CBeamStiffnessAnalysis::Instance().DeflectionPass(this);
}
// Tells only one cause apart: a pivot that is too small gives message 1860, and any other code
// gives 1861.
void CStatBjelkVxRec::ShowMatrixError(int code) {
    ShowMessage(code == CVxMatrise::kInvertPivotTooSmall ? 1860u : 1861u, MB_OK | MB_ICONSTOP);
}

// ---- self-weight upkeep ----

int CStatBjelkVxRec::RegenerateSelfWeight() {
    // The functions for self-weight share this pattern: 0 when the upkeep is blocked or the load
    // cases are not a CLasterKBList, otherwise the answer of the list. While m_selfWeightBlocked
    // is set, edits leave the self-weight loads as they are.
    auto* cases = DynamicDowncast<CLasterKBList>(m_pLoadCases);
    return m_selfWeightBlocked || cases == nullptr ? 0 : cases->UpdateSelfWeight();
}
void CStatBjelkVxRec::OnMaterialDensityChanged(int index) {
    if (index != 0) return;  // only the first material is the beam's
    // Goes span by span through UpdateSelfWeightForMember, so a blocked upkeep also holds back
    // this change.
    ForEachRecord(m_pMembers, [&](CVxRecord* member) { UpdateSelfWeightForMember(member); });
}
int CStatBjelkVxRec::UpdateSelfWeightForGeometry(CVxRecord* geometry) {
    auto* cases = DynamicDowncast<CLasterKBList>(m_pLoadCases);
    return m_selfWeightBlocked || cases == nullptr ? 0
                                                   : cases->UpdateSelfWeightForGeometry(geometry);
}
int CStatBjelkVxRec::UpdateSelfWeightForMember(CVxRecord* member) {
    auto* cases = DynamicDowncast<CLasterKBList>(m_pLoadCases);
    return m_selfWeightBlocked || cases == nullptr ? 0 : cases->UpdateSelfWeightForSpan(member);
}
int CStatBjelkVxRec::SetSelfWeightForMember(CVxRecord* member, int add) {
    auto* cases = DynamicDowncast<CLasterKBList>(m_pLoadCases);
    return m_selfWeightBlocked || cases == nullptr
               ? 0
               : cases->UpdateSelfWeightForSpanChange(member, add);
}

// Derives the X of the nodes from the span lengths, from the given span to the right end. Lengths
// 4000, 5000 and 3000 give 0, 4000, 9000 and 12000; if the second becomes 6000, the sum starts at
// that span's start node, 4000, and gives 10000 and 13000. Nodes to the left must therefore be
// right already. The first node's own X is neither read nor written.
int CStatBjelkVxRec::UpdateNodePositions(CVxRecord* member, std::uint32_t flags) {
    // ColumnChanged below can lead back here through whatever reacts to a position; the inner call
    // ends at once and the outer loop finishes the work.
    if (m_updatingPositions) return 0;
    m_updatingPositions = true;
    int i = m_pMembers->IndexOf(member);
    // An unknown or null span means the whole beam, summed from 0. Without spans the loop does not
    // run at all.
    if (i < 0) i = 0;
    double s = 0;
    if (i > 0)
        if (CVxRecord* start = m_pMembers->GetAt(i)->GetLink(STAV_START))
            s = start->GetFloat(KNUTE_X);
    for (; i < m_pMembers->GetCount(); ++i) {
        CVxRecord* m = m_pMembers->GetAt(i);
        s += m->GetFloat(STAV_LENGTH);
        // The sum is kept in double and only rounded for the comparison, so rounding does not
        // build up along the beam. A node already in place is not written and causes no
        // notification.
        if (CVxRecord* end = m->GetLink(STAV_END))
            if (end->GetFloat(KNUTE_X) != static_cast<float>(s)) {
                end->SetFloat(static_cast<float>(s), KNUTE_X);
                // After an edit, what shows the positions (the supports' X) follows at once.
                if (flags != 0) end->ColumnChanged(end, flags, nullptr, KNUTE_X, -1, false);
            }
    }
    m_updatingPositions = false;
    return 1;
}

// Completes a span that is already in the span list by making the one node it lacks. With spans A
// and B on nodes 0, 1, 2, a span inserted before B starts at node 1 and ends at a new node between
// 1 and 2, where B now starts. Gives 0 when another topology change is under way, else 1.
int CStatBjelkVxRec::OnMemberInserted(CStavVxElem* member, std::uint32_t flags) {
    if (m_inTopology) return 0;
    const int i = m_pMembers->IndexOf(member);
    if (i < 0) return 1;
    // Inserting a node normally makes a span through OnNodeInserted. The flag holds that back, as
    // the span exists already.
    m_inTopology = true;
    auto spanAt = [&](int k) { return static_cast<CStavVxElem*>(m_pMembers->GetAt(k)); };
    CStavVxElem* next = i + 1 < m_pMembers->GetCount() ? spanAt(i + 1) : nullptr;
    CStavVxElem* previous = i > 0 ? spanAt(i - 1) : nullptr;
    // The new span starts where its successor started, else where its predecessor ended.
    CVxRecord* startNode = m_pNodes->GetHead();
    // With neither neighbour this is the first span, and it starts at the head of the node list.
    if (next != nullptr)
        startNode = next->GetLink(STAV_START);
    else if (previous != nullptr)
        startNode = previous->GetLink(STAV_END);
    auto* start = DynamicDowncast<CKnuteOpplKBElem>(startNode);
    if (start == nullptr || m_pNodes->IndexOf(start) < 0) {
        // A beam without its first node (or with broken links) starts at a new node.
        start = static_cast<CKnuteOpplKBElem*>(CreateListRecord(m_pNodes, -1, -1));
        m_pNodes->AddHead(start);
    }
    auto* end = static_cast<CKnuteOpplKBElem*>(CreateListRecord(m_pNodes, -1, -1));
    // The nodes lie in the same order as the spans, so the new end belongs directly to the right
    // of the start.
    m_pNodes->InsertAt(m_pNodes->IndexOf(start) + 1, end);
    if (next == nullptr && previous != nullptr) {
        // The old beam end moves inside: it hands its type and offset to the new end and may not
        // stay a cantilever end or fixed.
        const int type = start->GetInt(KNOPP_TYPE);
        // The type was read beforehand because it may be overwritten here. Example: a cantilever
        // end with width 0 becomes a free support with the default width, and the new end takes
        // over the type cantilever and width 0.
        if (start->FixInteriorType(false) != 0) {
            start->SetInt(kSupportFree, KNOPP_TYPE);
            if (start->GetFloat(KNOPP_WIDTH) < 1e-19f)
                start->SetFloat(start->GetFloatDefault(KNOPP_WIDTH), KNOPP_WIDTH);
        }
        end->SetInt(type, KNOPP_TYPE);
        // Types above kSupportCantilever are real supports and carry the offset with them. A
        // cantilever end has nothing under it, so its width is 0. This relies on
        // kSupportCantilever being the lowest type.
        if (type > kSupportCantilever)
            end->SetFloat(start->GetFloat(KNOPP_OFFSET), KNOPP_OFFSET);
        else
            end->SetFloat(0, KNOPP_WIDTH);
        start->SetFloat(0, KNOPP_OFFSET);
    }
    // KNOPP_MEMBER is the span to the right of a node and is null at the beam's end. All the links
    // between the two nodes, the new span and its successor are set here, as the removal hooks
    // find their way by them.
    if (next != nullptr) next->SetLink(end, STAV_START);
    end->SetLink(next, KNOPP_MEMBER);
    start->SetLink(member, KNOPP_MEMBER);
    member->SetLink(start, STAV_START);
    member->SetLink(end, STAV_END);
    m_inTopology = false;
    // Comes after the links are set, since the positions are summed by following the spans to
    // their end nodes.
    UpdateNodePositions(member, flags);
    return 1;
}

// The end node goes with the span, and the start node takes over what followed. With spans A, B, C
// on nodes 0 to 3, removing B deletes node 2, and C then starts at node 1. The removed span must
// still have its links, because they are read here.
int CStatBjelkVxRec::OnMemberRemoved(CStavVxElem* member, std::uint32_t flags) {
    if (m_inTopology) return 0;
    m_inTopology = true;
    CVxRecord* start = member->GetLink(STAV_START);
    CVxRecord* end = member->GetLink(STAV_END);
    CVxRecord* following = end != nullptr ? end->GetLink(KNOPP_MEMBER) : nullptr;
    // Broken links may name the same node twice or one outside the list; then no node is removed.
    // The flag set above keeps this removal from taking another span through OnNodeRemoved.
    if (end != nullptr && end != start && m_pNodes->IndexOf(end) >= 0)
        m_pNodes->RemoveAtIndex(m_pNodes->IndexOf(end), 0, nullptr);
    if (start != nullptr) start->SetLink(following, KNOPP_MEMBER);
    if (following != nullptr) following->SetLink(start, STAV_START);
    m_inTopology = false;
    // The following span now starts at a node whose X is still right, so summing from there is
    // enough. When the last span went, the whole beam is summed again.
    UpdateNodePositions(following != nullptr ? following : m_pMembers->GetHead(), flags);
    return 1;
}

int CStatBjelkVxRec::ReleaseSpan(CVxRecord* member) {
    auto* loadCases = DynamicDowncast<CLasterKBList>(m_pLoadCases);
    return loadCases != nullptr ? loadCases->ReleaseSpan(member) : 1;
}

int CStatBjelkVxRec::ReleaseSpans(const std::vector<CVxRecord*>& members) {
    auto* loadCases = DynamicDowncast<CLasterKBList>(m_pLoadCases);
    return loadCases != nullptr ? loadCases->ReleaseSpans(members) : 1;
}

int CStatBjelkVxRec::ReleaseSectionGeometry(CVxRecord* geometry) {
    auto* members = DynamicDowncast<CStavKBList>(m_pMembers);
    return members != nullptr ? members->ReleaseSectionGeometry(geometry) : 1;
}

// The counterpart of OnMemberInserted: the node is already in the list and gets the span it lacks.
// The first node of an empty beam needs none. A node inserted inside the beam puts the new span to
// its left, and the old span keeps its length and moves to the right of the node.
int CStatBjelkVxRec::OnNodeInserted(CKnuteOpplKBElem* node, std::uint32_t flags) {
    if (m_inTopology) return 0;
    const int n = m_pNodes->GetCount();
    const int j = m_pNodes->IndexOf(node);
    if (n < 2 || j < 0) return 1;
    // The span comes from the record factory, so a program layer's member class is used.
    auto* span = DynamicDowncast<CStavVxElem>(m_pMembers->CreateRecord());
    if (span == nullptr) return 0;
    m_inTopology = true;
    auto nodeAt = [&](int k) { return static_cast<CKnuteOpplKBElem*>(m_pNodes->GetAt(k)); };
    // A node at the right end: the new span is appended and runs from the old end to the new one.
    if (j == n - 1) {
        CKnuteOpplKBElem* previous = nodeAt(j - 1);
        m_pMembers->AddTail(span);
        span->SetLink(previous, STAV_START);
        span->SetLink(node, STAV_END);
        previous->SetLink(span, KNOPP_MEMBER);
        node->SetLink(nullptr, KNOPP_MEMBER);
        // The previous end hands its offset on to the new end and may not stay a cantilever
        // end or fixed now that it is inside the beam.
        node->SetFloat(previous->GetFloat(KNOPP_OFFSET), KNOPP_OFFSET);
        previous->SetFloat(0, KNOPP_OFFSET);
        if (previous->FixInteriorType(false) != 0) previous->SetInt(kSupportFree, KNOPP_TYPE);
    } else if (j == 0) {
        // A node at the left end: the old first node becomes an inner one, so its type is
        // corrected too, and the new span goes to the head of the list.
        CKnuteOpplKBElem* next = nodeAt(1);
        m_pMembers->AddHead(span);
        span->SetLink(node, STAV_START);
        span->SetLink(next, STAV_END);
        node->SetLink(span, KNOPP_MEMBER);
        if (next->FixInteriorType(false) != 0) next->SetInt(kSupportFree, KNOPP_TYPE);
    } else {
        CKnuteOpplKBElem* previous = nodeAt(j - 1);
        CVxRecord* old = previous->GetLink(KNOPP_MEMBER);
        // The new span takes the list place of the old one and pushes it to the right, which keeps
        // spans and nodes in the same order. A missing link puts the span at the end.
        if (old != nullptr && m_pMembers->IndexOf(old) >= 0)
            m_pMembers->InsertAt(m_pMembers->IndexOf(old), span);
        else
            m_pMembers->AddTail(span);
        span->SetLink(previous, STAV_START);
        span->SetLink(node, STAV_END);
        if (old != nullptr) old->SetLink(node, STAV_START);
        previous->SetLink(span, KNOPP_MEMBER);
        node->SetLink(old, KNOPP_MEMBER);
    }
    if (CVxRecord* material = m_pMaterials->GetHead()) span->SetLink(material, STAV_MATERIAL);
    m_inTopology = false;
    // Sums from the head, because a node at the left end shifts all the others.
    UpdateNodePositions(m_pMembers->GetHead(), flags);
    return 1;
}

// Must run while the node is still in the list, since its place decides which span goes. Of nodes
// 0 to 3 with spans A, B, C, removing node 1 takes A, and B then starts at node 0; removing node 3
// takes C; removing node 0 takes A.
int CStatBjelkVxRec::OnNodeRemoved(CKnuteOpplKBElem* node, std::uint32_t flags) {
    if (m_inTopology) return 0;
    const int j = m_pNodes->IndexOf(node);
    if (j < 0 || m_pMembers->GetCount() == 0) return 1;
    m_inTopology = true;
    CVxRecord* right = node->GetLink(KNOPP_MEMBER);
    CVxRecord* gone = nullptr;
    if (j == 0) {
        // The first node ends no span; its own span goes and the next node starts the beam.
        gone = right;
    } else {
        const int r = right != nullptr ? m_pMembers->IndexOf(right) : -1;
        // The span ending at the node is the one before its right-hand span. A node without a
        // right-hand span is the beam's end, so the last span goes. If the right-hand span is the
        // first in the list although the node is not, no span is removed.
        gone = r > 0   ? m_pMembers->GetAt(r - 1)
               : r < 0 ? m_pMembers->GetAt(m_pMembers->GetCount() - 1)
                       : nullptr;
        auto* previous = static_cast<CKnuteOpplKBElem*>(m_pNodes->GetAt(j - 1));
        if (right != nullptr) right->SetLink(previous, STAV_START);
        previous->SetLink(right, KNOPP_MEMBER);
    }
    if (gone != nullptr && m_pMembers->IndexOf(gone) >= 0)
        m_pMembers->RemoveAtIndex(m_pMembers->IndexOf(gone), 0, nullptr);
    // UpdateNodePositions does not write the first node, so the node that now starts the beam must
    // be set to 0 here.
    if (j == 0 && m_pMembers->GetCount() > 0)
        if (CVxRecord* first = m_pMembers->GetHead()->GetLink(STAV_START))
            first->SetFloat(0, KNUTE_X);
    m_inTopology = false;
    UpdateNodePositions(m_pMembers->GetHead(), flags);
    return 1;
}

// Inserts only the node; OnNodeInserted makes the span and links it. The index is clamped: with 3
// nodes, 9 becomes 3, the node is appended and its span has index 2. For index 0 the span is the
// first one. It must not be called during another topology change, when the hook makes no span.
CStavVxElem* CStatBjelkVxRec::InsertSpan(int nodeIndex, float length) {
    if (m_pNodes->GetCount() == 0) return nullptr;
    const int j = std::min(std::max(nodeIndex, 0), m_pNodes->GetCount());
    auto* node = static_cast<CKnuteOpplKBElem*>(CreateListRecord(m_pNodes, -1, -1));
    m_pNodes->InsertAt(j, node);
    const int spanIndex = std::max(m_pNodes->IndexOf(node) - 1, 0);
    auto* span = static_cast<CStavVxElem*>(m_pMembers->GetAt(spanIndex));
    if (span == nullptr) return nullptr;
    span->SetFloat(length, STAV_LENGTH);
    // The hook has summed the positions already, but before the length was set, so they are summed
    // once more.
    UpdateNodePositions(m_pMembers->GetHead(), 0);
    return span;
}

// The span belonging to the node goes with it through OnNodeRemoved. An index outside the list is
// ignored.
void CStatBjelkVxRec::RemoveNode(int nodeIndex) {
    if (nodeIndex >= 0 && nodeIndex < m_pNodes->GetCount())
        m_pNodes->RemoveAtIndex(nodeIndex, 0, nullptr);
}

// ---- geometry edits that keep the loads in place ----

namespace {
// Every load case that holds the user's loads (the self-weight case follows the spans itself).
template <class F>
void ForEachUserLoadCase(CVxRecordList* cases, F f) {
    ForEachRecord(cases, [&](CVxRecord* r) {
        if (auto* lc = DynamicDowncast<CLastKBRec>(r); lc != nullptr && lc->IsSelfWeight() == 0)
            f(*lc);
    });
}
}  // namespace

// To be called while both spans are still in the list, thus before the support between them is
// removed: the load cases need both records and both lengths. Gives 0 when there is no such pair,
// as for the last span.
int CStatBjelkVxRec::JoinSpanLoads(int leftSpan) {
    if (leftSpan < 0) return 0;
    CVxRecord* left = m_pMembers->GetAt(leftSpan);
    CVxRecord* right = m_pMembers->GetAt(leftSpan + 1);
    if (left == nullptr || right == nullptr) return 0;
    const float leftLength = left->GetFloat(STAV_LENGTH);
    const float rightLength = right->GetFloat(STAV_LENGTH);
    ForEachUserLoadCase(m_pLoadCases, [&](CLastKBRec& lc) {
        lc.JoinLoadsOfSpans(left, right, leftLength, rightLength);
    });
    return 1;
}

// To be called after the new support is in place. OnNodeInserted puts the new span before the old
// one, so cutting span 1 leaves the new part at 1 and the old record, which still holds the loads,
// at 2; leftSpan is then 1.
int CStatBjelkVxRec::SplitSpanLoads(int leftSpan, float cut) {
    if (leftSpan < 0) return 0;
    CVxRecord* left = m_pMembers->GetAt(leftSpan);
    CVxRecord* whole = m_pMembers->GetAt(leftSpan + 1);
    if (left == nullptr || whole == nullptr) return 0;
    ForEachUserLoadCase(m_pLoadCases,
                        [&](CLastKBRec& lc) { lc.SplitLoadsOfSpan(whole, left, cut); });
    return 1;
}

// The two spans are those on either side of the support. An end support has only one, so the
// answer is 0 and no load is moved.
int CStatBjelkVxRec::MoveSupportLoads(int leftSpan, float dx) {
    if (leftSpan < 0) return 0;
    CVxRecord* left = m_pMembers->GetAt(leftSpan);
    CVxRecord* right = m_pMembers->GetAt(leftSpan + 1);
    if (left == nullptr || right == nullptr) return 0;
    const float leftLength = left->GetFloat(STAV_LENGTH);
    ForEachUserLoadCase(m_pLoadCases, [&](CLastKBRec& lc) {
        lc.MoveLoadsAcrossSupport(left, right, leftLength, dx);
    });
    return 1;
}

// The walk cannot be broken off, but once a load is found the remaining load cases are no longer
// asked.
bool CStatBjelkVxRec::HasLoadPastEnd(CVxRecord* member, float length) {
    bool past = false;
    ForEachUserLoadCase(m_pLoadCases,
                        [&](CLastKBRec& lc) { past = past || lc.HasLoadPastEnd(member, length); });
    return past;
}

// ---- validation ----

int CStatBjelkVxRec::Validate(int check, int index) {
    // Starts each run with empty messages, so read them before the next call. The check code
    // chooses the parts; 0 and 2 run them all. Codes 20, 32 and 38 look only at the record at the
    // index, and the other codes ignore it. The loops stop at their first message, so later ones
    // show up once that is mended. Gives 1 when nothing was found.
    m_messages.clear();
    m_messageTexts.clear();
    auto in = [&](std::initializer_list<int> codes) {
        for (int c : codes)
            if (c == check) return true;
        return false;
    };
    // An empty list is a message in itself; otherwise the first material that objects decides.
    if (in({0, 2, 11})) {
        if (m_pMaterials->GetCount() == 0) {
            m_messages.push_back(kNoMaterial);
        } else {
            for (int i = 0; i < m_pMaterials->GetCount(); ++i) {
                auto* mat = DynamicDowncast<CGenMatVxRec>(m_pMaterials->GetAt(i));
                if (const int id = mat != nullptr ? mat->ValidateMaterial() : 0; id != 0) {
                    m_messages.push_back(static_cast<unsigned>(id));
                    break;
                }
            }
        }
    }
    if (in({0, 2, 17, 20})) {
        if (m_pGeometries->GetCount() == 0) {
            m_messages.push_back(kNoSection);
        } else {
            for (int i = 0; i < m_pGeometries->GetCount(); ++i) {
                if (check == 20 && i != index) continue;
                auto* g = DynamicDowncast<CTGeomVxRec>(m_pGeometries->GetAt(i));
                if (const int id = g != nullptr ? g->Validate() : 0; id != 0) {
                    m_messages.push_back(static_cast<unsigned>(id));
                    break;
                }
            }
        }
    }
    if (in({0, 2, 14})) {
        if (m_pMembers->GetCount() == 0) {
            m_messages.push_back(kNoSpans);
        } else {
            for (int i = 0; i < m_pMembers->GetCount(); ++i) {
                auto* m = static_cast<CStavVxElem*>(m_pMembers->GetAt(i));
                // The tests go from the links to the length, and the first that fails gives the
                // message. The length is tested as not greater than 0, so a value that is not a
                // number is caught as well.
                unsigned id = 0;
                if (m->GetLink(STAV_START) == nullptr || m->GetLink(STAV_END) == nullptr)
                    id = kMemberWithoutNodes;
                else if (m->GetLink(STAV_MATERIAL) == nullptr)
                    id = kMemberWithoutMaterial;
                else if (m->GetSectionGeometry(0.0f, false) == nullptr)
                    id = kMemberWithoutSection;
                else if (!(m->GetLength() > 0.0f))
                    id = kZeroSpan;  // before anything divides by the length
                if (id != 0) {
                    m_messages.push_back(id);
                    break;
                }
            }
        }
        if (m_pNodes->GetCount() == 0) m_messages.push_back(kNoSpans);
        // The supports add their messages to the same vector, after those about the spans.
        Nodes()->ValidateSupports(m_messages);
    }
    if (in({0, 2, 23})) {
        // A column without stiffness (a hollow circle without wall, or an Is that is not
        // positive, as a damaged file may hold) would give the node a spring of 0 or less.
        for (int i = 0; i < m_pColumns->GetCount(); ++i) {
            auto* c = DynamicDowncast<CSoylOpplVxElem>(m_pColumns->GetAt(i));
            if (c == nullptr) continue;
            // For a circle with an outer diameter of 200, an inner one of 200 or more leaves no
            // wall. The tests on inertia and spring are negated comparisons, so a value that is
            // not a number fails them too.
            const bool hollowWithoutWall = c->m_type == kSoylCircle && c->m_di >= c->m_dy;
            if (!(c->m_inertia > 0) || hollowWithoutWall || !(c->GetRotationalSpring() > 0)) {
                m_messages.push_back(kColumnWithoutStiffness);
                break;
            }
        }
    }
    if (in({0, 2, 29, 32})) {
        if (m_pLoadCases->GetCount() == 0) {
            m_messages.push_back(kNoLoadCase);
        } else {
            for (int i = 0; i < m_pLoadCases->GetCount(); ++i) {
                if (check == 32 && i != index) continue;
                auto* lc = DynamicDowncast<CLastKBRec>(m_pLoadCases->GetAt(i));
                int load = -1;
                if (const int id = lc != nullptr ? lc->Validate(&load) : 0; id != 0) {
                    // The text is filed under the index the message is about to get, so this must
                    // come before push_back. GetValidationText and the loop at the end find it by
                    // that index.
                    if (id == kMsgLoadWithoutExtent)
                        m_messageTexts[m_messages.size()] = LoadWithoutExtentText(*lc, load);
                    m_messages.push_back(static_cast<unsigned>(id));
                    break;
                }
            }
        }
    }
    if (in({0, 2, 35, 38})) {
        if (m_pCombinations->GetCount() == 0) {
            m_messages.push_back(kNoCombination);
        } else {
            for (int i = 0; i < m_pCombinations->GetCount(); ++i) {
                if (check == 38 && i != index) continue;
                auto* k = DynamicDowncast<CKombVxRec>(m_pCombinations->GetAt(i));
                if (const int id = k != nullptr ? k->Validate() : 0; id != 0) {
                    // The combination's own number 1159 is exchanged for the message of this beam;
                    // other numbers pass through as they are.
                    m_messages.push_back(id == 1159 ? kCombinationMessage
                                                    : static_cast<unsigned>(id));
                    break;
                }
            }
        }
    }
    // Counted only when the beam can be subdivided at all; before anything is built.
    if (in({0, 2}) && m_messages.empty() && StationsAtMost() > kMaxStations)
        m_messages.push_back(kTooManyStations);
    // Only kCheckAll shows message boxes. After any other check the caller reads the texts through
    // GetValidationText.
    if (check == kCheckAll)
        for (std::size_t i = 0; i < m_messages.size(); ++i) {
            if (m_messageTexts.count(i) != 0)
                VxMessageBox(m_messageTexts[i], MB_OK | MB_ICONSTOP);
            else
                ShowMessage(m_messages[i], MB_OK | MB_ICONSTOP);
        }
    return m_messages.empty() ? 1 : 0;
}

// A text with names filled in goes before the plain string of the message. An index past the end
// gives an empty text.
std::string CStatBjelkVxRec::GetValidationText(std::size_t i) const {
    if (i >= m_messages.size()) return {};
    const auto named = m_messageTexts.find(i);
    return named != m_messageTexts.end() ? named->second : LoadString(m_messages[i]);
}

std::string CStatBjelkVxRec::LoadWithoutExtentText(CLastKBRec& loadCase, int load) {
    CVxRecordList* loads = loadCase.GetLoads();
    CVxRecord* single =
        loads != nullptr && load >= 0 && load < loads->GetCount() ? loads->GetAt(load) : nullptr;
    // The user counts from 1, so index 0 is shown as 1. A span that is not found has index -1 and
    // is shown as 0, as is an unset load number.
    const int span =
        single != nullptr ? m_pMembers->IndexOf(single->GetLink(ENKLAST_MEMBER)) + 1 : 0;
    return VxFormat(LoadString(kMsgLoadWithoutExtent), loadCase.GetText(LAST_NAME), span, load + 1);
}

// An upper bound on the stations, found without building them. Spans with 20 and 30 stations and
// one load case with 4 such loads give 50 + 2 * 4 = 58. The sum is a long long, so large input
// does not overflow before it is compared with the limit.
long long CStatBjelkVxRec::StationsAtMost() {
    long long stations = 0;
    ForEachRecord(m_pMembers, [&](CVxRecord* r) {
        stations += static_cast<CStavVxElem*>(r)->SubdivisionStations(0);
    });
    ForEachRecord(m_pLoadCases, [&](CVxRecord* r) {
        if (auto* loadCase = DynamicDowncast<CLastKBRec>(r))
            stations += kStationsPerPointLoad * loadCase->StationLoadCount();
    });
    return stations;
}

// ---- main-geometry clipboard ----

std::vector<std::uint8_t> CStatBjelkVxRec::WriteMainGeometry() {
    // The order of the values is the format that PasteMainGeometry reads, so change both together.
    // A span takes two values and a node eight; two spans give 1 + 4 + 1 + 24 = 30. Sections and
    // columns are written as list indices, with -1 for none, and therefore mean something only
    // beside the same lists. Node positions are left out, as they follow from the lengths.
    CBinaryWriter out;
    out.Int(m_pMembers->GetCount());
    ForEachRecord(m_pMembers, [&](CVxRecord* r) {
        auto* span = static_cast<CStavVxElem*>(r);
        out.Float(span->GetLength());
        // The section at the start stands for the whole span, and the paste sets it as uniform.
        CVxRecord* g = span->GetSectionGeometry(0.0f, false);
        out.Int(g != nullptr ? m_pGeometries->IndexOf(g) : -1);
    });
    out.Int(m_pNodes->GetCount());
    ForEachRecord(m_pNodes, [&](CVxRecord* r) {
        auto* node = static_cast<CKnuteOpplKBElem*>(r);
        out.Int(node->m_type);
        out.Float(node->m_spring);
        out.Float(node->m_offset);
        out.Float(node->m_width);
        CVxRecord* below = node->GetLink(KNOPP_BELOW);
        CVxRecord* above = node->GetLink(KNOPP_ABOVE);
        out.Int(below != nullptr ? m_pColumns->IndexOf(below) : -1);
        out.Int(above != nullptr ? m_pColumns->IndexOf(above) : -1);
        out.Int(node->m_flagA);
        out.Int(node->m_flagB);
    });
    return std::move(out.Bytes());
}

bool CStatBjelkVxRec::PasteMainGeometry(const std::vector<std::uint8_t>& bytes) {
    struct SpanRow {
        float length;
        std::int32_t geometry;
    };
    struct NodeRow {
        std::int32_t type;
        float spring, offset, width;
        std::int32_t below, above, flagA, flagB;
    };
    // All rows are read and tested before the first list is changed, so bytes that are refused
    // leave the beam as it was.
    CBinaryReader in(bytes);
    std::vector<SpanRow> spans;
    std::vector<NodeRow> nodes;
    const int geometries = m_pGeometries->GetCount(), columns = m_pColumns->GetCount();
    // With 3 geometries the values -1 to 2 pass and 3 is refused, so the GetAt calls further down
    // stay within the lists.
    auto index = [](std::int32_t i, int count) { return i >= -1 && i < count; };
    std::int32_t spanCount = 0, nodeCount = 0;
    // The count is limited before the loop uses it. From here on ok also ends the loops, and a row
    // is kept only when all its values passed.
    bool ok = in.Int(spanCount) && spanCount >= 0 && spanCount <= kMaxSpans;
    for (std::int32_t i = 0; ok && i < spanCount; ++i) {
        SpanRow s{};
        ok = in.Float(s.length) && std::isfinite(s.length) && s.length >= 0 && s.length <= 100000 &&
             in.Int(s.geometry) && index(s.geometry, geometries);
        if (ok) spans.push_back(s);
    }
    // One more node than spans; a beam without spans still has its single start node.
    ok = ok && in.Int(nodeCount) && nodeCount == spanCount + 1;
    for (std::int32_t i = 0; ok && i < nodeCount; ++i) {
        NodeRow n{};
        // Relies on the support types being numbered from kSupportCantilever up to kSupportFixed;
        // a type added outside that range would be refused here.
        ok = in.Int(n.type) && n.type >= kSupportCantilever && n.type <= kSupportFixed &&
             in.Float(n.spring) && std::isfinite(n.spring) && n.spring >= 0 && in.Float(n.offset) &&
             std::isfinite(n.offset) && in.Float(n.width) && std::isfinite(n.width) &&
             n.width >= 0 && in.Int(n.below) && index(n.below, columns) && in.Int(n.above) &&
             index(n.above, columns) && in.Int(n.flagA) && in.Int(n.flagB);
        if (ok) nodes.push_back(n);
    }
    // Bytes left over after the last node also count as a wrong format.
    if (!ok || !in.AtEnd()) {
        VxMessageBox("Dette gikk til", MB_OK);
        return false;
    }
    CPxtDocument* doc = GetDocument();
    // Inside an action that is already open the paste becomes part of it. Only an action begun
    // here is ended here, and ownAction implies that there is a document.
    const bool ownAction = doc != nullptr && !doc->GetUndoList().HasOpenAction() &&
                           doc->GetUndoList().BeginAction(27446);
    // The rows hold the whole topology, so it is rebuilt here and not by the insert hooks.
    m_inTopology = true;
    m_pMembers->RemoveAll(0, nullptr);
    m_pNodes->RemoveAll(0, nullptr);
    std::vector<CKnuteOpplKBElem*> made;
    // The nodes are made first, because the spans link to them. If a record cannot be made the
    // loop stops, and the spans are then limited by the nodes that exist.
    for (const NodeRow& n : nodes) {
        auto* node = DynamicDowncast<CKnuteOpplKBElem>(m_pNodes->CreateRecord());
        if (node == nullptr) break;
        m_pNodes->AddTail(node);
        node->SetInt(n.type, KNOPP_TYPE);
        node->SetFloat(n.spring, KNOPP_SPRING);
        node->SetFloat(n.offset, KNOPP_OFFSET);
        node->SetFloat(n.width, KNOPP_WIDTH);
        node->SetBool(n.flagA, KNOPP_FLAG_A);
        node->SetBool(n.flagB, KNOPP_FLAG_B);
        node->SetLink(n.below >= 0 ? m_pColumns->GetAt(n.below) : nullptr, KNOPP_BELOW);
        node->SetLink(n.above >= 0 ? m_pColumns->GetAt(n.above) : nullptr, KNOPP_ABOVE);
        made.push_back(node);
    }
    // UpdateNodePositions writes only end nodes, so the start of the beam gets its 0 here.
    if (!made.empty()) made.front()->SetFloat(0, KNUTE_X);
    // Span i joins nodes i and i + 1 and is the span to the right of node i. The last node gets no
    // span, which marks the end of the beam.
    for (std::size_t i = 0; i < spans.size() && i + 1 < made.size(); ++i) {
        auto* span = DynamicDowncast<CStavVxElem>(m_pMembers->CreateRecord());
        if (span == nullptr) break;
        m_pMembers->AddTail(span);
        span->SetFloat(spans[i].length, STAV_LENGTH);
        span->SetLink(made[i], STAV_START);
        span->SetLink(made[i + 1], STAV_END);
        if (CVxRecord* material = m_pMaterials->GetHead()) span->SetLink(material, STAV_MATERIAL);
        if (spans[i].geometry >= 0)
            span->SetUniformGeometry(m_pGeometries->GetAt(spans[i].geometry), 0);
        made[i]->SetLink(span, KNOPP_MEMBER);
    }
    m_inTopology = false;
    // Flags 0 means that the new positions are set without column notifications.
    UpdateNodePositions(m_pMembers->GetHead(), 0);
    if (ownAction) doc->GetUndoList().EndAction();
    return true;
}
