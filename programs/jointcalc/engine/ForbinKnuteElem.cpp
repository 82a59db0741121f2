/*
 * Keeps the fastener connection of a node and runs its design. Design checks the input, lays out
 * the fasteners, then finds penetration, strengths, capacity, required number, utilisation and
 * splitting in that order, because later steps read what earlier ones left in the single common
 * results record. Values per load case go into the result record of each force set. The steps that
 * depend on the shear type are placeholders here, so a design of the plain node ends at the
 * penetration step at the latest.
 */
#include "ForbinKnuteElem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "EnkMiddel.h"
#include "ForbDesign.h"
#include "ForbKrefterRec.h"
#include "ForbLeftOut.h"
#include "ForbPlacement.h"
#include "ForbRecordAccess.h"
#include "ForbRecordTypes.h"
#include "ForbShear.h"
#include "ForbTypes.h"
#include "TreForFellResult.h"
#include "TreForStavElem.h"
#include "TreForbGeomRec.h"
#include "TreForbMatRec.h"
#include "TreForbindResult.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxGlobals.h"
#include "platform/format.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"
#include "timber/VxProLibBasisDoc.h"

namespace jointcalc {

VX_IMPLEMENT_SERIAL(CForbinKnuteElem, CKnuteVxElem, 510 | VERSIONABLE_SCHEMA)

using namespace Forb;

namespace {

// The force sets of a list in list order.
std::vector<CForbKrefterRec*> ForceSetsOf(CVxRecordList* list) {
    // Records of other classes are skipped, and the vector holds plain pointers without owning the
    // records.
    std::vector<CForbKrefterRec*> sets;
    ForEachRecord(list, [&](CVxRecord* r) {
        if (auto* set = dynamic_cast<CForbKrefterRec*>(r)) sets.push_back(set);
    });
    return sets;
}

// The positions of the common results' list as the placement laid them out, column by column
// (each column holds the grid's rows), in mm.
std::vector<ForbGroupPosition> LaidOutPositions(CTreForFellResult* results,
                                                std::vector<CEnkMiddel*>& records) {
    std::vector<ForbGroupPosition> positions;
    records.clear();
    // At least one row, since the count divides the index below. With 3 rows, index 7 lands in
    // column 2, row 1.
    const int rows = std::max(1, results->GetInt(FELL_NY));
    ForEachRecord(results->GetPositions(), [&](CVxRecord* r) {
        auto* p = dynamic_cast<CEnkMiddel*>(r);
        if (p == nullptr) return;
        // Taken before the push, so index counts only fastener positions. The two vectors grow
        // together, and ThinPositions relies on entry i of both being the same fastener.
        const int index = static_cast<int>(records.size());
        const CVxPoint at = p->GetPosition();
        positions.push_back({1000.0 * at.x, 1000.0 * at.y, index / rows, index % rows, p->Fits()});
        records.push_back(p);
    });
    return positions;
}

// Where the fasteners of the design stand (m): the positions that carry one; the fitting ones
// while none carries (no load asks for a fastener).
std::vector<ForbPosition> StandingFasteners(CTreForFellResult* results) {
    // The used marks come from ThinPositions, so this gives the current design's fasteners only
    // after CalcRequiredNumber has run.
    std::vector<ForbPosition> carrying;
    std::vector<ForbPosition> fitting;
    ForEachRecord(results->GetPositions(), [&](CVxRecord* r) {
        auto* p = dynamic_cast<CEnkMiddel*>(r);
        if (p == nullptr || !p->Fits()) return;
        const CVxPoint at = p->GetPosition();
        const ForbPosition position{at.x, at.y, true};
        fitting.push_back(position);
        if (p->IsUsed()) carrying.push_back(position);
    });
    return carrying.empty() ? fitting : carrying;
}

// The member's width and thickness are real sizes (m).
bool HasSize(CTreForStavElem* member) {
    // The comparisons already reject NaN, zero and negative sizes; isfinite is there for infinity.
    const double w = member->GetWidth();
    const double t = member->GetThickness();
    return w > 0.0 && t > 0.0 && std::isfinite(w) && std::isfinite(t);
}

}  // namespace

// ---- the record ----

void CForbinKnuteElem::OnAttached(bool openingOrUndoing) {
    // A newly attached node gets its one common results record here, which GetCommonResults later
    // takes from the head of the list. On opening or undoing nothing is added, and a list that
    // already has a record is left alone.
    if (!openingOrUndoing && m_pCommonResults != nullptr && m_pCommonResults->GetCount() == 0)
        m_pCommonResults->AddNew(true, 0, nullptr);
    CKnuteVxElem::OnAttached(openingOrUndoing);
}

void CForbinKnuteElem::DeclareColumns(CVxDataExchange& dx) {
    CKnuteVxElem::DeclareColumns(dx);
    DeclareRecordFlags(dx, 0);
    DeclareLink(dx, m_material, KNUTE_FASTENER_MATERIAL, 0);
    DeclareLink(dx, m_geometry, KNUTE_FASTENER_GEOMETRY, 0);
    DeclareInt(dx, m_shearPlanes, KNUTE_SHEAR_PLANES, VXF_NOCOPY | VXF_RECORDTYPE, 0, nullptr, 0, 0,
               0, 0, 0);
    if (CTekKjoringRec* run = GetTekRun()) run->DeclareTypeColumns(dx, this, kTypeConnectionNode);
}

// The connection's lists after the node's, from the run record (a plain list when it gives
// none), in the order they are made, registered and filed.
const CVxSubListTable<CForbinKnuteElem> CForbinKnuteElem::kSubLists = {
    {kListForceSets, &CForbinKnuteElem::m_pForceSets, VxNewRecord<CForbKrefterRec>},
    {kListLoadCaseResults, &CForbinKnuteElem::m_pLoadCaseResults,
     VxNewRecord<CTreForbindTverrResult>},
    {kListCommonResults, &CForbinKnuteElem::m_pCommonResults, VxNewRecord<CTreForFellResult>},
};

// One table drives the creation, lookup and typing of the lists and the making of their records.
// OnReplaced, however, names the list members by hand, so a further list has to be entered there
// as well.
void CForbinKnuteElem::InitRecord() {
    CKnuteVxElem::InitRecord();
    kSubLists.Create(*this,
                     [this](const auto& slot) { return NewRunSubListOrPlain(this, slot.type); });
}

CVxRecord* CForbinKnuteElem::CreateListRecord(CVxRecordList* list, int typeValue, int column) {
    // With an administrator the records come from it (through the node's factory).
    if (GetAdministrator() == nullptr)
        if (CVxRecord* record = kSubLists.NewRecord(*this, kSubLists.TypeOf(*this, list)))
            return record;
    // Reached with an administrator, and also without one when the table makes no record for this
    // list, as for the lists of the base class.
    return CKnuteVxElem::CreateListRecord(list, typeValue, column);
}

void CForbinKnuteElem::GetListRecordClasses(const CVxRecordList* list,
                                            CVxRecordClasses& classes) const {
    // The same condition as in CreateListRecord, so that the classes announced for a list match
    // the records made for it.
    if (GetAdministrator() == nullptr) {
        // Collected apart from the caller's set, so that an empty answer shows the list is not in
        // the table and the base class is asked instead.
        CVxRecordClasses made;
        kSubLists.AddRecordClasses(kSubLists.TypeOf(*this, list), made);
        if (!made.IsEmpty()) {
            for (const CRuntimeClass* cls : made.Classes()) classes.Add(cls);
            return;
        }
    }
    CKnuteVxElem::GetListRecordClasses(list, classes);
}

CVxRecordList** CForbinKnuteElem::GetSubListPtr(int listType) {
    CVxRecordList** member = kSubLists.Find(*this, listType);
    return member != nullptr ? member : CKnuteVxElem::GetSubListPtr(listType);
}

int CForbinKnuteElem::GetSubListType(const CVxRecordList* list) const {
    const int type = kSubLists.TypeOf(*this, list);
    // Type 0 means the list is not one of this class's three, so no list type in the table may be
    // 0.
    return type != 0 ? type : CKnuteVxElem::GetSubListType(list);
}

// The two fastener links are stored as indexes into the run's material and geometry lists; the
// base class resolves the other columns.
CVxRecord* CForbinKnuteElem::ResolveLink(int column, int storedIndex) {
    if (column == KNUTE_FASTENER_MATERIAL)
        return ResolveInRunList(this, kListFastenerMaterial, storedIndex);
    if (column == KNUTE_FASTENER_GEOMETRY)
        return ResolveInRunList(this, kListFastenerGeometry, storedIndex);
    return CKnuteVxElem::ResolveLink(column, storedIndex);
}

void CForbinKnuteElem::OnReplaced(CVxRecord* replaced) {
    // Undoing or redoing a replacement puts back a node as it was: the undo action's own items
    // give the lists back, and a second exchange here would take them away again.
    if (CurrentOperationCode == VXOP_UNDO) return;
    // The node taking over gets the force sets and both result lists of the node it replaces, so
    // changing the kind of node does not lose the loads.
    CKnuteVxElem::OnReplaced(replaced);
    for (CVxRecordList** member : {&m_pForceSets, &m_pLoadCaseResults, &m_pCommonResults})
        SwapSubList(replaced, member);
}

// Null when nothing is linked or the linked record has another class, so callers have to test the
// answer; the same holds for the geometry.
CTreForbMatRec* CForbinKnuteElem::GetFastenerMaterial() {
    return dynamic_cast<CTreForbMatRec*>(GetLink(KNUTE_FASTENER_MATERIAL));
}

CTreForbGeomRec* CForbinKnuteElem::GetFastenerGeometry() {
    return dynamic_cast<CTreForbGeomRec*>(GetLink(KNUTE_FASTENER_GEOMETRY));
}

// Null when there is no list or its head is of another class; Design then stops without a message.
CTreForFellResult* CForbinKnuteElem::GetCommonResults() const {
    return m_pCommonResults != nullptr
               ? dynamic_cast<CTreForFellResult*>(m_pCommonResults->GetHead())
               : nullptr;
}

// One angle per force set in list order, with equal directions repeated.
std::vector<double> CForbinKnuteElem::ForceDirections() {
    std::vector<double> angles;
    for (CForbKrefterRec* set : ForceSetsOf(m_pForceSets)) angles.push_back(set->GetDirection());
    return angles;
}

// ---- the kind-dependent steps; the plain node has no shear type ----

int CForbinKnuteElem::CheckInput() {
    CTreForbGeomRec* geometry = GetFastenerGeometry();
    return geometry != nullptr ? geometry->Check() : static_cast<int>(kMsgInvalidGeometry);
}

// Design treats a capacity of 0 as a fastener that carries nothing and stops with
// kMsgZeroCapacity.
double CForbinKnuteElem::CalcCapacity(CTreForStavElem*, CTreForStavElem*, double, double,
                                      CTreForFellResult*) {
    return 0.0;
}

// CheckSplitting takes this answer in mm and subtracts member 2 from it to get the thickness of
// member 1.
double CForbinKnuteElem::GetTotalThickness(CTreForStavElem*, CTreForStavElem*) {
    return 0.0;
}

// The 0 that StopWith returns ends Design before any strength is calculated.
int CForbinKnuteElem::CalcPenetration(CTreForbGeomRec*, CTreForStavElem*, CTreForStavElem*) {
    return StopWith(kMsgChooseShearType);
}

// Only the diameter and the rope limit are passed in; strengths and thicknesses are read back from
// the results record. The penetration, embedment, yield moment and withdrawal steps must therefore
// have run for the same design, or values of an earlier one would be used unnoticed.
ForbCapacityInput CForbinKnuteElem::CapacityInputOf(double d, double ropeLimit,
                                                    CTreForFellResult* results) {
    ForbCapacityInput in;
    in.fh1 = results->GetFloat(FELL_FH1);
    in.fh2 = results->GetFloat(FELL_FH2);
    in.my = results->GetFloat(FELL_MY);
    in.beta = results->GetFloat(FELL_BETA);
    in.fax = results->GetFloat(FELL_FAX);
    in.t1 = results->GetFloat(FELL_T1);
    in.t2 = results->GetFloat(FELL_T2);
    in.d = d;
    CTreForbGeomRec* geometry = GetFastenerGeometry();
    in.v = geometry != nullptr ? geometry->GetShankFactor() : 1.0;
    in.r = ropeLimit;
    return in;
}

// CalcRequiredNumber and CalcUtilisation read the capacity from the record, so a capacity that was
// only returned and not stored would never reach them.
double CForbinKnuteElem::StoreCapacity(const ForbCapacityResult& result,
                                       CTreForFellResult* results) {
    results->SetCapacity(result);
    return result.fvRk;
}

double CForbinKnuteElem::CalcCapacitySteelCentre(double d, double ropeLimit,
                                                 CTreForFellResult* results) {
    // The qualifier is needed: inside the class the bare name finds this member function, which
    // takes other parameters.
    return StoreCapacity(Forb::CalcCapacitySteelCentre(CapacityInputOf(d, ropeLimit, results)),
                         results);
}

double CForbinKnuteElem::CalcCapacitySteelOuter(double d, double ropeLimit,
                                                CTreForFellResult* results) {
    return StoreCapacity(Forb::CalcCapacitySteelOuter(CapacityInputOf(d, ropeLimit, results)),
                         results);
}

// ---- k_mod and embedment over the load cases ----

double CForbinKnuteElem::JointKmod(CTreForStavElem* member1, CTreForStavElem* member2,
                                   int durationClass) {
    // A missing member counts as timber with k_mod 1, so the root is still taken of the other
    // member's value.
    const double k1 = member1 != nullptr ? member1->GetKmod(durationClass) : 1.0;
    const double k2 = member2 != nullptr ? member2->GetKmod(durationClass) : 1.0;
    const bool steel1 = member1 != nullptr && member1->IsSteel();
    const bool steel2 = member2 != nullptr && member2->IsSteel();
    // Factors of 0.8 and 0.9 give sqrt(0.72), about 0.85; if the second member is a steel plate
    // the answer is 0.8.
    return Forb::JointKmod(k1, steel1, k2, steel2);
}

double CForbinKnuteElem::MinEmbedmentAtAngle(double fh0, double k90, double memberAngle) {
    const std::vector<double> angles = ForceDirections();
    return Forb::MinEmbedmentAtAngle(fh0, k90, memberAngle, angles);
}

// ---- the design ----

int CForbinKnuteElem::Design(CTreForStavElem* member1, CTreForStavElem* member2, int choose) {
    // A design that stops leaves partly rewritten results: they are valid only once it succeeds.
    CPxtDocument* document = GetDocument();
    // Done before the first possible return, so that even a design without members leaves the old
    // results invalid. Forgetting the shown warnings lets WarnOnce in CalcUtilisation speak again
    // for this design.
    if (document != nullptr) {
        document->InvalidateResults(kResultDesign);
        if (document->AreWarningsEnabled()) document->ClearShownWarnings();
    }
    CTreForFellResult* results = GetCommonResults();
    if (member1 == nullptr || member2 == nullptr || results == nullptr) return 0;
    if (member1->IsPanel() && member2->IsPanel()) return StopWith(kMsgPanelsInBoth);
    CTreForbGeomRec* geometry = GetFastenerGeometry();
    CTreForbMatRec* material = GetFastenerMaterial();
    if (geometry == nullptr || !HasSize(member1) || !HasSize(member2))
        return StopWith(kMsgInvalidGeometry);
    // Without a kind of fastener there are no rules to design by.
    if (material == nullptr || geometry->GetFastenerKind() == kUndefinedFastener ||
        material->GetFastenerKind() != geometry->GetFastenerKind())
        return StopWith(kMsgNoFastenerKind);
    // A member material that may not serve in its service class has no k_mod.
    for (CForbKrefterRec* set : ForceSetsOf(m_pForceSets))
        if (!(JointKmod(member1, member2, set->GetDurationClass()) > 0.0))
            return StopWith(kMsgServiceClass);
    // Nonzero lets the design lay out the fasteners itself; 0 keeps the columns and rows the user
    // entered.
    const bool chooses = choose != 0;
    // A diameter beyond its kind's rules is said as such before anything is laid out with it.
    const int kind = geometry->GetFastenerKind();
    // The limit itself is allowed: a nail of 8.0 mm passes and one of 8.1 mm stops. Screws, dowels
    // and staples have no such limit here.
    if (kind == kNails && geometry->GetDiameter() > kNailMaxDiameter)
        return StopWith(kMsgNailTooThick);
    if (kind == kBolts && geometry->GetDiameter() > kBoltMaxDiameter)
        return StopWith(kMsgBoltTooThick);

    if (!Forb::CalcSpacingsAndArea(member1, member2, material, geometry, m_pForceSets, results))
        return 0;
    if (chooses) {
        // Cleared before the placement, so that counts from an earlier layout are not taken for
        // this one. The change is made in the geometry record itself and is not taken back if a
        // later step stops.
        geometry->SetInt(0, FGEOM_COLUMNS);
        geometry->SetInt(0, FGEOM_ROWS);
    }
    const int fitting = Forb::PlaceFasteners(member1, member2, geometry, chooses, results);
    // The user's layout is calculated with the positions that fit; which went and why is told
    // at once, also when none is left.
    if (!chooses) {
        // Needs the finished placement. The message only informs; the design goes on as long as at
        // least one position fits.
        const ForbLeftOut leftOut = FindLeftOut(member1, member2, geometry, results);
        if (leftOut.Any()) VxMessageBox(LeftOutMessage(leftOut), MB_OK | MB_ICONEXCLAMATION);
    }
    constexpr int kGroupThousands = 0x01;
    if (fitting < 1) {
        if (chooses) return StopWith(kMsgNothingFits);
        // Counts from a file keep whatever an older version let through: their product may
        // lie beyond the range of an int.
        const std::int64_t placed =
            std::int64_t{geometry->GetInt(FGEOM_COLUMNS)} * geometry->GetInt(FGEOM_ROWS);
        // Widening the first factor makes the whole multiplication 64-bit: 100000 columns by
        // 100000 rows give 10000000000, which an int cannot hold. A product below 1 means the user
        // placed nothing, which is a different message from fasteners that do not fit.
        if (placed < 1) return StopWith(kMsgUserPlacedNone);
        // The distances every position must keep grow with d: name it with what went wrong.
        VxMessageBox(VxFormat(LoadString(kMsgPlacedNoneFits), placed,
                              geometry->FormatValue(FGEOM_DIAMETER, kGroupThousands)),
                     MB_OK | MB_ICONSTOP);
        return 0;
    }
    // Comes before the strengths and the capacity, because CapacityInputOf later reads t1 and t2
    // from the results record.
    if (!CalcPenetration(geometry, member1, member2)) return 0;

    const double d = geometry->GetDiameter();
    if (!material->CheckPredrilling(member1, member2, d)) return 0;
    const std::vector<double> angles = ForceDirections();
    const ForbForceDirections forces{angles, member2->GetAngle()};
    // The diameter the strengths and the failure modes take: a screw's effective diameter, which
    // the embedment, the yield moment and every mode must share (8.7.1 (3)); d itself still
    // chooses the kind's rules and counts the spacings of n_ef.
    const double dFormula = FormulaDiameter(geometry->ToFormulas(), results->GetFloat(FELL_TPEN));
    if (!material->CalcEmbedment(member1, member2, forces, d, dFormula, results)) return 0;
    if (!geometry->CalcYieldMoment(material->GetFloat(FMAT_FUK), results)) return 0;
    if (!geometry->CalcWithdrawal(material, results, member1->IsSteel() != 0)) return 0;
    // The withdrawal strength is calculated in either case; the material's switch only decides
    // whether the failure modes get a rope limit above 0.
    const double ropeLimit =
        material->GetInt(FMAT_WITHDRAWAL) != 0 ? geometry->GetRopeEffectLimit() : 0.0;

    // The capacity of one shear plane; the steps below multiply it by the number of planes.
    const double fvRk = CalcCapacity(member1, member2, dFormula, ropeLimit, results);
    // A fastener that carries nothing can neither be counted nor checked.
    if (!(fvRk > 0.0) || !std::isfinite(fvRk)) return StopWith(kMsgZeroCapacity);
    // The answer of CalcRequiredNumber is not used: too few fasteners do not stop the design but
    // show in the utilisation, which takes nef from here.
    double nef = 0.0;
    CalcRequiredNumber(member1, member2, d, choose, results, nef);
    // The positions stay marked whatever the utilisation: the drawing shows the placement that
    // was checked, also when it fails.
    CalcUtilisation(member1, member2, nef, results);
    // Has to be last, since it needs the used marks and raises the utilisations that
    // CalcUtilisation has just written. Design thus succeeds even when a utilisation exceeds 1.
    return CheckSplitting(member1, member2, results);
}

int CForbinKnuteElem::CalcRequiredNumber(CTreForStavElem* member1, CTreForStavElem* member2,
                                         double d, int choose, CTreForFellResult* results,
                                         double& nef) {
    // Set before any return, so that the caller never goes on with an old effective number.
    nef = 0.0;
    CTreForbMatRec* material = GetFastenerMaterial();
    CTreForbGeomRec* geometry = GetFastenerGeometry();
    if (material == nullptr || geometry == nullptr || results == nullptr) return 0;
    const double gammaM = material->GetGammaM();
    // Per fastener over all its shear planes: 1500 N per plane and two planes make 3000 N.
    const double fvRk = GetShearPlanes() * double{results->GetFloat(FELL_FVRK)};
    int needed = 0;
    for (CForbKrefterRec* set : ForceSetsOf(m_pForceSets)) {
        const double kmod = JointKmod(member1, member2, set->GetDurationClass());
        const int n = RequiredNumberOfCase(gammaM, set->GetForceN(), kmod, fvRk);
        if (CVxRecord* result = set->GetResult()) result->SetInt(n, FRES_REQUIRED);
        // The most demanding load case governs. A set without a result record still counts, and
        // without force sets the number stays 0.
        needed = std::max(needed, n);
    }
    results->SetInt(needed, FELL_REQUIRED_NO_NEF);

    // Filled by LaidOutPositions in step with layout.positions, so that the flags in group.carries
    // can be written back to the right records.
    std::vector<CEnkMiddel*> records;
    ForbGroupLayout layout;
    layout.positions = LaidOutPositions(results, records);
    layout.nx = results->GetInt(FELL_NX);
    layout.ny = results->GetInt(FELL_NY);
    layout.pattern = geometry->GetInt(FGEOM_PATTERN);
    layout.theta = member2->GetAngle();
    // Captures d and material by reference, so it may be used only during this call. The diameter
    // is the nominal one, not the formula diameter.
    const ForbEffectiveNumber effective = [&](double spacing, double n, double angle) {
        return material->CalcEffectiveNumber(spacing, d, n, angle);
    };
    const ForbGroupResult group = EffectiveGroup(needed, choose != 0, layout, effective);
    // Marks the fasteners that carry; StandingFasteners bases the splitting check on these marks.
    ThinPositions(records, group.carries);
    results->SetInt(group.used, FELL_USED);
    results->SetInt(group.required, FELL_REQUIRED);
    results->SetFloat(static_cast<float>(group.nef), FELL_NEF);
    nef = group.nef;
    // 1 when the group suffices and 0 when it does not. The counts and nef are stored in both
    // cases.
    return group.enough ? 1 : 0;
}

double CForbinKnuteElem::CalcUtilisation(CTreForStavElem* member1, CTreForStavElem* member2,
                                         double nef, CTreForFellResult* results) {
    CTreForbMatRec* material = GetFastenerMaterial();
    const double gammaM = material != nullptr ? material->GetGammaM() : 0.0;
    const int planes = GetShearPlanes();
    const double fvRk = planes * double{results->GetFloat(FELL_FVRK)};
    double largest = 0.0;
    for (CForbKrefterRec* set : ForceSetsOf(m_pForceSets)) {
        CVxRecord* result = set->GetResult();
        if (result == nullptr) continue;
        const double kmod = JointKmod(member1, member2, set->GetDurationClass());
        // The absolute value makes tension and compression count alike: with gammaM 1.3, forces of
        // 10000 N and -10000 N both give 13000 N.
        const double e = gammaM * std::fabs(set->GetForceN());
        for (int k = 0; k < 6; ++k) {
            // A mode that does not apply keeps its marker value.
            double capacity = results->GetFloat(CTreForFellResult::TripleCapacity(k));
            // The marker kFmax is about 3.4e38 and stays as it is, while a real capacity of 1500 N
            // becomes 3000 N with two planes. Multiplying the marker would take it beyond the
            // range of a float.
            if (capacity <= 1e19) capacity *= planes;
            result->SetFloat(static_cast<float>(CaseUtilisation(e, nef, kmod, capacity)),
                             FRES_MODE1 + k);
        }
        // The case is judged by the governing capacity; the six values above are stored for each
        // mode but do not enter the largest.
        const double u = CaseUtilisation(e, nef, kmod, fvRk);
        result->SetFloat(static_cast<float>(u), FRES_UTILISATION);
        largest = std::max(largest, u);
    }
    results->SetFloat(static_cast<float>(largest), FELL_MAX_UTIL);
    // A utilisation of exactly 1 still passes without a warning.
    if (largest > 1.0) {
        if (CPxtDocument* document = GetDocument()) document->WarnOnce(kWarnCapacity, true, 0);
    }
    return largest;
}

void CForbinKnuteElem::ThinPositions(const std::vector<CEnkMiddel*>& positions,
                                     const std::vector<bool>& carries) {
    // Every record is written, so marks of an earlier design are cleared. Positions beyond the end
    // of carries count as unused: with 6 positions and 4 flags the last two are cleared.
    for (std::size_t i = 0; i < positions.size(); ++i)
        positions[i]->SetBool(i < carries.size() && carries[i] ? 1 : 0, MIDDEL_USED);
}

int CForbinKnuteElem::CheckSplitting(CTreForStavElem* member1, CTreForStavElem* member2,
                                     CTreForFellResult* results) {
    CTreForbMatRec* material = GetFastenerMaterial();
    const double gammaM = material != nullptr ? material->GetGammaM() : 0.0;
    const ForbPlacementMember placed1 = PlacementMember(member1);
    const ForbPlacementMember placed2 = PlacementMember(member2);
    const std::vector<ForbPosition> fasteners = StandingFasteners(results);
    const double t2 = 1000.0 * member2->GetThickness();
    // Member 1 gets what the total leaves after member 2: a total of 140 mm with a 60 mm member 2
    // gives 80 mm, which in double shear is both outer members of 40 mm together.
    const double b[2] = {GetTotalThickness(member1, member2) - t2, t2};
    const bool timber[2] = {IsTimberOrLvl(member1->GetMaterialKind()),
                            IsTimberOrLvl(member2->GetMaterialKind())};
    const double h[2] = {1000.0 * member1->GetWidth(), 1000.0 * member2->GetWidth()};
    // Indexed like b, h and timber by the member number, so that one loop serves both members.
    constexpr int kHe[2] = {FRES_HE1, FRES_HE2}, kPerp[2] = {FRES_PERP1, FRES_PERP2},
                  kRk[2] = {FRES_F90RK1, FRES_F90RK2}, kRd[2] = {FRES_F90RD1, FRES_F90RD2};
    double largest = 0.0;
    for (CForbKrefterRec* set : ForceSetsOf(m_pForceSets)) {
        CVxRecord* p = set->GetResult();
        if (p == nullptr) continue;
        const double kmod = JointKmod(member1, member2, set->GetDurationClass());
        // Holds the larger splitting utilisation of the two members; it stays 0 when neither is
        // timber.
        double u = 0.0;
        for (int m = 0; m < 2; ++m) {
            // A panel or a steel plate is not checked: its he and capacities do not apply.
            if (!timber[m]) {
                // All three columns get the marker, so that no values of an earlier design with a
                // timber member remain.
                for (int column : {kHe[m], kRk[m], kRd[m]})
                    p->SetFloat(static_cast<float>(kFmax), column);
                continue;
            }
            // Found anew for each load case, because the loaded edge depends on the direction of
            // the force.
            const double he =
                SplittingDistance(placed1, placed2, m == 1, set->GetDirection(), fasteners);
            // The force in kPerp is read from the case's result record and not calculated here, so
            // it must be there before this check.
            const ForbSplitting s =
                SplittingOfMember(b[m], h[m], he, kmod, gammaM, p->GetFloat(kPerp[m]));
            p->SetFloat(static_cast<float>(he), kHe[m]);
            p->SetFloat(static_cast<float>(s.f90Rk), kRk[m]);
            p->SetFloat(static_cast<float>(s.f90Rd), kRd[m]);
            u = std::max(u, s.utilisation);
        }
        p->SetFloat(static_cast<float>(u), FRES_SPLITTING);
        // Splitting can only raise the utilisation of the case: 0.7 from the fasteners and 0.9
        // from splitting give 0.9. CalcUtilisation must have written the column first, or a higher
        // value from an earlier design would survive.
        if (u > p->GetFloat(FRES_UTILISATION)) p->SetFloat(static_cast<float>(u), FRES_UTILISATION);
        largest = std::max(largest, u);
    }
    // The same for the whole connection, on top of the maximum that CalcUtilisation stored.
    if (largest > results->GetFloat(FELL_MAX_UTIL))
        results->SetFloat(static_cast<float>(largest), FELL_MAX_UTIL);
    // Splitting above 1 is reported through the utilisation, not as a failure of the design.
    return 1;
}

// The shared body of the penetration step: the caller supplies the rule for its shear type, with
// the parameters of Forb::CalcPenetrationSingle, and this method converts the records and stores
// the outcome.
int CForbinKnuteElem::StorePenetration(PenetrationRule rule, CTreForbGeomRec* geometry,
                                       CTreForStavElem* member1, CTreForStavElem* member2) {
    CTreForFellResult* results = GetCommonResults();
    if (geometry == nullptr || member1 == nullptr || member2 == nullptr || results == nullptr)
        return 0;
    Forb::ForbPenetration p;
    if (!rule(geometry->ToFormulas(), member1->ToFormulas(), member2->ToFormulas(), p)) {
        // A refused joint must not keep the thicknesses of an earlier design. Nothing is shown
        // here; the rules in ForbShear.cpp stop with their own messages.
        results->SetFloat(0.0f, FELL_T1);
        results->SetFloat(0.0f, FELL_T2);
        return 0;
    }
    results->SetPenetration(p);
    return 1;
}

}  // namespace jointcalc
