// A connection design in a few lines, through the program's own document and records:
//
//   ConnectionModel c;                                           // a new connection document
//   c.SetMaterial(0, kSolidSoftwood, 5, 0); c.SetSection(0, 0.21, 0.045);     // part 1, C24
//   c.SetFastenerKind(kScrews); c.SetDiameter(6.0); c.SetLength(115.0); c.SetCoreDiameter(4.0);
//   c.SetThreadLength(60.0); c.SetHeadDiameter(12.0); c.AddForce(3.0, 0.0, 2);  // kN, deg, class
//   if (c.Calculate()) nef = c.Group().nef, a1 = c.RequiredDistances(0).a1;  // mm
//
// Part 2 is entered as part 1, SetMember giving overhangs and its angle. Every write goes through
// the records' change functions as a form or grid commits it. Units: member sizes and overhangs
// in m; fastener sizes, spacings and distances in mm; strengths in N/mm2, densities in kg/m3;
// forces in kN; angles in degrees.
//
// Refusals: a named setter whose input the chosen fastener kind or the part's material kind does
// not have (a core diameter for nails, a washer for screws, f_c,0,k of OSB ...) or that another
// input fixes (f_u,k of a bolt of a chosen grade ...), or whose value
// lies outside the column's input limits (those a form's edit applies, user limits included),
// throws ConnectionModel::Refused naming the input and the kind; the records are then as they were.
// The results of the laid-out group are read only after a valid design: before it, or after an
// input change cleared it, the readers throw std::logic_error.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "framework/data/VxRecord.h"
#include "programs/jointcalc/engine/CFormlerTreForbMat.h"
#include "programs/jointcalc/engine/VxTreForbiDoc.h"

class CTreMaterVxRec;

namespace jointcalc {

class CForbKrefterRec;
class CForbinKnuteElem;
class CTreForbGeomRec;
class CTreForbMatRec;
class CTreForbindTverrResult;
class CTreForFellResult;
class CTreForStavElem;
class CTreTveGeomRec;

class ConnectionModel {
public:
    // An edit as a control commits it: checked, stored, told after the write.
    static constexpr std::uint32_t kEdit = VXC_VALIDATE | VXC_AFTER | VXC_FROM_CONTROL;

    ConnectionModel();
    ConnectionModel(const ConnectionModel&) = delete;
    ConnectionModel& operator=(const ConnectionModel&) = delete;

    // The material of a part (0 or 1): kind (0-8), strength-class index and service-class index
    // (0-2).
    CTreMaterVxRec* SetMaterial(int part, int kind, int classIndex, int serviceClass);
    // Width and thickness of a part's cross-section, typed in (m).
    void SetSection(int part, double width, double thickness);
    // Overhang (m), angle (degrees; part 2 only) and oblique cut of a part.
    void SetMember(int part, double overhang, double angle, bool oblique = true);
    // The fastener kind as the user chooses it in the material form; the geometry follows.
    void SetFastenerKind(int kind);
    // 1 single shear, 2 double shear, as the geometry form writes it.
    void SetShearPlanes(int planes);
    // A force set of F kN at alpha degrees with its load-duration class, appended.
    CForbKrefterRec* AddForce(double kN, double alphaDeg, int durationClass);
    // The material of a part (0 or 1), by name, as its form offers it; Refused (below) for an
    // input the part's material kind does not offer, or a value outside the limits.
    // Material factor gamma_M (every kind).
    void SetMemberMaterialFactor(int part, double gammaM);
    // f_t,0,k, f_t,90,k and f_c,0,k, N/mm2 (timber: structural, hardwood, glulam).
    void SetMemberTensileStrengthParallel(int part, double nPerMm2);
    void SetMemberTensileStrengthPerpendicular(int part, double nPerMm2);
    void SetMemberCompressiveStrengthParallel(int part, double nPerMm2);
    // f_c,90,k, N/mm2 (panels: LVL, plywood, hardboard, particleboard, OSB; the timber's follows
    // from its strength class).
    void SetMemberCompressiveStrengthPerpendicular(int part, double nPerMm2);
    // rho_k, kg/m3 (the panels that carry a density: LVL, plywood).
    void SetMemberDensity(int part, double kgPerM3);

    // A write the chosen fastener kind or the part's material kind does not have, or a value the
    // input limits refuse.
    class Refused : public std::invalid_argument {
    public:
        using std::invalid_argument::invalid_argument;
    };

    // ---- the fastener geometry, by name; the kinds that have each input in brackets ----
    // Diameter d, mm (every kind).
    void SetDiameter(double mm);
    // The user's numbers of fasteners along and across member 1 (every kind); read when the
    // program does not choose.
    void SetFastenerNumbers(int alongMember1, int acrossMember1);
    // Distribution: 0 "Ortogonal, parallelt del 1", 1 "Skrå, parallelt begge deler",
    // 2 "Ortogonal, annenhver forskjøvet" (every kind).
    void SetPattern(int pattern);
    // Length l, mm (nails, screws, dowels, staples).
    void SetLength(double mm);
    // Shank profile 0-5 "Udefinert", "Rund glatt", "Rund gjenget", "Firkant glatt", "Firkant
    // gjenget", "Profilert" (nails).
    void SetShankProfile(int profile);
    // Head diameter, mm (nails, screws).
    void SetHeadDiameter(double mm);
    // Washer diameter du, mm (bolts).
    void SetWasherDiameter(double mm);
    // Fastened from both sides into the middle member (nails, screws, staples).
    void SetTwoSided(bool twoSided);
    // Staggered nailing (nails; not read by the design).
    void SetStaggered(bool staggered);
    // Thread length lef, mm (screws); the smooth shank is the rest of the length.
    void SetThreadLength(double mm);
    // Core diameter kd, mm (screws).
    void SetCoreDiameter(double mm);
    // Crown width b, mm (staples).
    void SetCrownWidth(double mm);
    // Angle theta between the crown and the grain, degrees (staples).
    void SetCrownAngle(double degrees);

    // ---- the fastener material, by name ----
    // Tensile strength f_u,k, N/mm2 (every kind; for bolts only while the grade is "Udefinert").
    void SetTensileStrength(double nPerMm2);
    // Partial factor gamma_M of the connection (every kind).
    void SetFastenerMaterialFactor(double gammaM);
    // "Ta med uttrekkskapasitet": the rope effect enters the capacity (every kind).
    void SetWithdrawalIncluded(bool included);
    // Bolt grade 0 "Udefinert", 1 "4.6" ... 7 "12.9"; writes f_u,k of the grade (bolts).
    void SetBoltGrade(int grade);
    // Withdrawal strength f_ax,k, N/mm2 (nails, screws, staples; for nails only while it is not
    // found from the density).
    void SetWithdrawalStrength(double nPerMm2);
    // Head pull-through strength f_head,k, N/mm2 (nails, screws, staples; nails as f_ax,k).
    void SetHeadPullThroughStrength(double nPerMm2);
    // Density rho_a that f_ax,k and f_head,k belong to, kg/m3 (screws).
    void SetStrengthDensity(double kgPerM3);
    // Predrilled holes (nails, screws; bolts and dowels always are, staples never).
    void SetPredrilled(bool predrilled);
    // f_ax,k and f_head,k found from the density at the design instead of the values given
    // (nails).
    void SetWithdrawalStrengthFromDensity(bool fromDensity);
    void SetHeadPullThroughStrengthFromDensity(bool fromDensity);

    // Sets "Beregne antall middel og plassering" and runs the calculation command; answers
    // whether the design is valid afterwards.
    bool Calculate(bool choose = true);

    // ---- the laid-out group after a valid design ----
    // The required spacings and distances of a part (0 or 1), the largest over the load cases,
    // mm: a1 along the grain, a2 across it, a3 the end distance, a4 the edge distances of side 1
    // and side 2.
    Forb::ForbSpacings RequiredDistances(int part);
    struct FastenerGroup {
        double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;  // the grid's rectangle, mm, member 1's axes
        double spacingAlong = 0.0;                      // s_x, along member 1, mm
        double spacingAcross = 0.0;                     // s_y, across member 1, mm
        int columns = 0;                                // grid columns along member 1
        int rows = 0;                                   // grid rows across member 1
        int fitting = 0;                                // grid points that keep every distance
        int used = 0;                                   // fasteners used
        int required = 0;                               // fasteners required with n_ef
        int requiredWithoutNef = 0;  // fasteners required as if each carried fully
        double nef = 0.0;            // effective number of the fasteners used
    };
    FastenerGroup Group();

    CVxTreForbiDoc& Document() { return m_doc; }
    CTreForbindelVxRec* Run();
    CTreTveGeomRec* Section(int part);
    CTreForStavElem* Member(int part);
    CTreForbMatRec* FastenerMaterial();
    CTreForbGeomRec* Fastener();
    CForbinKnuteElem* Node();
    CTreForFellResult* Common();
    CTreForbindTverrResult* LoadCaseResult(int index);

private:
    struct FastenerInput;
    // Writes a named fastener input through its record's change function; Refused as above.
    void Write(const FastenerInput& input, double value);
    // Refuses a value the form shows read-only while another input of a material of the kind
    // (the int column) is set and fixes it.
    void RefuseWhileSet(int kind, int column, const char* why);
    // Writes a column of a part's material when its kind is one of [firstKind, lastKind].
    void WriteMember(int part, int column, int firstKind, int lastKind, double value,
                     const char* name);
    // Checks the value against the column's input limits, writes it as a control commits it and
    // checks that the record kept it; Refused otherwise.
    static CVxRecord* WriteChecked(CVxRecord* record, int column, bool isFloat, double value,
                                   const std::string& what);
    // The design's common results, or std::logic_error while the design is not valid.
    CTreForFellResult* ValidResults();

    CVxTreForbiDoc m_doc;
};

}  // namespace jointcalc
