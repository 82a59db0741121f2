/*
 * Registers the rectangular timber geometry for serialization, names the profile class it works
 * with and draws its symbol as one rectangle, doing nothing without a drawing.
 */
#include "programs/beamcalc/engine/TreGeom_REKT_KBRec.h"

#include "framework/output/VxDrawing.h"
#include "timber/C_Rekt_Tre_Profil.h"

VX_IMPLEMENT_SERIAL(CTreGeom_REKT_KBRec, CTreGeomKBRec, 510 | VERSIONABLE_SCHEMA)

const CRuntimeClass* CTreGeom_REKT_KBRec::GetProfilClass() const {
    return RUNTIME_CLASS(C_Rekt_Tre_Profil);
}

void CTreGeom_REKT_KBRec::DrawSectionSymbol(CVxDrawing* drawing, float x, float y, float width,
                                            float height) {
    if (drawing != nullptr) drawing->Rectangle(x, y, x + width, y - height);
}
