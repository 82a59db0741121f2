// The cross-section geometry of the checked member (list 112, the first record is used): a
// rectangular timber section taken from a cross-section table; column 9 links the project's copy
// of the profile. CTreTveGeom_REKT_Rec is the record class of the rectangular section types.
#pragma once

#include <memory>

#include "timber/TreGeomVxRec.h"

class CArchive;
class CVxPrintFile;
class IProLibProfilDialog;

namespace sectioncalc {

class CTreTveGeomRec : public CTreGeomVxRec {
    VX_DECLARE_SERIAL(CTreTveGeomRec)
public:
    // 0 when column 9 links a timber profile, else message 1650.
    int CheckSection();

    // The geometry on the clipboard after its section type: the form's row (CTreGeomVxInfo), the
    // int32 table kind of the linked profile (-1 without one), then, with a profile, the profile's
    // own body (its table key and row).
    void WriteClipboardBody(CArchive& ar);
    // Group 1192 "Geometri": the profile name and L, then Lky, Lkz and Llt each only while its
    // check is set; with a linked profile its constants (when `constants` is set, named when the
    // geometry's name differs from the profile's) and its drawing. 1 when printed, 0 when the
    // document has no member to print.
    int Print(CVxPrintFile& pf, bool constants);
    // The section-data dialog of the linked profile, null without one (or without dialogs).
    std::unique_ptr<IProLibProfilDialog> GetProfilDialog();
};

class CTreTveGeom_REKT_Rec : public CTreTveGeomRec {
    VX_DECLARE_SERIAL(CTreTveGeom_REKT_Rec)
public:
    static constexpr int kSectionType = 29;
    CTreTveGeom_REKT_Rec() { m_nDefaultSectionType = kSectionType; }
};

// Text shown when no timber section is chosen.
inline constexpr unsigned kTextNoSection = 1650;

}  // namespace sectioncalc
