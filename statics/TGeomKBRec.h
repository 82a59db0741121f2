// The beam's cross-section geometry (list 112): at most one geometry of the list carries the
// default flag (column 8) that new spans take; names are unique; a new area (column 2, mm2)
// reaches the self-weight loads of the spans that use the geometry.
#pragma once

#include "statics/TGeomVxRec.h"

class CBinaryReader;
class CBinaryWriter;
class CVxPrintFile;

// The dimension columns the beam reads of every geometry.
enum TGeomKBColumn {
    TGEOMKB_AREA = TGEOM_DIM1,         // A, mm2
    TGEOMKB_INERTIA = TGEOM_DIM1 + 2,  // I, mm4
};

class CTGeomKBRec : public CTGeomVxRec {
    VX_DECLARE_SERIAL(CTGeomKBRec)
public:
    bool OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                        int column) override;
    // The tree item shows the geometry's name, and a name edited there is the geometry's.
    CVxDisplayingNode* CreateTreeNode(CVxChangeView* group) override;

    // The clipboard row: name, the six dimension values and the default flag.
    void WriteClipboard(CBinaryWriter& out);
    struct Row {
        std::string name;
        float dims[6] = {};
        std::int32_t flag = 0;
    };
    // False for a short row or a value that is not a finite number at or above 0.
    static bool ReadRow(CBinaryReader& in, Row& row);
    void StoreRow(const Row& row);
    // The report of the geometry: "Generelt tverrsnitt: " and the name, then A and I.
    void PrintGeometry(CVxPrintFile& pf) override;
};
