#include "programs/beamcalc/engine/TimberBeamModel.h"

#include <algorithm>
#include <cmath>

#include "framework/data/VxRecordList.h"
#include "programs/beamcalc/engine/DidArevezStavElem.h"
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
#include "statics/VxTverrElem.h"
#include "timber/ProLibGeomVxRec.h"
#include "timber/TreKapStavResult.h"
#include "timber/TreKapTverrResult.h"
#include "timber/TreMatEuroRec.h"
#include "timber/TreStavVxElem.h"

namespace {
constexpr int kStatusBits = 2 | 4 | 8;
// An edit as a control commits it: checked, stored, told after the write.
constexpr std::uint32_t kEdit = VXC_VALIDATE | VXC_AFTER | VXC_FROM_CONTROL;
// The section type "Rektangulært tverrsnitt".
constexpr int kRectangularSection = 29;
// The summary columns: bending with lateral buckling, the two axial-with-bending ratios, shear
// with torsion (member summary, section summary).
constexpr int kMemberColumns[4] = {STAVRES_LATERAL, STAVRES_AXIAL_KM3, STAVRES_AXIAL_KM2,
                                   STAVRES_SHEAR_TORSION};
constexpr int kSectionColumns[4] = {TVERRRES_LATERAL, TVERRRES_AXIAL_KM3, TVERRRES_AXIAL_KM2,
                                    TVERRRES_SHEAR_TORSION};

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

class TimberBeamModel::CountedAnalysis : public CBeamAnalysis {
public:
    int RunStatics(CStatBjelkVxRec* run) override {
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

TimberBeamModel::TimberBeamModel(const std::vector<std::pair<double, double>>& sections,
                                 bool glulam)
    : BeamModel(std::make_unique<CVxDidArevezDoc>(), std::make_unique<CDidArevezVxRec>(),
                kProgramTimber),
      m_table(sections, glulam),
      m_analysis(std::make_unique<CountedAnalysis>()) {}

TimberBeamModel::~TimberBeamModel() = default;

// ---- the records ----

CVxDidArevezDoc& TimberBeamModel::Doc() const {
    return static_cast<CVxDidArevezDoc&>(Document());
}
CDidArevezVxRec* TimberBeamModel::TimberRun() const {
    return AsDidArevezVxRec(Run());
}
CDidArevezStavElem* TimberBeamModel::TimberSpan(int span) const {
    return DynamicDowncast<CDidArevezStavElem>(Span(span));
}
CTreMatEuroRec* TimberBeamModel::Material() const {
    return DynamicDowncast<CTreMatEuroRec>(TimberRun()->GetMaterial());
}
CRodOvoviBerRec* TimberBeamModel::Settings() const {
    CVxRecordList* settings = Run()->GetList(kListCalcSettings);
    return settings != nullptr ? DynamicDowncast<CRodOvoviBerRec>(settings->GetHead()) : nullptr;
}

// ---- input ----

void TimberBeamModel::SetTimber(int kind, int classIndex, int serviceClass, int annex) {
    TimberRun()->ChangeNationalAnnex(annex, 0);
    CVxRecord* material = TimberRun()->GetMaterial();
    if (material == nullptr) return;
    if (material->GetInt(TREMAT_KIND) != kind)
        material = material->ChangeRecordType(kind, TREMAT_KIND);
    material->ChangeInt(serviceClass, kEdit, nullptr, TREMAT_SERVICE);
    material->ChangeInt(classIndex, kEdit, nullptr, TREMAT_CLASS);
    for (int i = 0; i < SpanCount(); ++i) Span(i)->SetLink(material, STAV_MATERIAL);
}

CVxRecord* TimberBeamModel::NewProfileSection(CProLibProfil* profil) {
    // The program's rectangular timber section, made as the section-type choice makes it.
    CVxRecordList* sections = Run()->GetList(kListGeometries);
    CVxRecord* made = Run()->CreateListRecord(sections, kRectangularSection, TGEOM_TYPE);
    auto* geometry = DynamicDowncast<CProLibGeomVxRec>(made);
    if (geometry == nullptr) {
        if (made != nullptr) CVxRecord::Delete(made);
        return nullptr;
    }
    sections->AddTail(geometry);
    geometry->SetProfil(profil);
    return geometry;
}

void TimberBeamModel::SetSpanProfil(int span, int profil) {
    CStavVxElem* member = Span(span);
    CProLibProfil* p = m_table.Profil(profil);
    if (member == nullptr || p == nullptr) return;
    auto* own = DynamicDowncast<CProLibGeomVxRec>(member->GetSectionGeometry(0.0f, true));
    int users = 0;
    for (int i = 0; i < SpanCount(); ++i)
        if (Span(i)->GetSectionGeometry(0.0f, true) == own) ++users;
    if (own != nullptr && users == 1) {
        own->SetProfil(p);
        return;
    }
    if (CVxRecord* section = NewProfileSection(p)) member->SetUniformGeometry(section, 0);
}

void TimberBeamModel::SetDesign(bool design, bool increase) {
    CRodOvoviBerRec* settings = Settings();
    if (settings == nullptr) return;
    settings->SetBool(design ? 1 : 0, RODBER_DESIGN);
    settings->SetBool(increase ? 1 : 0, RODBER_INCREASE);
}

void TimberBeamModel::SetLateralLength(int span, double length) {
    if (CStavVxElem* member = Span(span))
        member->ChangeFloat(static_cast<float>(length), kEdit, nullptr, TRESTAV_LENGTH_LT);
}

int TimberBeamModel::AddTimberLoadCase(const std::string& name, int category, int duration,
                                       bool dominant) {
    const int index = AddLoadCase(name, category, dominant);
    if (CLastKBRec* c = LoadCase(index)) c->SetInt(duration, LASTKB_DURATION);
    return index;
}

// ---- calculation ----

int TimberBeamModel::Calculate() {
    if (CRodOvoviBerRec* settings = Settings()) settings->SetAnalysis(m_analysis.get());
    BeamModel::Calculate();
    return StatusBits();
}

int TimberBeamModel::StatusBits() const {
    return Document().GetStatusFlags() & kStatusBits;
}

int TimberBeamModel::StaticsPasses() const {
    return m_analysis->passes;
}

// ---- results ----

TimberBeamModel::Utilisations TimberBeamModel::MemberSummary(int span) const {
    CStavVxElem* member = Span(span);
    auto* statikk = member != nullptr
                        ? DynamicDowncast<CStatikkTreStavKB>(member->GetStatikkObject())
                        : nullptr;
    return Summary(statikk != nullptr ? statikk->GetSummary() : nullptr, kMemberColumns);
}

TimberBeamModel::Utilisations TimberBeamModel::SectionSummary(int span, int station) const {
    CStavVxElem* member = Span(span);
    CVxTverrElem* section = member != nullptr ? member->GetSection(station) : nullptr;
    auto* statikk = section != nullptr
                        ? DynamicDowncast<CStatikkTreTverrKB>(section->GetStatikkObject())
                        : nullptr;
    return Summary(statikk != nullptr ? statikk->GetSummary() : nullptr, kSectionColumns);
}

int TimberBeamModel::StationAt(int span, double x) const {
    CStavVxElem* member = Span(span);
    if (member == nullptr) return -1;
    for (int i = 0; CVxTverrElem* section = member->GetSection(i); ++i)
        if (std::fabs(section->GetX() - x) < 0.5) return i;
    return -1;
}

std::string TimberBeamModel::ProfilName(int span) const {
    CStavVxElem* member = Span(span);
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
    return std::max(std::fabs(record->GetFloat(1)), std::fabs(record->GetFloat(2)));
}
