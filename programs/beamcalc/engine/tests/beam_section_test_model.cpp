/*
 * Provides a run record that swaps in timber classes for materials and members, and a one-span
 * beam built on it. The record overrides the factory, the list of allowed classes and the
 * section-point administrator, and leaves the rest to the continuous-beam base class. The beam is
 * made through the record's lists so that these overrides are used. A test then adds load cases
 * and combinations, joins them with AddEntry, builds the section points and looks them up by
 * position.
 */
#include "programs/beamcalc/engine/tests/beam_section_test_model.h"

#include <cmath>

#include "programs/beamcalc/engine/AppAdmKTreTverr.h"
#include "statics/EnkLastVxRec.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/KombKBRec.h"
#include "statics/LastKBRec.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomKBRec.h"
#include "statics/VxTverrElem.h"
#include "timber/TreMatEUKonstrRec.h"
#include "timber/TreStavVxElem.h"

VX_IMPLEMENT_SERIAL(CSectionTestRun, CStatBjelkVxRec, 510 | VERSIONABLE_SCHEMA)

CVxRecord* CSectionTestRun::CreateListRecord(CVxRecordList* list, int typeValue, int column) {
    // Lists are told apart by address. The null test matters because a null argument would
    // otherwise match a list of the record that is itself null.
    if (list != nullptr && list == Materials()) return new CTreMatEUKonstrRec;
    if (list != nullptr && list == Members()) return new CTreEuroStavElem;
    return CStatBjelkVxRec::CreateListRecord(list, typeValue, column);
}

void CSectionTestRun::GetListRecordClasses(const CVxRecordList* list,
                                           CVxRecordClasses& classes) const {
    // Must name the same classes as CreateListRecord makes for these lists; a change in one
    // belongs in the other.
    if (list != nullptr && list == Materials()) return classes.Add<CTreMatEUKonstrRec>();
    if (list != nullptr && list == Members()) return classes.Add<CTreEuroStavElem>();
    CStatBjelkVxRec::GetListRecordClasses(list, classes);
}

std::unique_ptr<CAppAdministrator> CSectionTestRun::CreateAdministrator(int listType) {
    // Only the section points get the timber administrator; other list types keep that of the base
    // class.
    if (listType == kListSectionPoints) return std::make_unique<CAppAdmKTreTverr>();
    return CStatBjelkVxRec::CreateAdministrator(listType);
}

SectionBeam::SectionBeam(int programType, float length, float inertia) {
    doc.SetRunRecord(std::make_unique<CSectionTestRun>());
    doc.OnNewDocument();
    // The unchecked cast rests on the record handed to the document just above.
    run = static_cast<CSectionTestRun*>(doc.GetRunRecord());
    run->SetProgramType(programType);
    CVxRecord* geometry = run->GetList(kListGeometries)->AddNew(true, 0, nullptr);
    // Only the second moment of area is given here; the other section values stay as the new
    // record has them.
    geometry->SetFloat(inertia, TGEOMKB_INERTIA);
    // The span is appended through the member list, so that the run record's factory makes it
    // (the node on its right comes with it).
    run->Members()->AddNew(true, 0, nullptr);
    Span()->SetFloat(length, STAV_LENGTH);
    run->UpdateNodePositions(Span(), 0);
    Span()->SetUniformGeometry(geometry, 0);
    // Nodes 0 and 1 exist only once the span has been added, so the supports are set last.
    SetSupport(0, kSupportFree);
    SetSupport(1, kSupportFree);
}

SectionBeam::~SectionBeam() = default;

CStavVxElem* SectionBeam::Span() const {
    return static_cast<CStavVxElem*>(run->Members()->GetHead());
}

CTreMatEuroRec* SectionBeam::Material() const {
    // The factory makes a CTreMatEUKonstrRec, which is reached here through its base class.
    return DynamicDowncast<CTreMatEuroRec>(run->Materials()->GetHead());
}

CLastKBRec* SectionBeam::AddLoadCase(int category, bool dominant, float q) {
    auto* c = DynamicDowncast<CLastKBRec>(run->LoadCases()->AddNew(true, 0, nullptr));
    c->SetInt(category, LASTKB_CATEGORY);
    c->SetBool(dominant ? 1 : 0, LASTKB_DOMINANT);
    // The load case must be in the run record's list and the span must exist before a load can be
    // tied to both.
    CEnkLastVxRec* load = c->AddLoad(0, Span());
    load->SetFloat(q, ENKLAST_Q1);
    return c;
}

CKombKBRec* SectionBeam::AddCombination(int type) {
    auto* c = DynamicDowncast<CKombKBRec>(run->Combinations()->AddNew(true, 0, nullptr));
    c->SetInt(type, KOMB_TYPE);
    return c;
}

void SectionBeam::AddEntry(CKombKBRec* combination, CLastKBRec* loadCase, float gammaMax, int kind,
                           float gammaMin, float psi) {
    combination->AddEntry(loadCase, gammaMax, kind, gammaMin, psi);
}

void SectionBeam::BuildSections() {
    // SectionAt searches the points made here, so build them first.
    Span()->BuildSections(0);
}

CVxTverrElem* SectionBeam::SectionAt(float x) const {
    CVxTverrElem* found = nullptr;
    ForEachRecord(Span()->GetList(kListSectionPoints), [&](CVxRecord* r) {
        auto* s = static_cast<CVxTverrElem*>(r);
        // Less than 0.5 mm away counts as a match, and the first match is kept: for 4000 a point
        // at 3999.7 is found, one at 3999.5 is not.
        if (found == nullptr && std::fabs(s->GetX() - x) < 0.5f) found = s;
    });
    return found;
}

void SectionBeam::SetSupport(int node, int type) {
    // An index without a node changes nothing and gives no message.
    if (CVxRecord* n = run->GetList(kListNodes)->GetAt(node)) n->SetInt(type, KNOPP_TYPE);
}
