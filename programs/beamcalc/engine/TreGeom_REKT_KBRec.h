// The rectangular timber cross-section geometry of the timber beam (section types 29
// "Rektangulært tverrsnitt", 30 "Limtre" and 31 "Finerbjelke"; 29 by default): a geometry whose
// profile is a rectangular timber section of the tables.
#pragma once

#include "programs/beamcalc/engine/TreGeomKBRec.h"

class CTreGeom_REKT_KBRec : public CTreGeomKBRec {
    VX_DECLARE_SERIAL(CTreGeom_REKT_KBRec)
public:
    static constexpr int kSectionType = 29;
    CTreGeom_REKT_KBRec() { m_nDefaultSectionType = kSectionType; }

    const CRuntimeClass* GetProfilClass() const override;
    // The section symbol of the beam's drawings: one rectangle from (x, y) to
    // (x + width, y - height).
    void DrawSectionSymbol(CVxDrawing* drawing, float x, float y, float width,
                           float height) override;
};
