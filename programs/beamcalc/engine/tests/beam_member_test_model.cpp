/*
 * Sets up a one-span timber beam on a plain document, so that the member and its statics object
 * can be tested without running an analysis. The run record is put in by hand, and the span comes
 * from its own factory so that it has the program's member class. Load cases carry a duration
 * class but no load. Section points must be built before they are counted or fetched.
 */
#include "programs/beamcalc/engine/tests/beam_member_test_model.h"

#include "programs/beamcalc/engine/DidArevezStavElem.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/StatikkTreStavKB.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/KombKBRec.h"
#include "statics/LastKBRec.h"
#include "statics/StaticsRun.h"
#include "statics/VxTverrElem.h"
#include "timber/TreGeomVxRec.h"

MemberBeam::MemberBeam(float length) {
    // The document gets its run record before OnNewDocument; the pointer is fetched again
    // afterwards.
    doc.SetRunRecord(std::make_unique<CDidArevezVxRec>());
    doc.OnNewDocument();
    run = AsDidArevezVxRec(doc.GetRunRecord());
    run->SetProgramType(kProgramTimber);
    geometry = new CTreGeomVxRec;
    run->GetList(kListGeometries)->AddTail(geometry);
    // Appended through the span list, so the run record's factory makes it.
    run->Members()->AddNew(true, 0, nullptr);
    Span()->SetFloat(length, STAV_LENGTH);
    run->UpdateNodePositions(Span(), 0);
    Span()->SetUniformGeometry(geometry, 0);
    // One span has two nodes; a node that is not there is passed over.
    for (int node = 0; node < 2; ++node)
        if (CVxRecord* n = run->GetList(kListNodes)->GetAt(node))
            n->SetInt(kSupportFree, KNOPP_TYPE);
}

CDidArevezStavElem* MemberBeam::Span() const {
    return DynamicDowncast<CDidArevezStavElem>(run->Members()->GetHead());
}

CStatikkTreStavKB* MemberBeam::Statikk() const {
    // Null when the span's statics object is of another class.
    return DynamicDowncast<CStatikkTreStavKB>(Span()->GetStatikkObject());
}

CLastKBRec* MemberBeam::AddLoadCase(int duration) {
    auto* c = DynamicDowncast<CLastKBRec>(run->LoadCases()->AddNew(true, 0, nullptr));
    c->SetInt(duration, LASTKB_DURATION);
    return c;
}

CKombKBRec* MemberBeam::AddCombination(int type) {
    auto* c = DynamicDowncast<CKombKBRec>(run->Combinations()->AddNew(true, 0, nullptr));
    c->SetInt(type, KOMB_TYPE);
    return c;
}

void MemberBeam::BuildSections() {
    // Pointers from earlier Section calls should be fetched again after this, since the points are
    // made anew.
    Span()->BuildSections(0);
}

CVxTverrElem* MemberBeam::Section(int index) const {
    return static_cast<CVxTverrElem*>(Span()->GetList(kListSectionPoints)->GetAt(index));
}

int MemberBeam::SectionCount() const {
    return Span()->GetList(kListSectionPoints)->GetCount();
}
