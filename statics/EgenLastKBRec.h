// The self-weight case: one uniform load per member, q = density × A × 1e-8 kN/m from the density
// of the first material (kg/m3) and the area of the member's cross-section at its start (mm2);
// the factor takes the gravity acceleration as 10 m/s2. Without a known density (no material, or
// density 0) the case has no loads.
#pragma once

#include "statics/LastKBRec.h"

class CEgenLastKBRec : public CLastKBRec {
    VX_DECLARE_SERIAL(CEgenLastKBRec)
public:
    int IsSelfWeight() const override { return 1; }

    // Reads the density of the first material; answers whether it is known (above 0).
    int UpdateDensity();
    // Empties the loads and gives every member its load again; 1 when every member got one.
    int Regenerate();
    // add 1: appends the member's load; add 0: removes it. 0 when the member has no geometry or
    // no density is known (for add 1).
    int SetMemberLoad(CVxRecord* member, int add);
    // Sets q of the member's existing load again, from the material's density as it is now.
    int UpdateMemberLoad(CVxRecord* member);
    // UpdateMemberLoad for every member whose geometry at its start is the geometry.
    void OnGeometryChanged(CVxRecord* geometry);
    // Whether the load's q is the one the case gives its span now (from the span's section and
    // the material's density), to the float it is held in.
    bool HoldsDerivedLoad(CEnkLastVxRec& load);

    // q in kN/m of a density (kg/m3) and an area (mm2).
    static double SelfWeightLoad(double density, double area) { return density * area * 1e-8; }

    float m_density = 0;
    int m_densityKnown = 0;

private:
    // q of the member from the material's density as it is now (kept in m_density), or a
    // negative value when it has no geometry.
    double LoadOfMember(CVxRecord* member);
    CVxRecord* FindLoadOf(CVxRecord* member);
};
