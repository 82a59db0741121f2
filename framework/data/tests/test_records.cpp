#include "framework/data/tests/test_records.h"

#include <cfloat>
#include <map>

#include "platform/format.h"

VX_IMPLEMENT_SERIAL(CTestRec, CVxRecord, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTestRecB, CTestRec, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CResultRec, CVxRecord, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CNestRec, CVxRecord, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTestRunRec, CVxRecord, 510 | VERSIONABLE_SCHEMA)

std::vector<std::string>& TestLog::Lines() {
    static std::vector<std::string> lines;
    return lines;
}

std::set<int> CTestRec::refuseBefore, CTestRec::refuseAfter;
std::function<void(void*, int)> CTestRec::adjust;
std::set<const CVxRecord*> CTestRec::refuseRemoval;
CVxRecordList* CTestRec::resolveIn = nullptr;
std::set<std::string> CNestRec::refuse;

void CTestRec::ResetControls() {
    refuseBefore.clear();
    refuseAfter.clear();
    adjust = nullptr;
    refuseRemoval.clear();
    resolveIn = nullptr;
    CNestRec::refuse.clear();
}

void CTestRec::DeclareColumns(CVxDataExchange& dx) {
    CVxRecord::DeclareColumns(dx);
    DeclareByte(dx, m_byte, kByte, VXF_MIN | VXF_MAX, 0, nullptr, 0, 1, 200, 0, 0);
    DeclareBool(dx, m_bool, kBool, VXF_DEFAULT, 0, 1);
    DeclareInt(dx, m_int, kInt, VXF_MIN | VXF_MAX, 0, nullptr, 0, 5, 10, 0, 0);
    DeclareLong(dx, m_long, kLong, 0, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareFloat(dx, m_float, kFloat, VXF_DEFAULT | VXF_MIN, 0, "%.2f", 1.5f, 0.0f, 0.0f, 0.0f,
                 0.0f);
    DeclareString(dx, m_text, kText, VXF_DEFAULT, 0, "abc");
    DeclareLink(dx, m_link, kLink, 0);
    DeclareInt(dx, m_negated, kNegated, VXF_NEGATED, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareFloat(dx, m_util, kUtil, VXF_UTILISATION, 2, "%.3f", 0, 0, 0, 0, 0);
    DeclareInt(dx, m_stringId, kStringId, VXF_STRINGID, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareInt(dx, m_type, kType, VXF_NOCOPY | VXF_RECORDTYPE, 0, nullptr, 0, 0, 0, 0, 0);
    // Doubles have no declaration function; the place is entered as the framework would.
    dx.m_pInfo->AddColumn(kDouble,
                          std::make_unique<CVxColInfo>(VXCOL_DOUBLE, 0, 0, dx.OffsetOf(&m_double)));
    DeclareInt(dx, m_last, kLast, 0, 0, "%i", 0, 0, 0, 0, 0);
}

void CResultRec::DeclareColumns(CVxDataExchange& dx) {
    DeclareRecordFlags(dx, VXR_KEEP_STATUS);
    DeclareByte(dx, m_byte, kResByte, 0, 2, nullptr, 0, 0, 0, 0, 0);
    DeclareBool(dx, m_bool, kResBool, 0, 2, 0);
    DeclareInt(dx, m_int, kResInt, 0, 4, nullptr, 0, 0, 0, 0, 0);
    DeclareLong(dx, m_long, kResLong, 0, 2, nullptr, 0, 0, 0, 0, 0);
    DeclareFloat(dx, m_util, kResUtil, VXF_UTILISATION, 2 | 8, "%.2f", 0, 0, 0, 0, 0);
    dx.m_pInfo->AddColumn(kResDouble,
                          std::make_unique<CVxColInfo>(VXCOL_DOUBLE, 0, 8, dx.OffsetOf(&m_double)));
    DeclareString(dx, m_text, kResText, 0, 2, "");
    dx.m_pInfo->AddColumn(kResTime,
                          std::make_unique<CVxColInfo>(VXCOL_TIME, 0, 2, dx.OffsetOf(&m_time)));
    DeclareInt(dx, m_stringId, kResStringId, VXF_STRINGID, 2, nullptr, 0, 0, 0, 0, 0);
    DeclareFloat(dx, m_input, kResInput, 0, 0, "%.1f", 0, 0, 0, 0, 0);
}

bool CTestRec::OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination*, int column) {
    TestLog::Add(
        VxFormat("hook %s col %i flags 0x%x", GetRuntimeClass()->m_lpszClassName, column, flags));
    const bool after = (flags & VXC_AFTER) != 0;
    if (!after && adjust) adjust(value, column);
    return !(after ? refuseAfter : refuseBefore).count(column);
}

bool CTestRec::CanRemove(int index, std::uint32_t flags, CVxDataDestination*) {
    TestLog::Add(VxFormat("can remove %i flags 0x%x", index, flags));
    return refuseRemoval.count(this) == 0;
}

void CTestRec::OnDataChanged(CVxRecord*, std::uint32_t flags, CVxDataDestination*, int column,
                             int) {
    TestLog::Add(VxFormat("data changed col %i flags 0x%x", column, flags));
}

CVxRecord* CTestRec::ResolveLink(int, int storedIndex) {
    return resolveIn != nullptr ? resolveIn->GetAt(storedIndex) : nullptr;
}

void CTestRecB::DeclareColumns(CVxDataExchange& dx) {
    CTestRec::DeclareColumns(dx);
    DeclareInt(dx, m_extra, 30, VXF_DEFAULT, 0, nullptr, 42, 0, 0, 0, 0);
}

void CNestRec::DeclareColumns(CVxDataExchange& dx) {
    DeclareRecordFlags(dx, VXR_VALIDATE_OWNERS);
    DeclareInt(dx, m_value, kNestValue, 0, 0, nullptr, 0, 0, 0, 0, 0);
}

void CNestRec::InitRecord() {
    m_children = new CVxRecordList;
    m_children->SetOwnsFlag(1);
    AddSubList(m_children);
    CVxRecord::InitRecord();
}

CVxRecord* CNestRec::CreateListRecord(CVxRecordList*, int, int) {
    return new CNestRec;
}

void CNestRec::GetListRecordClasses(const CVxRecordList*, CVxRecordClasses& classes) const {
    classes.Add<CNestRec>();
}

bool CNestRec::OnColumnChange(void*, std::uint32_t flags, CVxDataDestination*, int column) {
    TestLog::Add(VxFormat("nest %s col %i flags 0x%x", m_name, column, flags));
    return refuse.count(m_name) == 0;
}

void CTestRunRec::DeclareColumns(CVxDataExchange& dx) {
    DeclareRecordFlags(dx, VXR_KEEP_STATUS);
    DeclareInt(dx, m_setting, kRunSetting, 0, 0, nullptr, 0, 0, 0, 0, 0);
}

void CTestRunRec::InitRecord() {
    m_a = new CVxRecordList;
    m_a->SetOwnsFlag(1);
    AddSubList(m_a);
    m_b = new CVxRecordList;
    m_b->SetOwnsFlag(1);
    AddSubList(m_b);
    CVxRecord::InitRecord();
}

CVxRecord* CTestRunRec::CreateListRecord(CVxRecordList*, int type, int) {
    if (type == 1) return new CTestRecB;
    return new CTestRec;
}

void CTestRunRec::GetListRecordClasses(const CVxRecordList*, CVxRecordClasses& classes) const {
    classes.Add<CTestRec>();
    classes.Add<CTestRecB>();
}

CVxRecordList** CTestRunRec::GetSubListPtr(int listType) {
    if (listType == 111) return &m_a;
    if (listType == 112) return &m_b;
    return CVxRecord::GetSubListPtr(listType);
}

void CTestDestination::OnCellChanged(CVxDataCell& cell) {
    TestLog::Add(VxFormat("%s cell col %i", m_name, cell.GetColumn()));
}
void CTestDestination::OnRowInserted(const CVxRecordRow& row) {
    TestLog::Add(VxFormat("%s row inserted %i kind %i", m_name, row.row, row.kind));
}
void CTestDestination::OnRowsRemoved(const CVxRecordRange& range) {
    TestLog::Add(VxFormat("%s rows removed %i+%i", m_name, range.first, range.count));
}
void CTestDestination::OnRangeSelected(const CVxSelectRange& range) {
    TestLog::Add(VxFormat("%s selected %i+%i", m_name, range.first, range.count));
}
void CTestDestination::OnListReordered(CVxRecordList*) {
    TestLog::Add(m_name + " reordered");
}

void CTestSpreadInfo::NotifyCellChanged(int spreadColumn, CVxDataCell& cell,
                                        CVxDataDestination* skip) {
    CVxDataDestination* d = static_cast<std::size_t>(spreadColumn) < m_destinations.size()
                                ? m_destinations[static_cast<std::size_t>(spreadColumn)]
                                : nullptr;
    if (d == nullptr) {
        TestLog::Add(VxFormat("%s cell col %i", m_name, cell.GetColumn()));
        return;
    }
    if (skip != nullptr && d->GetTarget() == skip->GetTarget()) return;
    d->OnCellChanged(cell);
}
void CTestSpreadInfo::NotifyRowsInserted(const CVxRecordRow& row) {
    TestLog::Add(VxFormat("%s inserted row %i kind %i", m_name, row.row, row.kind));
}
void CTestSpreadInfo::NotifyRowsRemoved(const CVxRecordRange& range) {
    TestLog::Add(VxFormat("%s removed %i+%i", m_name, range.first, range.count));
}
void CTestSpreadInfo::OnListReordered(CVxRecordList*) {
    TestLog::Add(m_name + " sorted");
}
void CTestSpreadInfo::NotifyRangeSelected(const CVxSelectRange& range) {
    TestLog::Add(VxFormat("%s selection %i+%i", m_name, range.first, range.count));
}
void CTestSpreadInfo::OnSourceDisconnected(CVxDataSource*) {
    TestLog::Add(m_name + " source deleted");
}

LRESULT CTestView::OnMessage(unsigned message, WPARAM, LPARAM) {
    m_messages.push_back(message);
    return 0;
}

TestDocument::TestDocument() {
    TestLog::Clear();
    CTestRec::ResetControls();
    doc.SetRunRecord(std::make_unique<CTestRunRec>());
    run = static_cast<CTestRunRec*>(doc.GetRunRecord());
    doc.AddView(&view);
}

TestDocument::~TestDocument() {
    doc.RemoveView(&view);
    CTestRec::ResetControls();
}

CTestRec* TestDocument::Add(CVxRecordList& list, int value) {
    auto* r = new CTestRec;
    list.AddTail(r);
    r->m_last = value;
    return r;
}

std::string CheckLinkInvariant(const std::vector<CVxRecordList*>& lists) {
    std::map<std::pair<const CVxRecord*, int>, const CVxRecord*>
        links;                                                      // (linking, column) -> target
    std::map<std::pair<const CVxRecord*, int>, bool> sameDocument;  // as the link says
    std::vector<CVxRecord*> records;
    std::string problems;
    for (CVxRecordList* list : lists)
        for (POSITION p = list->GetHeadPosition(); p != nullptr;)
            records.push_back(list->GetNext(p));
    for (CVxRecord* r : records) {
        for (std::uint16_t id : r->GetRecordInfo()->GetLinkColumns()) {
            auto* ptr = reinterpret_cast<CVxRecordPtr*>(reinterpret_cast<char*>(r) +
                                                        r->GetColInfo(id)->m_offset);
            if (ptr->m_pTarget == nullptr) continue;
            links[{r, id}] = ptr->m_pTarget;
            sameDocument[{r, id}] = ptr->m_bSameDocument != 0;
            if ((ptr->m_bSameDocument != 0) !=
                (r->GetDocument() != nullptr && r->GetDocument() == ptr->m_pTarget->GetDocument()))
                problems += "link marked for the wrong document; ";
        }
    }
    std::map<std::pair<const CVxRecord*, int>, int> seen;
    for (CVxRecord* target : records) {
        for (const CVxRecordRef& ref : target->GetBackReferences()) {
            auto it = links.find({ref.m_pRecord, ref.m_nColumn});
            if (it == links.end() || it->second != target)
                problems += "back-reference without its link; ";
            else if (sameDocument[it->first] != ref.m_bSameDocument)
                problems += "back-reference and link disagree on their document; ";
            ++seen[{ref.m_pRecord, ref.m_nColumn}];
        }
    }
    for (const auto& [key, target] : links) {
        bool targetListed = false;
        for (CVxRecord* r : records) targetListed |= r == target;
        if (!targetListed) continue;  // a target outside the lists checked
        if (seen[key] != 1) problems += VxFormat("link with %i back-references; ", seen[key]);
    }
    return problems;
}
