#include "programs/beamcalc/engine/tests/beam_test_model.h"

#include <memory>

#include "platform/format.h"
#include "platform/strings.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/StavVxElem.h"
#include "statics/TverrGeomKBList.h"
#include "timber/ProLibOpenTables.h"
#include "timber/ProLibProfil.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/TreGeomVxRec.h"
#include "timber/TreProfilKjoringRec.h"

namespace {
constexpr const char* kSawnTable = "//STD/NOR/TIM/R/KSAW";
constexpr const char* kGlulamTable = "//STD/NOR/TIM/R/GLUE";
}  // namespace

std::vector<std::string> RunRecordTest::ShownTexts() const {
    std::vector<std::string> texts;
    for (const auto& call : box.Calls()) texts.push_back(call.text);
    return texts;
}

RunBeam::RunBeam(int programType, std::vector<std::pair<double, double>> sections, bool glulam) {
    doc.SetRunRecord(std::make_unique<CDidArevezVxRec>());
    doc.OnNewDocument();
    run = static_cast<CDidArevezVxRec*>(doc.GetRunRecord());
    run->SetProgramType(programType);

    tableDoc.SetRunRecord(std::make_unique<CTreProfilKjoringRec>());
    table = static_cast<CTreProfilKjoringRec*>(tableDoc.GetRunRecord());
    const char* key = glulam ? kGlulamTable : kSawnTable;
    for (const auto& [h, b] : sections)
        table->ReadTextLine(
            VxFormat("%s;0;'%.0fx%.0f';'';'';'';0;%g;%g", key, b * 1000, h * 1000, h, b));
    tableList = table->FindTableList(key);
    CProLibOpenTables::Add(table);
}

RunBeam::~RunBeam() {
    CProLibOpenTables::Remove(table);
}

CStavVxElem* RunBeam::AddSpan(float length) {
    return run->InsertSpan(run->Nodes()->GetCount(), length);
}

CStavVxElem* RunBeam::Span(int index) const {
    return static_cast<CStavVxElem*>(run->Members()->GetAt(index));
}

CTreGeomVxRec* RunBeam::AddTimberGeometry(int profile) {
    auto* geometry = new CTreGeomVxRec;
    run->Geometries()->AddTail(geometry);
    geometry->SetProfil(static_cast<CProLibProfil*>(tableList->GetAt(profile)));
    return geometry;
}
