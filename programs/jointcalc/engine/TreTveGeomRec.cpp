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
