#include "TreTveGeomRec.h"

#include "ForbRecordAccess.h"
#include "ForbRecordTypes.h"
#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"
#include "timber/C_Rekt_Tre_Profil.h"
#include "timber/ProLibProfil.h"
#include "timber/TreProfil.h"

namespace jointcalc {

VX_IMPLEMENT_SERIAL(CTreTveGeomRec, CProLibGeomVxRec, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTreTveGeom_REKT_Rec, CTreTveGeomRec, 510 | VERSIONABLE_SCHEMA)

namespace {
// Below this a size counts as not given.
constexpr double kNoSize = 1e-19;
}  // namespace

void CTreTveGeomRec::DeclareColumns(CVxDataExchange& dx) {
    CProLibGeomVxRec::DeclareColumns(dx);
    DeclareFloat(dx, m_width, FGEO_WIDTH, 0, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareFloat(dx, m_thickness, FGEO_THICKNESS, 0, 0, nullptr, 0, 0, 0, 0, 0);
    if (CTekKjoringRec* run = ::GetTekRun(this))
        run->DeclareTypeColumns(dx, this, Forb::kTypeMemberSection);
}

void CTreTveGeomRec::TakeProfileDimensions(CProLibProfil* profil, std::uint32_t flags,
                                           CVxRecord* requester) {
    const std::uint32_t after = flags | VXC_AFTER;
    if (profil != nullptr) {
        ChangeString(profil->GetText(PROFIL_NAME), after, nullptr, TGEOM_NAME);
        ChangeFloat(profil->GetFloat(REKT_H), after, nullptr, FGEO_WIDTH);
        ChangeFloat(profil->GetFloat(REKT_B), after, nullptr, FGEO_THICKNESS);
    } else if (requester == this) {
        ChangeString(std::string(), after, nullptr, TGEOM_NAME);
    } else {
        ChangeFloat(0.0f, after, nullptr, FGEO_WIDTH);
        ChangeFloat(0.0f, after, nullptr, FGEO_THICKNESS);
    }
}

bool CTreTveGeomRec::OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                                    int column) {
    if (!CProLibGeomVxRec::OnColumnChange(value, flags, sender, column)) return false;
    if ((flags & VXC_AFTER) != 0 && !m_movingProfile &&
        (column == TGEOM_NAME || column == PROLIBGEOM_PROFIL))
        m_dropped.reset();
    return true;
}

void CTreTveGeomRec::OnUndoApplied(CVxUndoItem* item, int kind) {
    // Undo and redo put back names and links the memory knows nothing of.
    m_dropped.reset();
    CProLibGeomVxRec::OnUndoApplied(item, kind);
}

void CTreTveGeomRec::SDeleteRecord::operator()(CProLibProfil* profil) const {
    CVxRecord::Delete(profil);
}

void CTreTveGeomRec::DropProfile(std::uint32_t flags) {
    CProLibProfil* profil = GetProfil();
    std::string name = GetText(TGEOM_NAME);
    if (profil == nullptr && name.empty()) return;
    auto dropped = std::make_unique<SDroppedProfile>();
    if (profil != nullptr) {
        // A copy: the project's own copy goes with the next save once nothing links it.
        CObject* made = profil->GetRuntimeClass()->CreateObject();
        dropped->profil.reset(dynamic_cast<CProLibProfil*>(made));
        if (dropped->profil == nullptr)
            delete made;
        else
            dropped->profil->CopyFrom(profil);
    }
    dropped->name = std::move(name);
    m_movingProfile = true;
    ChangeLink(nullptr, flags, nullptr, PROLIBGEOM_PROFIL);
    TakeProfileDimensions(nullptr, flags, this);
    m_movingProfile = false;
    m_dropped = std::move(dropped);
}

bool CTreTveGeomRec::TakeDroppedProfileBack(std::uint32_t flags) {
    if (m_dropped == nullptr || GetProfil() != nullptr || !GetText(TGEOM_NAME).empty())
        return false;
    const std::unique_ptr<SDroppedProfile> dropped = std::move(m_dropped);
    m_movingProfile = true;
    // The project's copy again (the same one while it is still held), then the name as it was.
    if (dropped->profil != nullptr) SetProfil(dropped->profil.get());
    if (GetText(TGEOM_NAME) != dropped->name)
        ChangeString(dropped->name, flags | VXC_AFTER, nullptr, TGEOM_NAME);
    TakeLinkedProfileSizes(flags);
    m_movingProfile = false;
    return true;
}

void CTreTveGeomRec::TakeLinkedProfileSizes(std::uint32_t flags) {
    CProLibProfil* profil = GetProfil();
    const std::uint32_t after = flags | VXC_AFTER;
    ChangeFloat(profil != nullptr ? profil->GetFloat(REKT_H) : 0.0f, after, nullptr, FGEO_WIDTH);
    ChangeFloat(profil != nullptr ? profil->GetFloat(REKT_B) : 0.0f, after, nullptr,
                FGEO_THICKNESS);
}

int CTreTveGeomRec::TakeProfilName(CProLibProfil* profil, std::uint32_t flags,
                                   CVxDataDestination*) {
    if (profil != nullptr) TakeProfileDimensions(profil, flags & ~VXC_VALIDATE, nullptr);
    return 1;
}

int CTreTveGeomRec::TakeProfile(CProLibProfil* profil, std::uint32_t flags) {
    if (SetProfil(profil) == 0) return 0;
    TakeProfileDimensions(GetProfil(), flags, nullptr);
    return 1;
}

int CTreTveGeomRec::Check() {
    if (GetFloat(FGEO_WIDTH) < kNoSize || GetFloat(FGEO_THICKNESS) < kNoSize)
        return static_cast<int>(kTextNoDimensions);
    CVxRecord* profil = GetLink(PROLIBGEOM_PROFIL);
    if (profil != nullptr && dynamic_cast<CTreProfil*>(profil) == nullptr)
        return static_cast<int>(kTextNoTimberSection);
    return 0;
}

}  // namespace jointcalc
