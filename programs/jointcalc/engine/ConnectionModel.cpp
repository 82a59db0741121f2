/*
 * Drives a connection document from code: inputs are written into the run's records, the document
 * calculates, and the design is read back. Run() is the root, and the accessors fetch their
 * records from it anew on each call. The first setters change records directly, while the named
 * ones go through WriteMember or Write to WriteChecked and throw Refused for an input the kind
 * lacks or a value not taken. Set kinds first, since they decide which inputs exist and in which
 * column. RequiredDistances and Group need a successful Calculate before them and throw without a
 * valid design.
 */
#include "ConnectionModel.h"

#include <array>

#include "ForbKrefterRec.h"
#include "ForbPlacement.h"
#include "ForbRecordTypes.h"
#include "ForbTypes.h"
#include "ForbinKnuteElem.h"
#include "TreForFellResult.h"
#include "TreForStavElem.h"
#include "TreForbGeomRec.h"
#include "TreForbMatRec.h"
#include "TreForbindResult.h"
#include "TreForbindelVxRec.h"
#include "TreTveGeomRec.h"
#include "TreTverrBerRec.h"
#include "framework/data/VxColInfo.h"
#include "framework/data/VxRecordList.h"
#include "timber/TreMaterVxRec.h"

namespace jointcalc {

using namespace Forb;

// A user's input of the fastener: the record that holds it, the kind of value and its column in
// each kind's record (by fastener kind 0-5), -1 where the kind has no such input.
struct ConnectionModel::FastenerInput {
    // Opens the refusal texts, so it must read as the start of a sentence, as in "the length is
    // not an input of bolts".
    const char* name;
    bool inMaterial;  // the fastener material, else the fastener geometry
    bool isFloat;     // a float column, else an int or bool one
    std::array<int, 6> column;
};

namespace {

// Undo label of a new row.
constexpr unsigned kTextInsert = 27440;

// Columns of the inputs every kind has, by fastener kind 0-5.
constexpr std::array<int, 6> Every(int column) {
    // Index 0 is filled as well, so these inputs are accepted while the fastener has no kind.
    return {column, column, column, column, column, column};
}
constexpr int kNone = -1;

// Used for refusal texts only; the default also covers numbers outside the known kinds, which
// Write can meet before it refuses them.
const char* KindName(int kind) {
    switch (kind) {
        case kNails:
            return "nails";
        case kBolts:
            return "bolts";
        case kScrews:
            return "screws";
        case kDowels:
            return "dowels";
        case kStaples:
            return "staples";
        default:
            return "a fastener of no kind";
    }
}

}  // namespace

// The document is started here, before any setter or accessor reaches for its run.
ConnectionModel::ConnectionModel() {
    m_doc.OnNewDocument();
}

CTreForbindelVxRec* ConnectionModel::Run() {
    return m_doc.GetRun();
}

// Answers null when the run has no material for the part, or when the record is of another class
// than the one returned.
CTreMaterVxRec* ConnectionModel::SetMaterial(int part, int kind, int classIndex, int serviceClass) {
    CVxRecord* material = Run()->GetMaterial(part);
    if (material == nullptr) return nullptr;
    // The kind is written first and the pointer replaced by the record ChangeInt answers, so that
    // the service class, the class index and the returned pointer belong to the record of the new
    // kind.
    material = material->ChangeInt(kind, kEdit, nullptr, TREMAT_KIND);
    material->ChangeInt(serviceClass, kEdit, nullptr, TREMAT_SERVICE);
    material->ChangeInt(classIndex, kEdit, nullptr, TREMAT_CLASS);
    return dynamic_cast<CTreMaterVxRec*>(material);
}

// Writes without the limit check and read-back of WriteChecked, as the setters down to
// SetShearPlanes do; a caller that must know whether the value was taken has to read the record.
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

// Call this before the named fastener setters: Write picks the column from the kind the record has
// at the time of the call.
void ConnectionModel::SetFastenerKind(int kind) {
    FastenerMaterial()->ChangeInt(kind, kEdit, nullptr, FMAT_KIND);
}

void ConnectionModel::SetShearPlanes(int planes) {
    Run()->ChangeInt(planes, kEdit, nullptr, FORBINDEL_SHEAR_PLANES);
}

// Adds a force set row and fills it, so that one undo removes the row together with its three
// values. Answers null when the list gives no row of this type.
CForbKrefterRec* ConnectionModel::AddForce(double kN, double alphaDeg, int durationClass) {
    CVxRecordList* forces = Run()->GetForceSets();
    CVxUndoList& undo = m_doc.GetUndoList();
    // True only when this call opened the action. Inside a caller's open action the changes join
    // that one, and ending it here would split the caller's undo step.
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

// The choice switch is stored before the calculation so that it applies to this run; the answer is
// the document's own verdict on its results.
bool ConnectionModel::Calculate(bool choose) {
    Run()->GetCalculationSettings()->ChangeInt(choose ? 1 : 0, kEdit, nullptr, TVERRBER_CHOOSE);
    m_doc.OnCalculate();
    return m_doc.AreDesignResultsValid();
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

// Answers null for a missing result list, an index outside 0 to count - 1, or a record of another
// type, so a caller can probe without checking the count.
CTreForbindTverrResult* ConnectionModel::LoadCaseResult(int index) {
    CVxRecordList* results = Run()->GetLoadCaseResults();
    return results != nullptr && index >= 0 && index < results->GetCount()
               ? dynamic_cast<CTreForbindTverrResult*>(results->GetAt(index))
               : nullptr;
}

// ---- a part's material by name ----

void ConnectionModel::SetMemberMaterialFactor(int part, double gammaM) {
    // The two kinds are an inclusive range in the numeric order of the kind constants; renumbering
    // them or inserting one changes which materials accept the input.
    WriteMember(part, TREMAT_GAMMA_M, kSolidSoftwood, kSteelPlate, gammaM, "the material factor");
}
void ConnectionModel::SetMemberTensileStrengthParallel(int part, double nPerMm2) {
    WriteMember(part, TREMAT_FT0K, kSolidSoftwood, kGlulam, nPerMm2, "f_t,0,k");
}
void ConnectionModel::SetMemberTensileStrengthPerpendicular(int part, double nPerMm2) {
    WriteMember(part, TREMAT_FT90K, kSolidSoftwood, kGlulam, nPerMm2, "f_t,90,k");
}
void ConnectionModel::SetMemberCompressiveStrengthParallel(int part, double nPerMm2) {
    WriteMember(part, TREMAT_FC0K, kSolidSoftwood, kGlulam, nPerMm2, "f_c,0,k");
}
void ConnectionModel::SetMemberCompressiveStrengthPerpendicular(int part, double nPerMm2) {
    WriteMember(part, TREMAT_FC90K, kLvl, kOsb, nPerMm2, "f_c,90,k");
}
void ConnectionModel::SetMemberDensity(int part, double kgPerM3) {
    WriteMember(part, TREMAT_RHOK, kLvl, kPlywood, kgPerM3, "rho_k");
}

// The kind is read from the record at the time of the call, so SetMaterial comes first. An unknown
// part or a kind outside the range throws before anything is written.
void ConnectionModel::WriteMember(int part, int column, int firstKind, int lastKind, double value,
                                  const char* name) {
    // Parts are counted from 0 in code and from 1 in messages: part 0 with "rho_k" reads "rho_k of
    // part 1".
    const std::string what = std::string(name) + " of part " + std::to_string(part + 1);
    CVxRecord* material = part == 0 || part == 1 ? Run()->GetMaterial(part) : nullptr;
    if (material == nullptr) throw Refused(what + ": there is no such part");
    const int kind = material->GetInt(TREMAT_KIND);
    if (kind < firstKind || kind > lastKind)
        throw Refused(what + " is not an input of material kind " + std::to_string(kind));
    WriteChecked(material, column, true, value, what);
}

// ---- the fastener's inputs by name ----
// Each names its record and its column in each kind's record, in the order of the fastener
// kinds: none, nails, bolts, screws, dowels, staples.

void ConnectionModel::SetDiameter(double mm) {
    Write({"the diameter", false, true, Every(FGEOM_DIAMETER)}, mm);
}
void ConnectionModel::SetFastenerNumbers(int alongMember1, int acrossMember1) {
    // Two separate writes: when the second count is refused, the first is already stored.
    Write({"the number along member 1", false, false, Every(FGEOM_COLUMNS)}, alongMember1);
    Write({"the number across member 1", false, false, Every(FGEOM_ROWS)}, acrossMember1);
}
void ConnectionModel::SetPattern(int pattern) {
    Write({"the distribution", false, false, Every(FGEOM_PATTERN)}, pattern);
}
void ConnectionModel::SetLength(double mm) {
    // Column numbers from 15 up mean different things by kind: 15 is the length of nails, screws,
    // dowels and staples but the washer diameter of bolts, and 16 is a nail's shank profile, a
    // screw's head diameter or a staple's crown width. A wrong entry here would write another
    // input without an error from the lookup.
    Write({"the length", false, true, {kNone, 15, kNone, 15, 15, 15}}, mm);
}
void ConnectionModel::SetShankProfile(int profile) {
    Write({"the shank profile", false, false, {kNone, 16, kNone, kNone, kNone, kNone}}, profile);
}
void ConnectionModel::SetHeadDiameter(double mm) {
    Write({"the head diameter", false, true, {kNone, 17, kNone, 16, kNone, kNone}}, mm);
}
void ConnectionModel::SetWasherDiameter(double mm) {
    Write({"the washer diameter", false, true, {kNone, kNone, 15, kNone, kNone, kNone}}, mm);
}
// The bool travels as 0.0 or 1.0 and is turned back into an integer in WriteChecked.
void ConnectionModel::SetTwoSided(bool twoSided) {
    Write({"two-sided fastening", false, false, {kNone, 18, kNone, 17, kNone, 18}}, twoSided);
}
void ConnectionModel::SetStaggered(bool staggered) {
    Write({"staggered fastening", false, false, {kNone, 19, kNone, kNone, kNone, kNone}},
          staggered);
}
void ConnectionModel::SetThreadLength(double mm) {
    Write({"the thread length", false, true, {kNone, kNone, kNone, 18, kNone, kNone}}, mm);
}
void ConnectionModel::SetCoreDiameter(double mm) {
    Write({"the core diameter", false, true, {kNone, kNone, kNone, 19, kNone, kNone}}, mm);
}
void ConnectionModel::SetCrownWidth(double mm) {
    Write({"the crown width", false, true, {kNone, kNone, kNone, kNone, kNone, 16}}, mm);
}
void ConnectionModel::SetCrownAngle(double degrees) {
    Write({"the crown angle", false, true, {kNone, kNone, kNone, kNone, kNone, 17}}, degrees);
}

void ConnectionModel::SetTensileStrength(double nPerMm2) {
    // Bolts take a typed strength only while their grade is 0; other kinds pass this check. It
    // stands before the write, so a refusal leaves the stored strength as it was.
    RefuseWhileSet(kBolts, FMAT_GRADE, "f_u,k of bolts follows from the bolt grade");
    Write({"f_u,k", true, true, Every(FMAT_FUK)}, nPerMm2);
}
void ConnectionModel::SetFastenerMaterialFactor(double gammaM) {
    Write({"the connection's material factor", true, true, Every(FMAT_GAMMA_M)}, gammaM);
}
void ConnectionModel::SetWithdrawalIncluded(bool included) {
    Write({"the withdrawal capacity switch", true, false, Every(FMAT_WITHDRAWAL)}, included);
}
void ConnectionModel::SetBoltGrade(int grade) {
    Write({"the bolt grade", true, false, {kNone, kNone, FMAT_GRADE, kNone, kNone, kNone}}, grade);
}
void ConnectionModel::SetWithdrawalStrength(double nPerMm2) {
    // Column 11 is the switch set by SetWithdrawalStrengthFromDensity; nails need it off before a
    // strength can be typed.
    RefuseWhileSet(kNails, 11, "f_ax,k of these nails is found from the density");
    Write({"f_ax,k", true, true, {kNone, FMAT_FAX, kNone, FMAT_FAX, kNone, FMAT_FAX}}, nPerMm2);
}
void ConnectionModel::SetHeadPullThroughStrength(double nPerMm2) {
    // Column 12 is the matching switch, set by SetHeadPullThroughStrengthFromDensity.
    RefuseWhileSet(kNails, 12, "f_head,k of these nails is found from the density");
    Write({"f_head,k", true, true, {kNone, FMAT_FHEAD, kNone, FMAT_FHEAD, kNone, FMAT_FHEAD}},
          nPerMm2);
}
void ConnectionModel::SetStrengthDensity(double kgPerM3) {
    Write({"rho_a", true, true, {kNone, kNone, kNone, 10, kNone, kNone}}, kgPerM3);
}
// The switch is in column 10 for nails and 11 for screws, while 10 holds rho_a for screws and 11
// the f_ax,k switch for nails.
void ConnectionModel::SetPredrilled(bool predrilled) {
    Write({"predrilled holes", true, false, {kNone, 10, kNone, 11, kNone, kNone}}, predrilled);
}
void ConnectionModel::SetWithdrawalStrengthFromDensity(bool fromDensity) {
    Write({"f_ax,k from the density", true, false, {kNone, 11, kNone, kNone, kNone, kNone}},
          fromDensity);
}
void ConnectionModel::SetHeadPullThroughStrengthFromDensity(bool fromDensity) {
    Write({"f_head,k from the density", true, false, {kNone, 12, kNone, kNone, kNone, kNone}},
          fromDensity);
}

// Finds the record and takes the kind from that same record, so that kind and column belong
// together. A missing record, or a kind without the input, throws before anything is written.
void ConnectionModel::Write(const FastenerInput& input, double value) {
    int kind = kUndefinedFastener;
    CVxRecord* record = nullptr;
    if (input.inMaterial) {
        CTreForbMatRec* material = FastenerMaterial();
        if (material != nullptr) kind = material->GetFastenerKind();
        record = material;
    } else {
        CTreForbGeomRec* geometry = Fastener();
        if (geometry != nullptr) kind = geometry->GetFastenerKind();
        record = geometry;
    }
    if (record == nullptr) throw Refused(std::string(input.name) + ": there is no fastener");
    // The range test keeps an unexpected kind from indexing past the six entries; it is then
    // refused like an input the kind lacks. The washer diameter on nails finds -1 and is refused
    // the same way.
    const int column = kind >= 0 && kind < 6 ? input.column[kind] : kNone;
    if (column == kNone)
        throw Refused(std::string(input.name) + " is not an input of " + KindName(kind));
    WriteChecked(record, column, input.isFloat, value,
                 std::string(input.name) + " of " + KindName(kind));
}

// The kind is compared before the column is read, because the same number is another input in
// another kind's record: 11 is the predrilled switch for screws.
void ConnectionModel::RefuseWhileSet(int kind, int column, const char* why) {
    CTreForbMatRec* material = FastenerMaterial();
    if (material != nullptr && material->GetFastenerKind() == kind && material->GetInt(column) != 0)
        throw Refused(why);
}

// Checks the limits, writes, then reads the value back, so a normal return means that the record
// holds it. The answered record is the one ChangeFloat or ChangeInt gave, which is also the one
// read back.
CVxRecord* ConnectionModel::WriteChecked(CVxRecord* record, int column, bool isFloat, double value,
                                         const std::string& what) {
    // The limits a form's edit applies before it commits the value.
    const CVxColInfo* info = record->GetColInfo(column);
    const auto f = static_cast<float>(value);
    const auto i = static_cast<std::int32_t>(value);
    // A column without info is refused. An integer write to a column that is not VXCOL_INT, such
    // as a switch, has no range to meet and passes.
    const bool inLimits =
        info != nullptr &&
        (isFloat ? info->IsFloatValid(f) : info->m_type != VXCOL_INT || info->IsIntValid(i));
    if (!inLimits) throw Refused(what + ": the value is outside its input limits");
    record = isFloat ? record->ChangeFloat(f, kEdit, nullptr, column)
                     : record->ChangeInt(i, kEdit, nullptr, column);
    // Compared with the narrowed value and not the double: 1.35 as a double differs from 1.35f, so
    // a correctly stored factor would otherwise count as refused.
    if (isFloat ? record->GetFloat(column) == f : record->GetInt(column) == i) return record;
    throw Refused(what + ": the record refused the value");
}

// ---- the laid-out group ----

CTreForFellResult* ConnectionModel::ValidResults() {
    // Both conditions are needed: the results record can exist while the document does not hold
    // its figures valid, and they must not be read then.
    CTreForFellResult* results = Common();
    if (results == nullptr || !m_doc.AreDesignResultsValid())
        throw std::logic_error("the connection has no valid design");
    return results;
}

// The part is checked first, so a wrong index throws out_of_range even when there is no valid
// design.
ForbSpacings ConnectionModel::RequiredDistances(int part) {
    if (part != 0 && part != 1) throw std::out_of_range("a connection has parts 0 and 1");
    const ForbGrid grid = ReadGrid(ValidResults());
    return part == 0 ? grid.member1 : grid.member2;
}

// Gathers the group as plain values, so the answer keeps its figures when the records change
// later. Position, spacings and the column and row counts come through ReadGrid; the fastener
// counts and n_ef are read straight from the results record.
ConnectionModel::FastenerGroup ConnectionModel::Group() {
    CTreForFellResult* r = ValidResults();
    const ForbGrid grid = ReadGrid(r);
    FastenerGroup g;
    g.x0 = grid.x0;
    g.y0 = grid.y0;
    g.x1 = grid.x1;
    g.y1 = grid.y1;
    g.spacingAlong = grid.sx;
    g.spacingAcross = grid.sy;
    g.columns = grid.nx;
    g.rows = grid.ny;
    g.fitting = r->GetInt(FELL_FITTING);
    g.used = r->GetInt(FELL_USED);
    g.required = r->GetInt(FELL_REQUIRED);
    g.requiredWithoutNef = r->GetInt(FELL_REQUIRED_NO_NEF);
    g.nef = r->GetFloat(FELL_NEF);
    return g;
}

}  // namespace jointcalc
