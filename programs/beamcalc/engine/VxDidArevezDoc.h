// The timber beam document without its windows: a timber project document over the beam
// program's run record. A new document takes the model chosen for it, a plain continuous beam
// (program type 0, "Statikkbjelke") or the timber beam (4, "Didarevez"), with the actions annex
// and title of new documents; the model-choice dialog of the user interface, when there is one,
// chooses first. The calculation is the settings record's; its result bits are statics (2),
// deflections (4) and timber design (8). The texts of the timber warnings come from the timber
// project document.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "timber/VxProLibBasisDoc.h"

class CDidArevezVxRec;

// What the next new document is: the model (program type), the actions annex (0 without
// national choices, 1 Norwegian) and the title (empty: the model's default title).
struct DidArevezNewModel {
    int programType = 4;
    int annex = 1;
    std::string title;
};

class CVxDidArevezDoc : public CVxTreBasisDoc {
public:
    // The document holds its run record from the start (a new document or an open reads into it).
    CVxDidArevezDoc();
    std::unique_ptr<CVxRecord> CreateRunRecord() override;
    int GetResultStatusMask() const override { return 2 | 4 | 8; }

    // Asks the model choice (when there is one; Cancel makes no document), then the framework's
    // new document; the run record takes the program type and is seeded for it, takes the annex
    // (switched in at once, the first material with it), and the title becomes the header's
    // comment and the run record's document heading. The history starts empty, unmodified.
    bool OnNewDocument() override;
    // The framework's file operations; the model of the next new document follows the document's
    // program type, as it was read or written.
    void Serialize(CArchive& ar) override;
    // Saving clears the undo and redo history first.
    bool OnSaveDocument(const std::string& path) override;

    // 1 when the nodes, spans, sections, load cases and combinations each hold a record.
    bool CanCalculate() const override;
    // With undo recording suspended, the settings are asked for (without a dialog the stored
    // settings are taken as they are); false when the dialog was cancelled.
    bool AskCalculationSettings() override;
    // Nothing (0) when the input is incomplete; else clears the undo history and runs the
    // calculation of the settings record (list 1211): the timber design's in the timber model,
    // the continuous beam's in the statics model. Answers the status bits made valid.
    int Calculate() override;

    CDidArevezVxRec* GetRun() const;
    // The default title of a model: 5077 "Dimensjonering av rodovovie" for the timber beam, 5073
    // "Statikk for kontinuerlig bjelke" for the statics beam; empty for another type.
    static std::string GetDefaultTitle(int programType);

    // The model of the next new document (the application keeps one for the program).
    DidArevezNewModel newModel;
    // The model-choice dialog: shown preset to `newModel`, it may change it; false for Cancel.
    std::function<bool(DidArevezNewModel&)> chooseModel;
    // The calculation-settings dialog: true for OK.
    std::function<bool(CVxDidArevezDoc&)> askSettings;
};
