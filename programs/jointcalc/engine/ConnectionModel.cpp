#include "ConnectionModel.h"

#include "ForbKrefterRec.h"
#include "ForbinKnuteElem.h"
#include "TreForStavElem.h"
#include "TreForbGeomRec.h"
#include "TreForbMatRec.h"
#include "TreForbindResult.h"
#include "TreForbindelVxRec.h"
#include "TreTveGeomRec.h"
#include "TreTverrBerRec.h"
#include "framework/data/VxRecordList.h"
#include "timber/TreMaterVxRec.h"

namespace jointcalc {

namespace {
// Undo label of a new row.
constexpr unsigned kTextInsert = 27440;
}  // namespace

ConnectionModel::ConnectionModel() {
    m_doc.OnNewDocument();
}

CTreForbindelVxRec* ConnectionModel::Run() {
    return m_doc.GetRun();
}

CTreMaterVxRec* ConnectionModel::SetMaterial(int part, int kind, int classIndex, int serviceClass) {
    CVxRecord* material = Run()->GetMaterial(part);
    if (material == nullptr) return nullptr;
    material = material->ChangeInt(kind, kEdit, nullptr, TREMAT_KIND);
    material->ChangeInt(serviceClass, kEdit, nullptr, TREMAT_SERVICE);
    material->ChangeInt(classIndex, kEdit, nullptr, TREMAT_CLASS);
    return dynamic_cast<CTreMaterVxRec*>(material);
}

void ConnectionModel::SetSection(int part, double width, double thickness) {
    CTreTveGeomRec* section = Section(part);
    section->ChangeFloat(static_cast<float>(width), kEdit, nullptr, FGEO_WIDTH);
    section->ChangeFloat(static_cast<float>(thickness), kEdit, nullptr, FGEO_THICKNESS);
}

void ConnectionModel::SetMember(int part, double overhang, double angle, bool oblique) {
    CTreForStavElem* member = Member(part);
    member->ChangeFloat(static_cast<float>(overhang), kEdit, nullptr, FSTAV_OVERHANG);
    member->ChangeFloat(static_cast<float>(angle), kEdit, nullptr, FSTAV_ANGLE);
    member->ChangeInt(oblique ? 1 : 0, kEdit, nullptr, FSTAV_OBLIQUE);
}

void ConnectionModel::SetFastenerKind(int kind) {
    FastenerMaterial()->ChangeInt(kind, kEdit, nullptr, FMAT_KIND);
}

void ConnectionModel::SetShearPlanes(int planes) {
    Run()->ChangeInt(planes, kEdit, nullptr, FORBINDEL_SHEAR_PLANES);
}

CForbKrefterRec* ConnectionModel::AddForce(double kN, double alphaDeg, int durationClass) {
    CVxRecordList* forces = Run()->GetForceSets();
    CVxUndoList& undo = m_doc.GetUndoList();
    const bool began = !undo.HasOpenAction() && undo.BeginAction(kTextInsert);
    auto* set = dynamic_cast<CForbKrefterRec*>(forces->AddNew(true, 0, nullptr));
    if (set != nullptr) {
        set->ChangeFloat(static_cast<float>(kN), kEdit, nullptr, FKRAFT_FORCE);
        set->ChangeFloat(static_cast<float>(alphaDeg), kEdit, nullptr, FKRAFT_DIRECTION);
        set->ChangeInt(durationClass, kEdit, nullptr, FKRAFT_DURATION);
    }
    if (began) undo.EndAction();
    return set;
}

bool ConnectionModel::Calculate(bool choose) {
    Run()->GetCalculationSettings()->ChangeInt(choose ? 1 : 0, kEdit, nullptr, TVERRBER_CHOOSE);
    m_doc.OnCalculate();
    return (m_doc.GetStatusFlags() & 1) != 0;
}

CTreTveGeomRec* ConnectionModel::Section(int part) {
    return Run()->GetSection(part);
}

CTreForStavElem* ConnectionModel::Member(int part) {
    return Run()->GetMember(part);
}

CTreForbMatRec* ConnectionModel::FastenerMaterial() {
    return Run()->GetFastenerMaterial();
}

CTreForbGeomRec* ConnectionModel::Fastener() {
    return Run()->GetFastenerGeometry();
}

CForbinKnuteElem* ConnectionModel::Node() {
    return Run()->GetNode();
}

CTreForFellResult* ConnectionModel::Common() {
    return Run()->GetCommonResults();
}

CTreForbindTverrResult* ConnectionModel::LoadCaseResult(int index) {
    CVxRecordList* results = Run()->GetLoadCaseResults();
    return results != nullptr && index >= 0 && index < results->GetCount()
               ? dynamic_cast<CTreForbindTverrResult*>(results->GetAt(index))
               : nullptr;
}

}  // namespace jointcalc
