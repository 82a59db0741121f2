// A cross-section check in a few lines, through the program's own document and records:
//
//   SectionModel s({{0.195, 0.045}, {0.220, 0.045}});  // a sawn-timber table, h x b in m
//   s.SetMaterial(0, 5);                               // solid timber C24
//   s.SetMember(3000, true, 3000, true, 3000);         // L, buckling about y and z, mm
//   int i = s.AddLoadSet({-20, 0, 5, 0, 4, 0}, 2);     // N, Mz, My, Vz, Vy, Mx; medium-term
//   s.Calculate();                                     // the calculation command's road
//   double u = s.Utilisation(i);
//
// Forces in kN and kNm (tension positive), lengths in mm, section sizes in m. The model owns its
// document and the cross-section table, which counts as open while the model lives.
#pragma once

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

struct LoadSetForces {
    float n = 0, mz = 0, my = 0, vz = 0, vy = 0, mx = 0;
};

class SectionModel {
public:
    // A new document whose geometry takes the first section of a table of the sections (h, b in
    // m); a glulam table when `glulam` is set, else sawn timber.
    explicit SectionModel(std::vector<std::pair<double, double>> sections = {{0.195, 0.045}},
                          bool glulam = false);
    ~SectionModel();
    SectionModel(const SectionModel&) = delete;
    SectionModel& operator=(const SectionModel&) = delete;

    // The material: kind (0 solid timber, 1 hardwood, 2 glulam), strength-class index, service
    // class index (0-2) and annex (0 without national choices, 1 Norwegian).
    void SetMaterial(int kind, int classIndex, int serviceClass = 0, int annex = 1);
    // The member length and the buckling switches with their lengths, mm.
    void SetMember(float length, bool bucklingY, float lengthY, bool bucklingZ, float lengthZ,
                   bool lateral = false, float lengthLt = 0);
    // A load set with its duration class (0-4), Leff/L and zg (mm), through the grid's binding;
    // at `row` (appended past the end). Answers its row.
    int AddLoadSet(const LoadSetForces& forces, int duration, float lefFactor = 1.0f, float zg = 0,
                   int row = -1);
    void RemoveLoadSet(int row);
    int LoadSetCount();

    // Sets the option "increase the cross-section when needed" and runs the calculation command;
    // answers whether the results are valid afterwards (status bit 1).
    bool Calculate(bool increase = false);

    CVxTreTverrDoc& Document() { return m_doc; }
    CTreTverrAnalVxRec* Run();
    CTTreTverrKapSnittRec* LoadSet(int row);
    CTreKapStavRec* Companion(int row);
    CTreKapStavResult* MemberResult(int row);
    CTreKapTverrResult* SectionResult(int row);
    // The governing utilisation of the load set.
    double Utilisation(int row);
    // The name of the profile the geometry links now.
    std::string ProfilName();

private:
    CVxTreTverrDoc m_doc;
    TimberSectionTable m_table;
};

}  // namespace sectioncalc
