#include "programs/beamcalc/engine/VxDidArevezDoc.h"

#include "framework/data/KjoringRecord.h"
#include "platform/strings.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/RodOvoviBerRec.h"
#include "statics/StaBjeBerRec.h"
#include "statics/StaticsRun.h"

namespace {
constexpr unsigned kTitleStatics = 5073;
constexpr unsigned kTitleTimber = 5077;
}  // namespace

CVxDidArevezDoc::CVxDidArevezDoc(BjelkeModelChoice* choice) : TVxTreBasisDoc(choice) {
    SetRunRecord(CreateRunRecord());
}

std::unique_ptr<CVxRecord> CVxDidArevezDoc::CreateRunRecord() {
    return std::make_unique<CDidArevezVxRec>();
}

CDidArevezVxRec* CVxDidArevezDoc::GetRun() const {
    return AsDidArevezVxRec(GetRunRecord());
}

std::string CVxDidArevezDoc::GetDefaultTitle(int programType) {
    switch (programType) {
        case kProgramStatics:
            return LoadString(kTitleStatics);
        case kProgramTimber:
            return LoadString(kTitleTimber);
        default:
            return {};
    }
}

bool CVxDidArevezDoc::ChooseNewModel(int& modelType, int& annex, std::string& title) {
    DidArevezNewModel model = newModel;
    if (HasApplicationModel()) model = {modelType, annex, title};
    if (model.title.empty()) model.title = GetDefaultTitle(model.programType);
    if (chooseModel && !chooseModel(model)) return false;
    newModel = model;
    modelType = model.programType;
    annex = model.annex;
    title = model.title;
    return true;
}

void CVxDidArevezDoc::Serialize(CArchive& ar) {
    TVxTreBasisDoc::Serialize(ar);
    if (CDidArevezVxRec* run = GetRun()) {
        newModel.programType = run->GetProgramType();
        newModel.title.clear();
    }
}

bool CVxDidArevezDoc::OnSaveDocument(const std::string& path) {
    GetUndoList().Clear();
    return TVxTreBasisDoc::OnSaveDocument(path);
}

int CVxDidArevezDoc::Calculate() {
    CDidArevezVxRec* run = GetRun();
    CVxRecordList* settings = run != nullptr ? run->GetList(kListCalcSettings) : nullptr;
    auto* design =
        DynamicDowncast<CRodOvoviBerRec>(settings != nullptr ? settings->GetHead() : nullptr);
    if (design == nullptr) return TVxTreBasisDoc::Calculate();
    if (!CanCalculate()) return 0;
    GetUndoList().Clear();
    const int result = design->Calculate(0);
    SetStatusFlags(result | GetStatusFlags());
    return result;
}

void CVxDidArevezDoc::OnCalculated(int result) {
    if (result != 0) TVxTreBasisDoc::OnCalculated(result);
}
