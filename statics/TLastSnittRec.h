// The section forces of a section point for one load case (list 133). The program layers compute
// them from the member's end forces and the loads.
#pragma once

#include "framework/data/VxRecord.h"

enum TLastSnittColumn {
    TLASTSNITT_LOAD_CASE = 0,  // link into the load cases (list 117)
};

class CVxMatrise;

class CTLastSnittRec : public CVxRecord {
    VX_DECLARE_SERIAL(CTLastSnittRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    CVxRecord* ResolveLink(int column, int storedIndex) override;
    // Computes the forces at x mm from the member's end forces of the load case.
    virtual void AddEndForces(CVxRecord* endForces, float x);
    virtual void Reset();
    // Adds a load's part (moment N·mm, shear N, shear correction N) at the section.
    virtual void AddRow(const CVxMatrise& row);
    // Adds a near-support shear correction, which moves each value towards 0 and stops there.
    virtual void AddClamped(const CVxMatrise& row);

    CVxRecordPtr m_link;  // column 0
};
