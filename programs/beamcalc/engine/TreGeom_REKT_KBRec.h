// The rectangular timber cross-section geometry of the timber beam (section types 29
// "Rektangulært tverrsnitt", 30 "Limtre" and 31 "Finerbjelke"; 29 by default): a geometry whose
// profile is a rectangular timber section of the tables.
#pragma once

#include "programs/beamcalc/engine/TreGeomKBRec.h"

class CTreGeom_REKT_KBRec : public CTreGeomKBRec {
    VX_DECLARE_SERIAL(CTreGeom_REKT_KBRec)
public:
    static constexpr int kSectionType = 29;
    static constexpr int kLastSectionType = 31;  // "Finerbjelke"
    CTreGeom_REKT_KBRec() { m_nDefaultSectionType = kSectionType; }

    // Types 29 to 31: the type the user chose ("Limtre", say) is the record's, read or restored.
    bool ServesSectionType(int type) const override {
        return type >= kSectionType && type <= kLastSectionType;
    }
    const CRuntimeClass* GetProfilClass() const override;
    // The section symbol of the beam's drawings: one rectangle from (x, y) to
    // (x + width, y - height).
    void DrawSectionSymbol(CVxDrawing* drawing, float x, float y, float width,
                           float height) override;
};
