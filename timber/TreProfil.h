// The timber section of a cross-section table: the section interface the Eurocode 5 member and
// section checks ask (radii of gyration, moduli, second moments, area, torsion modulus, k_shape,
// k_m, stresses, lateral buckling). Lengths in m; section forces in kN and kNm; stresses in MPa.
// Axis 2 is the horizontal (strong) axis y, axis 3 the vertical axis z; any other number is 3.
// This class answers neutral values; the rectangular section derives from it.
#pragma once

#include "timber/ProLibProfil.h"

class CTreMaterVxRec;

class CTreProfil : public CProLibProfil {
    VX_DECLARE_SERIAL(CTreProfil)
public:
    // Cross-section geometry types of a section taken from a table: sawn timber and any table
    // of no known kind 29 "Rektangulært tverrsnitt", glulam 30 "Limtre", veneer 31 "Finerbjelke"
    // (strings 1929 to 1931).
    static constexpr int kSawnType = 29;
    static constexpr int kGlulamType = 30;
    static constexpr int kVeneerType = 31;

    virtual void Recalculate() {}
    virtual double GetRadiusOfGyration(int) { return 0.0; }
    virtual double GetSectionModulus(int) { return 0.0; }
    virtual double GetSecondMoment(int) { return 0.0; }
    virtual double GetArea() { return 0.0; }
    virtual double GetTorsionModulus() { return 0.0; }
    virtual double GetHeight() { return 0.0; }
    virtual double GetWidth() { return 0.0; }
    virtual double GetKShape() { return 1.0; }
    virtual double GetKm() { return 1.0; }
    // Writes the stresses of the forces record into the stress record; 1 when written, 0 when
    // the section cannot carry stresses (nothing written).
    virtual int CalcStresses(CVxRecord* forces, CVxRecord* stresses, CTreMaterVxRec* factors);
    virtual double GetDifference12(CVxRecord*) { return 0.0; }
    virtual double GetDifference13(CVxRecord*) { return 0.0; }
    // Relative slenderness for lateral-torsional buckling and k_crit (EN 1995-1-1 6.3.3);
    // 1 when written, 0 when the section or the material cannot give them (nothing written).
    virtual int CalcLateralBuckling(CTreMaterVxRec* material, double effectiveLength,
                                    double* lambda, double* kcrit);
    // The strong axis (2 or 3) into `axis` and 1; 0 and axis 0 when the second moments are not
    // both positive or differ by less than I2 / 1000 (no distinct strong axis).
    int GetPrincipalAxis(int* axis);
    // k_crit of a relative slenderness for bending (EN 1995-1-1 6.34): 1 up to 0.75,
    // 1.56 - 0.75 lambda below 1.4, 1 / lambda^2 from 1.4 on.
    static double KcritOf(double lambdaRelM);

    // The geometry type of a section of a table of the kind (0-8, -1 none known): the veneer
    // table (4) gives veneer, the glulam tables (3, 6, 7, 8) glulam, every other kind sawn.
    static int SectionTypeOfTableKind(int tableKind);
    // The geometry type by the kind of the table that holds the section; a section outside a
    // table (a project's copy) counts as sawn: ask with the table's section.
    int GetSectionType() const;

    // The profile line of the text table file (without line end); values with "." always.
    std::string WriteLine() override;
    // Reads the value fields (from column 3) into the input columns and recalculates; answers
    // the number of fields read. Fields that do not scan count as 0.
    int ParseValues(const std::string& values) override;
};
