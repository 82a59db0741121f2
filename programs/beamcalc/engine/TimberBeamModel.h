// A timber beam design driven from code, through the program's own document and records: the
// continuous beam of BeamModel (spans, supports, load cases, combinations) in the timber model,
// with a timber material, a cross-section table of rectangular profiles that counts as open while
// the model lives, a profile per span, the design switches and the results of the design.
//
//   TimberBeamModel b({{0.195, 0.045}, {0.220, 0.045}}); b.AddSpan(4000); b.SetSpanProfil(0, 1);
//   b.SetTimber(0, 5, 0, 0); int g = b.AddTimberLoadCase("G", 1, 0); b.AddUniform(g, 0, 0.4);
//   int c = b.AddCombination("ULS", 0); b.AddEntry(c, g, 1.35f, 0); b.SetLateralLength(0, 4000);
//   b.SetLateralFactors(0, c, 0.5, 50); b.SetDesign(true); int valid = b.Calculate();  // no SLS
//   double u = b.MemberResult(0, c)->governing, v = b.SectionResult(0, 0, c)->shear;
//
// Units as BeamModel's; sections are (h, b) in m; utilisations are ratios (1 = fully used). Axis
// Y is the section's strong axis (bending about it stresses the fibres over the height h), Z the
// weak axis. A check that was not made reads as the largest float (shown "****").
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "statics/BeamModel.h"
#include "timber/TimberSectionTable.h"

class CDidArevezStavElem;
class CProLibProfil;
class CDidArevezVxRec;
class CRodOvoviBerRec;
class CTreMatEuroRec;
class CVxDidArevezDoc;

class TimberBeamModel : public BeamModel {
public:
    // A new timber beam document (no span yet) and a table of the sections (h, b), in table
    // order: glulam when `glulam` is set, else sawn timber. With `programType` 0 the document is
    // the program's plain continuous beam ("Statikkbjelke"): its sections and material take the
    // values BeamModel gives them, and its calculation is the statics alone.
    explicit TimberBeamModel(const std::vector<std::pair<double, double>>& sections,
                             bool glulam = false, int programType = 4);
    ~TimberBeamModel();

    // ---- input ----
    // The material: kind (0 solid timber, 1 hardwood, 2 glulam), strength-class index, service
    // class index (0-2 for service classes 1-3) and annex (0 without national choices,
    // 1 Norwegian), entered as the user enters them. Every span takes it.
    void SetTimber(int kind, int classIndex, int serviceClass = 0, int annex = 1);
    // The span takes the table profile at the index: its own section takes it, or a new section
    // is made for the span when it has none of its own (sizing steps a span's section alone).
    // Sections of the same profile share its name, which the sections' name check reports
    // ("Dette navnet er allerede i bruk") as it does for the user.
    void SetSpanProfil(int span, int profil);
    // The design switches of the calculation settings: run the timber design, and step the
    // sections through their table until they hold.
    void SetDesign(bool design, bool increase = false);
    // The length for lateral-torsional buckling of the span, mm; the effective length of a
    // combination is Leff/L times it, plus 4 zg for a load on the compression edge (zg > 0) or
    // minus |zg| on the tension edge. The check is made whenever a moment compresses an edge:
    // with 0 (the default) and zg = 0 the effective length is 0, so sigma_m,crit is not
    // computed ("****"), lambda_rel,m is 0 and k_crit 1: the lateral-buckling ratio (6.33) is
    // then the plain bending ratio.
    void SetLateralLength(int span, double length);
    // Leff/L ("Forhold Leff/L") and zg (mm, positive when the load points towards the shear
    // centre) of the span for the ultimate combination, as the lateral-buckling form enters them;
    // false when the span has no check input for the combination or a value is out of limits.
    bool SetLateralFactors(int span, int combination, double lefFactor, double zg);
    // A load case as BeamModel's, with its load-duration class (0 P, 1 A, 2 B, 3 C, 4 I).
    int AddTimberLoadCase(const std::string& name, int category, int duration,
                          bool dominant = false);

    // ---- calculation ----
    // The document's calculate command; the kinds of result valid afterwards (EResultKind:
    // statics, deflections, timber design).
    int Calculate();
    int ValidResults() const;
    // How many times the statics have run since the model was made (a design runs them again
    // after a section was stepped).
    int StaticsPasses() const;

    // ---- results ----
    // The largest utilisations over the ultimate combinations: bending with lateral buckling
    // (6.33 / 6.35), axial force with bending (6.17 / 6.19 and 6.18 / 6.20), shear with torsion;
    // and, from the check results of the ultimate combinations, shear without torsion, flexural
    // buckling about Y (6.23) and Z (6.24), and the governing utilisation.
    struct Utilisations {
        double bending = 0;
        double combined = 0;
        double combinedOther = 0;
        double shear = 0;
        double shearOnly = 0;
        double bucklingY = 0;
        double bucklingZ = 0;
        double governing = 0;
    };
    // Of the span (member summary) and of its section point at the index (section summary).
    Utilisations MemberSummary(int span) const;
    Utilisations SectionSummary(int span, int station) const;

    // Every column of the member check of the span for one ultimate combination.
    struct MemberCheck {
        // Design strengths (MPa): f_m,d about Y and Z, f_t,0,d, f_c,0,d, f_v,d; and
        // E_0,mean / (1 + k_def).
        double fmdY = 0, fmdZ = 0, ft0d = 0, fc0d = 0, fvd = 0, ed = 0;
        // Flexural buckling (6.21-6.29): slenderness, relative slenderness, k, k_c, the ratio
        // pi^2 E_0,05 / (lambda^2 f_c,0,k) and N_Rd = k_c f_c,0,d A (kN).
        double lambdaY = 0, lambdaZ = 0, lambdaRelY = 0, lambdaRelZ = 0, kY = 0, kZ = 0;
        double kcY = 0, kcZ = 0, criticalRatioY = 0, criticalRatioZ = 0, nRdY = 0, nRdZ = 0;
        // Lateral-torsional buckling (6.30-6.34): the axis (2 Y, 3 Z, 0 not checked),
        // lambda_rel,m, k_crit, sigma_m,crit (MPa) and M_Rd = k_crit f_m,d W (kNm).
        int lateralAxis = 0;
        double lambdaRelM = 0, kcrit = 0, sigmaMCrit = 0, mRd = 0;
        // The largest ratios over the span's section points.
        double shear = 0, shearTorsion = 0, bucklingY = 0, bucklingZ = 0, lateral = 0;
        double combined = 0, combinedOther = 0;
        // The largest of the ratios, a check not made counted as 0.
        double governing = 0;
    };
    // Every column of the check of a section point for one ultimate combination.
    struct SectionCheck {
        // Stresses (MPa): sigma_N (signed), sigma_m about Y and Z, the shear stresses of the
        // vertical and the horizontal shear force, and the torsional stress.
        double sigmaN = 0, sigmaMY = 0, sigmaMZ = 0, tauV = 0, tauH = 0, tauTorsion = 0;
        // Stress ratios: axial r_N, bending r_Y and r_Z, shear of each direction, torsion, and
        // k_shape.
        double rN = 0, rY = 0, rZ = 0, rShearV = 0, rShearH = 0, rTorsion = 0, kShape = 0;
        // 6.11 and 6.12 (bending), 6.17-6.20 (axial with bending), 6.23, 6.24, 6.33 / 6.35,
        // shear (6.13 over both directions) and shear with torsion.
        double bending = 0, bendingOther = 0, combined = 0, combinedOther = 0;
        double bucklingY = 0, bucklingZ = 0, lateral = 0, shear = 0, shearTorsion = 0;
        // The largest of the ratios, a check not made counted as 0.
        double governing = 0;
    };
    // Empty when the timber design is not valid or the span, section point or
    // combination has no check result.
    std::optional<MemberCheck> MemberResult(int span, int combination) const;
    std::optional<SectionCheck> SectionResult(int span, int station, int combination) const;
    // The index of the span's section point at x (mm from the span start); -1 when none is there.
    int StationAt(int span, double x) const;
    // The name of the profile the span's section has now (after sizing, the one it stepped to).
    std::string ProfilName(int span) const;
    // The largest displacement (mm) of the span's section point at the index for the
    // serviceability combination; -1 without one.
    double Deflection(int span, int station, int combination) const;

    // ---- the records behind the facade ----
    CVxDidArevezDoc& Doc() const;
    CDidArevezVxRec* TimberRun() const;
    CDidArevezStavElem* TimberSpan(int span) const;
    CTreMatEuroRec* Material() const;
    CRodOvoviBerRec* Settings() const;
    const TimberSectionTable& Table() const { return m_table; }

private:
    // The beam's stiffness analysis, counting its statics runs.
    class CountedAnalysis;

    // A new section of the timber beam over the table profile, appended to the sections.
    CVxRecord* NewProfileSection(CProLibProfil* profil);

    TimberSectionTable m_table;
    std::unique_ptr<CountedAnalysis> m_analysis;
};
