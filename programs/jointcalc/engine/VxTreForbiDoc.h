// The connection document without its windows: a timber project document whose run record is
// the connection run record and whose calculation designs the connection. Status bit 1 marks a
// valid design; the framework clears it before each calculation and adds it back only when the
// design ran through.
#pragma once

#include <functional>

#include "timber/VxProLibBasisDoc.h"

class CTreForbindelVxRec;

class CVxTreForbiDoc : public CVxTreBasisDoc {
public:
    // The document holds its run record from the start (a new document or an open reads into it).
    CVxTreForbiDoc();
    std::unique_ptr<CVxRecord> CreateRunRecord() override;
    int GetResultStatusMask() const override { return 1; }
    // A new connection of the program type 0 (the run record's InitNewConnection).
    bool OnNewDocument() override;

    // The input is checked with its messages (group 0); then, with undo recording suspended,
    // the settings are asked for. False when either says no: nothing is calculated.
    bool AskCalculationSettings() override;
    // Clears the undo history and runs the calculation settings' calculation; its answer (1 for a
    // design that ran through, else 0) goes into the status word through the framework.
    int Calculate() override;

    CTreForbindelVxRec* GetRun() const;

    // The settings dialog of the user interface: true for OK. Without one the stored settings
    // are taken as they are.
    std::function<bool(CVxTreForbiDoc&)> askSettings;
};
