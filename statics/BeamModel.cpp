/*
 * Builds a beam, calculates it and reads the results through plain numbers and zero-based indexes,
 * while the document and its run record hold the data. Input methods add or change records in the
 * run record's lists. Calculate hands over to the document, which asks the calculation-choices
 * record to do the work, and the result methods then look up the rows it left. Spans, load cases
 * and combinations must exist before loads and entries refer to them, because an index that leads
 * to no record makes the call do nothing or return zeros or an empty vector.
 */
#include "statics/BeamModel.h"

#include <cmath>
#include <iterator>

#include "framework/data/PxtDocument.h"
#include "statics/ConjugateBeam.h"
#include "statics/EgenLastKBRec.h"
#include "statics/EnkLastVxRec.h"
#include "statics/GenForskyRec.h"
#include "statics/GenMatVxRec.h"
#include "statics/KnutLForskyKBRec.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/KombKBRec.h"
#include "statics/KombinasjonerKBList.h"
#include "statics/LastKBRec.h"
#include "statics/LasterKBList.h"
#include "statics/OpplLKreftKBRec.h"
#include "statics/SingleLoadFormulas.h"
#include "statics/SoylOpplVxElem.h"
#include "statics/SoyleGeomKBList.h"
#include "statics/StaBjeBerRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomVxRec.h"
#include "statics/TKombSnittRec.h"
#include "statics/TLastKBSnittRec.h"
#include "statics/TLastSnittRec.h"
#include "statics/TverrGeomKBList.h"
#include "statics/VxEndKreftRec.h"
#include "statics/VxMatrise.h"
#include "statics/VxTverrElem.h"

namespace {
constexpr int kGeometryArea = TGEOM_DIM1;
constexpr int kGeometryInertia = 4;
constexpr int kEndForceCode = 3;

// The beam document: its calculation is the calculation choices' (as the beam program's).
class CBeamModelDocument : public CPxtDocument {
public:
    // Design results get no status bit in this document. Other kinds serve as their own bit, so
    // ValidResults can mask with the same constants.
    int GetStatusBit(EResultKind kind) const override { return kind == kResultDesign ? 0 : kind; }
    int Calculate() override {
        auto* run = static_cast<CStatBjelkVxRec*>(GetRunRecord());
        CVxRecordList* settings = run != nullptr ? run->GetList(kListCalcSettings) : nullptr;
        auto* choices =
            settings != nullptr ? DynamicDowncast<CStaBjeBerRec>(settings->GetAt(0)) : nullptr;
        // Without a choices record nothing is calculated and the answer is 0.
        return choices != nullptr ? choices->Calculate() : 0;
    }
};

// Columns 1..last of a record as doubles (index 0 and non-number columns 0); empty without one.
std::vector<double> Columns(CVxRecord* record, int last) {
    if (record == nullptr) return {};
    // One extra element keeps the index equal to the column number: last = 15 gives 16 values,
    // with column 15 at index 15.
    std::vector<double> values(static_cast<std::size_t>(last) + 1, 0.0);
    for (int c = 1; c <= last; ++c) values[static_cast<std::size_t>(c)] = record->GetDouble(c);
    return values;
}

CVxRecord* At(CVxRecordList* list, int index) {
    // A negative index is turned into null before the list is asked, so the -1 returned by a
    // failed Add method can be passed on without reaching GetAt.
    return list != nullptr && index >= 0 ? list->GetAt(index) : nullptr;
}
}  // namespace

BeamModel::BeamModel()
    : BeamModel(std::make_unique<CBeamModelDocument>(), std::make_unique<CStatBjelkVxRec>(), 0) {
    // The delegated constructor has finished here, so the run record is in place. Adding a section
    // now means GeometryForNewSpan finds a geometry when the first span comes.
    SetMaterial(10000, 0);
    AddSection(180000, 5.4e9);
}

BeamModel::BeamModel(std::unique_ptr<CPxtDocument> document, std::unique_ptr<CStatBjelkVxRec> run,
                     int programType)
    : m_doc(std::move(document)) {
    // The document takes ownership of the run record. Run() fetches it from there, so no accessor
    // can be used before this call.
    m_doc->SetRunRecord(std::move(run));
    m_doc->OnNewDocument();
    Run()->SetProgramType(programType);
}

BeamModel::~BeamModel() = default;

CStatBjelkVxRec* BeamModel::Run() const {
    // The unchecked cast rests on the constructor, which accepts only a CStatBjelkVxRec as run
    // record.
    return static_cast<CStatBjelkVxRec*>(m_doc->GetRunRecord());
}
CPxtDocument& BeamModel::Document() const {
    return *m_doc;
}
CStavVxElem* BeamModel::Span(int span) const {
    return static_cast<CStavVxElem*>(At(Run()->Members(), span));
}
CKnuteOpplKBElem* BeamModel::Node(int node) const {
    return DynamicDowncast<CKnuteOpplKBElem>(At(Run()->GetList(kListNodes), node));
}
CLastKBRec* BeamModel::LoadCase(int loadCase) const {
    return DynamicDowncast<CLastKBRec>(At(Run()->LoadCases(), loadCase));
}
CKombKBRec* BeamModel::Combination(int combination) const {
    return DynamicDowncast<CKombKBRec>(At(Run()->Combinations(), combination));
}
CVxRecord* BeamModel::Section(int section) const {
    return At(Run()->GetList(kListGeometries), section);
}
CVxRecord* BeamModel::Column(int column) const {
    return At(Run()->GetList(kListColumnGeometries), column);
}

// ---- input ----

int BeamModel::AddSpan(double length) {
    CStatBjelkVxRec* run = Run();
    // The node count is passed as the position, which puts the span after the existing ones: with
    // three nodes it is 3. The index returned is the span's place in the member list, not that
    // number.
    CStavVxElem* span = run->InsertSpan(NodeCount(), static_cast<float>(length));
    return span != nullptr ? run->Members()->IndexOf(span) : -1;
}

int BeamModel::SpanCount() const {
    return Run()->Members()->GetCount();
}

int BeamModel::NodeCount() const {
    return Run()->GetList(kListNodes)->GetCount();
}

void BeamModel::SetSupport(int node, Support type, double spring) {
    CKnuteOpplKBElem* n = Node(node);
    if (n == nullptr) return;
    // The enum value is stored as it is, so the numbering of Support must agree with the codes of
    // the type column. The spring is narrowed to float.
    n->SetInt(static_cast<int>(type), KNOPP_TYPE);
    n->SetFloat(static_cast<float>(spring), KNOPP_SPRING);
}

void BeamModel::SetSupportWidth(int node, double width) {
    if (CKnuteOpplKBElem* n = Node(node)) n->SetFloat(static_cast<float>(width), KNOPP_WIDTH);
}

double BeamModel::SupportWidth(int node) const {
    CKnuteOpplKBElem* n = Node(node);
    // A missing node also gives 0, which the caller cannot tell from a stored width of 0.
    return n != nullptr ? n->GetDouble(KNOPP_WIDTH) : 0.0;
}

namespace {
// The names of the actions annexes by their number (column 16 of the run record).
constexpr const char* kAnnexNames[] = {"EN", "NS-EN", "SS-EN"};
}  // namespace

bool BeamModel::SetNationalAnnex(const std::string& name) {
    // The position in kAnnexNames is the annex number, so the order of the names matters: "SS-EN"
    // selects 2. The match is exact, and an unknown name returns false with the annex unchanged.
    for (int annex = 0; annex < static_cast<int>(std::size(kAnnexNames)); ++annex)
        if (name == kAnnexNames[annex]) {
            Run()->ChangeNationalAnnex(annex, 0);
            return true;
        }
    return false;
}

std::string BeamModel::NationalAnnex() const {
    const int annex = Run()->GetNationalAnnex();
    // A number outside the table gives an empty string instead of reading past its end.
    return annex >= 0 && annex < static_cast<int>(std::size(kAnnexNames)) ? kAnnexNames[annex]
                                                                          : std::string();
}

void BeamModel::SetMaterial(double modulus, double density) {
    // Only the first material is changed, the one CAppAdmKBStav links to new spans.
    CVxRecord* material = At(Run()->Materials(), 0);
    if (material == nullptr) return;
    material->SetFloat(static_cast<float>(modulus), GENMAT_E);
    material->SetFloat(static_cast<float>(density), GENMAT_DENSITY);
}

int BeamModel::AddSection(double area, double inertia) {
    CVxRecordList* sections = Run()->GetList(kListGeometries);
    CVxRecord* section = sections->AddNew(true, 0, nullptr);
    if (section == nullptr) return -1;
    // The index is looked up after the insertion, so it is right wherever the list placed the
    // section.
    const int index = sections->IndexOf(section);
    SetSectionValues(index, area, inertia);
    return index;
}

void BeamModel::SetSectionValues(int section, double area, double inertia) {
    CVxRecord* g = Section(section);
    if (g == nullptr) return;
    g->SetFloat(static_cast<float>(area), kGeometryArea);
    g->SetFloat(static_cast<float>(inertia), kGeometryInertia);
}

void BeamModel::SetSpanSection(int span, int section) {
    CStavVxElem* member = Span(span);
    CVxRecord* g = Section(section);
    if (member != nullptr && g != nullptr) member->SetUniformGeometry(g, 0);
}

int BeamModel::AddColumn(double length, double inertia, double modulus, double ks) {
    CVxRecordList* columns = Run()->GetList(kListColumnGeometries);
    CVxRecord* column = columns->AddNew(true, 0, nullptr);
    if (column == nullptr) return -1;
    column->SetInt(kSoylGeneral, SOYL_TYPE);
    column->SetFloat(static_cast<float>(length), SOYL_LENGTH);
    column->SetFloat(static_cast<float>(inertia), SOYL_INERTIA);
    column->SetFloat(static_cast<float>(modulus), SOYL_E);
    column->SetFloat(static_cast<float>(ks), SOYL_KS);
    return columns->IndexOf(column);
}

void BeamModel::SetColumns(int node, int below, int above) {
    CKnuteOpplKBElem* n = Node(node);
    if (n == nullptr) return;
    // A negative index comes back from Column as null, and null is then linked. SetColumns(1, 0,
    // -1) links column geometry 0 below node 1 and nothing above it.
    n->SetLink(Column(below), KNOPP_BELOW);
    n->SetLink(Column(above), KNOPP_ABOVE);
}

int BeamModel::AddLoadCase(const std::string& name, int category, bool dominant) {
    CVxRecordList* cases = Run()->LoadCases();
    auto* c = DynamicDowncast<CLastKBRec>(cases->AddNew(true, 0, nullptr));
    if (c == nullptr) return -1;
    c->SetString(name, LAST_NAME);
    c->SetInt(category, LASTKB_CATEGORY);
    c->SetBool(dominant ? 1 : 0, LASTKB_DOMINANT);
    return cases->IndexOf(c);
}

int BeamModel::AddSelfWeightCase() {
    auto* cases = DynamicDowncast<CLasterKBList>(Run()->LoadCases());
    // A zero from InsertSelfWeightCase counts as failure. On success the case has to be searched
    // for, since the call hands back no record.
    if (cases == nullptr || cases->InsertSelfWeightCase() == 0) return -1;
    return cases->IndexOf(cases->FindSelfWeightCase());
}

// The kind decides which numbers count. The helpers below use 0 for uniform, 1 for point, 2 for
// moment and 3 for trapezoid loads, and pass 0 for what a kind does not need. The load is tied to
// both its load case and its span, so nothing is added when either is missing.
void BeamModel::AddLoad(int loadCase, int span, int kind, double x1, double x2, double q1,
                        double q2) {
    CLastKBRec* c = LoadCase(loadCase);
    CStavVxElem* member = Span(span);
    if (c == nullptr || member == nullptr) return;
    CEnkLastVxRec* load = c->AddLoad(kind, member);
    if (load == nullptr) return;
    load->SetFloat(static_cast<float>(x1), ENKLAST_X1);
    load->SetFloat(static_cast<float>(x2), ENKLAST_X2);
    load->SetFloat(static_cast<float>(q1), ENKLAST_Q1);
    load->SetFloat(static_cast<float>(q2), ENKLAST_Q2);
}

void BeamModel::AddUniform(int loadCase, int span, double q) {
    AddLoad(loadCase, span, 0, 0, 0, q, 0);
}
void BeamModel::AddPoint(int loadCase, int span, double x, double p) {
    AddLoad(loadCase, span, 1, x, 0, p, 0);
}
void BeamModel::AddMoment(int loadCase, int span, double x, double m) {
    AddLoad(loadCase, span, 2, x, 0, m, 0);
}
void BeamModel::AddTrapezoid(int loadCase, int span, double x1, double length, double q1,
                             double q2) {
    // The fourth number is a length, not an end position: x1 = 1000 and length = 2000 describe a
    // load that ends at 3000.
    AddLoad(loadCase, span, 3, x1, length, q1, q2);
}

int BeamModel::AddCombination(const std::string& name, int type) {
    CVxRecordList* combinations = Run()->Combinations();
    auto* c = DynamicDowncast<CKombKBRec>(combinations->AddNew(true, 0, nullptr));
    if (c == nullptr) return -1;
    c->SetString(name, KOMB_NAME);
    c->SetInt(type, KOMB_TYPE);
    return combinations->IndexOf(c);
}

void BeamModel::AddEntry(int combination, int loadCase, float gammaMax, int kind, float gammaMin,
                         float psi) {
    CKombKBRec* c = Combination(combination);
    CLastKBRec* lc = LoadCase(loadCase);
    if (c != nullptr && lc != nullptr) c->AddEntry(lc, gammaMax, kind, gammaMin, psi);
}

int BeamModel::GenerateCombinations() {
    auto* combinations = DynamicDowncast<CKombinasjonerKBList>(Run()->Combinations());
    if (combinations == nullptr) return 0;
    combinations->GenerateUls();
    combinations->GenerateSls();
    // The whole list is counted after both runs, so combinations already there and kept are
    // included, not just the generated ones.
    return combinations->GetCount();
}

int BeamModel::CombinationCount() const {
    return Run()->Combinations()->GetCount();
}

void BeamModel::SetChoices(bool statics, bool deflections) {
    // This is the same first record that the document's Calculate uses, so the choices must be set
    // before calculating.
    CVxRecord* choices = At(Run()->GetList(kListCalcSettings), 0);
    if (choices == nullptr) return;
    choices->SetInt(statics ? 1 : 0, STABJEBER_STATICS);
    choices->SetInt(deflections ? 1 : 0, STABJEBER_DEFLECTIONS);
}

// ---- calculation ----

int BeamModel::Calculate() {
    m_doc->OnCalculate();
    // Success is judged by the results the document holds as valid, not by a return value of
    // OnCalculate. Zero means that neither statics nor deflections are valid.
    return ValidResults();
}

int BeamModel::ValidResults() const {
    return m_doc->GetValidResults() & (kResultStatics | kResultDeflections);
}

// ---- results ----

BeamModel::Reaction BeamModel::LoadCaseReaction(int node, int loadCase) const {
    Reaction r;
    CKnuteOpplKBElem* n = Node(node);
    CLastKBRec* lc = LoadCase(loadCase);
    if (n == nullptr || lc == nullptr) return r;
    // The row is found by its link to the load case, so the order of the reaction rows need not
    // follow that of the load cases. Without a row the default Reaction is returned.
    CVxRecord* record = FindLinked(n->GetList(kListReactionLoadCase), lc);
    if (record == nullptr) return r;
    r.moment = record->GetDouble(OPPLLKREFT_MOMENT);
    r.force = record->GetDouble(OPPLLKREFT_FORCE);
    r.ownSpring = record->GetDouble(OPPLLKREFT_OWN_SPRING);
    r.columnBelow = record->GetDouble(OPPLLKREFT_COLUMN_BELOW);
    r.columnAbove = record->GetDouble(OPPLLKREFT_COLUMN_ABOVE);
    return r;
}

double BeamModel::Rotation(int node, int loadCase) const {
    CKnuteOpplKBElem* n = Node(node);
    CLastKBRec* lc = LoadCase(loadCase);
    if (n == nullptr || lc == nullptr) return 0;
    CVxRecord* record = FindLinked(n->GetList(kListDisplacementLoadCase), lc);
    return record != nullptr ? record->GetDouble(KNUTLFORSKY_ROTATION) : 0.0;
}

std::vector<BeamModel::Station> BeamModel::Stations(int span, int loadCase) const {
    std::vector<Station> stations;
    CStavVxElem* member = Span(span);
    CLastKBRec* lc = LoadCase(loadCase);
    if (member == nullptr || lc == nullptr) return stations;
    // The sections are read until GetSection returns null, so no count is needed.
    for (int i = 0; CVxTverrElem* section = member->GetSection(i); ++i) {
        float x = 0;
        CTLastSnittRec* record = section->GetLoadCaseResult(&x, lc);
        Station s;
        s.x = section->GetX();
        if (record != nullptr) {
            s.moment = record->GetDouble(TLASTSNITT_MOMENT);
            s.shear = record->GetDouble(TLASTSNITT_SHEAR);
        }
        // A section without a result is added too, with the default forces of Station. Index i
        // therefore stays the index of the section, which LoadCaseDeflections relies on when it
        // fetches the geometry.
        stations.push_back(s);
    }
    return stations;
}

std::array<std::array<double, 3>, 2> BeamModel::EndForces(int span, int loadCase) const {
    std::array<std::array<double, 3>, 2> f{};
    CStavVxElem* member = Span(span);
    CLastKBRec* lc = LoadCase(loadCase);
    if (member == nullptr || lc == nullptr) return f;
    CVxEndKreftRec* forces = member->GetEndForces(nullptr, nullptr, lc);
    const CVxMatrise* F = forces != nullptr ? forces->GetMatrix(kEndForceCode) : nullptr;
    // The shape is checked before the elements are read; a matrix that is not 2 by 3 leaves all
    // forces at zero.
    if (F == nullptr || F->GetRows() != 2 || F->GetColumns() != 3) return f;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) f[r][c] = F->Element(r, c);
    return f;
}

std::vector<double> BeamModel::SectionCombination(int span, int station, int combination) const {
    CStavVxElem* member = Span(span);
    CKombKBRec* c = Combination(combination);
    CVxTverrElem* section = member != nullptr ? member->GetSection(station) : nullptr;
    if (section == nullptr || c == nullptr) return {};
    // A combination with kind -1 asks for that combination's row, whereas SectionExtreme passes no
    // combination and a kind from 0. The vector has 16 elements, indexed by column.
    return Columns(section->GetCombinationResult(nullptr, c, -1), 15);
}

std::vector<double> BeamModel::SectionExtreme(int span, int station, int kind) const {
    CStavVxElem* member = Span(span);
    CVxTverrElem* section = member != nullptr ? member->GetSection(station) : nullptr;
    if (section == nullptr) return {};
    return Columns(section->GetCombinationResult(nullptr, nullptr, kind), 15);
}

std::vector<double> BeamModel::ReactionCombination(int node, int combination) const {
    CKnuteOpplKBElem* n = Node(node);
    CKombKBRec* c = Combination(combination);
    if (n == nullptr || c == nullptr) return {};
    return Columns(FindLinked(n->GetList(kListReactionCombination), c), 20);
}

std::vector<double> BeamModel::ReactionExtreme(int node, int kind) const {
    CKnuteOpplKBElem* n = Node(node);
    if (n == nullptr) return {};
    // Extremes are taken by position in the list, as they are not looked up through a combination.
    return Columns(At(n->GetList(kListReactionExtremes), kind), 20);
}

std::vector<double> BeamModel::SpanForces(int span, int combination) const {
    CStavVxElem* member = Span(span);
    CKombKBRec* c = Combination(combination);
    if (member == nullptr || c == nullptr) return {};
    return Columns(FindLinked(member->GetList(kListSpanForces), c), 7);
}

std::vector<double> BeamModel::SpanDeflections(int span, int combination) const {
    CStavVxElem* member = Span(span);
    if (member == nullptr) return {};
    CVxRecordList* rows = member->GetList(kListSpanDeflections);
    // A negative combination asks for the first row of the list; otherwise the row linked to the
    // combination is used.
    if (combination < 0) return Columns(At(rows, 0), 3);
    CKombKBRec* c = Combination(combination);
    return c != nullptr ? Columns(FindLinked(rows, c), 3) : std::vector<double>{};
}

// ---- deflections ----

std::vector<BeamModel::Deflection> BeamModel::LoadCaseDeflections(int span, int loadCase) const {
    CStavVxElem* member = Span(span);
    CVxRecord* material = member != nullptr ? member->GetLink(STAV_MATERIAL) : nullptr;
    const std::vector<Station> stations = Stations(span, loadCase);
    if (material == nullptr || stations.empty()) return {};
    const double modulus = material->GetDouble(GENMAT_E);
    std::vector<double> x, curvature;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        CVxRecord* g = member->GetSection(static_cast<int>(i))->GetLink(TVERR_GEOMETRY);
        const double ei = g != nullptr ? modulus * g->GetDouble(kGeometryInertia) : 0.0;
        // The test is written so that NaN fails as well as zero and negative values. One station
        // without a usable stiffness drops the whole curve, since the integration needs the
        // curvature at each station.
        if (!(ei > 0)) return {};
        x.push_back(stations[i].x);
        // With the default modulus 10000 and inertia 5.4e9, EI is 5.4e13, so a moment of 5.4e7
        // gives a curvature of 1e-6.
        curvature.push_back(stations[i].moment / ei);  // hogging positive: w comes up positive
    }
    const double L = member->GetLength();
    ConjugateBeamResult r = ConjugateBeamDeflections(x, curvature, L);
    if (r.w.empty()) return {};
    // The conjugate slopes are w'(0) = startRotation and w'(L) = -endRotation; at a supported
    // node the slope is minus its clockwise rotation.
    const int code = member->GetEndCode();
    // A free end is not held, so the curve is turned about the supported end until its slope there
    // fits the node's rotation. Node span lies at the start and node span + 1 at the end. For a
    // free end with clockwise rotation 0.002 at the start node and startRotation -0.003, the
    // correction is -0.002 + 0.003 = 0.001. When both ends or neither are cantilevers, the curve
    // stays as it is.
    if (StartKind(code) == kSupportCantilever && EndKind(code) != kSupportCantilever)
        AddCantileverRotation(x, L, Rotation(span + 1, loadCase) - r.endRotation, false, r.w);
    else if (EndKind(code) == kSupportCantilever && StartKind(code) != kSupportCantilever)
        AddCantileverRotation(x, L, -Rotation(span, loadCase) - r.startRotation, true, r.w);
    std::vector<Deflection> result;
    for (std::size_t i = 0; i < x.size(); ++i) result.push_back({x[i], r.w[i]});
    return result;
}

std::vector<BeamModel::Deflection> BeamModel::CombinationDeflections(int span, int combination,
                                                                     int state) const {
    CStavVxElem* member = Span(span);
    CKombKBRec* c = Combination(combination);
    if (member == nullptr || c == nullptr) return {};
    std::vector<Deflection> result;
    for (int i = 0; CVxTverrElem* section = member->GetSection(i); ++i) {
        CGenForskyRec* record = section->GetDeflectionRecord(c);
        // One missing record empties the whole answer, unlike Stations, so the caller does not get
        // a curve with gaps.
        if (record == nullptr) return {};
        // State 0 reads column 1; any other state reads column 2.
        result.push_back({section->GetX(), record->GetDouble(state == 0 ? 1 : 2)});
    }
    return result;
}

BeamModel::Deflection BeamModel::ExtremeDeflection(const std::vector<Deflection>& stations) {
    if (stations.empty()) return {};
    std::size_t k = 0;
    // The strict comparison keeps the first of several equally large deflections. Signs are
    // ignored in the search but kept in the result.
    for (std::size_t i = 1; i < stations.size(); ++i)
        if (std::abs(stations[i].w) > std::abs(stations[k].w)) k = i;
    // At the first or last station a neighbour is missing on one side, so no parabola can be laid
    // and the station itself is the answer.
    if (k == 0 || k + 1 == stations.size()) return stations[k];
    // The parabola through the three stations, in the form w = a·(x - x1)² + b·(x - x1) + c.
    const Deflection &p0 = stations[k - 1], &p1 = stations[k], &p2 = stations[k + 1];
    const double h0 = p0.x - p1.x, h2 = p2.x - p1.x;
    // The positions must rise strictly around the middle station. Two stations at the same x would
    // make a divisor below zero.
    if (!(h0 < 0 && h2 > 0)) return p1;
    // Worked through for the points (0, 0), (1000, 8) and (3000, 0): h0 = -1000 and h2 = 2000, so
    // s0 = 0.008 and s2 = -0.004. Then a = -0.000004 and b = 0.004, the top lies at t = 500, and
    // the result is x = 1500 with w = 9.
    const double s0 = (p0.w - p1.w) / h0, s2 = (p2.w - p1.w) / h2;
    const double a = (s2 - s0) / (h2 - h0), b = s0 - a * h0;
    // Three points on a straight line have no top, and the next step would divide by zero.
    if (a == 0) return p1;
    const double t = -b / (2 * a);
    // A top at or beyond a neighbouring station would be extrapolated, so the station's own value
    // is preferred.
    if (t <= h0 || t >= h2) return p1;
    // At the top a·t² equals -b·t/2, which reduces a·t² + b·t to b·t/2.
    return {p1.x + t, p1.w + b * t / 2};
}

// ---- file ----

bool BeamModel::Save(const std::string& path) {
    return m_doc->OnSaveDocument(path);
}

bool BeamModel::Load(const std::string& path) {
    // The accessors fetch the run record and its lists anew on each call, so nothing in them needs
    // refreshing after a file is opened. Indexes the caller kept from before then apply to the
    // opened beam.
    return m_doc->OnOpenDocument(path);
}
