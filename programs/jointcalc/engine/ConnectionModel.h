// A connection design in a few lines, through the program's own document and records:
//
//   ConnectionModel c;                          // a new connection document
//   c.SetMaterial(0, kSolidSoftwood, 5, 0);     // part 1: C24, service class 1
//   c.SetSection(0, 0.21, 0.045);               // part 1: width and thickness, m
//   c.SetMember(1, 0.5, 90.0);                  // part 2: overhang m, angle degrees
//   c.SetFastenerKind(kNails);                  // the fastener material's kind, as chosen
//   c.Fastener()->ChangeFloat(4.0f, ConnectionModel::kEdit, nullptr, FGEOM_DIAMETER);
//   c.AddForce(5.0, 0.0, 2);                    // kN, degrees, load-duration class
//   c.Calculate();                              // the calculation command's road
//
// Every write goes through the records' change functions as a form or grid commits it. Sizes in
// m, fastener sizes in mm, forces in kN, angles in degrees.
#pragma once

#include <cstdint>

#include "framework/data/VxRecord.h"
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

    // Sets "Beregne antall middel og plassering" and runs the calculation command; answers
    // whether the design is valid afterwards (status bit 1).
    bool Calculate(bool choose = true);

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
    CVxTreForbiDoc m_doc;
};

}  // namespace jointcalc
