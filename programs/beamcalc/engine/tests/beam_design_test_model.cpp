#include "programs/beamcalc/engine/tests/beam_design_test_model.h"

#include <cmath>

#include "platform/format.h"
#include "programs/beamcalc/engine/DidArevezStavElem.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/RodOvoviBerRec.h"
#include "statics/BeamStiffnessAnalysis.h"
#include "statics/EnkLastVxRec.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/KombKBRec.h"
#include "statics/LastKBRec.h"
#include "statics/StaticsRun.h"
#include "statics/TverrGeomKBList.h"
#include "statics/VxTverrElem.h"
#include "timber/C_Rekt_Tre_Profil.h"
#include "timber/ProLibOpenTables.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/TreGeomVxRec.h"
#include "timber/TreMatEuroRec.h"
#include "timber/TreProfilKjoringRec.h"

namespace {
// The geometry columns the beam statics reads: the area (mm2) and the second moment of area
// about the bending axis (mm4).
constexpr int kGeometryArea = 2, kGeometryInertia = 4;
// Strength class C24 in the tables of the annex.
constexpr int kC24 = 5;
}  // namespace

int CDesignTestDoc::Calculate() {
    auto* run = AsDidArevezVxRec(GetRunRecord());
    CVxRecordList* settings = run != nullptr ? run->GetList(kListCalcSettings) : nullptr;
    auto* choices =
        settings != nullptr ? DynamicDowncast<CRodOvoviBerRec>(settings->GetHead()) : nullptr;
    return choices != nullptr ? choices->Calculate(0) : 0;
}

int CountedBeamAnalysis::RunStatics(CStatBjelkVxRec* run) {
    ++staticsRuns;
    return CBeamStiffnessAnalysis::Instance().RunStatics(run);
}

int CountedBeamAnalysis::CalcDeflectionPass(CStatBjelkVxRec* run) {
    return CBeamStiffnessAnalysis::Instance().CalcDeflectionPass(run);
}

int CountedBeamAnalysis::ShowsUltimateResults(CStatBjelkVxRec* run) {
    return CBeamStiffnessAnalysis::Instance().ShowsUltimateResults(run);
}

DesignBeam::DesignBeam(std::vector<std::pair<double, double>> sections, int first, float length) {
    doc.SetRunRecord(std::make_unique<CDidArevezVxRec>());
    doc.OnNewDocument();
    run = AsDidArevezVxRec(doc.GetRunRecord());
    run->SetProgramType(kProgramTimber);
    run->ChangeNationalAnnex(0, 0);

    tableDoc.SetRunRecord(std::make_unique<CTreProfilKjoringRec>());
    table = static_cast<CTreProfilKjoringRec*>(tableDoc.GetRunRecord());
    for (const auto& [h, b] : sections)
        table->ReadTextLine(VxFormat("//STD/NOR/TIM/R/KSAW;0;'%.0fx%.0f';'';'';'';0;%g;%g",
                                     b * 1000, h * 1000, h, b));
    tableList = table->FindTableList("//STD/NOR/TIM/R/KSAW");
    CProLibOpenTables::Add(table);

    material = DynamicDowncast<CTreMatEuroRec>(run->Materials()->GetHead());
    material->SetNationalAnnex(0, 0);
    material->FillFromClass(kC24);
    material->SetInt(0, TREMAT_SERVICE);
    material->SetFloat(1.3f, TREMAT_GAMMA_M);

    geometry = new CTreGeomVxRec;
    run->GetList(kListGeometries)->AddTail(geometry);
    UseProfil(first);

    // Appended through the span list, so the run record's factory makes the span.
    run->Members()->AddNew(true, 0, nullptr);
    Span()->SetLink(material, STAV_MATERIAL);
    Span()->SetUniformGeometry(geometry, 0);
    Span()->SetFloat(length, STAV_LENGTH);
    run->UpdateNodePositions(Span(), 0);
    ForEachRecord(run->GetList(kListNodes), [](CVxRecord* node) {
        node->SetInt(kSupportFree, KNOPP_TYPE);
        node->SetFloat(0.0f, KNOPP_WIDTH);
        node->SetFloat(0.0f, KNOPP_OFFSET);
    });
}

DesignBeam::~DesignBeam() {
    CProLibOpenTables::Remove(table);
}

void DesignBeam::UseProfil(int index) {
    auto* profil = static_cast<C_Rekt_Tre_Profil*>(tableList->GetAt(index));
    geometry->SetProfil(profil);
    const double b = profil->GetWidth() * 1000.0, h = profil->GetHeight() * 1000.0;
    geometry->SetFloat(static_cast<float>(b * h), kGeometryArea);
    geometry->SetFloat(static_cast<float>(b * h * h * h / 12.0), kGeometryInertia);
}

CDidArevezStavElem* DesignBeam::Span() const {
    return DynamicDowncast<CDidArevezStavElem>(run->Members()->GetHead());
}

CRodOvoviBerRec* DesignBeam::Settings() const {
    return DynamicDowncast<CRodOvoviBerRec>(run->GetList(kListCalcSettings)->GetHead());
}

CLastKBRec* DesignBeam::AddLoadCase(int category, int duration, bool dominant, float q) {
    auto* c = DynamicDowncast<CLastKBRec>(run->LoadCases()->AddNew(true, 0, nullptr));
    c->SetInt(category, LASTKB_CATEGORY);
    c->SetInt(duration, LASTKB_DURATION);
    c->SetBool(dominant ? 1 : 0, LASTKB_DOMINANT);
    c->AddLoad(0, Span())->SetFloat(q, ENKLAST_Q1);
    return c;
}

CKombKBRec* DesignBeam::AddCombination(int type) {
    auto* c = DynamicDowncast<CKombKBRec>(run->Combinations()->AddNew(true, 0, nullptr));
    c->SetInt(type, KOMB_TYPE);
    return c;
}

CVxTverrElem* DesignBeam::SectionAt(float x) const {
    CVxTverrElem* found = nullptr;
    ForEachRecord(Span()->GetList(kListSectionPoints), [&](CVxRecord* r) {
        auto* s = static_cast<CVxTverrElem*>(r);
        if (found == nullptr && std::fabs(s->GetX() - x) < 0.5f) found = s;
    });
    return found;
}
