// One of the two connected members of a connection (run-record list 111, record type 796): the
// EN 1995 timber member with, after its columns 0-13, the overhang past the other member (m),
// whether its end is cut parallel to the other member and its angle (degrees; member 1 lies at
// 0), and the outline the placement and the drawing use. Width and thickness (m) come from the
// program's member class; this class answers 0.0 for both. The member's material (link column 0)
// gives its kind, density, fc,90,k and k_mod. The connection design never runs the member checks
// of its bases.
#pragma once

#include <cstdint>
#include <numbers>

#include "ForbOutline.h"
#include "ForbTypes.h"
#include "timber/TreStavVxElem.h"

class CTreMaterVxRec;

namespace jointcalc {

enum TreForStavColumn {
    FSTAV_OVERHANG = 14,  // U, m
    FSTAV_OBLIQUE = 15,   // end cut parallel to the other member
    FSTAV_ANGLE = 16,     // degrees
};

class CTreForStavElem : public CTreEuroStavElem {
    VX_DECLARE_SERIAL(CTreForStavElem)
public:
    CTreForStavElem() = default;

    void DeclareColumns(CVxDataExchange& dx) override;
    // A member read from a file has an end cut of 0 or 1; otherwise the file is refused
    // (CArchiveException badIndex). Its overhang and angle are held to their declared limits as
    // every record's numbers are.
    void Serialize(CArchive& ar) override;

    // Width in the plane of the joint and thickness across it, m.
    virtual double GetWidth() { return 0.0; }
    virtual double GetThickness() { return 0.0; }

    // The angle in radians.
    double GetAngle() { return GetFloat(FSTAV_ANGLE) * std::numbers::pi / 180.0; }
    double GetOverhang() { return GetFloat(FSTAV_OVERHANG); }
    bool HasObliqueCut() { return GetInt(FSTAV_OBLIQUE) != 0; }

    // Fills the outline from the other member's width a, overhang b (m) and angle c (rad), copies
    // the five points into `points` (count of them at most) and the cut-off edge; answers 1.
    int CalcOutline(double a, double b, double c, CVxPoint* points, int count, int& cutIndex);
    const Forb::ForbMemberOutline& GetOutline() const { return m_outline; }

    // ---- what the design asks of the member's material ----
    CTreMaterVxRec* GetMaterial() { return GetTreMaterial(); }
    // Material column 3; -1 without material.
    int GetMaterialKind();
    int IsPanel();
    int IsSteel();
    // rho_k (material column 18) of timber, LVL and plywood; 0.0 for the other kinds and
    // without material.
    double GetDensity();
    // fc,90,k (material column 12); 0.0 without material.
    double GetFc90();
    // k_mod of the material for the load-duration class; 1.0 without material.
    double GetKmod(int durationClass);
    // The member as the formulas take it (thickness in mm).
    Forb::ForbMember ToFormulas();

    float m_overhang = 0;
    std::int32_t m_oblique = 1;
    float m_angle = 0;

private:
    Forb::ForbMemberOutline m_outline;
};

}  // namespace jointcalc
