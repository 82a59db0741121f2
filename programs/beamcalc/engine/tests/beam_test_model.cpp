/*
 * Makes a beam document with its own section table, to which tests add spans and timber geometries
 * one at a time. It starts without adding a span, so the test decides how many there are.
 */
#include "programs/beamcalc/engine/tests/beam_test_model.h"

#include <memory>

#include "programs/beamcalc/engine/TreGeomKBRec.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/StavVxElem.h"
#include "statics/TverrGeomKBList.h"
#include "timber/ProLibProfil.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/TreGeomVxRec.h"

std::vector<std::string> RunRecordTest::ShownTexts() const {
    std::vector<std::string> texts;
    for (const auto& call : box.Calls()) texts.push_back(call.text);
    return texts;
}

RunBeam::RunBeam(int programType, std::vector<std::pair<double, double>> sections, bool glulam)
    : sectionTable(sections, glulam), tableList(sectionTable.List()) {
    doc.SetRunRecord(std::make_unique<CDidArevezVxRec>());
    doc.OnNewDocument();
    run = static_cast<CDidArevezVxRec*>(doc.GetRunRecord());
    run->SetProgramType(programType);
}

CStavVxElem* RunBeam::AddSpan(float length) {
    // The node count is the position past the last node: with one span and two nodes it is 2.
    return run->InsertSpan(run->Nodes()->GetCount(), length);
}

CStavVxElem* RunBeam::Span(int index) const {
    return static_cast<CStavVxElem*>(run->Members()->GetAt(index));
}

CTreGeomVxRec* RunBeam::AddTimberGeometry(int profile) {
    // The timber geometry the program makes.
    CTreGeomVxRec* geometry = new CTreGeomKBRec;
    run->Geometries()->AddTail(geometry);
    // The profile index must exist in the table, as the cast checks nothing.
    geometry->SetProfil(static_cast<CProLibProfil*>(tableList->GetAt(profile)));
    return geometry;
}
