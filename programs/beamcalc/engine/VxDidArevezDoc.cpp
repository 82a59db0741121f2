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

CVxDidArevezDoc::CVxDidArevezDoc() {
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

bool CVxDidArevezDoc::OnNewDocument() {
    DidArevezNewModel choice = newModel;
    if (choice.title.empty()) choice.title = GetDefaultTitle(choice.programType);
    if (chooseModel && !chooseModel(choice)) return false;
    newModel = choice;

    if (GetRunRecord() == nullptr) SetRunRecord(CreateRunRecord());
    if (!CVxTreBasisDoc::OnNewDocument()) return false;
    CDidArevezVxRec* run = GetRun();
    if (run == nullptr) return false;
    run->SetProgramType(choice.programType);
    run->ChangeNationalAnnex(choice.annex, 0);
    SetComment(choice.title.c_str());
    run->SetString(choice.title, KJ_HEADER);
    GetUndoList().Clear();
    SetModifiedFlag(false);
    return true;
}

void CVxDidArevezDoc::Serialize(CArchive& ar) {
    CVxTreBasisDoc::Serialize(ar);
    if (CDidArevezVxRec* run = GetRun()) {
        newModel.programType = run->GetProgramType();
        newModel.title.clear();
    }
}

bool CVxDidArevezDoc::OnSaveDocument(const std::string& path) {
    GetUndoList().Clear();
    return CVxTreBasisDoc::OnSaveDocument(path);
}

bool CVxDidArevezDoc::CanCalculate() const {
    CDidArevezVxRec* run = GetRun();
    if (run == nullptr) return false;
    for (int list : {kListNodes, kListMembers, kListGeometries, kListLoadCases, kListCombinations})
        if (run->GetList(list) == nullptr || run->GetList(list)->GetCount() == 0) return false;
    return true;
}

bool CVxDidArevezDoc::AskCalculationSettings() {
    if (!askSettings) return true;
    CVxUndoPause pause(GetUndoList());
    return askSettings(*this);
}

int CVxDidArevezDoc::Calculate() {
    if (!CanCalculate()) return 0;
    GetUndoList().Clear();
    CVxRecordList* settings = GetRun()->GetList(kListCalcSettings);
    CVxRecord* record = settings != nullptr ? settings->GetHead() : nullptr;
    if (auto* design = DynamicDowncast<CRodOvoviBerRec>(record)) return design->Calculate(0);
    if (auto* statics = DynamicDowncast<CStaBjeBerRec>(record)) return statics->Calculate();
    return 0;
}
