#include "programs/beamcalc/engine/SoylOpplTrbjElem.h"

#include <cmath>
#include <exception>
#include <optional>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxRecordList.h"
#include "platform/archive.h"
#include "platform/clipboard.h"
#include "platform/exceptions.h"
#include "platform/file.h"
#include "platform/messagebox.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/PasteGuard.h"
#include "programs/beamcalc/engine/SoylOpplTrbjInfo.h"
#include "statics/StaticsRun.h"
#include "timber/C_Rekt_Tre_Profil.h"
#include "timber/ProLibKjorLayer.h"
#include "timber/ProLibProject.h"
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
        if (body.profileKind < kNoProfile) return std::nullopt;
        if (body.profileKind != kNoProfile) {
            body.profile = TreProfilClipboard::ReadProfilBody(ar);
            for (float v : body.profile.values)
                if (!std::isfinite(v) || v < 0.0f) return std::nullopt;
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
        made.SetString(p.text, PROFIL_TEXT);
        made.SetInt(p.kind, PROFIL_KIND);
    };
    if (body.profileKind <= kLastRectangularKind) {
        C_Rekt_Tre_Profil made;
        fill(made);
        for (int c = REKT_H; c <= REKT_WZ; ++c) made.SetFloat(p.values[c - REKT_H], c);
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
    if (column == SOYL_TYPE && (flags & VXC_VALIDATE) != 0 && value != nullptr &&
        !TypeAllowed(*static_cast<std::int32_t*>(value), IsTimberModel(this)))
        return false;
    if (column == SOYLTRE_PROFIL && (flags & VXC_AFTER) != 0 && (flags & VXC_MORE) == 0) {
        CopyFromProfil();
        return true;
    }
    return CSoylOpplVxElem::OnColumnChange(value, flags, sender, column);
}

CTreProfil* CSoylOpplTrbjElem::GetProfil() {
    return dynamic_cast<CTreProfil*>(GetLink(SOYLTRE_PROFIL));
}

int CSoylOpplTrbjElem::CopyFromProfil() {
    CTreProfil* profil = GetProfil();
    if (m_type != kSoylProfile || profil == nullptr) return 0;
    const auto inertia = static_cast<float>(profil->GetSecondMoment(2) * kMm4PerM4);
    ChangeFloat(inertia, kNotify, nullptr, SOYL_INERTIA);
    ChangeString(profil->GetText(PROFIL_NAME), kNotify, nullptr, SOYL_NAME);
    return 1;
}

int CSoylOpplTrbjElem::SetProfil(CProLibProfil* library) {
    IProLibProject* project = GetProLibProject(this);
    if (project == nullptr || library == nullptr) return 0;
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
    ar.WriteInt32(profil != nullptr ? profil->GetInt(PROFIL_KIND) : kNoProfile);
    if (profil != nullptr) TreProfilClipboard::WriteProfilBody(ar, *profil);
}

std::vector<std::uint8_t> CSoylOpplTrbjElem::CreateClipboardData() {
    CMemFile memory;
    {
        CArchive ar(&memory, CArchive::store);
        ar.SetDocument(GetDocument());
        WriteClipboardBody(ar);
        ar.Close();
    }
    return memory.Detach();
}

bool CSoylOpplTrbjElem::CopyToClipboard() {
    CVxClipboard& clip = Clipboard();
    return clip.SetData(clip.RegisterFormat(kFormatOneTimberColumn), CreateClipboardData());
}

bool CSoylOpplTrbjElem::PasteBody(CVxRecordList* list, const std::vector<std::uint8_t>& data) {
    std::optional<ColumnBody> body;
    if (list != nullptr) body = ReadBody(list, data);
    if (!body) {
        VxMessageBox(kTextPasteFailed, MB_OK);
        return false;
    }
    CPasteAction action(list->GetDocument());
    auto* column = dynamic_cast<CSoylOpplTrbjElem*>(list->AddNew(true, 0, nullptr));
    CProLibProfil* profil = nullptr;
    if (column != nullptr && body->profileKind != kNoProfile) profil = TakeProfil(column, *body);
    if (column == nullptr || (body->profileKind != kNoProfile && profil == nullptr)) {
        action.Cancel();
        VxMessageBox(kTextPasteFailed, MB_OK);
        return false;
    }
    column->SetString(body->name, SOYL_NAME);
    column->SetInt(body->type, SOYL_TYPE);
    for (int i = 0; i < 4; ++i) column->SetFloat(body->values[i], SOYL_LENGTH + i);
    // Linked without the profile's notification: the pasted name and Is are kept as they were.
    column->SetLink(profil, SOYLTRE_PROFIL);
    return true;
}

bool CSoylOpplTrbjElem::PasteFromClipboard() {
    CVxClipboard& clip = Clipboard();
    auto data = clip.GetData(clip.RegisterFormat(kFormatOneTimberColumn));
    return data.has_value() && PasteBody(GetOwnerList(), *data);
}
