// The timber annex without national choices: partial factors gamma_M and the crack factor k_cr
// per material kind, class availability, and the characteristic values of the strength classes
// (EN 338 solid timber, EN 1194 glulam) and of the panel kinds. Each EN material owns one annex
// object (CTreNasjonalNorwegian for the Norwegian annex) and picks its class by its annex index.
#pragma once

#include "platform/object.h"

class CTreMatEuroRec;

class CTreNasjonalDefault : public CObject {
    VX_DECLARE_DYNAMIC(CTreNasjonalDefault)
public:
    // Material kinds (a material's column 3).
    enum MaterialKind : int {
        kSolidSoftwood = 0,
        kHardwood = 1,
        kGlulam = 2,
        kLvl = 3,
        kPlywood = 4,
        kHardboard = 5,
        kParticleboard = 6,
        kOsb = 7,
        kSteelPlate = 8,
    };
    // Strength-class tables (a material's table kind); the panel kinds ask with their material
    // kind.
    enum TableKind : int { kSoftwoodTable = 0, kHardwoodTable = 1, kGlulamTable = 2 };

    explicit CTreNasjonalDefault(CTreMatEuroRec* owner = nullptr) : m_pOwner(owner) {}

    CTreMatEuroRec* GetOwner() const { return m_pOwner; }
    void SetOwner(CTreMatEuroRec* owner) { m_pOwner = owner; }

    // Partial factor for material properties (EN 1995-1-1 Table 2.3).
    virtual double GetGammaM(int kind) const;
    // Crack factor of the shear strength (EN 1995-1-1 6.1.7(2)): 0.67 for solid timber and glulam.
    virtual double GetKcr(int kind) const;
    virtual bool IsClassAvailable(int kind, int classIndex) const;
    // The value of a material column (8..18, 21) for class `classIndex` of the table kind, or 0
    // outside the table. Strengths and moduli in N/mm2, densities in kg/m3.
    virtual double GetCharacteristicValue(int tableKind, int classIndex, int column) const;

private:
    CTreMatEuroRec* m_pOwner;  // the material that owns this annex; not owned
};
