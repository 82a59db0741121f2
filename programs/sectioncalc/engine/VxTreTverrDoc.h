// The cross-section document without its windows: a timber project document whose run record is
// the cross-section run record and whose calculation checks (or sizes) the member for every load
// set. Status bit 1 marks valid results; the framework clears it before each calculation and adds
// it back only when the calculation ran through.
#pragma once

#include <functional>

#include "timber/VxProLibBasisDoc.h"

class CTreTverrAnalVxRec;

class CVxTreTverrDoc : public CVxTreBasisDoc {
public:
    // The document holds its run record from the start (a new document or an open reads into it).
    CVxTreTverrDoc();
    std::unique_ptr<CVxRecord> CreateRunRecord() override;
    int GetResultStatusMask() const override { return 1; }
    // A new document of the program type 0: one calculation option, print option, material,
    // geometry and member with its section point.
    bool OnNewDocument() override;

    // The input is validated with its messages (kind 0); then, with undo recording suspended,
    // the settings are asked for. False when either says no: nothing is calculated.
    bool AskCalculationSettings() override;
    // Clears the undo history and runs the calculation option's calculation; its answer (1, or 0
    // when a case could not be computed) is added to the status word by the framework.
    int Calculate() override;

    CTreTverrAnalVxRec* GetRun() const;

    // The settings dialog of the user interface: true for OK. Without one the stored settings
    // are taken as they are.
    std::function<bool(CVxTreTverrDoc&)> askSettings;
};
