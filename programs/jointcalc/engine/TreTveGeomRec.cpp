/*
 * Keeps a member's width, thickness, section name and profile link in step when a profile is
 * chosen, a size is typed or the material kind changes. FollowMaterialKind drives the kind change
 * through DropProfile and TakeDroppedProfileBack, which share the memory in m_dropped. While they
 * write, m_movingProfile tells OnColumnChange that the change is theirs; other writes end what was
 * remembered.
 */
#include "TreTveGeomRec.h"

#include <algorithm>
#include <utility>
#include <vector>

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
    // The type columns come from the run, so a record that belongs to none declares only the
    // columns above.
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

// Acts only once the base has accepted the change and the value is in place (VXC_AFTER). The
// remembered profile goes before undo is looked at, so an undone name or link ends it too, while
// the taken sizes are left to the undo items.
bool CTreTveGeomRec::OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                                    int column) {
    if (!CProLibGeomVxRec::OnColumnChange(value, flags, sender, column)) return false;
    if ((flags & VXC_AFTER) == 0 || m_movingProfile) return true;
    if (column == TGEOM_NAME || column == PROLIBGEOM_PROFIL) m_dropped.reset();
    // A profile, a name or sizes given by the user end what the kind change took: the part is
    // the user's again. Undo gives the taken sizes back with the columns' own items.
    const bool sizes = column == TGEOM_NAME || column == PROLIBGEOM_PROFIL ||
                       column == FGEO_WIDTH || column == FGEO_THICKNESS;
    if (sizes && (flags & VXC_UNDO) == 0 && HasTakenSizes()) {
        // The zeros are written without validation. The taken columns are not among those tested
        // above, so these writes do not lead back into this branch.
        const std::uint32_t after = (flags & ~VXC_VALIDATE) | VXC_AFTER;
        ChangeFloat(0.0f, after, nullptr, FGEO_TAKEN_WIDTH);
        ChangeFloat(0.0f, after, nullptr, FGEO_TAKEN_THICKNESS);
    }
    return true;
}

void CTreTveGeomRec::OnUndoApplied(CVxUndoItem* item, int kind) {
    // Undo and redo put back names and links the memory knows nothing of.
    m_dropped.reset();
    CProLibGeomVxRec::OnUndoApplied(item, kind);
}

// Lets the unique_ptr release its copy through the record framework, and lets the header make do
// with a forward declaration of the profile class.
void CTreTveGeomRec::SDeleteRecord::operator()(CProLibProfil* profil) const {
    CVxRecord::Delete(profil);
}

void CTreTveGeomRec::DropProfile(std::uint32_t flags) {
    CProLibProfil* profil = GetProfil();
    std::string name = GetText(TGEOM_NAME);
    if (profil == nullptr && name.empty()) return;
    auto dropped = std::make_unique<SDroppedProfile>();
    if (profil != nullptr) {
        // The place among the back-references has to be read while the link still stands;
        // unlinking below takes it away.
        const std::vector<CVxRecordRef> refs = profil->HeldBackReferences();
        for (std::size_t i = 0; i < refs.size(); ++i)
            if (refs[i].m_pRecord == this && refs[i].m_nColumn == PROLIBGEOM_PROFIL)
                dropped->slot = static_cast<int>(i);
        // A copy: the project's own copy goes with the next save once nothing links it.
        CObject* made = profil->GetRuntimeClass()->CreateObject();
        // When the created object is not a profile it is deleted and only the name is remembered.
        dropped->profil.reset(dynamic_cast<CProLibProfil*>(made));
        if (dropped->profil == nullptr)
            delete made;
        else
            dropped->profil->CopyFrom(profil);
    }
    dropped->name = std::move(name);
    // The former value is put back afterwards, not false: FollowMaterialKind has already set the
    // flag and still has sizes to write under it.
    const bool moving = std::exchange(m_movingProfile, true);
    ChangeLink(nullptr, flags, nullptr, PROLIBGEOM_PROFIL);
    // Passing this record as requester empties the name alone; width and thickness stay as the
    // panel's sizes.
    TakeProfileDimensions(nullptr, flags, this);
    m_movingProfile = moving;
    m_dropped = std::move(dropped);
}

bool CTreTveGeomRec::TakeDroppedProfileBack(std::uint32_t flags) {
    if (m_dropped == nullptr || GetProfil() != nullptr || !GetText(TGEOM_NAME).empty())
        return false;
    // The memory is used up here, whether or not the profile can be linked again. If SetProfil
    // fails, the name still comes back and the sizes become 0.
    const std::unique_ptr<SDroppedProfile> dropped = std::move(m_dropped);
    const bool moving = std::exchange(m_movingProfile, true);
    // The project's copy again (the same one while it is still held), then the name as it was.
    if (dropped->profil != nullptr && SetProfil(dropped->profil.get()) != 0)
        if (CProLibProfil* copy = GetProfil(); copy != nullptr && dropped->slot >= 0) {
            // With references A, this, B the slot is 1. If linking again gives A, B, this, the
            // entry is taken out and put in at 1, which restores A, this, B.
            std::vector<CVxRecordRef> refs = copy->HeldBackReferences();
            const auto mine = std::find_if(refs.begin(), refs.end(), [this](const CVxRecordRef& r) {
                return r.m_pRecord == this && r.m_nColumn == PROLIBGEOM_PROFIL;
            });
            if (mine != refs.end()) {
                const CVxRecordRef ref = *mine;
                refs.erase(mine);
                // Other sections may have let go of the profile meanwhile, so a slot past the end
                // is cut to the end: slot 3 with two entries left inserts at 2.
                refs.insert(
                    refs.begin() + std::min<std::ptrdiff_t>(dropped->slot, std::ssize(refs)), ref);
                copy->SetBackReferences(std::move(refs));
            }
        }
    if (GetText(TGEOM_NAME) != dropped->name)
        ChangeString(dropped->name, flags | VXC_AFTER, nullptr, TGEOM_NAME);
    TakeLinkedProfileSizes(flags);
    m_movingProfile = moving;
    return true;
}

void CTreTveGeomRec::FollowMaterialKind(bool fromPanel, bool toPanel, std::uint32_t flags) {
    if (fromPanel && toPanel) return;
    // Without the flag, OnColumnChange would take the size writes below for the user's and clear
    // the taken sizes.
    const bool moving = std::exchange(m_movingProfile, true);
    const std::uint32_t after = flags | VXC_AFTER;
    if (toPanel) {
        // The section keeps what it dropped, so that timber chosen back gives the part its
        // profile again (while the document stays open: the file keeps no profile nothing links).
        DropProfile(flags);
        // Without taken sizes the panel goes on with the width and thickness the timber had. Taken
        // sizes are cleared once given back.
        if (HasTakenSizes()) {
            ChangeFloat(GetFloat(FGEO_TAKEN_WIDTH), after, nullptr, FGEO_WIDTH);
            ChangeFloat(GetFloat(FGEO_TAKEN_THICKNESS), after, nullptr, FGEO_THICKNESS);
            ChangeFloat(0.0f, after, nullptr, FGEO_TAKEN_WIDTH);
            ChangeFloat(0.0f, after, nullptr, FGEO_TAKEN_THICKNESS);
        }
    } else {
        // Read first, because either call below overwrites both columns.
        const float width = GetFloat(FGEO_WIDTH), thickness = GetFloat(FGEO_THICKNESS);
        if (!TakeDroppedProfileBack(flags)) TakeLinkedProfileSizes(flags);
        // Typed sizes that timber replaced wait for the next panel kind.
        if (fromPanel && (width != GetFloat(FGEO_WIDTH) || thickness != GetFloat(FGEO_THICKNESS))) {
            // A panel typed as 0.200 x 0.020 that becomes timber with a 0.148 x 0.048 profile
            // stores 0.200 and 0.020 here; the next change to a panel kind writes them back as
            // width and thickness.
            ChangeFloat(width, after, nullptr, FGEO_TAKEN_WIDTH);
            ChangeFloat(thickness, after, nullptr, FGEO_TAKEN_THICKNESS);
        }
    }
    m_movingProfile = moving;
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
    // Runs outside a kind change as well, and then these writes also end the remembered profile
    // and the taken sizes. Validation is left out, and the answer is 1 even without a profile.
    if (profil != nullptr) TakeProfileDimensions(profil, flags & ~VXC_VALIDATE, nullptr);
    return 1;
}

int CTreTveGeomRec::TakeProfile(CProLibProfil* profil, std::uint32_t flags) {
    if (SetProfil(profil) == 0) return 0;
    // Reads the profile now linked, not the argument, since the section links the project's copy.
    // When linking fails, no name or size is written from here.
    TakeProfileDimensions(GetProfil(), flags, nullptr);
    return 1;
}

int CTreTveGeomRec::Check() {
    // Missing sizes are reported before a wrong profile, and a negative size counts as missing. A
    // section without a link passes on its sizes alone, as a panel with typed sizes does.
    if (GetFloat(FGEO_WIDTH) < kNoSize || GetFloat(FGEO_THICKNESS) < kNoSize)
        return static_cast<int>(kTextNoDimensions);
    CVxRecord* profil = GetLink(PROLIBGEOM_PROFIL);
    if (profil != nullptr && dynamic_cast<CTreProfil*>(profil) == nullptr)
        return static_cast<int>(kTextNoTimberSection);
    return 0;
}

}  // namespace jointcalc
