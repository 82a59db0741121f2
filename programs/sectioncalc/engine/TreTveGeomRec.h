// The cross-section geometry of the checked member (list 112, the first record is used): a
// rectangular timber section taken from a cross-section table; column 9 links the project's copy
// of the profile. CTreTveGeom_REKT_Rec is the record class of the rectangular section types.
#pragma once

#include "timber/TreGeomVxRec.h"

namespace sectioncalc {

class CTreTveGeomRec : public CTreGeomVxRec {
    VX_DECLARE_SERIAL(CTreTveGeomRec)
public:
    // 0 when column 9 links a timber profile, else message 1650.
    int CheckSection();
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
