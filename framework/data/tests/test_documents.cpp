#include "framework/data/tests/test_documents.h"

#include <cstdio>
#include <filesystem>

#include "framework/data/VxGlobals.h"
#include "platform/archive.h"
#include "platform/exceptions.h"

VX_IMPLEMENT_SERIAL(CFileItem, CVxRecord, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CFileItemKind, CFileItem, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CFileNote, CVxRecord, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CFileRun, CVxRecord, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CLayoutRun, CKjoringRecord, 510 | VERSIONABLE_SCHEMA)

bool CFileItem::failOnStore = false;
std::vector<int> CFileItem::operations;
bool CFileItem::resolveToFirstB = false;
int CFileItem::undoApplied = 0;
int CFileItem::undoAppliedWhileRecording = 0;

void CFileItem::DeclareColumns(CVxDataExchange& dx) {
    DeclareInt(dx, m_n, kItemNumber, 0, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareString(dx, m_text, kItemText, 0, 0, nullptr);
    DeclareLink(dx, m_link, kItemLink, 0);
}

void CFileItem::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        operations.push_back(CurrentOperationCode);
        if (failOnStore) throw CFileException(CFileException::diskFull);
    }
    CVxRecord::Serialize(ar);
}

void CFileItem::OnUndoApplied(CVxUndoItem*, int) {
    ++undoApplied;
    if (GetDocument() != nullptr && GetDocument()->GetUndoList().TakesChanges())
        ++undoAppliedWhileRecording;
}

bool CFileItem::GetLoadFlags(CArchive& ar, int& flags) {
    if (!CVxRecord::GetLoadFlags(ar, flags)) return false;
    auto* doc = DynamicDowncast<CVxDocument>(ar.GetDocument());
    return doc == nullptr || doc->GetFileVersion() <= 650;
}

CVxRecord* CFileItem::ResolveLink(int, int) {
    CVxRecordList* items = GetOwnerList();
    auto* run = items != nullptr ? dynamic_cast<CFileRun*>(items->GetOwnerRecord()) : nullptr;
    if (!resolveToFirstB || run == nullptr || items != run->m_a || run->m_b->GetCount() == 0)
        return nullptr;
    return run->m_b->GetAt(0);
}

void CFileNote::DeclareColumns(CVxDataExchange& dx) {
    DeclareInt(dx, m_n, kItemNumber, 0, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareString(dx, m_text, kItemText, 0, 0, nullptr);
    DeclareLink(dx, m_link, kItemLink, 0);
}

bool CFileRun::aIsOutput = false;

void CFileRun::DeclareColumns(CVxDataExchange& dx) {
    DeclareInt(dx, m_value, kRunValue, 0, 0, nullptr, 0, 0, 0, 0, 0);
}

void CFileRun::InitRecord() {
    m_a = new CVxRecordList;
    m_a->SetOwnsFlag(1);
    AddSubList(m_a);
    m_b = new CVxRecordList;
    m_b->SetOwnsFlag(1);
    AddSubList(m_b);
    CVxRecord::InitRecord();
}

int CFileRun::factoryCalls = 0;

CVxRecord* CFileRun::CreateListRecord(CVxRecordList*, int, int) {
    ++factoryCalls;
    return new CFileItem;
}

void CFileRun::GetListRecordClasses(const CVxRecordList*, CVxRecordClasses& classes) const {
    classes.Add<CFileItem>();
}

void CLayoutRun::InitRecord() {
    CKjoringRecord::InitRecord();
    m_items = new CVxRecordList;
    m_items->SetOwnsFlag(1);
    AddSubList(m_items);
}

CVxRecord* CLayoutRun::CreateListRecord(CVxRecordList* list, int type, int column) {
    if (list == m_items) return new CFileItem;
    return CKjoringRecord::CreateListRecord(list, type, column);
}

void CLayoutRun::GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const {
    if (list == m_items) return classes.Add<CFileItem>();
    CKjoringRecord::GetListRecordClasses(list, classes);
}

namespace {
class CCancellingWindow : public CVxProgressWindow {
public:
    explicit CCancellingWindow(int after) : m_after(after) {}
    void PumpOneMessage() override {
        if (m_after >= 0 && ++m_pumps >= m_after) CalculationCancelled = true;
    }

private:
    int m_after;
    int m_pumps = 0;
};
}  // namespace

std::unique_ptr<CVxProgressWindow> CRecordingShell::CreateProgressWindow(bool) {
    ++progressWindows;
    return std::make_unique<CCancellingWindow>(cancelAfterPumps);
}

ByteWriter& ByteWriter::I16(int v) {
    bytes.push_back(static_cast<std::uint8_t>(v));
    bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    return *this;
}

ByteWriter& ByteWriter::I32(std::int64_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    return *this;
}

ByteWriter& ByteWriter::Str(const std::string& latin1) {
    bytes.push_back(static_cast<std::uint8_t>(latin1.size()));
    bytes.insert(bytes.end(), latin1.begin(), latin1.end());
    return *this;
}

ByteWriter& ByteWriter::Raw(std::initializer_list<int> b) {
    for (int v : b) bytes.push_back(static_cast<std::uint8_t>(v));
    return *this;
}

ByteWriter& ByteWriter::NewClass(const std::string& name, int schema) {
    I16(0xFFFF).I16(schema).I16(static_cast<int>(name.size()));
    bytes.insert(bytes.end(), name.begin(), name.end());
    return *this;
}

std::string TempPath(const std::string& name) {
    const std::string dir = (std::filesystem::temp_directory_path() / "kverk-doc-tests").string();
    std::filesystem::create_directories(dir);
    return dir + "/" + name;
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::vector<std::uint8_t> data;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        int c;
        while ((c = std::fgetc(f)) != EOF) data.push_back(static_cast<std::uint8_t>(c));
        std::fclose(f);
    }
    return data;
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return;
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}
