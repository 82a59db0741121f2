// A cross-section geometry of the timber beam (list 112, section type 28 "Tretverrsnitt"): its
// values come from the profile of a cross-section table that it links (the project's copy):
// area (column 2, mm2), the second moments of area (3 and 4, mm4; 4 about the axis of in-plane
// bending) and the section moduli (5 and 6, mm3), turned by the rotation (column 10: 0, 1, 2, 3
// for 0, 90, 180, 270 degrees). One geometry of the list at most is the standard one (column 8);
// names are unique in the list; a new area reaches the self-weight loads of the spans using it.
//
// Clipboard body: one row of the geometry binding (int32 row count 1, then rotation, the section
// moduli, second moments and area from column 6 down to 2, and the name, in the binding's column
// order), int32 section type, then, when a profile is linked, the profile's own clipboard body
// (its table key and row). The profile body is the last thing of the body.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "timber/TreGeomVxRec.h"
#include "timber/TreProfilClipboard.h"

class CArchive;
class CVxDataObject;
class CVxPrintFile;

// The values of the beam's timber geometry among the dimension columns, taken from the profile
// turned by the rotation: the in-plane axis is the one the beam bends about.
enum TreGeomKBColumn {
    TREGEOMKB_AREA = TGEOM_DIM1,                  // A, mm2
    TREGEOMKB_OTHER_MOMENT = TGEOM_DIM1 + 1,      // second moment about the other axis, mm4
    TREGEOMKB_IN_PLANE_MOMENT = TGEOM_DIM1 + 2,   // second moment about the in-plane axis, mm4
    TREGEOMKB_OTHER_MODULUS = TGEOM_DIM1 + 3,     // section modulus about the other axis, mm3
    TREGEOMKB_IN_PLANE_MODULUS = TGEOM_DIM1 + 4,  // section modulus about the in-plane axis, mm3
};
class IProLibProject;
struct CRuntimeClass;

class CTreGeomKBRec : public CTreGeomVxRec {
    VX_DECLARE_SERIAL(CTreGeomKBRec)
public:
    static constexpr int kSectionType = 28;
    static constexpr unsigned kNoTimberProfil = 3000;  // "Du har ikke valgt noe treprofil ..."
    CTreGeomKBRec() { m_nDefaultSectionType = kSectionType; }

    bool OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                        int column) override;
    // The area, second moments and section moduli come from the profile (a small profile's may
    // lie below the continuous beam's typed limits, one without a profile holds 0).
    bool IsDerivedColumn(int column) const override;
    // They show, as results do, in their columns' formats.
    bool HoldsDerivedValue(int column) override { return IsDerivedColumn(column); }
    // Takes the standard mark (8) and the rotation (10) of the record it replaces.
    void OnReplaced(CVxRecord* replaced) override;
    // The profile's name, then its values (a rotation change passes no profile: the linked one).
    int TakeProfilName(CProLibProfil* profil, std::uint32_t flags,
                       CVxDataDestination* sender) override;
    // 0 when the linked profile is a timber profile of this geometry's kind, else 3000.
    int Validate() override;

    // Columns 2-6 from the profile (the linked one for null): area x 10^6; second moments x 10^12
    // and section moduli x 10^9, column 3 about the profile's axis 3 and column 4 about axis 2,
    // the two swapped for a rotation of 90 or 270 degrees. 1, or 0 without a timber profile.
    int CopyFromProfil(CProLibProfil* profil = nullptr);
    // The profile class this geometry takes from the tables.
    virtual const CRuntimeClass* GetProfilClass() const;
    // The tree image of a geometry's data group by section type.
    static int GetTreeImage(int sectionType);

    // ---- the project tree ----
    // Group 0, when made: the geometry form and its drawing pane, the one-geometry format, a
    // label that is not edited in place; its image follows the section type on every call.
    CVxChangeView* GetChangeView(int number, bool existingOnly) override;
    CVxDisplayingNode* CreateTreeNode(CVxChangeView* group) override;
    // Group 0's image by the section type (when the group exists).
    void UpdateGroupImage();
    // A stored section type (also the one a replacing record is given) updates the image.
    void ColumnChanged(CVxRecord* record, std::uint32_t flags, CVxDataDestination* sender,
                       int column, int row, bool rejected) override;
    bool CanCopyNode(CVxChangeView* group) override;
    bool CanPasteNode(CVxChangeView* group) override;
    // The record's clipboard data under the one-geometry format.
    std::unique_ptr<CVxDataObject> CreateClipboardData(CVxChangeView* group) override;
    // The one-geometry format of the data goes to the owning list's paste (the list takes the
    // whole-list format too); false, with the paste-failed text for unsound data, otherwise.
    bool PasteFrom(const CVxDataObject& data) override;

    // ---- print and drawing ----
    // For a geometry that links a table profile: heading 3209 "Treprofil", the binding's table
    // with the rotation (binding column 13, texts 3187-3190), then the profile's constants and
    // its drawing. Nothing for a geometry without a profile. 1 when printed.
    int Print(CVxPrintFile& pf);
    // The report's section list: Print.
    void PrintGeometry(CVxPrintFile& pf) override { Print(pf); }
    // What the sketch of the geometry draws: the linked profile, or null.
    CProLibProfil* GetSketchInfo();

    // ---- clipboard ----
    void WriteClipboardBody(CArchive& ar);
    // Reads what WriteClipboardBody wrote. The body is read and checked whole before anything
    // changes (row count, finite values inside the columns' limits, rotation 0-3, a timber section
    // type, a profile body that reads); false and nothing changed when it does not fit. The
    // profile goes into the project's used profiles (the project's own copy when it has one).
    bool ReadClipboardBody(CArchive& ar);
    // The record's clipboard data: int32 section type, then the body.
    std::vector<std::uint8_t> CreateClipboardData();
    // Offers the clipboard data under the format of one geometry; false when refused.
    bool CopyToClipboard();
    // The clipboard's geometry of that format goes to the owning list's paste; false when there
    // is none or it was refused.
    bool PasteFrom();

private:
    friend class CTreGeomKBList;
    struct Body {
        std::string name;
        float values[5] = {};  // columns 2-6
        std::int32_t rotation = 0;
        std::int32_t sectionType = 0;
        std::optional<TreProfilClipboard::ProfilBody> profil;
    };
    // Reads and checks a body; a profile in it needs the project it is to go into.
    std::optional<Body> ParseBody(CArchive& ar, IProLibProject* project);
    void ApplyBody(const Body& body);
};
