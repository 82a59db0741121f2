/*
 * Creates the run record and puts validation and the settings callback ahead of the calculation,
 * which the run's option record carries out.
 */
#include "programs/sectioncalc/engine/VxTreTverrDoc.h"

#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/engine/TreTverrBerRec.h"

CVxTreTverrDoc::CVxTreTverrDoc() {
    SetRunRecord(CreateRunRecord());
}

std::unique_ptr<CVxRecord> CVxTreTverrDoc::CreateRunRecord() {
    return std::make_unique<CTreTverrAnalVxRec>();
}

CTreTverrAnalVxRec* CVxTreTverrDoc::GetRun() const {
    return AsTreTverrAnalVxRec(GetRunRecord());
}

bool CVxTreTverrDoc::OnNewDocument() {
    if (GetRunRecord() == nullptr) SetRunRecord(CreateRunRecord());
    if (!CVxTreBasisDoc::OnNewDocument()) return false;
    if (CTreTverrAnalVxRec* run = GetRun()) run->InitNewDocument(0);
    // Comes after InitNewDocument, so that filling in the starting values leaves neither an undo
    // step nor an unsaved change.
    GetUndoList().Clear();
    SetModifiedFlag(false);
    return true;
}

bool CVxTreTverrDoc::AskCalculationSettings() {
    CTreTverrAnalVxRec* run = GetRun();
    if (run == nullptr || run->Validate(kValidateAll) == 0) return false;
    // With no callback set, the calculation goes ahead on the options as they stand.
    if (!askSettings) return true;
    CVxUndoPause pause(GetUndoList());
    return askSettings(*this);
}

int CVxTreTverrDoc::Calculate() {
    GetUndoList().Clear();
    CTreTverrAnalVxRec* run = GetRun();
    auto* options =
        run != nullptr ? dynamic_cast<CTreTverrBerRec*>(run->GetCalculationOptions()) : nullptr;
    // Gives 0 when the option record is missing or of another type.
    return options != nullptr ? options->Calculate(0) : 0;
}
