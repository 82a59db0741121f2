/*
 * Builds a timber beam that is ready for design calculations and offers helpers to load it and to
 * find its section points. The constructor takes the run record from a real new document, then
 * sets up material, section geometry and span in that order, because the span links to the other
 * two. Load cases act on that single span, and combinations are added empty, for the test to fill
 * with entries. The counted analysis passes its calls on to the shared stiffness analysis, so
 * results are real while a test can see how often the statics ran.
 */
#include "programs/beamcalc/engine/tests/beam_design_test_model.h"

#include <cmath>

#include "programs/beamcalc/engine/DidArevezStavElem.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/RodOvoviBerRec.h"
#include "programs/beamcalc/engine/TreGeom_REKT_KBRec.h"
#include "statics/BeamStiffnessAnalysis.h"
#include "statics/EnkLastVxRec.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/KombKBRec.h"
#include "statics/LastKBRec.h"
#include "statics/StaticsRun.h"
#include "statics/TverrGeomKBList.h"
#include "statics/VxTverrElem.h"
#include "timber/C_Rekt_Tre_Profil.h"
#include "timber/TreMatEuroRec.h"

namespace {
// Strength class C24 in the tables of the annex.
constexpr int kC24 = 5;
}  // namespace

// Counted before the call, so a run that fails is counted too. The other two passes are handed on
// without counting.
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

DesignBeam::DesignBeam(std::vector<std::pair<double, double>> sections, int first, float length)
    : table(sections) {
    // No chooseModel callback is set, so the new document takes this model as it stands.
    doc.newModel = {kProgramTimber, 0, ""};
    doc.OnNewDocument();
    run = doc.GetRun();

    material = DynamicDowncast<CTreMatEuroRec>(run->Materials()->GetHead());
    material->SetNationalAnnex(0, 0);
    material->FillFromClass(kC24);
    material->SetInt(0, TREMAT_SERVICE);
    // Written after the class has been filled in, so that 1.3 stands whatever FillFromClass has
    // set.
    material->SetFloat(1.3f, TREMAT_GAMMA_M);

    // CreateRecord makes the record but the list does not hold it until AddTail. The profile is
    // set before the span takes the geometry.
    geometry = DynamicDowncast<CTreGeom_REKT_KBRec>(
        run->Geometries()->CreateRecord(CTreGeom_REKT_KBRec::kSectionType, TGEOM_TYPE));
    run->Geometries()->AddTail(geometry);
    UseProfil(first);

    // Appended through the span list, so the run record's factory makes the span.
    run->Members()->AddNew(true, 0, nullptr);
    Span()->SetLink(material, STAV_MATERIAL);
    Span()->SetUniformGeometry(geometry, 0);
    Span()->SetFloat(length, STAV_LENGTH);
    // Node positions follow from the span length, so they are brought up to date after the length
    // is set.
    run->UpdateNodePositions(Span(), 0);
    // Width and offset are cleared along with the type, so the supports are plain points at the
    // nodes.
    ForEachRecord(run->GetList(kListNodes), [](CVxRecord* node) {
        node->SetInt(kSupportFree, KNOPP_TYPE);
        node->SetFloat(0.0f, KNOPP_WIDTH);
        node->SetFloat(0.0f, KNOPP_OFFSET);
    });
}

DesignBeam::~DesignBeam() = default;

void DesignBeam::UseProfil(int index) {
    // The cast is unchecked: the index must lie in the table, and its profiles must be rectangular
    // timber ones.
    auto* profil = static_cast<C_Rekt_Tre_Profil*>(table.Profil(index));
    geometry->SetProfil(profil);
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
    // The load hangs on the span, which the constructor has already made; q goes into the first
    // load value.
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
        // Positions are floats, so a point counts when it lies less than 0.5 mm away: 2000 finds
        // 1999.6 but not 1999.5. Where several points match, the first in list order is returned.
        if (found == nullptr && std::fabs(s->GetX() - x) < 0.5f) found = s;
    });
    return found;
}
