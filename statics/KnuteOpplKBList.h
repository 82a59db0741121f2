// The beam's node list (list 115): the nodes in beam order, node i owning span i. It releases a
// column geometry the nodes use before it is deleted, and checks the supports of the beam.
#pragma once

#include "framework/data/VxRecordList.h"

class CVxPrintFile;

class CKnuteOpplKBList : public CVxRecordList {
    VX_DECLARE_SERIAL(CKnuteOpplKBList)
public:
    // Asked before a column geometry is deleted: the first node that uses it asks 2582 (Yes, No,
    // Cancel). Yes makes every such node free (type 1), No leaves them, Cancel answers 0 and the
    // geometry stays. 1 otherwise.
    int ReleaseColumnGeometry(CVxRecord* geometry);

    // The support walk of the beam's validation: the first node message (5171, 1808, 1809), or
    // 1815 when two supports overlap by their widths; then 1814 when the nodes walked hold fewer
    // than two support units (fixed counts 2, a cantilever end 0, every other type 1). The
    // messages are appended in that order; answers true when none was found.
    bool ValidateSupports(std::vector<unsigned>& messages) const;

    // The main-geometry table: one row per node with the span on its right; the support width
    // and offset only when the run record keeps support details. A model that adds columns of
    // its own to the spans prints them here too.
    virtual void PrintMainGeometry(CVxPrintFile& pf);
    // The support forces of the combination (kind -1) or of the extremes of the kind (0 the
    // ultimate, 1 the serviceability combinations). `first` marks the first table of the report,
    // which explains its columns; it is cleared afterwards.
    void PrintSupportForces(CVxPrintFile& pf, CVxRecord* combination, int kind, bool& first);
};
