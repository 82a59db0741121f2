/*
 * Turns plain numbers into edits on the records of a beam document, runs the document's
 * calculation and copies columns of the resulting records back into plain structs. The setters
 * look up the run, a span, a combination or the settings record first and mostly do nothing when
 * it is absent, so spans, load cases and combinations have to be added before the calls that refer
 * to them. Calculate hands the settings a counting wrapper around the shared stiffness analysis
 * and then leaves the work to BeamModel. The result readers follow links from a check result to
 * its input and on to the combination, or ask a member or section for its record of one
 * combination. Ratios of checks not made carry a very large marker value, which some readers pass
 * on and others count as 0.
 */
#include "programs/beamcalc/engine/TimberBeamModel.h"

#include <algorithm>
#include <cmath>

#include "framework/data/VxRecordList.h"
#include "programs/beamcalc/engine/DidArevezStavElem.h"
#include "programs/beamcalc/engine/DidArevezVipFaktInfo.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/RodOvoviBerRec.h"
#include "programs/beamcalc/engine/StatikkTreStavKB.h"
#include "programs/beamcalc/engine/StatikkTreTverrKB.h"
#include "programs/beamcalc/engine/VxDidArevezDoc.h"
#include "statics/BeamStiffnessAnalysis.h"
#include "statics/GenForskyRec.h"
#include "statics/KombKBRec.h"
#include "statics/LastKBRec.h"
#include "statics/StaticsRun.h"
#include "statics/TGeomVxRec.h"
#include "statics/TKapSnittRec.h"
#include "statics/TKapStavRec.h"
#include "statics/TverrForskyKBRec.h"
#include "statics/VxTverrElem.h"
#include "timber/ProLibGeomVxRec.h"
#include "timber/TreKapStavResult.h"
#include "timber/TreKapTverrResult.h"
#include "timber/TreMatEuroRec.h"
#include "timber/TreStavVxElem.h"
#include "timber/TreTverrsnitt.h"

namespace {
// An edit as a control commits it: checked, stored, told after the write.
constexpr std::uint32_t kEdit = VXC_VALIDATE | VXC_AFTER | VXC_FROM_CONTROL;
// The section type "Rektangulært tverrsnitt".
constexpr int kRectangularSection = 29;
// The summary columns: bending with lateral buckling, the two axial-with-bending ratios, shear
// with torsion (member summary, section summary).
constexpr int kMemberColumns[4] = {STAVRES_LATERAL, STAVRES_AXIAL_KM3, STAVRES_AXIAL_KM2,
                                   STAVRES_SHEAR_TORSION};
// Same order as kMemberColumns: Summary reads both arrays by position, so a column moved in one of
// them lands in the wrong field of Utilisations.
constexpr int kSectionColumns[4] = {TVERRRES_LATERAL, TVERRRES_AXIAL_KM3, TVERRRES_AXIAL_KM2,
                                    TVERRRES_SHEAR_TORSION};

// A ratio with a check not made (the largest float) counted as 0.
double Counted(CVxRecord* record, int column) {
    // The marker of a check not made is larger than a real ratio, so without this step it would
    // win each std::max it enters.
    const double v = record->GetFloat(column);
    return v > kUncheckedLimit ? 0.0 : v;
}

// The largest of the columns of a section check result, checks not made counted as 0.
double SectionGoverning(CVxRecord* result) {
    // Starting from 0 means a result with no check made gives 0. With ratios 0.62, not made and
    // 0.48 the loop keeps 0.62.
    double u = 0.0;
    for (int c : {TVERRRES_AXIAL_KM3, TVERRRES_AXIAL_KM2, TVERRRES_BUCKLING2, TVERRRES_BUCKLING3,
                  TVERRRES_LATERAL, TVERRRES_SHEAR, TVERRRES_SHEAR_TORSION})
        u = std::max(u, Counted(result, c));
    // The value comes from the seven columns listed above; a new ratio column has to be added to
    // that list before it can govern.
    return u;
}

// Member and section check results link their inputs, and the inputs their combinations, in the
// same columns: the walks over the results below serve both.
static_assert(static_cast<int>(STAVRES_INPUT) == static_cast<int>(TVERRRES_INPUT) &&
              static_cast<int>(TKAPSTAV_COMBINATION) == static_cast<int>(TKAPSNITT_COMBINATION));

// The largest value of a column over the check results (member or section) of the ultimate
// combinations: a result links its check input, which links the combination. A check not made
// counts only where no combination made it.
double LargestOverUls(CVxRecordList* results, int column) {
    // The two flags tell "no result at all" from "results, but the check was not made in them",
    // which the number alone cannot do. Values 0.4, not made, 0.7 give 0.7; a lone not made gives
    // kUnchecked; an empty list gives 0.
    double largest = 0.0;
    bool made = false, notMade = false;
    ForEachRecord(results, [&](CVxRecord* result) {
        CVxRecord* input = result->GetLink(STAVRES_INPUT);
        CVxRecord* combination = input != nullptr ? input->GetLink(TKAPSTAV_COMBINATION) : nullptr;
        // Only combinations of type 0 count as ultimate. A result whose input or combination link
        // is empty is passed over as well.
        if (combination == nullptr || combination->GetInt(KOMB_TYPE) != 0) return;
        const double v = result->GetFloat(column);
        if (v > kUncheckedLimit) {
            notMade = true;
        } else {
            made = true;
            largest = std::max(largest, v);
        }
    });
    // One combination that made the check is enough to return a real number, even if that number
    // is 0.
    return !made && notMade ? kUnchecked : largest;
}

// The governing utilisation over the ultimate combinations' results.
template <class F>
double GoverningOverUls(CVxRecordList* results, F governing) {
    // The callable has to turn checks not made into 0 itself, since its value goes straight into
    // std::max. The result is 0 when the list holds no result of an ultimate combination.
    double u = 0.0;
    ForEachRecord(results, [&](CVxRecord* result) {
        CVxRecord* input = result->GetLink(STAVRES_INPUT);
        CVxRecord* combination = input != nullptr ? input->GetLink(TKAPSTAV_COMBINATION) : nullptr;
        if (combination != nullptr && combination->GetInt(KOMB_TYPE) == 0)
            u = std::max(u, governing(result));
    });
    return u;
}

// Copies the four columns as stored, so a check not made keeps its marker value here, unlike in
// the governing figure. A null record leaves the fields at their default 0.
TimberBeamModel::Utilisations Summary(CVxRecord* record, const int (&columns)[4]) {
    TimberBeamModel::Utilisations u;
    if (record == nullptr) return u;
    u.bending = record->GetFloat(columns[0]);
    u.combined = record->GetFloat(columns[1]);
    u.combinedOther = record->GetFloat(columns[2]);
    u.shear = record->GetFloat(columns[3]);
    return u;
}
}  // namespace

// Forwards each call to the one shared stiffness analysis and adds a counter per model. The
// results are therefore those of the shared analysis, and two models do not mix their counts.
class TimberBeamModel::CountedAnalysis : public CBeamAnalysis {
public:
    int RunStatics(CStatBjelkVxRec* run) override {
        // Counted before the call, so a run is included whatever code the analysis returns.
        // Deflection passes are forwarded below without being counted.
        ++passes;
        return CBeamStiffnessAnalysis::Instance().RunStatics(run);
    }
    int CalcDeflectionPass(CStatBjelkVxRec* run) override {
        return CBeamStiffnessAnalysis::Instance().CalcDeflectionPass(run);
    }
    int ShowsUltimateResults(CStatBjelkVxRec* run) override {
        return CBeamStiffnessAnalysis::Instance().ShowsUltimateResults(run);
    }
    int passes = 0;
};

// The document and the run record go to the base as unique_ptr, so BeamModel owns them; this class
// reaches them later through Document() and Run(). The table and the analysis wrapper belong to
// this class and are built after the base.
TimberBeamModel::TimberBeamModel(const std::vector<std::pair<double, double>>& sections,
                                 bool glulam, int programType)
    : BeamModel(std::make_unique<CVxDidArevezDoc>(), std::make_unique<CDidArevezVxRec>(),
                programType),
      m_table(sections, glulam),
      m_analysis(std::make_unique<CountedAnalysis>()) {}

// Defined here because the header only declares CountedAnalysis: the unique_ptr that holds it
// needs the complete type to delete it.
TimberBeamModel::~TimberBeamModel() = default;

// ---- the records ----

CVxDidArevezDoc& TimberBeamModel::Doc() const {
    // The static_cast relies on the constructor having given the base a CVxDidArevezDoc; another
    // document type there would make it invalid.
    return static_cast<CVxDidArevezDoc&>(Document());
}
CDidArevezVxRec* TimberBeamModel::TimberRun() const {
    return AsDidArevezVxRec(Run());
}
// Gives null when the span is not of the timber type, so callers have to test the result even for
// an index that exists.
CDidArevezStavElem* TimberBeamModel::TimberSpan(int span) const {
    return DynamicDowncast<CDidArevezStavElem>(Span(span));
}
CTreMatEuroRec* TimberBeamModel::Material() const {
    return DynamicDowncast<CTreMatEuroRec>(TimberRun()->GetMaterial());
}
CRodOvoviBerRec* TimberBeamModel::Settings() const {
    // The settings are the head record of their list; further records in it would be ignored here.
    CVxRecordList* settings = Run()->GetList(kListCalcSettings);
    return settings != nullptr ? DynamicDowncast<CRodOvoviBerRec>(settings->GetHead()) : nullptr;
}

// ---- input ----

void TimberBeamModel::SetTimber(int kind, int classIndex, int serviceClass, int annex) {
    // The annex is changed before the material is fetched, so the pointer used below is the one
    // the run holds after that edit.
    TimberRun()->ChangeNationalAnnex(annex, 0);
    CVxRecord* material = TimberRun()->GetMaterial();
    if (material == nullptr) return;
    // Changing the kind can yield another record, so the returned pointer replaces the old one.
    // The kind comes before the class index, so that the index is entered on a record of the right
    // kind.
    if (material->GetInt(TREMAT_KIND) != kind)
        material = material->ChangeRecordType(kind, TREMAT_KIND);
    material->ChangeInt(serviceClass, kEdit, nullptr, TREMAT_SERVICE);
    material->ChangeInt(classIndex, kEdit, nullptr, TREMAT_CLASS);
    // Links the spans that exist now. A span added afterwards is not reached by this loop, so add
    // the spans first or call SetTimber again.
    for (int i = 0; i < SpanCount(); ++i) Span(i)->SetLink(material, STAV_MATERIAL);
}

CVxRecord* TimberBeamModel::NewProfileSection(CProLibProfil* profil) {
    // The program's rectangular timber section, made as the section-type choice makes it.
    CVxRecordList* sections = Run()->GetList(kListGeometries);
    CVxRecord* made = Run()->CreateListRecord(sections, kRectangularSection, TGEOM_TYPE);
    auto* geometry = DynamicDowncast<CProLibGeomVxRec>(made);
    if (geometry == nullptr) {
        // Until AddTail the new record belongs to this function, so one of an unexpected type has
        // to be deleted here.
        if (made != nullptr) CVxRecord::Delete(made);
        return nullptr;
    }
    // The section joins the run's list before it takes its profile, so SetProfil works on a record
    // that is already part of the model.
    sections->AddTail(geometry);
    geometry->SetProfil(profil);
    return geometry;
}

void TimberBeamModel::SetSpanProfil(int span, int profil) {
    CStavVxElem* member = Span(span);
    CProLibProfil* p = m_table.Profil(profil);
    if (member == nullptr || p == nullptr) return;
    // Becomes null when the span's section is not a profile section; such a span gets a new
    // section below instead of an edit of the one it has.
    auto* own = DynamicDowncast<CProLibGeomVxRec>(member->GetSectionGeometry(0.0f, true));
    // Counts the spans that point to this same record, the span itself included. If spans 0 and 1
    // share a section, the count is 2 and a new profile for span 0 must not change span 1.
    int users = 0;
    for (int i = 0; i < SpanCount(); ++i)
        if (Span(i)->GetSectionGeometry(0.0f, true) == own) ++users;
    // Exactly one user means the section belongs to this span alone and can be changed in place.
    // The null test is needed because spans without a section would also compare equal to a null
    // pointer.
    if (own != nullptr && users == 1) {
        own->SetProfil(p);
        return;
    }
    // The new section is given to this span only; other spans keep the record they had.
    if (CVxRecord* section = NewProfileSection(p)) member->SetUniformGeometry(section, 0);
}

void TimberBeamModel::SetDesign(bool design, bool increase) {
    CRodOvoviBerRec* settings = Settings();
    if (settings == nullptr) return;
    // Both switches are stored as given and independently: asking for an increase does not turn
    // the design on.
    settings->SetBool(design ? 1 : 0, RODBER_DESIGN);
    settings->SetBool(increase ? 1 : 0, RODBER_INCREASE);
}

void TimberBeamModel::SetLateralLength(int span, double length) {
    // The column holds a float, so the length is narrowed first. An unknown span is ignored
    // without a signal to the caller.
    if (CStavVxElem* member = Span(span))
        member->ChangeFloat(static_cast<float>(length), kEdit, nullptr, TRESTAV_LENGTH_LT);
}

bool TimberBeamModel::SetLateralFactors(int span, int combination, double lefFactor, double zg) {
    CVxRecord* c = Combination(combination);
    if (c == nullptr || Span(span) == nullptr) return false;
    CDidArevezVipFaktInfo form;
    form.Bind(Run(), c);
    // Narrowed once, up front, so that the exact comparison after the write compares float with
    // float. A value such as 0.1 differs between double and float and would otherwise look as if
    // it had been refused.
    const float values[2] = {static_cast<float>(lefFactor), static_cast<float>(zg)};
    for (int column = 0; column < 2; ++column) {
        // The form has one column per value, 0 for the factor and 1 for zg, and the span index
        // serves as its row. The record fetched here is the one the form writes to, which lets the
        // limits be tested before and the value read back after.
        CVxRecord* input = form.CreateSubRecord(column, Span(span));
        const CVxColInfo* info =
            input != nullptr ? input->GetColInfo(CDidArevezVipFaktInfo::kColumns[column]) : nullptr;
        if (info == nullptr || !info->IsFloatValid(values[column])) return false;
        // The columns are written in turn, so when zg is refused the factor has already been
        // stored although the method returns false.
        form.SetFloat(values[column], kEdit, nullptr, column, span);
        // A commit may leave the field unchanged, so reading it back is how the method learns
        // whether the edit was taken.
        if (input->GetFloat(CDidArevezVipFaktInfo::kColumns[column]) != values[column])
            return false;
    }
    return true;
}

int TimberBeamModel::AddTimberLoadCase(const std::string& name, int category, int duration,
                                       bool dominant) {
    // The base makes the load case and this adds the duration to its record. The index is returned
    // even if no record is found for it.
    const int index = AddLoadCase(name, category, dominant);
    if (CLastKBRec* c = LoadCase(index)) c->SetInt(duration, LASTKB_DURATION);
    return index;
}

// ---- calculation ----

int TimberBeamModel::Calculate() {
    // Set before each calculation, because it is this settings record that leads the run to the
    // counting wrapper. The settings get a plain pointer; the model keeps ownership.
    if (CRodOvoviBerRec* settings = Settings()) settings->SetAnalysis(m_analysis.get());
    // The qualified name is needed: a bare Calculate() would call this method again without end.
    BeamModel::Calculate();
    return ValidResults();
}

int TimberBeamModel::ValidResults() const {
    return Document().GetValidResults();
}

int TimberBeamModel::StaticsPasses() const {
    // The count runs on over the life of the model and is not reset by Calculate. To get the
    // passes of one calculation, take the difference: 1 before and 3 after means two passes.
    return m_analysis->passes;
}

// ---- results ----

TimberBeamModel::Utilisations TimberBeamModel::MemberSummary(int span) const {
    // Combines two sources: the summary record supplies the first four figures, and a walk over
    // the member's check results supplies the rest. Without a timber check object on the span, the
    // fields all stay 0, which looks the same as an unloaded beam.
    CStavVxElem* member = Span(span);
    auto* statikk = member != nullptr
                        ? DynamicDowncast<CStatikkTreStavKB>(member->GetStatikkObject())
                        : nullptr;
    Utilisations u = Summary(statikk != nullptr ? statikk->GetSummary() : nullptr, kMemberColumns);
    if (statikk == nullptr) return u;
    CVxRecordList* results = member->GetList(kListMemberCheckResults);
    // These three can come back as kUnchecked when no ultimate combination made the check, so
    // compare them with kUncheckedLimit before using them as ratios.
    u.shearOnly = LargestOverUls(results, STAVRES_SHEAR);
    u.bucklingY = LargestOverUls(results, STAVRES_BUCKLING2);
    u.bucklingZ = LargestOverUls(results, STAVRES_BUCKLING3);
    // The result record works out its own utilisation here, while SectionSummary uses
    // SectionGoverning for the same purpose.
    u.governing = GoverningOverUls(results, [](CVxRecord* r) {
        auto* result = DynamicDowncast<CTreKapStavResult>(r);
        return result != nullptr ? result->GetUtilisation() : 0.0;
    });
    return u;
}

// Same scheme as MemberSummary, one level down: the check object and the result list belong to the
// section point instead of the span. Both share the walks because the link columns have equal
// numbers, which the static_assert above guards.
TimberBeamModel::Utilisations TimberBeamModel::SectionSummary(int span, int station) const {
    CStavVxElem* member = Span(span);
    CVxTverrElem* section = member != nullptr ? member->GetSection(station) : nullptr;
    auto* statikk = section != nullptr
                        ? DynamicDowncast<CStatikkTreTverrKB>(section->GetStatikkObject())
                        : nullptr;
    Utilisations u = Summary(statikk != nullptr ? statikk->GetSummary() : nullptr, kSectionColumns);
    if (statikk == nullptr) return u;
    CVxRecordList* results = section->GetList(kListSectionCheckResults);
    u.shearOnly = LargestOverUls(results, TVERRRES_SHEAR);
    u.bucklingY = LargestOverUls(results, TVERRRES_BUCKLING2);
    u.bucklingZ = LargestOverUls(results, TVERRRES_BUCKLING3);
    u.governing = GoverningOverUls(results, SectionGoverning);
    return u;
}

// Gives nothing unless the document reports its design results as valid, so a record that merely
// exists is not enough. Call Calculate with the design switched on first, and test the optional
// before reading it.
std::optional<TimberBeamModel::MemberCheck> TimberBeamModel::MemberResult(int span,
                                                                          int combination) const {
    auto* member = DynamicDowncast<CTreStavVxElem>(Span(span));
    CVxRecord* c = Combination(combination);
    if (member == nullptr || c == nullptr || !Document().AreDesignResultsValid())
        return std::nullopt;
    CTreKapStavResult* r = member->FindKapStavResult(c);
    if (r == nullptr) return std::nullopt;
    // Only widens to double. A check not made therefore stays in the struct as the marker value,
    // and 0 is kept for a ratio that really is 0.
    auto f = [r](int column) { return static_cast<double>(r->GetFloat(column)); };
    MemberCheck m;
    // Column suffix 2 goes to axis Y and 3 to axis Z throughout this block; swapping them would
    // still compile.
    m.fmdY = f(STAVRES_FMD2);
    m.fmdZ = f(STAVRES_FMD3);
    m.ft0d = f(STAVRES_FT0D);
    m.fc0d = f(STAVRES_FC0D);
    m.fvd = f(STAVRES_FVD);
    m.ed = f(STAVRES_ED);
    m.lambdaY = f(STAVRES_LAMBDA2);
    m.lambdaZ = f(STAVRES_LAMBDA3);
    m.lambdaRelY = f(STAVRES_LAMBDA_REL2);
    m.lambdaRelZ = f(STAVRES_LAMBDA_REL3);
    m.kY = f(STAVRES_K2);
    m.kZ = f(STAVRES_K3);
    m.kcY = f(STAVRES_KC2);
    m.kcZ = f(STAVRES_KC3);
    m.criticalRatioY = f(STAVRES_RATIO2);
    m.criticalRatioZ = f(STAVRES_RATIO3);
    m.nRdY = f(STAVRES_NRD2);
    m.nRdZ = f(STAVRES_NRD3);
    // An integer column holding an axis number, hence GetInt instead of the helper.
    m.lateralAxis = r->GetInt(STAVRES_LT_AXIS);
    m.lambdaRelM = f(STAVRES_LAMBDA_M);
    m.kcrit = f(STAVRES_KCRIT);
    m.sigmaMCrit = f(STAVRES_SIGMA_CRIT);
    m.mRd = f(STAVRES_MRD);
    m.shear = f(STAVRES_SHEAR);
    m.shearTorsion = f(STAVRES_SHEAR_TORSION);
    m.bucklingY = f(STAVRES_BUCKLING2);
    m.bucklingZ = f(STAVRES_BUCKLING3);
    m.lateral = f(STAVRES_LATERAL);
    m.combined = f(STAVRES_AXIAL_KM3);
    m.combinedOther = f(STAVRES_AXIAL_KM2);
    m.governing = r->GetUtilisation();
    return m;
}

std::optional<TimberBeamModel::SectionCheck> TimberBeamModel::SectionResult(int span, int station,
                                                                            int combination) const {
    CStavVxElem* member = Span(span);
    // The cast also filters out section points that are not of the timber type, which then give an
    // empty optional like a missing span does.
    auto* section =
        member != nullptr ? DynamicDowncast<CTreTverrsnitt>(member->GetSection(station)) : nullptr;
    CVxRecord* c = Combination(combination);
    if (section == nullptr || c == nullptr || !Document().AreDesignResultsValid())
        return std::nullopt;
    CTreKapTverrResult* r = section->FindResult(c);
    if (r == nullptr) return std::nullopt;
    auto f = [r](int column) { return static_cast<double>(r->GetFloat(column)); };
    SectionCheck s;
    s.sigmaN = f(TVERRRES_SIGMA_N);
    s.sigmaMY = f(TVERRRES_SIGMA_M2);
    s.sigmaMZ = f(TVERRRES_SIGMA_M3);
    // For the shear columns suffix 5 is the vertical direction and 4 the horizontal one, unlike
    // the 2 and 3 of the bending axes.
    s.tauV = f(TVERRRES_TAU5);
    s.tauH = f(TVERRRES_TAU4);
    s.tauTorsion = f(TVERRRES_TAU_TOR);
    s.rN = f(TVERRRES_RN);
    s.rY = f(TVERRRES_R2);
    s.rZ = f(TVERRRES_R3);
    s.rShearV = f(TVERRRES_RV5);
    s.rShearH = f(TVERRRES_RV4);
    s.rTorsion = f(TVERRRES_RTOR);
    s.kShape = f(TVERRRES_KSHAPE);
    s.bending = f(TVERRRES_BENDING_KM3);
    s.bendingOther = f(TVERRRES_BENDING_KM2);
    s.combined = f(TVERRRES_AXIAL_KM3);
    s.combinedOther = f(TVERRRES_AXIAL_KM2);
    s.bucklingY = f(TVERRRES_BUCKLING2);
    s.bucklingZ = f(TVERRRES_BUCKLING3);
    s.lateral = f(TVERRRES_LATERAL);
    s.shear = f(TVERRRES_SHEAR);
    s.shearTorsion = f(TVERRRES_SHEAR_TORSION);
    // Taken from the record and not from the struct, so checks not made count as 0 here although
    // the fields above keep their marker.
    s.governing = SectionGoverning(r);
    return s;
}

int TimberBeamModel::StationAt(int span, double x) const {
    CStavVxElem* member = Span(span);
    if (member == nullptr) return -1;
    // Walks the indices from 0 until GetSection gives null, which marks the end of the span's
    // points.
    for (int i = 0; CVxTverrElem* section = member->GetSection(i); ++i)
        if (std::fabs(section->GetX() - x) < 0.5) return i;
    return -1;
}

std::string TimberBeamModel::ProfilName(int span) const {
    CStavVxElem* member = Span(span);
    // Reads the section at the start of the span, the same position SetSpanProfil looks at, so the
    // name belongs to the record that method edits or replaces.
    CVxRecord* geometry = member != nullptr ? member->GetSectionGeometry(0.0f, true) : nullptr;
    return geometry != nullptr ? geometry->GetText(TGEOM_NAME) : std::string();
}

double TimberBeamModel::Deflection(int span, int station, int combination) const {
    CStavVxElem* member = Span(span);
    CVxTverrElem* section = member != nullptr ? member->GetSection(station) : nullptr;
    CVxRecord* c = Combination(combination);
    CGenForskyRec* record =
        section != nullptr && c != nullptr ? section->GetDeflectionRecord(c) : nullptr;
    if (record == nullptr) return -1.0;
    // The larger magnitude of the two extremes, without its sign: a maximum of 1.1 and a minimum
    // of -3.2 give 3.2. A real result is thus at least 0, which keeps -1 free to mean that there
    // is no record.
    return std::max(std::fabs(record->GetFloat(TVERRFORSKY_DISPLACEMENT_MMAX)),
                    std::fabs(record->GetFloat(TVERRFORSKY_DISPLACEMENT_MMIN)));
}
