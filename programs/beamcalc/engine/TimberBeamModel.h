// A timber beam design driven from code, through the program's own document and records: the
// continuous beam of BeamModel (spans, supports, load cases, combinations) in the timber model,
// with a timber material, a cross-section table of rectangular profiles that counts as open while
// the model lives, a profile per span, the design switches and the results of the design.
//
//   TimberBeamModel b({{0.195, 0.045}, {0.220, 0.045}});  // the table: h x b in m
//   b.AddSpan(4000);
//   b.SetTimber(0, 5, 0, 0);                              // C24, service class 1, EN annex
//   b.SetSpanProfil(0, 1);                                // 45x220
//   int g = b.AddTimberLoadCase("G", 1, 0); b.AddUniform(g, 0, 0.4);
//   int c = b.AddCombination("ULS", 0); b.AddEntry(c, g, 1.35f, 0);
//   b.SetDesign(true);
//   int bits = b.Calculate();                            // 2 | 4 | 8
//   double u = b.MemberSummary(0).bending;
//
// Units as BeamModel's; utilisations are ratios (1 = fully used).
#pragma once

#include <memory>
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
    // A new timber beam document (no span yet) and a table of the sections (h, b in m, in table
    // order): glulam when `glulam` is set, else sawn timber.
    explicit TimberBeamModel(const std::vector<std::pair<double, double>>& sections,
                             bool glulam = false);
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
    // The length for lateral-torsional buckling of the span, mm (0: not checked).
    void SetLateralLength(int span, double length);
    // A load case as BeamModel's, with its load-duration class (0 P, 1 A, 2 B, 3 C, 4 I).
    int AddTimberLoadCase(const std::string& name, int category, int duration,
                          bool dominant = false);

    // ---- calculation ----
    // The document's calculate command; the status bits valid afterwards (2 statics,
    // 4 deflections, 8 timber design).
    int Calculate();
    int StatusBits() const;
    // How many times the statics have run since the model was made (a design runs them again
    // after a section was stepped).
    int StaticsPasses() const;

    // ---- results ----
    // The largest utilisations over the ultimate combinations: bending with lateral buckling
    // (6.33 / 6.35), axial force with bending (6.17 / 6.19 and 6.18 / 6.20), shear with torsion.
    struct Utilisations {
        double bending = 0;
        double combined = 0;
        double combinedOther = 0;
        double shear = 0;
    };
    // Of the span (member summary) and of its section point at the index (section summary).
    Utilisations MemberSummary(int span) const;
    Utilisations SectionSummary(int span, int station) const;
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
