/*
 * Builds small statics models in memory, runs them through save and open, and patches the saved
 * bytes by hand. The run record answers each question about its lists from one table, kSubLists,
 * and turns to its base class for types the table lacks, except when naming a list's type.
 * Broadcasts pass through the run to the relays, and adding, removing or retyping cases and
 * combinations also leaves a line in RunLog. Static switches choose node class, node loads and
 * administrators; set them before building the records they affect, since StaticsModel puts them
 * back when it ends.
 */
#include "statics/tests/statics_test_model.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/format.h"
#include "statics/StaticsRun.h"

VX_IMPLEMENT_SERIAL(CTestStaticsRun, CTekKjoringRec, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTestKomb, CKombVxRec, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTestLoadCase, CLastVxRec, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTestCaseForce, CTLastSnittRec, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTestCombForce, CTKombSnittRec, 510 | VERSIONABLE_SCHEMA)

std::function<std::unique_ptr<CAppAdministrator>(int)> CTestStaticsRun::administrators;
int CTestKomb::attachType = 0;

// The type goes in before the base call, so the base already works with it. When opening or
// undoing, the stored type stands and attachType is ignored.
void CTestKomb::OnAttached(bool openingOrUndoing) {
    if (!openingOrUndoing) m_type = attachType;
    CKombVxRec::OnAttached(openingOrUndoing);
}
bool CTestStaticsRun::supportNodes = false;
bool CTestStaticsRun::nodeLoads = false;

// One list for the whole process, made at first use; the StaticsModel constructor empties it.
std::vector<std::string>& RunLog::Lines() {
    static std::vector<std::string> lines;
    return lines;
}

// The run's lists in the order they are made, registered and filed.
const CVxSubListTable<CTestStaticsRun> CTestStaticsRun::kSubLists = {
    {kListMaterials, &CTestStaticsRun::m_materials, VxNewRecord<CGenMatVxRec>},
    {kListGeometries, &CTestStaticsRun::m_geometries, VxNewRecord<CTGeomVxRec>},
    {kListNodes,
     &CTestStaticsRun::m_nodes,
     {[](CTestStaticsRun&) -> CVxRecord* {
          // Read each time a node is made, so changing the switch affects later nodes only. The
          // class registered for the list stays CKnuteVxElem either way.
          if (supportNodes) return new CKnuteOpplElem;
          return new CKnuteVxElem;
      },
      RUNTIME_CLASS(CKnuteVxElem)}},
    {kListMembers, &CTestStaticsRun::m_members, VxNewRecord<CStavVxElem>},
    {kListLoadCases, &CTestStaticsRun::m_loadCases, VxNewRecord<CTestLoadCase>},
    {kListCombinations, &CTestStaticsRun::m_combinations, VxNewRecord<CKombVxRec>},
};

void CTestStaticsRun::InitRecord() {
    CTekKjoringRec::InitRecord();
    // NewRunList is virtual, so a derived run puts its own list classes into these slots without
    // repeating the table.
    kSubLists.Create(*this, [this](const auto& slot) { return NewRunList(slot.type); });
}

// The table picks the record class by the list alone; typeValue and column matter only to the
// base, which is asked when the table makes nothing.
CVxRecord* CTestStaticsRun::CreateListRecord(CVxRecordList* list, int typeValue, int column) {
    if (CVxRecord* record = kSubLists.NewRecord(*this, kSubLists.TypeOf(*this, list)))
        return record;
    return CTekKjoringRec::CreateListRecord(list, typeValue, column);
}

void CTestStaticsRun::GetListRecordClasses(const CVxRecordList* list,
                                           CVxRecordClasses& classes) const {
    const int type = kSubLists.TypeOf(*this, list);
    // Type 0 means that the list is not in the table.
    if (type == 0) return CTekKjoringRec::GetListRecordClasses(list, classes);
    kSubLists.AddRecordClasses(type, classes);
}

// The test is on the slot's address, not on the list pointer stored there, so the caller receives
// a place it can read or replace.
CVxRecordList** CTestStaticsRun::GetSubListPtr(int listType) {
    CVxRecordList** member = kSubLists.Find(*this, listType);
    return member != nullptr ? member : CTekKjoringRec::GetSubListPtr(listType);
}

int CTestStaticsRun::GetSubListType(const CVxRecordList* list) const {
    return kSubLists.TypeOf(*this, list);
}

CVxRecordList* CTestStaticsRun::CreateSubList(int listType) {
    // Elements get every list they ask for; load cases get node loads only when asked for.
    if (listType == kListNodeLoads && !nodeLoads) return nullptr;
    return new CVxRecordList;
}

std::unique_ptr<CAppAdministrator> CTestStaticsRun::CreateAdministrator(int listType) {
    // Calling an empty std::function would throw, hence the test before the call.
    return administrators ? administrators(listType) : nullptr;
}

// The line is logged before relaying, so it stands ahead of anything logged while the elements
// handle the broadcast. The same order holds in the logging methods below.
void CTestStaticsRun::AddLoadCase(CLastVxRec* loadCase, int index) {
    RunLog::Lines().push_back(VxFormat("add load case %i", index));
    RelayAddLoadCase(loadCase, index);
}

void CTestStaticsRun::RemoveLoadCase(CLastVxRec* loadCase, int index) {
    RunLog::Lines().push_back(VxFormat("remove load case %i", index));
    RelayRemoveLoadCase(loadCase, index);
}

// The type is read as the broadcast arrives, which lets a test check what the combination
// announced: index 0 with type 2 gives "add combination 0 type 2".
void CTestStaticsRun::AddCombination(CKombVxRec* combination, int index) {
    RunLog::Lines().push_back(
        VxFormat("add combination %i type %i", index, combination->GetInt(KOMB_TYPE)));
    RelayAddCombination(combination, index);
}

void CTestStaticsRun::OnCombinationTypeChanged(CKombVxRec* combination, int newType, int index) {
    RunLog::Lines().push_back(VxFormat("type changed %i", newType));
    RelayCombinationTypeChanged(combination, newType, index);
}

void CTestStaticsRun::RemoveCombination(CKombVxRec* combination, int index) {
    RunLog::Lines().push_back(VxFormat("remove combination %i", index));
    RelayRemoveCombination(combination, index);
}

// Resets and the four superposition calls below are relayed without a line in RunLog.
void CTestStaticsRun::ResetCombinationResults(CKombVxRec* combination, int index) {
    RelayResetSectionCombinationResults(combination, index);
}

int CTestStaticsRun::AddCombinationScaled(CKombVxRec* target, CKombVxRec* source, float factor,
                                          int arg) {
    return RelayAddCombinationScaled(target, source, factor, arg);
}

int CTestStaticsRun::AddLoadCaseScaled(CKombVxRec* target, CLastVxRec* loadCase, int kind,
                                       float factor, int arg) {
    return RelayAddLoadCaseScaled(target, loadCase, kind, factor, arg);
}

int CTestStaticsRun::AddCombinationByEntry(CKombVxRec* target, CKombVxRec* source,
                                           CEnkKombVxRec* entry, int arg) {
    return RelayAddCombinationByEntry(target, source, entry, arg);
}

int CTestStaticsRun::AddLoadCaseByEntry(CKombVxRec* target, CLastVxRec* loadCase,
                                        CEnkKombVxRec* entry, int arg) {
    return RelayAddLoadCaseByEntry(target, loadCase, entry, arg);
}

// The width is recorded on every call, even with no point loads, so the size of widths also counts
// the calls.
void CTestLoadCase::AddSectionPositions(CStavVxElem* member, float w, int) {
    widths.push_back(w);
    for (float x : pointLoads) member->InsertSectionsAroundPoint(x, w, nullptr);
}

void CTestCaseForce::DeclareColumns(CVxDataExchange& dx) {
    CTLastSnittRec::DeclareColumns(dx);
    // Case and combination forces share this column id, so the superposition below can read either
    // kind through a plain CVxRecord.
    DeclareFloat(dx, m_value, TEST_FORCE_VALUE, 0, 0, "%.2f", 0, 0, 0, 0, 0);
}

void CTestCombForce::DeclareColumns(CVxDataExchange& dx) {
    CTKombSnittRec::DeclareColumns(dx);
    DeclareFloat(dx, m_value, TEST_FORCE_VALUE, 0, 0, "%.2f", 0, 0, 0, 0, 0);
}

// Adds to the running sum and answers 1, or answers 0 and leaves the sum alone when there is no
// source. From 0, a value of 10 with factor 1.5 gives 15; then 4 with factor 0.5 gives 17.
int CTestCombForce::AddCombinationScaled(CVxRecord* source, float factor, int) {
    if (source == nullptr) return 0;
    m_value += factor * source->GetFloat(TEST_FORCE_VALUE);
    return 1;
}

// The load kind is ignored, so every kind adds up alike.
int CTestCombForce::AddLoadCaseScaled(CVxRecord* loadCaseRecord, int, float factor, int) {
    if (loadCaseRecord == nullptr) return 0;
    m_value += factor * loadCaseRecord->GetFloat(TEST_FORCE_VALUE);
    return 1;
}

// With gamma max 1.5, psi 0.7 and a value of 10 the sum grows by 10.5. The entry's kind and gamma
// min play no part.
int CTestCombForce::AddCombinationByEntry(CVxRecord* source, CEnkKombVxRec* entry, int) {
    if (source == nullptr || entry == nullptr) return 0;
    m_value += entry->GetFloat(ENK_GAMMA_MAX) * entry->GetFloat(ENK_PSI) *
               source->GetFloat(TEST_FORCE_VALUE);
    return 1;
}

int CTestCombForce::AddLoadCaseByEntry(CVxRecord* loadCaseRecord, CEnkKombVxRec* entry, int) {
    if (loadCaseRecord == nullptr || entry == nullptr) return 0;
    m_value += entry->GetFloat(ENK_GAMMA_MAX) * entry->GetFloat(ENK_PSI) *
               loadCaseRecord->GetFloat(TEST_FORCE_VALUE);
    return 1;
}

// StaticsModel does not empty this list as it does RunLog, so calls gather across models until a
// test clears them.
std::vector<std::string>& CTestSectionAdministrator::Calls() {
    static std::vector<std::string> calls;
    return calls;
}

CVxRecordList* CTestSectionAdministrator::CreateSubList(int listType) {
    Calls().push_back(VxFormat("list %i", listType));
    return new CVxRecordList;
}

// The call is logged before the type is examined, so requests answered with null show up too.
CVxRecord* CTestSectionAdministrator::CreateListRecord(int listType) {
    Calls().push_back(VxFormat("record %i", listType));
    if (listType == kListSectionLoadCase) return new CTestCaseForce;
    if (listType == kListSectionCombination) return new CTestCombForce;
    return nullptr;
}

StaticsModel::StaticsModel() {
    // Emptied before the run record is installed, so whatever that logs belongs to this model.
    RunLog::Lines().clear();
    doc.SetRunRecord(std::make_unique<CTestStaticsRun>());
    // The document owns the run; this is a borrowed pointer, typed for the tests.
    run = static_cast<CTestStaticsRun*>(doc.GetRunRecord());
}

// This body runs before the doc member is destroyed, so the document is torn down with the
// switches already at their defaults.
StaticsModel::~StaticsModel() {
    CTestStaticsRun::administrators = nullptr;
    CTestStaticsRun::supportNodes = false;
    CTestStaticsRun::nodeLoads = false;
}

bool StaticsModel::Open(const Bytes& bytes, const std::string& name) {
    const bool ok = OpenFromBytes(doc, bytes, name);
    // Fetched again whether or not opening succeeded, because the old pointer may no longer be the
    // document's run. Fetch records taken from the earlier run anew as well.
    run = static_cast<CTestStaticsRun*>(doc.GetRunRecord());
    return ok;
}

CTestLoadCase* StaticsModel::AddLoadCase(const std::string& name) {
    // The cast relies on the table making CTestLoadCase for this list.
    auto* loadCase = static_cast<CTestLoadCase*>(run->m_loadCases->AddNew(true, 0, nullptr));
    loadCase->SetString(name, LAST_NAME);
    return loadCase;
}

CKombVxRec* StaticsModel::AddCombination(int type) {
    // Must be set before AddTail, because OnAttached reads it. The record is made by hand since
    // the table would give a plain CKombVxRec.
    CTestKomb::attachType = type;
    auto* combination = new CTestKomb;
    run->m_combinations->AddTail(combination);
    return combination;
}

CEnkKombVxRec* StaticsModel::AddEntry(CKombVxRec* combination, CLastVxRec* loadCase, float gammaMax,
                                      int kind, float gammaMin, float psi) {
    // The entry joins the list first and is filled column by column, so whatever reacts to a
    // column change may meet it half filled.
    auto* entry = static_cast<CEnkKombVxRec*>(combination->GetEntries()->AddNew(true, 0, nullptr));
    entry->SetLink(loadCase, ENK_LOADCASE);
    entry->SetFloat(gammaMax, ENK_GAMMA_MAX);
    entry->SetInt(kind, ENK_KIND);
    entry->SetFloat(gammaMin, ENK_GAMMA_MIN);
    entry->SetFloat(psi, ENK_PSI);
    return entry;
}

CKnuteVxElem* StaticsModel::AddNode(float x) {
    auto* node = static_cast<CKnuteVxElem*>(run->m_nodes->AddNew(true, 0, nullptr));
    node->SetFloat(x, KNUTE_X);
    return node;
}

CStavVxElem* StaticsModel::AddMember(float length, CKnuteVxElem* start, CKnuteVxElem* end) {
    auto* member = static_cast<CStavVxElem*>(run->m_members->AddNew(true, 0, nullptr));
    member->SetLink(start, STAV_START);
    member->SetLink(end, STAV_END);
    // The length is taken as given and not worked out from the nodes' x; the caller keeps the two
    // in step.
    member->SetFloat(length, STAV_LENGTH);
    return member;
}

// Keeps the order of the section-point list; nothing is sorted here.
std::vector<float> StationsOf(CStavVxElem* member) {
    std::vector<float> xs;
    ForEachRecord(member->GetList(kListSectionPoints),
                  [&](CVxRecord* r) { xs.push_back(r->GetFloat(TVERR_X)); });
    return xs;
}

// ---- files ----

namespace {
// The path depends on the name alone, so tests that run at the same time need different names.
std::string TempFile(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("statics-" + name)).string();
}
}  // namespace

Bytes SaveToBytes(CPxtDocument& doc, const std::string& name) {
    const std::string path = TempFile(name);
    // An empty result means that the save failed.
    if (!doc.OnSaveDocument(path)) return {};
    std::ifstream in(path, std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

bool OpenFromBytes(CPxtDocument& doc, const Bytes& bytes, const std::string& name) {
    const std::string path = TempFile(name);
    {
        // The inner scope closes the stream, so all bytes are on disk before the document opens
        // the file.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    const bool ok = doc.OnOpenDocument(path);
    std::filesystem::remove(path);
    return ok;
}

// Overwrites the first four bytes, lowest byte first; the file must hold at least four. Version
// 605 gives 1234568495, stored as 2F 05 96 49 in hex.
void SetFileVersion(Bytes& bytes, int version) {
    const std::int32_t magic = 1234567890 + version;
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(magic >> (8 * i));
}

// Call it before saving: RemoveProjectHeadings counts each of these texts as a single length byte.
void EmptyReportTexts(CVxRecord* run) {
    for (int id : {8, 9, 10, 11, 12, 13, 31, 32}) run->SetString("", id);
}

namespace {
// Texts of the header are shorter than 255 characters: a length byte and the characters.
std::size_t HeaderText(const std::string& s) {
    return 1 + s.size();
}
// Magic number, ident, module, standard, version, created time and its user.
std::size_t SavedTimeOffset(const CPxtDocument& doc) {
    // The 12 covers module, standard and version, the next 4 the created time. Ident "AB" and
    // creator "me" give 4 + 3 + 12 + 4 + 3 = 26. The document must still hold the texts it was
    // saved with.
    return 4 + HeaderText(doc.m_ident) + 12 + 4 + HeaderText(doc.m_createdBy);
}
}  // namespace

void SetSavedTime(Bytes& bytes, const CPxtDocument& doc, std::int64_t saved) {
    const std::size_t at = SavedTimeOffset(doc);
    // Keeps the low 32 bits, as the field is four bytes wide.
    const auto value = static_cast<std::uint32_t>(saved);
    for (std::size_t i = 0; i < 4; ++i)
        bytes.at(at + i) = static_cast<std::uint8_t>(value >> (8 * i));
}

void RemoveProjectHeadings(Bytes& bytes, const CPxtDocument& doc) {
    const std::size_t header =
        SavedTimeOffset(doc) + 4 + HeaderText(doc.m_savedBy) + HeaderText(doc.m_comment);
    // Status word, then the run record: six empty texts (13 .. 8), an int, six floats, a long,
    // then the two headings.
    const std::size_t at = header + 4 + 6 + 4 + 24 + 4;
    // The headings start 42 bytes behind the header, and each empty one is just its length byte,
    // so two bytes go. The version and save time lie ahead of the cut and can be patched before or
    // after it.
    bytes.erase(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + 2);
}

// Matches the name as raw bytes, so a name contained in a longer class name that comes earlier is
// found there.
std::size_t FindFirstBody(const Bytes& bytes, const std::string& className) {
    const auto it = std::search(bytes.begin(), bytes.end(), className.begin(), className.end());
    return it == bytes.end() ? std::string::npos
                             : static_cast<std::size_t>(it - bytes.begin()) + className.size();
}

// Adds up the widths of the columns filed ahead of the wanted one; the record supplies only the
// layout, the bytes supply the text lengths. From body 100, a text "abc" and a float ahead put the
// column at 100 + 4 + 4 = 108. Links on the way must be empty for their six bytes to hold. A
// column absent from the file order gives npos.
std::size_t ColumnOffset(const Bytes& bytes, std::size_t body, CVxRecord* record, int column) {
    std::size_t at = body;
    for (std::uint16_t id : record->GetRecordInfo()->GetFileOrder()) {
        if (id == column) return at;
        switch (record->GetColumnType(id)) {
            case VXCOL_STRING:
                at += 1 + bytes[at];
                break;
            case VXCOL_BYTE:
                at += 1;
                break;
            case VXCOL_DOUBLE:
                at += 8;
                break;
            case VXCOL_LINK:
                at += 6;
                break;  // an empty link: null object, index
            default:
                at += 4;
                break;
        }
    }
    return std::string::npos;
}

std::vector<std::size_t> FindFloat(const Bytes& bytes, float value) {
    std::uint8_t pattern[4];
    std::memcpy(pattern, &value, 4);
    std::vector<std::size_t> found;
    // Tries every offset, aligned or not, by bit pattern, so 0 matches any four zero bytes.
    // Writing the bound as i + 4 avoids unsigned wraparound on files shorter than four bytes.
    for (std::size_t i = 0; i + 4 <= bytes.size(); ++i)
        if (std::memcmp(&bytes[i], pattern, 4) == 0) found.push_back(i);
    return found;
}
