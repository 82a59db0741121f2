// The timber beam document without its windows: the timber project document layers over the
// continuous-beam document, with the beam program's run record. A new document takes the model
// chosen for it, a plain continuous beam (program type 0, "Statikkbjelke") or the timber beam (4,
// "Didarevez"), with the actions annex and title of new documents; the model-choice dialog of the
// user interface, when there is one, chooses first. The calculation is the settings record's; its
// result bits are statics (2), deflections (4) and timber design (8). The texts of the timber
// warnings come from the timber project document.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "beam/ui/BjelkeDocument.h"
#include "timber/VxProLibBasisDoc.h"

class CDidArevezVxRec;

// What the next new document is: the model (program type), the actions annex (0 without
// national choices, 1 Norwegian) and the title (empty: the model's default title).
struct DidArevezNewModel {
    int programType = 4;
    int annex = 1;
    std::string title;
};

// The continuous-beam document carries the statics model (input test, calculation settings, the
// statics road, the model tree's branches, the application's model); this layer adds the timber
// model and its design road.
class CVxDidArevezDoc : public TVxTreBasisDoc<CBjelkeDocument> {
public:
    // The document holds its run record from the start (a new document or an open reads into it).
    // `choice`: the application's model choice; without one the document keeps `newModel`.
    explicit CVxDidArevezDoc(BjelkeModelChoice* choice = nullptr);
    std::unique_ptr<CVxRecord> CreateRunRecord() override;
    // Statics, deflections and the timber design, each in the bit of its value (the beam
    // document it builds on gives no design).
    int GetStatusBit(EResultKind kind) const override { return kind; }

    // The framework's file operations; the model of the next new document follows the document's
    // program type, as it was read or written.
    void Serialize(CArchive& ar) override;
    // Saving clears the undo and redo history first.
    bool OnSaveDocument(const std::string& path) override;

    // In the timber model the timber design's calculation (its settings record), else the
    // continuous beam's; nothing (0) when the input is incomplete or refused by the input checks
    // (with their messages). A design that fails says why once (CalculateTellingFailure).
    int Calculate() override;

    // ---- model tree ----
    // The continuous beam's result branch, then, while the timber design is valid,
    // "Utnyttelser" (the envelope, run record's group 5) as its last item, and below it
    // "Enkeltkombinasjoner" (group 6 of the combination list) with one item per combination.
    // The first build links the groups below the result group and remembers the "Utnyttelser"
    // group. Answers the continuous beam's answer (0: nothing built).
    int BuildResultTree(CVxTree& tree, int lastFlags) override;
    // Deletes the "Utnyttelser" item; a group no tree shows any longer leaves the group
    // hierarchy and is forgotten. Then the continuous beam's removal.
    void RemoveResultTree(CVxTree& tree) override;
    CVxChangeView* GetUtilisationGroup() const { return m_utilisationGroup; }
    // In the timber model the material list (114), whose group shows the timber material form
    // (504) over the first material and copies and pastes it, in place of the first material's
    // own group (the continuous beam's form); null without a material.
    CVxDataSource* GetMaterialSource() const override;

    CDidArevezVxRec* GetRun() const;
    // The default title of a model: 5077 "Dimensjonering av rodovovie" for the timber beam, 5073
    // "Statikk for kontinuerlig bjelke" for the statics beam; empty for another type.
    static std::string GetDefaultTitle(int programType);

    // The model of the next new document when the application gives none.
    DidArevezNewModel newModel;
    // The model-choice dialog: shown preset to the model, it may change it; false for Cancel.
    std::function<bool(DidArevezNewModel&)> chooseModel;

private:
    CVxChangeView* m_utilisationGroup = nullptr;

protected:
    // The application's model (or `newModel`) with the model's default title, shown to the
    // model-choice dialog when there is one.
    bool ChooseNewModel(int& modelType, int& annex, std::string& title) override;
};
