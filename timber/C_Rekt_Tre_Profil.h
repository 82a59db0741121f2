// The solid rectangular timber section: height h (column 3) and width b (column 4) in m, and the
// constants derived from them (columns 5-11: surface per metre m2/m, A m2, 500 A, Iy and Iz m4,
// Wy and Wz m3). Only h and b are input; the constants are recomputed from them (a constant the
// user types over, where the table allows editing, stands until h or b changes).
#pragma once

#include <optional>

#include "timber/TreProfil.h"

enum RektTreProfilColumn {
    REKT_H = 3,
    REKT_B = 4,
    REKT_SURFACE = 5,
    REKT_AREA = 6,
    REKT_HALF_AREA = 7,  // 1000 x 0.5 x A, not shown
    REKT_IY = 8,
    REKT_IZ = 9,
    REKT_WY = 10,
    REKT_WZ = 11,
};

// Columns of the forces record CalcStresses reads (kN, kNm) and of the stress record it writes
// (MPa).
enum RektStressColumn {
    FORCE_N = 3,
    FORCE_MZ = 4,
    FORCE_MY = 5,
    FORCE_VZ = 6,
    FORCE_VY = 7,
    FORCE_T = 8,
    STRESS_AXIAL = 1,
    STRESS_BENDING_Y = 2,
    STRESS_BENDING_Z = 3,
    STRESS_SHEAR_Y = 4,
    STRESS_SHEAR_Z = 5,
    STRESS_TORSION = 6,
};

class C_Rekt_Tre_Profil : public CTreProfil {
    VX_DECLARE_SERIAL(C_Rekt_Tre_Profil)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    bool OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                        int column) override;
    int GetInputColumnCount() override { return 5; }
    // The profile's data group: the profile form and its drawing, handed the group; the single
    // profile format and the image of its table's kind.
    CVxChangeView* GetChangeView(int number, bool existingOnly) override;
    // The constants h, b, surface, A, Iy, Iz, Wy and Wz (not 500 A), after the name when asked.
    int PrintConstants(CVxPrintFile& pf, bool withName, unsigned title = 0) override;
    // The figure of the section: e = 0.1 max(h, b); a 70 mm square area, 4 mm margins, the world
    // window (3e, e, b + 4e, h + 3e) leaving room for the dimension lines; layout flags 52.
    void DrawSketch(CVxDrawing& dc) override;
    // The rectangle (0, 0)-(b, h) in the section pen and brush, "h = %.0f" at x = -2e and
    // "b = %.0f" at y = h + e in mm (dimension style 35), and the name. A section of size 0 or
    // below draws its outline and dimensions at size 0 without dividing by anything.
    void DrawLabelled(CVxDrawing& dc, const std::string& name) override;
    std::unique_ptr<IProLibProfilDialog> CreateGeometryDialog(CPxtDocument* doc) override;
    std::unique_ptr<IProLibProfilDialog> CreateInputDialog(CPxtDocument* doc) override;
    std::unique_ptr<CVxSpreadInfo> CreateProfilInfo() override;
    // The makers of the dialogs 427 (constants) and 428 (new section), installed by the windowed
    // programs.
    static ProLibDialogMaker geometryDialogMaker;
    static ProLibDialogMaker inputDialogMaker;

    // Puts the profile (with its table's key) on the clipboard under the profile format of its
    // table kind.
    using CTreProfil::CreateClipboardData;
    bool CreateClipboardData();

    // Whether a height and width (m) make a section a table takes: numbers above 0 and at most
    // the 3 m the columns declare as their maximum (the reader's limit check holds the same). The
    // typed value, a paste and a text file read are held to it; the moments of such a section are
    // far within a float even in mm4, the largest unit the records and reports take them in.
    static bool IsSectionSize(double h, double b);

    void Recalculate() override;
    // A constant (columns 5-11) as Recalculate derives it from h and b; nothing for h, b and
    // columns that are no constant.
    std::optional<float> DerivedConstant(int column);
    // Whether a constant holds its value derived from h and b: then it shows in its column's
    // format, as a result does; one the user typed over shows the digits that read back.
    bool HoldsDerivedValue(int column) override;
    double GetRadiusOfGyration(int axis) override;
    double GetSectionModulus(int axis) override;
    double GetSecondMoment(int axis) override;
    double GetArea() override;
    // W_t = t^2 c / (3 (1 + 0.6 t / c)), t the smaller and c the larger side; 0 for no section.
    double GetTorsionModulus() override;
    double GetHeight() override;
    double GetWidth() override;
    // k_shape = min(1 + 0.15 h / b, 2.0) (EN 1995-1-1 6.1.8, taken with h/b: the larger value
    // for a section standing on edge); 1.0 without width.
    double GetKShape() override;
    // k_m of a rectangular section (EN 1995-1-1 6.1.6(2)).
    double GetKm() override { return 0.7; }
    // Axial, bending, shear (with k_cr of the material, EN 1995-1-1 6.1.7(2)) and torsional
    // stresses; 0 and nothing written when A, Wy, Wz or W_t is not positive.
    int CalcStresses(CVxRecord* forces, CVxRecord* stresses, CTreMaterVxRec* factors) override;
    double GetDifference12(CVxRecord* record) override;
    double GetDifference13(CVxRecord* record) override;
    // lambda = sqrt(1.3 h f_m,k l / (1000 b^2 E_0,05)) with the effective length l in mm;
    // k_crit 1 up to 0.75, 1.56 - 0.75 lambda below 1.4, 1 / lambda^2 from 1.4.
    int CalcLateralBuckling(CTreMaterVxRec* material, double effectiveLength, double* lambda,
                            double* kcrit) override;

    float m_values[9] = {};  // columns 3..11
};

// The sketch and the labelled drawing of a rectangular section of height h and width b (m),
// shared by the profile and the input dialog that draws the values being typed.
void DrawRektSketch(CVxDrawing& dc, float h, float b);
void DrawRektLabelled(CVxDrawing& dc, float h, float b, const std::string& name);
