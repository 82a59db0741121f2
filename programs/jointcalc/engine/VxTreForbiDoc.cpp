/*
 * Sets up the connection document's run record and passes calculation on to that run's settings
 * record.
 */
#include "VxTreForbiDoc.h"

#include "TreForbindelVxRec.h"
#include "TreTverrBerRec.h"

CVxTreForbiDoc::CVxTreForbiDoc() {
    SetRunRecord(CreateRunRecord());
}

std::unique_ptr<CVxRecord> CVxTreForbiDoc::CreateRunRecord() {
    return std::make_unique<CTreForbindelVxRec>();
}

CTreForbindelVxRec* CVxTreForbiDoc::GetRun() const {
    return AsTreForbindelVxRec(GetRunRecord());
}

bool CVxTreForbiDoc::OnNewDocument() {
    if (GetRunRecord() == nullptr) SetRunRecord(CreateRunRecord());
    if (!CVxTreBasisDoc::OnNewDocument()) return false;
    if (CTreForbindelVxRec* run = GetRun()) run->InitNewConnection(0);
    // Comes after InitNewConnection, so no undo step or modified mark from the setup stays in the
    // new document.
    GetUndoList().Clear();
    SetModifiedFlag(false);
    return true;
}

bool CVxTreForbiDoc::AskCalculationSettings() {
    CTreForbindelVxRec* run = GetRun();
    if (run == nullptr || run->Validate(kValidateAll) == 0) return false;
    // Without a callback, valid input proceeds with the settings as stored.
    if (!askSettings) return true;
    // Lives until askSettings has returned, so the pause covers the whole dialogue.
    CVxUndoPause pause(GetUndoList());
    return askSettings(*this);
}

int CVxTreForbiDoc::Calculate() {
    GetUndoList().Clear();
    CTreForbindelVxRec* run = GetRun();
    auto* settings =
        run != nullptr ? dynamic_cast<CTreTverrBerRec*>(run->GetCalculationSettings()) : nullptr;
    return settings != nullptr ? settings->Calculate(0) : 0;
}
