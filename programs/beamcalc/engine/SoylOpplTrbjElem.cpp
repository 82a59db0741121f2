/*
 * Keeps the timber beam's column: its profile link, its analysis modulus, its clipboard form and
 * its printout. A linked profile gives the column its inertia and name through OnColumnChange and
 * CopyFromProfil. For the clipboard WriteClipboardBody writes the binding row, the profile kind
 * and then the profile, and ReadBody takes them back in that order. Both pastes read and check
 * everything first, then open an undo action in which AppendColumn makes the columns; a failure
 * there cancels the action.
 */
#include "programs/beamcalc/engine/SoylOpplTrbjElem.h"

#include <cmath>
#include <exception>
#include <optional>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxRecordList.h"
#include "framework/output/VxPrintFile.h"
#include "platform/archive.h"
#include "platform/clipboard.h"
#include "platform/exceptions.h"
#include "platform/file.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/PasteGuard.h"
#include "programs/beamcalc/engine/SoylOpplTrbjInfo.h"
#include "statics/ReportTable.h"
#include "statics/StaticsRun.h"
#include "timber/C_Rekt_Tre_Profil.h"
#include "timber/ProLibKjorLayer.h"
#include "timber/ProLibProject.h"
#include "timber/TreMaterVxRec.h"
#include "timber/TreProfilClipboard.h"

VX_IMPLEMENT_SERIAL(CSoylOpplTrbjElem, CSoylOpplVxElem, 510 | VERSIONABLE_SCHEMA)

namespace {
// E of a timber column: default, minimum 100 (hard and user), user maximum 100000.
constexpr std::uint16_t kTimberELimits = VXF_DEFAULT | VXF_MIN | VXF_USERMIN | VXF_USERMAX;
// mm4 per m4.
constexpr double kMm4PerM4 = 1e12;
// The profile kinds of the rectangular timber tables.
constexpr std::int32_t kLastRectangularKind = 7;
constexpr std::int32_t kNoProfile = -1;
constexpr std::uint32_t kNotify = VXC_AFTER;

// A record without a run counts as outside the timber model, which closes the profile type and the
// tree's copy and paste to it.
bool IsTimberModel(const CVxRecord* record) {
    CDidArevezVxRec* run = AsDidArevezVxRec(GetTekRun(record));
    return run != nullptr && run->IsDesignProgram() != 0;
}

bool TypeAllowed(std::int32_t type, bool timber) {
    return type == kSoylGeneral || (type == kSoylProfile && timber);
}

// A pasted column: the binding's row and the profile, if any.
struct ColumnBody {
    std::string name;
    std::int32_t type = kSoylGeneral;
    float values[4] = {};  // Ls, Is, ks, E (columns 2-5)
    std::int32_t profileKind = kNoProfile;
    TreProfilClipboard::ProfilBody profile;
};

// Reads and checks a whole body before the caller changes anything; the empty answer stands for
// every refusal, a read that throws included. The probe's record tells which model applies, and
// FloatFits whether a value suits its column.
std::optional<ColumnBody> ReadBody(CVxRecordList* list, const std::vector<std::uint8_t>& data) {
    CPasteProbe probe(list);
    auto* column = dynamic_cast<CSoylOpplTrbjElem*>(probe.Get());
    if (column == nullptr) return std::nullopt;
    const bool timber = IsTimberModel(column);
    ColumnBody body;
    try {
        CMemFile memory{std::vector<std::uint8_t>(data)};
        CArchive ar(&memory, CArchive::load);
        if (ar.ReadInt32() != 1) return std::nullopt;
        // The row holds the binding's columns in the binding's order.
        CSoylOpplTrbjInfo info;
        info.BindRecord(GetTekRun(column), column);
        // CopyRows and this loop must agree on the columns, as the row carries no column numbers.
        // A bound column that no branch knows is refused, since the bytes after it could not be
        // placed.
        for (std::uint16_t sc : info.GetColumnOrder()) {
            const int c = info.GetSourceColumn(sc);
            if (c == SOYL_NAME) {
                body.name = ar.ReadString();
            } else if (c == SOYL_TYPE) {
                body.type = ar.ReadInt32();
                if (!TypeAllowed(body.type, timber)) return std::nullopt;
            } else if (c >= SOYL_LENGTH && c <= SOYL_E) {
                body.values[c - SOYL_LENGTH] = ar.ReadFloat();
                if (!probe.FloatFits(c, body.values[c - SOYL_LENGTH])) return std::nullopt;
            } else {
                return std::nullopt;
            }
        }
        body.profileKind = ar.ReadInt32();
        // -1 means no profile and ends the body; anything lower is refused. Kinds 0 to 7 are
        // rectangles, higher ones other profiles.
        if (body.profileKind < kNoProfile) return std::nullopt;
        if (body.profileKind != kNoProfile) {
            body.profile = TreProfilClipboard::ReadProfilBody(ar);
            for (float v : body.profile.values)
                if (!std::isfinite(v) || v < 0.0f) return std::nullopt;
            // A section has a height and a width (the first two values); a rectangle's
            // constants are those they give (the column takes its Is from them).
            if (!(body.profile.values[0] > 0.0f && body.profile.values[1] > 0.0f))
                return std::nullopt;
            if (body.profileKind <= kLastRectangularKind &&
                !TreProfilClipboard::IsRectangle(body.profile))
                return std::nullopt;
        }
        if (ar.BytesLeft() != 0) return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return body;
}

// The project's copy of a profile made from a body.
CProLibProfil* TakeProfil(CVxRecord* column, const ColumnBody& body) {
    IProLibProject* project = GetProLibProject(column);
    if (project == nullptr) return nullptr;
    const TreProfilClipboard::ProfilBody& p = body.profile;
    auto fill = [&](CProLibProfil& made) {
        made.SetString(p.name, PROFIL_NAME);
        made.SetDescription(p.text, p.origin);
        made.SetInt(p.kind, PROFIL_KIND);
    };
    if (body.profileKind <= kLastRectangularKind) {
        C_Rekt_Tre_Profil made;
        fill(made);
        for (int c = REKT_H; c <= REKT_WZ; ++c) made.SetFloat(p.values[c - REKT_H], c);
        // The local record ends with this block, so the column is linked to the profile that the
        // project returns, not to this one.
        return project->FindOrAddProfil(&made);
    }
    CTreProfil made;
    fill(made);
    return project->FindOrAddProfil(&made);
}
}  // namespace

void CSoylOpplTrbjElem::DeclareColumns(CVxDataExchange& dx) {
    CSoylOpplVxElem::DeclareColumns(dx);
    RedeclareFloat(dx, SOYL_E, kTimberELimits, 0, "%.0f", 10000, 100, 0, 100, 100000);
    DeclareLink(dx, m_profil, SOYLTRE_PROFIL, 0);
}

CVxRecord* CSoylOpplTrbjElem::ResolveLink(int column, int storedIndex) {
    if (column == SOYLTRE_PROFIL) return ResolveInRunList(this, kListUsedProfiles, storedIndex);
    return CSoylOpplVxElem::ResolveLink(column, storedIndex);
}

bool CSoylOpplTrbjElem::OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                                       int column) {
    // Refuses a type before it is set: the profile type is accepted in the timber model alone.
    // ReadBody applies the same TypeAllowed to pasted types.
    if (column == SOYL_TYPE && (flags & VXC_VALIDATE) != 0 && value != nullptr &&
        !TypeAllowed(*static_cast<std::int32_t*>(value), IsTimberModel(this)))
        return false;
    // Acts once the new link stands, as CopyFromProfil reads the profile through GetProfil; while
    // VXC_MORE is set the copying is left out.
    if (column == SOYLTRE_PROFIL && (flags & VXC_AFTER) != 0 && (flags & VXC_MORE) == 0) {
        CopyFromProfil();
        return true;
    }
    return CSoylOpplVxElem::OnColumnChange(value, flags, sender, column);
}

// Scales the column's E by the ratio of the material's GENMAT_E to its TREMAT_E0MEAN: with m_e
// 10000, GENMAT_E 8800 and TREMAT_E0MEAN 11000 the answer is 10000 * 0.8 = 8000. Outside the
// timber model, or with a material of another class, m_e is returned as it is.
double CSoylOpplTrbjElem::GetAnalysisModulus() {
    CDidArevezVxRec* run = AsDidArevezVxRec(GetTekRun());
    if (run == nullptr || run->IsDesignProgram() == 0) return m_e;
    CVxRecord* material = run->GetMaterial();
    if (dynamic_cast<CTreMaterVxRec*>(material) == nullptr) return m_e;
    const double statics = material->GetFloat(GENMAT_E);
    const double mean = material->GetFloat(TREMAT_E0MEAN);
    // Written as !(x > 0) so that a NaN is turned away along with zero, which would otherwise
    // reach the division.
    if (!(statics > 0) || !(mean > 0)) return m_e;
    return m_e * (statics / mean);
}

CTreProfil* CSoylOpplTrbjElem::GetProfil() {
    return dynamic_cast<CTreProfil*>(GetLink(SOYLTRE_PROFIL));
}

// Overwrites inertia and name with the profile's; a column of another type keeps its own values
// even when it has a link. The moment comes in m4 and the column holds mm4: 0.00005 m4 becomes
// 50000000.
int CSoylOpplTrbjElem::CopyFromProfil() {
    CTreProfil* profil = GetProfil();
    if (m_type != kSoylProfile || profil == nullptr) return 0;
    const auto inertia = static_cast<float>(profil->GetSecondMoment(2) * kMm4PerM4);
    ChangeFloat(inertia, kNotify, nullptr, SOYL_INERTIA);
    ChangeString(profil->GetText(PROFIL_NAME), kNotify, nullptr, SOYL_NAME);
    return 1;
}

// Answers 1 once linked. The type is not set here, and CopyFromProfil acts for kSoylProfile alone,
// so a caller that wants the profile's inertia sets the type first.
int CSoylOpplTrbjElem::SetProfil(CProLibProfil* library) {
    IProLibProject* project = GetProLibProject(this);
    if (project == nullptr || library == nullptr) return 0;
    // Opened before the project may gain a profile, so that the copy and the link belong to one
    // action and Cancel covers the copy.
    CPasteAction action(GetDocument());
    CProLibProfil* copy = project->FindOrAddProfil(library);
    if (copy == nullptr) {
        action.Cancel();
        return 0;
    }
    ChangeLink(copy, kNotify, nullptr, SOYLTRE_PROFIL);
    return 1;
}

// ---- clipboard ----

void CSoylOpplTrbjElem::WriteClipboardBody(CArchive& ar) {
    CSoylOpplTrbjInfo info;
    info.BindRecord(GetTekRun(), this);
    info.CopyRows(ar);
    // Only a rectangular profile has a body the clipboard can carry.
    auto* profil = dynamic_cast<C_Rekt_Tre_Profil*>(GetProfil());
    // The kind is written in either case because ReadBody expects it after the row; -1 tells it
    // that no profile follows.
    ar.WriteInt32(profil != nullptr ? profil->GetInt(PROFIL_KIND) : kNoProfile);
    if (profil != nullptr) TreProfilClipboard::WriteProfilBody(ar, *profil);
}

std::vector<std::uint8_t> CSoylOpplTrbjElem::CreateClipboardData() {
    CMemFile memory;
    {
        CArchive ar(&memory, CArchive::store);
        ar.SetDocument(GetDocument());
        WriteClipboardBody(ar);
        // Closed before Detach, so that what the archive still buffers reaches the memory file.
        ar.Close();
    }
    return memory.Detach();
}

bool CSoylOpplTrbjElem::CopyToClipboard() {
    CVxClipboard& clip = Clipboard();
    return clip.SetData(clip.RegisterFormat(kFormatOneTimberColumn), CreateClipboardData());
}

namespace {
// Appends a column that takes the body's values and the project's copy of its profile; null
// (the caller's action rolled back) when no copy could be made.
CSoylOpplTrbjElem* AppendColumn(CVxRecordList* list, const ColumnBody& body) {
    // The record is made first because TakeProfil finds the project through it. On a null answer
    // the new record may already be in the list, which is why callers must cancel their action.
    auto* column = dynamic_cast<CSoylOpplTrbjElem*>(list->AddNew(true, 0, nullptr));
    CProLibProfil* profil = nullptr;
    if (column != nullptr && body.profileKind != kNoProfile) profil = TakeProfil(column, body);
    if (column == nullptr || (body.profileKind != kNoProfile && profil == nullptr)) return nullptr;
    column->SetString(body.name, SOYL_NAME);
    column->SetInt(body.type, SOYL_TYPE);
    for (int i = 0; i < 4; ++i) column->SetFloat(body.values[i], SOYL_LENGTH + i);
    // Linked without the profile's notification: the pasted name and Is are kept as they were.
    column->SetLink(profil, SOYLTRE_PROFIL);
    return column;
}
}  // namespace

// Adds a new column and leaves the others as they are. No action is opened for a body that is
// refused, and a null list counts as a refused body.
bool CSoylOpplTrbjElem::PasteBody(CVxRecordList* list, const std::vector<std::uint8_t>& data) {
    std::optional<ColumnBody> body;
    if (list != nullptr) body = ReadBody(list, data);
    if (!body) {
        VxMessageBox(kTextPasteFailed, MB_OK);
        return false;
    }
    CPasteAction action(list->GetDocument());
    if (AppendColumn(list, *body) == nullptr) {
        action.Cancel();
        VxMessageBox(kTextPasteFailed, MB_OK);
        return false;
    }
    return true;
}

// Layout: the count, then for each column its byte length and its body. Two bodies of 40 and 52
// bytes make 4 + 4 + 40 + 4 + 52 = 104 bytes. The count comes from the gathered columns, so
// records of another class do not upset it; a null list gives a count of 0.
std::vector<std::uint8_t> CSoylOpplTrbjElem::WriteAllBodies(CVxRecordList* list) {
    std::vector<CSoylOpplTrbjElem*> columns;
    for (POSITION pos = list != nullptr ? list->GetHeadPosition() : nullptr; pos != nullptr;)
        if (auto* c = dynamic_cast<CSoylOpplTrbjElem*>(list->GetNext(pos))) columns.push_back(c);
    CMemFile memory;
    {
        CArchive ar(&memory, CArchive::store);
        ar.WriteInt32(static_cast<std::int32_t>(columns.size()));
        for (CSoylOpplTrbjElem* c : columns) {
            const std::vector<std::uint8_t> one = c->CreateClipboardData();
            ar.WriteInt32(static_cast<std::int32_t>(one.size()));
            ar.Write(one.data(), one.size());
        }
        ar.Close();
    }
    return memory.Detach();
}

// Replaces the list's columns with those of the data, all or none. Every entry is read and checked
// before RemoveAll; a count of 0 with nothing after it leaves the list empty and answers true.
bool CSoylOpplTrbjElem::PasteAllBodies(CVxRecordList* list, const std::vector<std::uint8_t>& data) {
    constexpr std::int32_t kMaxEntries = 10000;
    std::vector<ColumnBody> bodies;
    bool sound = list != nullptr;
    try {
        CMemFile memory{std::vector<std::uint8_t>(data)};
        CArchive ar(&memory, CArchive::load);
        const std::int32_t count = sound ? ar.ReadInt32() : -1;
        // Each entry takes at least its length: a count the bytes cannot hold is refused first.
        sound = count >= 0 && count <= kMaxEntries &&
                static_cast<std::uint64_t>(count) * 4 <= ar.BytesLeft();
        for (std::int32_t i = 0; sound && i < count; ++i) {
            const std::int32_t size = ar.ReadInt32();
            // The sign is tested before the cast, which would turn a negative size into a huge
            // one.
            sound = size >= 0 && static_cast<std::uint64_t>(size) <= ar.BytesLeft();
            if (!sound) break;
            std::vector<std::uint8_t> one(static_cast<std::size_t>(size));
            if (size > 0) ar.Read(one.data(), one.size());
            std::optional<ColumnBody> body = ReadBody(list, one);
            sound = body.has_value();
            if (sound) bodies.push_back(std::move(*body));
        }
        sound = sound && ar.BytesLeft() == 0;
    } catch (const std::exception&) {
        sound = false;
    }
    if (!sound) {
        VxMessageBox(kTextPasteFailed, MB_OK);
        return false;
    }
    CPasteAction action(list->GetDocument());
    // Inside the action, so that Cancel below takes back the removal together with the columns
    // added so far.
    list->RemoveAll(0, nullptr);
    for (const ColumnBody& body : bodies) {
        if (AppendColumn(list, body) == nullptr) {
            action.Cancel();
            VxMessageBox(kTextPasteFailed, MB_OK);
            return false;
        }
    }
    return true;
}

bool CSoylOpplTrbjElem::PasteFromClipboard() {
    CVxClipboard& clip = Clipboard();
    auto data = clip.GetData(clip.RegisterFormat(kFormatOneTimberColumn));
    return data.has_value() && PasteBody(GetOwnerList(), *data);
}

// ---- the project tree ----

CVxChangeView* CSoylOpplTrbjElem::GetChangeView(int number, bool existingOnly) {
    // Asked before the group can be made: afterwards it could not be told whether it is new, and
    // the input data group is applied to new groups alone.
    const bool existed = CSoylOpplVxElem::GetChangeView(number, true) != nullptr;
    CVxChangeView* group = CSoylOpplVxElem::GetChangeView(number, existingOnly);
    if (group == nullptr || number != 0 || !IsTimberModel(this)) return group;
    const InputDataGroup data = ColumnDataGroup(m_type);
    if (!existed) ApplyInputDataGroup(group, data);
    // The label rule follows the type.
    group->SetLabelEditable(data.labelEditable);
    return group;
}

bool CSoylOpplTrbjElem::CanCopyNode(CVxChangeView*) {
    return IsTimberModel(this);
}

// The paste adds a column to the owner list, so a column outside a list cannot take one.
bool CSoylOpplTrbjElem::CanPasteNode(CVxChangeView*) {
    return IsTimberModel(this) && GetOwnerList() != nullptr;
}

std::unique_ptr<CVxDataObject> CSoylOpplTrbjElem::CreateClipboardData(CVxChangeView*) {
    if (!IsTimberModel(this)) return nullptr;
    auto data = std::make_unique<CVxDataObject>();
    data->SetData(Clipboard().RegisterFormat(kFormatOneTimberColumn), CreateClipboardData());
    return data;
}

bool CSoylOpplTrbjElem::PasteFrom(const CVxDataObject& data) {
    CVxRecordList* list = GetOwnerList();
    return list != nullptr && list->PasteFrom(data);
}

// ---- print ----

CProLibProfil* CSoylOpplTrbjElem::GetSketchInfo() {
    return GetProfil();
}

void CSoylOpplTrbjElem::PrintColumn(CVxPrintFile& pf) {
    constexpr unsigned kGeneralTitle = 1692;  // "Generelt søyletverrsnitt"
    constexpr unsigned kProfileTitle = 3200;  // "Søyletverrsnitt av treprofil"
    constexpr unsigned kTypeTexts = 3201;     // the type's text is 3201 + type
    CTreProfil* profil = m_type == kSoylProfile ? GetProfil() : nullptr;
    const std::string name = GetText(SOYL_NAME);
    const std::string shown = profil != nullptr ? profil->GetText(PROFIL_NAME) : name;
    WriteReportTitleLine(
        pf, LoadString(m_type == kSoylProfile ? kProfileTitle : kGeneralTitle) + ": " + shown);
    CSoylOpplTrbjInfo info;
    info.BindRecord(GetTekRun(), this);
    std::vector<ReportRow> rows;
    // The column's own name gets a row when the title shows a profile name that differs from it.
    if (profil != nullptr && shown != name) rows.push_back({SOYL_NAME, 1694, 1696});
    rows.push_back({SOYL_TYPE, 1698, 1700, 0, kTypeTexts});
    rows.push_back({SOYL_LENGTH, 1706, 1708, 1709});
    rows.push_back({SOYL_INERTIA, 1726, 1728, 1729});
    rows.push_back({SOYL_KS, 1710, 1712});
    rows.push_back({SOYL_E, 1714, 1716, 1717});
    PrintReportGroup(pf, info, 0, std::span<const ReportRow>(rows.data(), rows.size()));
    PrintRotationalSpring(pf);
}
