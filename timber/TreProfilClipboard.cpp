/*
 * Turns timber tables and profiles into archive bytes for the clipboard and puts pasted bytes back
 * into a table document. The copy functions pick the format name by table kind and fill it through
 * Store and WriteRow; Paste takes the first format found and hands its bytes to PasteBytes, which
 * reads with ReadRow. Writer and reader share one field order and must change together. PasteBytes
 * reads and checks the data into local rows first, and touches the target table after the last
 * check has passed.
 */
#include "timber/TreProfilClipboard.h"

#include <cmath>
#include <exception>
#include <set>
#include <stdexcept>

#include "platform/archive.h"
#include "platform/clipboard.h"
#include "platform/file.h"
#include "platform/messagebox.h"
#include "timber/C_Rekt_Tre_Profil.h"
#include "timber/ProLibProfil.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/ProLibProfilTabellHolder.h"
#include "timber/TreProfilKjoringRec.h"
#include "timber/TreTableKeys.h"

namespace TreProfilClipboard {

namespace {

constexpr int kFirstValueColumn = REKT_H;
constexpr int kLastValueColumn = REKT_WZ;
// Columns 3 to 11 make nine values, so the shortest row below is 2 + 4 + 36 = 42 bytes.
constexpr int kValueCount = kLastValueColumn - kFirstValueColumn + 1;
// The shortest row: two empty texts (one length byte each), the kind and the floats.
constexpr std::uint64_t kMinRowBytes = 2 + 4 + 4 * kValueCount;

// A row held apart from the document, so that data can be read to the end and refused without a
// trace in the target table.
struct Row {
    std::string name, text;
    std::int32_t kind = 0;
    float values[kValueCount] = {};
};

// The stored text of a profile can name its origin as well as its description, so it is written in
// place of the plain column; readers take it apart with SplitStoredText. The field order must
// match ReadRow.
void WriteRow(CArchive& ar, CVxRecord& p) {
    ar.WriteString(p.GetText(PROFIL_NAME));
    auto* profil = DynamicDowncast<CProLibProfil>(&p);
    ar.WriteString(profil != nullptr ? profil->GetStoredText() : p.GetText(PROFIL_TEXT));
    ar.WriteInt32(p.GetInt(PROFIL_KIND));
    for (int c = kFirstValueColumn; c <= kLastValueColumn; ++c) ar.WriteFloat(p.GetFloat(c));
}

Row ReadRow(CArchive& ar) {
    Row row;
    row.name = ar.ReadString();
    row.text = ar.ReadString();
    row.kind = ar.ReadInt32();
    for (float& v : row.values) v = ar.ReadFloat();
    return row;
}

// Gives an empty key for a list that no record owns.
std::string TableKey(const CProLibProfilTabell& table) {
    CVxRecord* holder = table.GetOwnerRecord();
    return holder != nullptr ? holder->GetText(HOLDER_KEY) : std::string();
}

// The inner scope ends the archive before Detach, since the archive writes into the memory file
// and must be done with it before the bytes are taken out.
template <class Body>
std::vector<std::uint8_t> Store(Body body) {
    CMemFile memory;
    {
        CArchive ar(&memory, CArchive::store);
        body(ar);
        ar.Close();
    }
    return memory.Detach();
}

void Tell() {
    VxMessageBox("Dette gikk til @&* @@\xC2\xA3$!");
}

// Whether a name comes twice among the rows, or (for rows added to a table) is the name of a
// profile the table has: the text export and import would lose one of them.
bool HasTakenName(const std::vector<Row>& rows, const CProLibProfilTabell* table) {
    // The set starts with the table's names and then takes in the rows, so one failed insert
    // covers both cases: rows A, B, A fail at the third, and a row A fails at once when the table
    // has an A.
    std::set<std::string> names;
    if (table != nullptr)
        for (int i = 0; i < table->GetCount(); ++i)
            if (CVxRecord* p = table->GetAt(i)) names.insert(p->GetText(PROFIL_NAME));
    for (const Row& row : rows)
        if (!names.insert(row.name).second) return true;
    return false;
}

}  // namespace

// Kinds that are not glulam share the Konstruksjonsvirke names, veneer and an unknown kind among
// them. The names must stay equal to those in Paste, which looks the formats up by name.
std::string TableFormat(int kind) {
    return TreTableKeys::IsGlulamKind(kind) ? "PXTW TreBib Limtre tabell"
                                            : "PXTW TreBib Konstruksjonsvirke tabell";
}

std::string ProfilFormat(int kind) {
    return TreTableKeys::IsGlulamKind(kind) ? "PXTW TreBib Limtre"
                                            : "PXTW TreBib Konstruksjonsvirke";
}

std::vector<std::uint8_t> TableBytes(CProLibProfilTabell& table) {
    return Store([&](CArchive& ar) {
        ar.WriteString(TableKey(table));
        ar.WriteInt32(table.GetCount());
        for (int i = 0; i < table.GetCount(); ++i)
            if (CVxRecord* p = table.GetAt(i)) WriteRow(ar, *p);
    });
}

void WriteProfilBody(CArchive& ar, C_Rekt_Tre_Profil& profil) {
    auto* table = dynamic_cast<CProLibProfilTabell*>(profil.GetOwnerList());
    // Key and row without a count: the layout PasteBytes expects when it is not reading a whole
    // table.
    ar.WriteString(table != nullptr ? TableKey(*table) : std::string());
    WriteRow(ar, profil);
}

ProfilBody ReadProfilBody(CArchive& ar) {
    // Ties the array size written out in the header to the column range here; the copy loop below
    // relies on both being nine.
    static_assert(sizeof(ProfilBody::values) / sizeof(float) == kValueCount);
    ProfilBody body;
    body.key = ar.ReadString();
    Row row = ReadRow(ar);
    body.name = std::move(row.name);
    CProLibProfil::StoredText stored = CProLibProfil::SplitStoredText(row.text);
    body.text = std::move(stored.description);
    // A table's profile travels with its table's key: the copy made of it remembers that table,
    // as a copy made by picking the profile there does. A project's copy names its own.
    body.origin = stored.origin.empty() ? body.key : std::move(stored.origin);
    body.kind = row.kind;
    for (int i = 0; i < kValueCount; ++i) body.values[i] = row.values[i];
    return body;
}

bool IsRectangle(const ProfilBody& body) {
    // This has to come before the comparison at the end: a NaN makes every comparison false, so
    // there it would pass as within the margin.
    for (float v : body.values)
        if (!std::isfinite(v) || v < 0.0f) return false;
    const double h = body.values[REKT_H - kFirstValueColumn];
    const double b = body.values[REKT_B - kFirstValueColumn];
    if (!C_Rekt_Tre_Profil::IsSectionSize(h, b)) return false;
    // A scratch profile computes the constants with the same Recalculate the tables use, so the
    // formulas are not repeated here.
    C_Rekt_Tre_Profil computed;
    computed.SetFloat(static_cast<float>(h), REKT_H);
    computed.SetFloat(static_cast<float>(b), REKT_B);
    computed.Recalculate();
    // The tables compute the constants from h and b; the margin lets through copies rounded by
    // an older writer, not constants of another section.
    constexpr double kRelativeMargin = 1.0e-3;
    // The margin is relative to the computed value: 0.02 admits about 0.01998 to 0.02002, and a
    // computed 0 admits nothing but 0.
    for (int c = REKT_B + 1; c <= kLastValueColumn; ++c) {
        const double pasted = body.values[c - kFirstValueColumn];
        const double expected = computed.GetFloat(c);
        if (std::fabs(pasted - expected) > kRelativeMargin * std::fabs(expected)) return false;
    }
    return true;
}

std::vector<std::uint8_t> ProfilBytes(C_Rekt_Tre_Profil& profil) {
    return Store([&](CArchive& ar) { WriteProfilBody(ar, profil); });
}

bool CopyTable(CProLibProfilTabell& table) {
    CVxClipboard& clipboard = Clipboard();
    return clipboard.SetData(clipboard.RegisterFormat(TableFormat(table.GetTableKind())),
                             TableBytes(table));
}

bool CopyProfil(C_Rekt_Tre_Profil& profil) {
    auto* table = dynamic_cast<CProLibProfilTabell*>(profil.GetOwnerList());
    // A profile outside a table has no kind to go by; -1 puts it under the sawn format.
    const int kind = table != nullptr ? table->GetTableKind() : -1;
    CVxClipboard& clipboard = Clipboard();
    return clipboard.SetData(clipboard.RegisterFormat(ProfilFormat(kind)), ProfilBytes(profil));
}

// Works in three stages: read the rows and check their sizes, check the names, then write. A
// failure in the first two returns before the table is touched.
bool PasteBytes(CTreProfilKjoringRec& run, const std::vector<std::uint8_t>& bytes,
                bool wholeTable) {
    std::string key;
    std::vector<Row> rows;
    try {
        CMemFile memory{std::vector<std::uint8_t>(bytes)};
        CArchive ar(&memory, CArchive::load);
        key = ar.ReadString();
        std::int32_t count = 1;
        // A single profile carries no count and stands for one row. As for the bound below, 100
        // bytes can hold two rows of 42 but not three, as 126 exceeds 100; the product is formed
        // in 64 bits because a large count would overflow 32. A count of 0 passes, and a whole
        // table pasted with it empties the target.
        if (wholeTable) count = ar.ReadInt32();
        // Every row takes bytes: a count the data cannot hold is refused before reading.
        if (count < 0 || static_cast<std::uint64_t>(count) * kMinRowBytes > bytes.size())
            throw std::runtime_error("bad row count");
        for (std::int32_t i = 0; i < count; ++i) rows.push_back(ReadRow(ar));
        ar.Close();
        // The body is checked whole before anything changes: h and b are sizes (the other
        // constants follow from them and are computed again below).
        for (const Row& row : rows)
            if (!C_Rekt_Tre_Profil::IsSectionSize(row.values[REKT_H - kFirstValueColumn],
                                                  row.values[REKT_B - kFirstValueColumn]))
                throw std::runtime_error("bad size");
    } catch (const std::exception&) {
        Tell();
        return false;
    }
    if (HasTakenName(rows, nullptr)) {
        VxMessageBoxId(27459, MB_OK | MB_ICONSTOP);
        return false;
    }
    // The key in the data picks the target, not a selection in the window. When the run has no
    // table of that key, nothing has been changed yet.
    CProLibProfilTabell* table = run.FindTableList(key);
    if (table == nullptr) return false;
    // Names already in the target matter for an appended profile alone; a whole table replaces the
    // profiles that hold them.
    if (!wholeTable && HasTakenName(rows, table)) {
        VxMessageBoxId(27459, MB_OK | MB_ICONSTOP);
        return false;
    }
    if (wholeTable) table->RemoveAll();
    for (const Row& row : rows) {
        POSITION pos = table->AddTail(nullptr);
        CVxRecord* p = pos != nullptr ? table->GetRecordAt(pos) : nullptr;
        if (p == nullptr) continue;
        p->SetString(row.name, PROFIL_NAME);
        // A table's description holds no origin.
        p->SetString(CProLibProfil::SplitStoredText(row.text).description, PROFIL_TEXT);
        p->SetInt(row.kind, PROFIL_KIND);
        for (int c = kFirstValueColumn; c <= kLastValueColumn; ++c)
            p->SetFloat(row.values[c - kFirstValueColumn], c);
        // Comes after the columns are filled: the constants are computed again from h and b and
        // replace the pasted ones.
        if (auto* rect = dynamic_cast<C_Rekt_Tre_Profil*>(p)) rect->Recalculate();
    }
    return true;
}

bool Paste(CTreProfilKjoringRec& run) {
    struct Format {
        const char* name;
        bool wholeTable;
    };
    static constexpr Format kOrder[] = {
        {"PXTW TreBib Konstruksjonsvirke tabell", true},
        {"PXTW TreBib Konstruksjonsvirke", false},
        {"PXTW TreBib Limtre tabell", true},
        {"PXTW TreBib Limtre", false},
    };
    CVxClipboard& clipboard = Clipboard();
    // The first format present decides the answer. If its data is refused, the later formats are
    // not tried.
    for (const Format& f : kOrder) {
        auto data = clipboard.GetData(clipboard.RegisterFormat(f.name));
        if (data) return PasteBytes(run, *data, f.wholeTable);
    }
    return false;
}

}  // namespace TreProfilClipboard
