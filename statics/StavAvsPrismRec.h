// A prismatic segment: one cross-section geometry (link column 0, a record of list 112) over the
// whole segment.
#pragma once

#include "statics/StavAvsnittRec.h"

enum StavAvsPrismColumn {
    STAVAVSPRISM_GEOMETRY = 0,  // link into the cross-section geometries (list 112)
};

class CStavAvsPrismRec : public CStavAvsnittRec {
    VX_DECLARE_SERIAL(CStavAvsPrismRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    CVxRecord* ResolveLink(int column, int storedIndex) override;
    // Links the geometry (a change with notification); answers 1.
    int SetGeometry(CVxRecord* geometry) override;
    // The linked geometry, whatever x is.
    CVxRecord* GetGeometryAt(float x) override;

    CVxRecordPtr m_geometry;  // column 0
};
