/*
 * Adds to the combination record its naming and loading rules, the upkeep of its entries, a
 * clipboard format and a printed table. On the clipboard, WriteClipboard puts the record out field
 * by field, CKombKBClip::Read checks the data against a load case count, and ApplyClipboard writes
 * the clip into a record; writer and reader have to keep the same field order. While a record is
 * loaded, GetLoadFlags stores the file version that IsColumnInFile reads, so it must run first.
 */
#include "statics/KombKBRec.h"

#include <cmath>

#include "framework/data/VxChangeView.h"
#include "framework/output/VxPrintFile.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "statics/BinaryRow.h"
#include "statics/EnkKombVxRec.h"
#include "statics/LastVxRec.h"
#include "statics/ReportTable.h"
#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"

VX_IMPLEMENT_SERIAL(CKombKBRec, CKombVxRec, 510 | VERSIONABLE_SCHEMA)

namespace {
constexpr int kGeneratedVersion = 617;
constexpr unsigned kTypeTextBase = 1170;
constexpr unsigned kAskRemoveEntries = 2578;

bool IsKnownType(std::int32_t t) {
    return t == -2 || (t >= 0 && t <= 3) || t == 8;
}
}  // namespace

void CKombKBRec::DeclareColumns(CVxDataExchange& dx) {
    CKombVxRec::DeclareColumns(dx);
    RedeclareString(dx, KOMB_NAME, VXF_DEFAULT, 0, "Navn på lastkombinasjon");
    DeclareBool(dx, m_generated, KOMB_GENERATED, VXF_DEFAULT, 0, 0);
}

bool CKombKBRec::OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                                int column) {
    if (column == KOMB_TYPE) {
        // Holds the type found at validation until the after step resets it to -1, so code running
        // in between can still read it.
        if ((flags & VXC_VALIDATE) != 0) m_pendingType = m_type;
        if ((flags & VXC_AFTER) != 0) m_pendingType = -1;
    }
    if (column == KOMB_NAME && value != nullptr && GetOwnerList() != nullptr) {
        const auto& name = *static_cast<std::string*>(value);
        // A name already taken is refused only when it comes from a control; either way this
        // answer is final and the base class is not asked.
        if ((flags & VXC_VALIDATE) != 0 && (flags & VXC_FROM_CONTROL) != 0)
            return GetOwnerList()->IsTextUnique(this, KOMB_NAME, name);
        if ((flags & VXC_AFTER) != 0) GetOwnerList()->IsTextUnique(this, KOMB_NAME, name);
    }
    return CKombVxRec::OnColumnChange(value, flags, sender, column);
}

bool CKombKBRec::GetLoadFlags(CArchive& ar, int& flags) {
    if (!CKombVxRec::GetLoadFlags(ar, flags) || IsNewerThanProgram(ar)) return false;
    m_fileVersion = ArchiveFileVersion(ar);
    // Files older than 617 have no generated column, for which IsColumnInFile answers false.
    if (m_fileVersion < kGeneratedVersion) flags |= 2;
    return true;
}

bool CKombKBRec::IsColumnInFile(int column) {
    return column != KOMB_GENERATED || m_fileVersion >= kGeneratedVersion;
}

int CKombKBRec::Validate() {
    int id = 0;
    ForEachRecord(GetEntries(), [&](CVxRecord* r) {
        const int code = static_cast<CEnkKombVxRec*>(r)->Validate();
        // -3 (a permanent share above psi) matters only to run records with support details,
        // which the beam run records are not.
        if (code != 0 && code != -3) id = 1159;
    });
    return id;
}

std::string CKombKBRec::GetTypeText(int type) {
    // Maps the type to an offset from 1170: -2 gives 1169, 0 gives 1170, 1 gives 1174, and 8
    // becomes 3, giving 1173 as type 3 does. The -1 works although the sum is unsigned, because it
    // wraps round.
    int t = type;
    if (type == -2)
        t = -1;
    else if (type > 6)
        t = type - 5;
    else if (type == 1)
        t = 4;
    return LoadString(kTypeTextBase + static_cast<unsigned>(t));
}

int CKombKBRec::RemoveEntriesOfLoadCase(CLastVxRec* loadCase, int* asked, int* answer) {
    CVxRecordList* entries = GetEntries();
    if (entries == nullptr || loadCase == nullptr) return 1;
    // Backwards, so that removing entry i does not shift those still to be visited.
    for (int i = entries->GetCount() - 1; i >= 0; --i) {
        if (entries->GetAt(i)->GetLink(ENK_LOADCASE) != loadCase) continue;
        // The question is put once for however many entries and calls share asked and answer. With
        // Yes each matching entry goes, with No they stay.
        if (*asked == 0) {
            *asked = 1;
            const int button = VxMessageBoxId(kAskRemoveEntries, MB_YESNOCANCEL | MB_ICONQUESTION);
            // Nothing of this record has been removed yet when Cancel returns 0; the caller has to
            // stop there, because asked is already 1 and a further call would not ask again.
            if (button == IDCANCEL) return 0;
            *answer = button == IDYES ? 1 : 0;
        }
        if (*answer == 1) entries->RemoveAtIndex(i, 0, nullptr);
    }
    return 1;
}

CEnkKombVxRec* CKombKBRec::AddEntry(CLastVxRec* loadCase, float gammaMax, int kind, float gammaMin,
                                    float psi) {
    CVxRecordList* entries = GetEntries();
    if (entries == nullptr) return nullptr;
    auto* e = static_cast<CEnkKombVxRec*>(entries->AddNew(true, 0, nullptr));
    if (e == nullptr) return nullptr;
    e->SetLink(loadCase, ENK_LOADCASE);
    e->SetFloat(gammaMax, ENK_GAMMA_MAX);
    e->SetInt(kind, ENK_KIND);
    e->SetFloat(gammaMin, ENK_GAMMA_MIN);
    e->SetFloat(psi, ENK_PSI);
    return e;
}

void CKombKBRec::WriteClipboard(CBinaryWriter& out) {
    CVxRecordList* loadCases = GetRunList(this, kListLoadCases);
    out.Text(m_name);
    out.Int(m_type);
    out.Int(m_generated);
    CVxRecordList* entries = GetEntries();
    out.Int(entries != nullptr ? entries->GetCount() : 0);
    ForEachRecord(entries, [&](CVxRecord* r) {
        auto* e = static_cast<CEnkKombVxRec*>(r);
        CVxRecord* lc = e->GetLink(ENK_LOADCASE);
        // The load case goes out as its position in the run's list, -1 for none, since a pointer
        // would mean nothing to a later reader.
        out.Int(lc != nullptr && loadCases != nullptr ? loadCases->IndexOf(lc) : -1);
        out.Float(e->m_gammaMax);
        out.Int(e->m_kind);
        out.Float(e->m_gammaMin);
        out.Float(e->m_psi);
    });
}

std::vector<std::uint8_t> CKombKBRec::WriteClipboard() {
    CBinaryWriter out;
    WriteClipboard(out);
    return std::move(out.Bytes());
}

// On false the clip may already be partly filled, so it must not be applied.
bool CKombKBClip::Read(CBinaryReader& in, int loadCaseCount) {
    std::int32_t count = 0;
    if (!in.Text(name) || !in.Int(type) || !IsKnownType(type) || !in.Int(generated) ||
        (generated != 0 && generated != 1) || !in.Int(count) || count < 0 || count > kMaxEntries)
        return false;
    entries.clear();
    for (std::int32_t i = 0; i < count; ++i) {
        Entry e;
        // With 3 load cases the positions -1 to 2 pass; anything else would point outside the
        // list.
        if (!in.Int(e.loadCase) || e.loadCase < -1 || e.loadCase >= loadCaseCount ||
            !in.Float(e.gammaMax) || !in.Int(e.kind) || e.kind < 0 || e.kind > 2 ||
            !in.Float(e.gammaMin) || !in.Float(e.psi))
            return false;
        for (float v : {e.gammaMax, e.gammaMin, e.psi})
            if (!std::isfinite(v)) return false;
        entries.push_back(e);
    }
    return true;
}

void CKombKBRec::ApplyClipboard(const CKombKBClip& clip) {
    CVxRecordList* loadCases = GetRunList(this, kListLoadCases);
    SetString(clip.name, KOMB_NAME);
    // The type is changed before the entries are replaced, so nothing the change does to the old
    // entries lasts.
    ChangeInt(clip.type, VXC_AFTER | VXC_PASTED, nullptr, KOMB_TYPE);
    SetBool(clip.generated, KOMB_GENERATED);
    if (CVxRecordList* entries = GetEntries()) entries->RemoveAll(0, nullptr);
    for (const CKombKBClip::Entry& e : clip.entries) {
        // The position is resolved in this record's own run, so a clip from another run attaches
        // to whichever load case stands at that place; -1 leaves the entry without a load case.
        CVxRecord* lc =
            e.loadCase >= 0 && loadCases != nullptr ? loadCases->GetAt(e.loadCase) : nullptr;
        AddEntry(DynamicDowncast<CLastVxRec>(lc), e.gammaMax, e.kind, e.gammaMin, e.psi);
    }
}

void CKombKBRec::Print(CVxPrintFile& pf, int first) {
    pf.WriteHeading(m_name + " (" + GetOwnTypeText() + ")", 2);
    CVxSpreadInfo entries;
    entries.SetRootSource(GetTekRun(this));
    entries.SetMainSource(GetEntries());
    entries.MapColumn(0, ENK_LOADCASE, LAST_NAME, GetRunList(this, kListLoadCases));
    entries.MapColumn(1, ENK_KIND);
    entries.MapColumn(2, ENK_GAMMA_MAX);
    entries.MapColumn(3, ENK_GAMMA_MIN);
    entries.MapColumn(4, ENK_PSI);
    // Only the first combination's table is kept on one page with its head.
    const bool keep = pf.GetKeepTogether();
    if (first == 0) pf.SetKeepTogether(false);
    PrintReportTable(pf, entries, {},
                     {{0, 1192, 1194},
                      {1, 1196, 1198, 0, 0, 5152},
                      {2, 1200, 1202},
                      {3, 1204, 1206},
                      {4, 1208, 1210}});
    pf.SetKeepTogether(keep);
}

namespace {
// Shared by all combinations; while it is null, or when the maker answers null, CreateTreeNode
// uses the base class's node.
CKombKBRec::GroupNodeMaker g_groupNodeMaker = nullptr;
}  // namespace

void CKombKBRec::SetGroupNodeMaker(GroupNodeMaker maker) {
    g_groupNodeMaker = maker;
}

CVxDisplayingNode* CKombKBRec::CreateTreeNode(CVxChangeView* group) {
    if (g_groupNodeMaker != nullptr && group != nullptr)
        if (CVxDisplayingNode* node = g_groupNodeMaker(group->GetGroupIndex())) return node;
    return CKombVxRec::CreateTreeNode(group);
}
