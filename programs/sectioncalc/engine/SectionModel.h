// A cross-section check in a few lines, through the program's own document and records; every
// input is set by name:
//
//   SectionModel s({{0.195, 0.045}, {0.220, 0.045}}); s.SetLength(3000); s.SetLateral(true, 3000);
//   s.SetMaterial({.kind = 0, .strengthClass = 5, .serviceClass = 0, .annex = 1});
//   s.SetGammaM(1.25); s.SetKsys(1.1); s.SetBucklingY(true, 3000); s.SetBucklingZ(true, 1500);
//   int i = s.AddLoadSet({.n = -20, .my = 5}, {.duration = 2, .lefFactor = 0.9f, .zg = 0});
//   std::optional<double> u = s.Calculate(false) ? s.Utilisation(i) : std::nullopt;
//
// Sections are given as (h, b), height then width, in m; lengths and zg in mm; forces in kN and
// kNm, tension positive. The model owns its document and the cross-section table, which counts
// as open while the model lives.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "programs/sectioncalc/engine/VxTreTverrDoc.h"
#include "timber/TimberSectionTable.h"

class CTreKapStavRec;
class CTreKapStavResult;
class CTreKapTverrResult;

namespace sectioncalc {

class CTreTverrAnalVxRec;
class CTTreTverrKapSnittRec;

// The section forces of a load set: N, Mz, My, Vz, Vy, Mx (kN, kNm).
struct LoadSetForces {
    float n = 0, mz = 0, my = 0, vz = 0, vy = 0, mx = 0;
};

// The member values of a load set: its load-duration class (0 P, 1 A, 2 B, 3 C, 4 I), Leff/L for
// lateral-torsional buckling and zg, the distance of the load's point of application from the
// shear centre (mm, positive when the load points towards it).
struct LoadSetCase {
    int duration = 0;
    float lefFactor = 1.0f;
    float zg = 0.0f;
};

// The material choice as the form makes it: kind (0 solid timber, 1 hardwood, 2 glulam),
// strength-class index, service-class index (0-2 for service classes 1-3) and annex (0 without
// national choices, 1 Norwegian).
struct SectionMaterial {
    int kind = 0;
    int strengthClass = 0;
    int serviceClass = 0;
    int annex = 1;
};

class SectionModel {
public:
    // A new document whose geometry takes the first section of a table of the sections (h, b);
    // a glulam table when `glulam` is set, else sawn timber.
    explicit SectionModel(std::vector<std::pair<double, double>> sections = {{0.195, 0.045}},
                          bool glulam = false);
    ~SectionModel();
    SectionModel(const SectionModel&) = delete;
    SectionModel& operator=(const SectionModel&) = delete;

    // ---- material ----
    // The material as the form sets it; the strength class fills the characteristic values and
    // the annex gamma_M.
    void SetMaterial(const SectionMaterial& material);
    void SetMaterial(int kind, int classIndex, int serviceClass = 0, int annex = 1);
    // gamma_M ("Materialfaktor") and k_sys ("Systemfasthetsfaktor") as the user edits them: within
    // the input limits (gamma_M 1.1 to 1.5, k_sys 1.0 to 1.1 unless the user widened them);
    // false when the value is refused (the material keeps its value).
    bool SetGammaM(double gammaM);
    bool SetKsys(double ksys);
    double GammaM();
    double Ksys();

    // ---- member ----
    // The member length L, mm. As on the form, a new length carries the buckling lengths with
    // it (each keeps its ratio to L): set it before them.
    void SetLength(float length);
    // The buckling switches with their lengths, mm: about the horizontal (strong) axis y, the
    // vertical axis z, and lateral-torsional buckling. The length is stored also with the switch
    // off (the form keeps it for when the switch is turned on again).
    void SetBucklingY(bool on, float length);
    void SetBucklingZ(bool on, float length);
    void SetLateral(bool on, float length);
    // All member inputs in one call: SetLength, then the three switches with their lengths.
    void SetMember(float length, bool bucklingY, float lengthY, bool bucklingZ, float lengthZ,
                   bool lateral = false, float lengthLt = 0);

    // ---- load sets ----
    // A load set through the grid's binding, at `row` (appended past the end); answers its row.
    int AddLoadSet(const LoadSetForces& forces, const LoadSetCase& c, int row = -1);
    int AddLoadSet(const LoadSetForces& forces, int duration, float lefFactor = 1.0f, float zg = 0,
                   int row = -1);
    void RemoveLoadSet(int row);
    int LoadSetCount();

    // Sets the option "increase the cross-section when needed" and runs the calculation command;
    // answers whether the design results are valid afterwards.
    bool Calculate(bool increase = false);

    CVxTreTverrDoc& Document() { return m_doc; }
    CTreTverrAnalVxRec* Run();
    CTTreTverrKapSnittRec* LoadSet(int row);
    CTreKapStavRec* Companion(int row);
    CTreKapStavResult* MemberResult(int row);
    CTreKapTverrResult* SectionResult(int row);
    // The governing utilisation of the load set (1 = fully used); empty when there is no valid
    // result: before a calculation, after a failed one, after any input change since the last
    // one, and for a row that does not exist.
    std::optional<double> Utilisation(int row);
    // The name of the profile the geometry links now.
    std::string ProfilName();

private:
    CVxTreTverrDoc m_doc;
    TimberSectionTable m_table;
};

}  // namespace sectioncalc
