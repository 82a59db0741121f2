// The cross-section of one connected member (run-record list 112, index 0 part 1, index 1 part 2,
// record type 1763): the width b in the plane of the joint (column 11, m) and the thickness t
// across it (column 12, m). A timber member takes both, with the name, from the table profile it
// links (column 9); a panel or a steel plate has them typed in. Column 1 holds the table kind of
// the chosen profile, 32 without one; CTreTveGeom_REKT_Rec is the class of every such kind.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "timber/ProLibGeomVxRec.h"

class CProLibProfil;

namespace jointcalc {

enum TreTveGeomColumn {
    // b and t a panel or plate had typed in when a timber kind took them (0 when none did): the
    // next panel kind gives them back. The first two of the section's six dimension values, which
    // the connection's section type gives no other meaning, so the file keeps them as it always
    // kept those columns.
    FGEO_TAKEN_WIDTH = TGEOM_DIM1,
    FGEO_TAKEN_THICKNESS = TGEOM_DIM1 + 1,
    FGEO_WIDTH = 11,      // b, m
    FGEO_THICKNESS = 12,  // t, m
};

class CTreTveGeomRec : public CProLibGeomVxRec {
    VX_DECLARE_SERIAL(CTreTveGeomRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    int Validate() override { return Check(); }
    // A name or profile written by anyone but the kind change ends what the section remembers of
    // the profile the kind took away.
    bool OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                        int column) override;
    void OnUndoApplied(CVxUndoItem* item, int kind) override;

    // With a profile: its name, its column 3 as the width and its column 4 as the thickness.
    // Without one, asked by the record itself (a panel or plate took the part's place): only the
    // name is emptied; otherwise width and thickness become 0.
    void TakeProfileDimensions(CProLibProfil* profil, std::uint32_t flags, CVxRecord* requester);
    // Links the project's copy of the library profile and takes its name and sizes; 0 when no
    // copy could be made.
    int TakeProfile(CProLibProfil* profil, std::uint32_t flags);
    // The part became a panel or steel plate, which takes no table profile: unlinks the profile
    // and empties the name (sizes stay, now typed), remembering both for TakeDroppedProfileBack.
    // A section without either keeps what an earlier drop remembered.
    void DropProfile(std::uint32_t flags);
    // The part became timber again: gives back the profile and the name DropProfile took, with
    // the profile's sizes (0 without one), when nothing was written into the name or the link
    // since; false (nothing written) otherwise.
    bool TakeDroppedProfileBack(std::uint32_t flags);
    // A timber kind chosen: width and thickness of the linked profile again (0 without one); the
    // name stays as the user left it, typed or the profile's.
    void TakeLinkedProfileSizes(std::uint32_t flags);
    // The user picked another material kind for the part, `fromPanel` and `toPanel` saying
    // whether the kind before and after is a panel or steel plate. Timber to panel: the profile
    // goes (DropProfile) and the sizes typed for a panel before timber took them come back.
    // Panel to timber: the part takes its profile back (or the linked profile's sizes) and keeps
    // the typed sizes that replaced in columns 2 and 3. Timber to timber: the linked profile's
    // sizes again. Panel to panel: nothing changes.
    void FollowMaterialKind(bool fromPanel, bool toPanel, std::uint32_t flags);
    // Whether a timber kind took typed sizes that a panel kind gives back.
    bool HasTakenSizes() {
        return GetFloat(FGEO_TAKEN_WIDTH) != 0.0f || GetFloat(FGEO_TAKEN_THICKNESS) != 0.0f;
    }
    // A linked profile gives its name and sizes (however it was linked: the choice panel, a
    // paste, the link written directly); without a profile nothing changes.
    int TakeProfilName(CProLibProfil* profil, std::uint32_t flags,
                       CVxDataDestination* sender) override;
    // 22444 without width or thickness, 1650 when the linked profile is not a timber profile,
    // else 0.
    int Check();

    double GetWidth() { return GetFloat(FGEO_WIDTH); }
    double GetThickness() { return GetFloat(FGEO_THICKNESS); }

    float m_width = 0;
    float m_thickness = 0;

private:
    struct SDeleteRecord {
        void operator()(CProLibProfil* profil) const;
    };
    // What DropProfile took away: a copy of the linked profile (none for a typed name alone) and
    // the name.
    struct SDroppedProfile {
        std::unique_ptr<CProLibProfil, SDeleteRecord> profil;
        std::string name;
        // Where the project's copy kept this section's back-reference among those of every
        // section that links it: given back there, the file writes the sections in the order
        // it wrote them before.
        int slot = -1;
    };
    std::unique_ptr<SDroppedProfile> m_dropped;
    // Set while the kind change itself moves the name and the link.
    bool m_movingProfile = false;
};

class CTreTveGeom_REKT_Rec : public CTreTveGeomRec {
    VX_DECLARE_SERIAL(CTreTveGeom_REKT_Rec)
public:
    // The section types this class stands for: the table kinds of the timber tables, 32 none.
    static constexpr int kFirstType = 28;
    static constexpr int kNoProfileType = 32;
    CTreTveGeom_REKT_Rec() { m_nDefaultSectionType = kNoProfileType; }

    // Types 28 to 32: the table kind of the profile picked is the record's, read or restored.
    bool ServesSectionType(int type) const override {
        return type >= kFirstType && type <= kNoProfileType;
    }
};

// Messages of the cross-section check.
inline constexpr unsigned kTextNoDimensions = 22444;
inline constexpr unsigned kTextNoTimberSection = 1650;

}  // namespace jointcalc
