/*
 * Drives a section check without a window by writing inputs into the document's records with the
 * flags of a control edit. The setters reach their record through Run() on each call, load sets go
 * in through the grid binding, and Calculate runs the document's command. Results are then read by
 * load-set row, and a utilisation is given out only while the document holds its design results
 * valid.
 */
#include "programs/sectioncalc/engine/SectionModel.h"

#include "programs/sectioncalc/engine/TTreTverrKapSnittInfo.h"
#include "programs/sectioncalc/engine/TTreTverrKapSnittRec.h"
#include "programs/sectioncalc/engine/TreTveGeomRec.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/engine/TreTverrBerRec.h"
#include "timber/ProLibProfil.h"
#include "timber/TreKapStavRec.h"
#include "timber/TreKapStavResult.h"
#include "timber/TreKapTverrResult.h"
#include "timber/TreMaterVxRec.h"
#include "timber/TreStavVxElem.h"

namespace sectioncalc {

namespace {
// An edit as a control commits it: checked, stored, told after the write.
constexpr std::uint32_t kEdit = VXC_VALIDATE | VXC_AFTER | VXC_FROM_CONTROL;
// Undo labels of a row insert and removal.
constexpr unsigned kTextInsert = 27440;
constexpr unsigned kTextRemove = 27441;

// One undo action for the lifetime, unless one is open already (then its steps join that one).
class UserAction {
public:
    UserAction(CPxtDocument& doc, unsigned label) : m_undo(doc.GetUndoList()) {
        // Stays false when an action was already open or BeginAction refused, so the destructor
        // ends only an action this object began and leaves an outer one open.
        m_began = !m_undo.HasOpenAction() && m_undo.BeginAction(label);
    }
    ~UserAction() {
        if (m_began) m_undo.EndAction();
    }
    // A copy would carry m_began along and end the same action twice.
    UserAction(const UserAction&) = delete;
    UserAction& operator=(const UserAction&) = delete;

private:
    CVxUndoList& m_undo;
    bool m_began = false;
};
}  // namespace

SectionModel::SectionModel(std::vector<std::pair<double, double>> sections, bool glulam)
    : m_table(sections, glulam) {
    m_doc.OnNewDocument();
    // A table without a first profile leaves the new document's geometry as it is.
    if (CProLibProfil* first = m_table.Profil(0))
        if (CTreTveGeomRec* geometry = Run()->GetFirstGeometry()) geometry->SetProfil(first);
}

SectionModel::~SectionModel() = default;

CTreTverrAnalVxRec* SectionModel::Run() {
    return m_doc.GetRun();
}

void SectionModel::SetMaterial(const SectionMaterial& m) {
    // The annex goes first, so that the kind and class changes below are made with it in place.
    Run()->ChangeNationalAnnex(m.annex, 0);
    CVxRecord* material = Run()->GetFirstMaterial();
    // A change of kind hands back the record to go on with, so the pointer is replaced before
    // service and strength class are written. The class index comes after the kind because it
    // counts within that kind's classes.
    if (material->GetInt(TREMAT_KIND) != m.kind)
        material = material->ChangeRecordType(m.kind, TREMAT_KIND);
    material->ChangeInt(m.serviceClass, kEdit, nullptr, TREMAT_SERVICE);
    material->ChangeInt(m.strengthClass, kEdit, nullptr, TREMAT_CLASS);
}

void SectionModel::SetMaterial(int kind, int classIndex, int serviceClass, int annex) {
    SetMaterial(
        {.kind = kind, .strengthClass = classIndex, .serviceClass = serviceClass, .annex = annex});
}

namespace {
// A material value as the form commits it: refused outside the column's limits.
bool ChangeWithinLimits(CVxRecord* material, double value, int column) {
    const CVxColInfo* info = material->GetColInfo(column);
    // Narrowed before the check, so that the limit test, the write and the read-back all use the
    // same float. Comparing with the double would fail for 1.1, which has no exact float; 1.25 has
    // one.
    const auto v = static_cast<float>(value);
    if (info == nullptr || !info->IsFloatValid(v)) return false;
    material->ChangeFloat(v, kEdit, nullptr, column);
    // Reading back tells a stored value from one the record did not take; a value equal to the one
    // already held also answers true.
    return material->GetFloat(column) == v;
}
}  // namespace

bool SectionModel::SetGammaM(double gammaM) {
    return ChangeWithinLimits(Run()->GetFirstMaterial(), gammaM, TREMAT_GAMMA_M);
}

bool SectionModel::SetKsys(double ksys) {
    return ChangeWithinLimits(Run()->GetFirstMaterial(), ksys, TREMAT_STRENGTH_FACTOR);
}

double SectionModel::GammaM() {
    return Run()->GetFirstMaterial()->GetFloat(TREMAT_GAMMA_M);
}

double SectionModel::Ksys() {
    return Run()->GetFirstMaterial()->GetFloat(TREMAT_STRENGTH_FACTOR);
}

void SectionModel::SetLength(float length) {
    Run()->GetFirstMember()->ChangeFloat(length, kEdit, nullptr, STAV_LENGTH);
}

namespace {
void SetSwitch(CTreStavVxElem* member, bool on, int switchColumn, float length, int lengthColumn) {
    member->ChangeInt(on ? 1 : 0, kEdit, nullptr, switchColumn);
    member->ChangeFloat(length, kEdit, nullptr, lengthColumn);
}
}  // namespace

void SectionModel::SetBucklingY(bool on, float length) {
    // Axis y uses the columns numbered 2 and axis z those numbered 3; swapping them would exchange
    // strong and weak axis buckling.
    SetSwitch(Run()->GetFirstMember(), on, TRESTAV_BUCKLING2, length, TRESTAV_LENGTH2);
}

void SectionModel::SetBucklingZ(bool on, float length) {
    SetSwitch(Run()->GetFirstMember(), on, TRESTAV_BUCKLING3, length, TRESTAV_LENGTH3);
}

void SectionModel::SetLateral(bool on, float length) {
    SetSwitch(Run()->GetFirstMember(), on, TRESTAV_LATERAL, length, TRESTAV_LENGTH_LT);
}

void SectionModel::SetMember(float length, bool bucklingY, float lengthY, bool bucklingZ,
                             float lengthZ, bool lateral, float lengthLt) {
    // With L = 3000 and a buckling length of 1500, a later change of L to 6000 would scale the
    // 1500 to 3000, so the length goes in before the switches.
    SetLength(length);
    SetBucklingY(bucklingY, lengthY);
    SetBucklingZ(bucklingZ, lengthZ);
    SetLateral(lateral, lengthLt);
}

int SectionModel::AddLoadSet(const LoadSetForces& f, const LoadSetCase& c, int row) {
    CVxRecordList* loadSets = Run()->GetLoadSetList();
    // With three load sets, -1 and 7 both become 3, which appends; 0 to 3 are kept, and 0 inserts
    // before the first.
    if (row < 0 || row > loadSets->GetCount()) row = loadSets->GetCount();
    CTTreTverrKapSnittInfo grid;
    grid.BindRecord(Run());
    // Opened before the insert and closed on return, so the new row and its nine values are undone
    // together.
    UserAction action(m_doc, kTextInsert);
    grid.InsertRow(0, row, 0, nullptr);
    // The order is that of grid columns 0 to 5, where Mz stands before My and Vz before Vy;
    // columns 6 to 8 take the member values.
    const float forces[6] = {f.n, f.mz, f.my, f.vz, f.vy, f.mx};
    for (int s = 0; s < 6; ++s) grid.SetFloat(forces[s], kEdit, nullptr, s, row);
    grid.SetInt(c.duration, kEdit, nullptr, 6, row);
    grid.SetFloat(c.lefFactor, kEdit, nullptr, 7, row);
    grid.SetFloat(c.zg, kEdit, nullptr, 8, row);
    return row;
}

int SectionModel::AddLoadSet(const LoadSetForces& forces, int duration, float lefFactor, float zg,
                             int row) {
    return AddLoadSet(forces, {.duration = duration, .lefFactor = lefFactor, .zg = zg}, row);
}

void SectionModel::RemoveLoadSet(int row) {
    UserAction action(m_doc, kTextRemove);
    Run()->GetLoadSetList()->RemoveAt(row, 0, nullptr);
}

int SectionModel::LoadSetCount() {
    return Run()->GetLoadSetList()->GetCount();
}

bool SectionModel::Calculate(bool increase) {
    // Written on every call, so a plain Calculate() also switches off an increase asked for
    // earlier.
    Run()->GetCalculationOptions()->ChangeInt(increase ? 1 : 0, kEdit, nullptr, TVERRBER_INCREASE);
    m_doc.OnCalculate();
    return m_doc.AreDesignResultsValid();
}

CTTreTverrKapSnittRec* SectionModel::LoadSet(int row) {
    return dynamic_cast<CTTreTverrKapSnittRec*>(Run()->GetLoadSetList()->GetAt(row));
}

CTreKapStavRec* SectionModel::Companion(int row) {
    // Companion inputs lie in a list of their own and are fetched by the load set's row, so both
    // lists must keep the same order.
    return dynamic_cast<CTreKapStavRec*>(Run()->GetMemberCheckInputList()->GetAt(row));
}

CTreKapStavResult* SectionModel::MemberResult(int row) {
    CTreKapStavRec* input = Companion(row);
    return input != nullptr ? dynamic_cast<CTreKapStavResult*>(input->GetResult()) : nullptr;
}

CTreKapTverrResult* SectionModel::SectionResult(int row) {
    CTTreTverrKapSnittRec* loadSet = LoadSet(row);
    return loadSet != nullptr ? dynamic_cast<CTreKapTverrResult*>(loadSet->GetResult()) : nullptr;
}

std::optional<double> SectionModel::Utilisation(int row) {
    CTreKapStavResult* result = MemberResult(row);
    // A result record alone is not enough: after an input change its number belongs to the earlier
    // inputs, so the document's validity is asked too.
    if (result == nullptr || !m_doc.AreDesignResultsValid()) return std::nullopt;
    return result->GetUtilisation();
}

std::string SectionModel::ProfilName() {
    CTreTveGeomRec* geometry = Run()->GetFirstGeometry();
    return geometry != nullptr ? geometry->GetText(TGEOM_NAME) : std::string();
}

}  // namespace sectioncalc
