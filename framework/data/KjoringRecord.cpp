/*
 * Ties the report layout to numbered columns, hangs the font and blank-line lists on the run
 * record, and fills both from the user's stored page layout. InitRecord registers the two embedded
 * lists and the destructor takes them off again; in between, the address of a list decides which
 * record type it holds. The file version decides whether the project headings take part, with one
 * threshold shared by GetLoadFlags and IsColumnInFile. Opening a document resolves links and
 * attaches the tree, and closing disconnects it.
 */
#include "framework/data/KjoringRecord.h"

#include <algorithm>

#include "framework/data/ProjectIniFile.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/SkriftRecord.h"
#include "framework/data/VxApp.h"
#include "platform/archive.h"
#include "platform/strings.h"

VX_IMPLEMENT_SERIAL(CKjoringRecord, CVxRecord, 510 | VERSIONABLE_SCHEMA)

namespace {
// Files before this version have no project headings (columns 31 and 32).
constexpr int kProjectHeadingsVersion = 605;

// A record without a document is judged by the application's own document version.
int FileVersionOf(CVxRecord* record) {
    const CPxtDocument* doc = record->GetDocument();
    return doc != nullptr ? doc->GetFileVersion() : VxApp().documentVersion;
}
}  // namespace

CKjoringRecord::CKjoringRecord() = default;

CKjoringRecord::~CKjoringRecord() {
    // The embedded lists go with this object's members, before the record base runs.
    ForgetSubList(&m_fonts);
    ForgetSubList(&m_blankLines);
}

void CKjoringRecord::DeclareColumns(CVxDataExchange& dx) {
    DeclareRecordFlags(dx, VXR_KEEP_STATUS);
    DeclareLong(dx, m_reportFlags, KJ_FLAGS, 0, 0, nullptr, 0, 0, 0, 0, 0);
    float* floats[] = {&m_top, &m_bottom, &m_left, &m_right, &m_pen, &m_pen2};
    // The array must stay in the order of the enum, since the column is computed: i = 3 gives
    // KJ_TOP + 3 = 4, KJ_RIGHT, for m_right.
    for (int i = 0; i < 6; ++i)
        DeclareFloat(dx, *floats[i], KJ_TOP + i, 0, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareInt(dx, m_firstPage, KJ_FIRSTPAGE, 0, 0, nullptr, 0, 0, 0, 0, 0);
    std::string* texts[] = {&m_prefix, &m_signature, &m_header, &m_footer, &m_front, &m_lastPage};
    // Same rule here: KJ_PREFIX + i runs from 8 to 13. The project headings, at 31 and 32, lie
    // outside that run and are declared singly.
    for (int i = 0; i < 6; ++i) DeclareString(dx, *texts[i], KJ_PREFIX + i, 0, 0, nullptr);
    DeclareString(dx, m_projHeader, KJ_PROJHEADER, 0, 0, nullptr);
    DeclareString(dx, m_projFront, KJ_PROJFRONT, 0, 0, nullptr);
}

void CKjoringRecord::InitRecord() {
    CVxRecord::InitRecord();
    m_fonts.SetOwnsFlag(0);
    m_blankLines.SetOwnsFlag(0);
    AddSubList(&m_fonts);
    AddSubList(&m_blankLines);
    AttachToList(nullptr);
}

// Must name the same type for each list as GetListRecordClasses does; a list that is neither of
// the two gets null.
CVxRecord* CKjoringRecord::CreateListRecord(CVxRecordList* list, int, int) {
    if (list == &m_fonts) return new CSkriftRecord;
    if (list == &m_blankLines) return new CBlankeRecord;
    return nullptr;
}

void CKjoringRecord::GetListRecordClasses(const CVxRecordList* list,
                                          CVxRecordClasses& classes) const {
    if (list == &m_fonts) classes.Add<CSkriftRecord>();
    if (list == &m_blankLines) classes.Add<CBlankeRecord>();
}

bool CKjoringRecord::GetLoadFlags(CArchive& ar, int& flags) {
    if (!CVxRecord::GetLoadFlags(ar, flags)) return false;
    // Version 604 sets the bit, 605 does not.
    if (FileVersionOf(this) < kProjectHeadingsVersion) flags |= 2;
    return true;
}

bool CKjoringRecord::IsColumnInFile(int column) {
    if (column == KJ_PROJHEADER || column == KJ_PROJFRONT)
        return FileVersionOf(this) >= kProjectHeadingsVersion;
    return true;
}

void CKjoringRecord::OnOpenDocument(const std::string&) {
    ResolveAllLinks();
    AttachTree();
}

void CKjoringRecord::OnCloseDocument() {
    Disconnect();
}

// Gives what follows the first line break of the text: "A\nB" yields "B", and a text without a
// break yields an empty string.
std::string CKjoringRecord::GetStandardDescription() const {
    const std::string& text = LoadString(27013);
    const std::size_t eol = text.find('\n');
    return eol == std::string::npos ? std::string() : text.substr(eol + 1);
}

void CKjoringRecord::LoadDefaults() {
    const CProjectIniFile store;
    m_reportFlags = store.GetFlag();
    m_top = store.GetTopMargin();
    m_bottom = store.GetBottomMargin();
    m_left = store.GetLeftMargin();
    m_right = store.GetRightMargin();
    // The store's one pen width fills both pens.
    m_pen = m_pen2 = store.GetPenWidth1();
    m_firstPage = store.GetPagenoStart();
    store.GetPagenoPrefix(m_prefix);
    store.GetHeaderText(m_projHeader);
    store.GetFooterText(m_footer);
    store.GetFirstPageText(m_projFront);
    store.GetLastPageText(m_lastPage);
    // The stored heading and first-page texts went to the project headings above, so the
    // document's own start empty.
    m_header.clear();
    m_front.clear();
    m_signature = VxApp().userId.empty() ? "Initials" : VxApp().userId;

    // Twelve kinds of font: as many as the store names (never more than there are kinds), the
    // rest standard.
    m_fonts.RemoveAll();
    const int stored = std::clamp(store.GetFontCount(), 0, CProjectIniFile::kFontCount);
    for (int i = 0; i < CProjectIniFile::kFontCount; ++i) {
        auto* record = new CSkriftRecord;
        m_fonts.AddTail(record);
        LOGFONT font;
        int size = 0;
        long colour = 0;
        // The standard font comes first and the store replaces it only below the stored count:
        // with 5 stored, kinds 0 to 4 are read and 5 to 11 stay standard with colour 0.
        CProjectIniFile::DefaultFont(i, font, size);
        if (i < stored) store.GetFont(i, font, size, colour);
        record->SetFont(font, size, colour);
    }
    // Emptied before filling, as the fonts are, so that loading again does not append a second
    // set.
    m_blankLines.RemoveAll();
    for (int i = 0; i < CProjectIniFile::kBlankLineCount; ++i) {
        auto* record = new CBlankeRecord;
        m_blankLines.AddTail(record);
        record->SetInt(store.GetBlankLines(i), BLANKE_LINES);
    }
}
