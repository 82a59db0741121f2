// The continuous-beam document without its windows: an engineering document over the beam's run
// record (CStatBjelkVxRec or a class derived from it). It builds the input branch and the result
// branch of the model tree through the tree's insert interface (CVxTree), decides whether the
// input is complete enough to calculate, runs the calculation of the settings record and keeps
// the application's model (type, annex, title) and the run record in step.
//
// Status flags: bit 2 statics valid, bit 4 deflections valid; any input write clears them.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/data/PxtDocument.h"
#include "framework/ui/VxTree.h"

class CStatBjelkVxRec;
class CVxChangeView;
class CVxDataSource;

// The application's choice for new documents and what it hears back from the documents: the
// model (program type of the run record), the actions annex (0 EN, 1 NS-EN, 2 SS-EN) and the
// model name (the title of new documents).
struct BjelkeModelChoice {
    int modelType = 0;
    int annex = 1;
    std::string modelName;
    // The default title of a model type: 5073 "Statikk for kontinuerlig bjelke" for 0; a program
    // layer adds its own types. Empty for a type nobody knows.
    std::function<std::string(int)> defaultTitle;
};

class CBjelkeDocument : public CPxtDocument {
    VX_DECLARE_DYNAMIC(CBjelkeDocument)
public:
    // The document holds its run record from the start; `choice` (not owned, may be null) is the
    // application's model choice.
    explicit CBjelkeDocument(BjelkeModelChoice* choice = nullptr);
    ~CBjelkeDocument() override;

    std::unique_ptr<CVxRecord> CreateRunRecord() override;
    CStatBjelkVxRec* GetRun() const;
    // Statics and deflections, each in the bit of its value; no design.
    int GetStatusBit(EResultKind kind) const override { return kind == kResultDesign ? 0 : kind; }
    const std::string& GetModelName() const { return m_modelName; }

    // ---- file ----
    // The framework's serialisation; reading and writing alike set the application's model type
    // to the run record's program type.
    void Serialize(CArchive& ar) override;
    // A new document of the application's model: program type, annex (switched in at once) and
    // the model's default title as model name, header comment and document heading (column 10);
    // the application learns the model type and name. False when the model choice is cancelled
    // or the framework's new document fails.
    bool OnNewDocument() override;

    // ---- calculation ----
    // True when the nodes (115), spans (111), sections (112), load cases (117) and combinations
    // (119) each hold at least one record.
    bool CanCalculate() const override;
    // Runs `askSettings` (when set) with undo suspended and disabled; true when it answered OK.
    bool AskCalculationSettings() override;
    // 0 (nothing done) when the input is incomplete, or refused by the input checks (with their
    // messages, the undo history as it was); else clears the undo history, runs the settings
    // record's calculation (see CalculateTellingFailure) and ORs its bits into the status flags.
    // Answers the bits.
    int Calculate() override;
    // A successful run calls `onCalculated` (the frame then shows the section-force summary); a
    // failed one (0) has said why in Calculate.
    void OnCalculated(int result) override;
    int IsDesignProgram() const;
    // The user's choice of actions annex for this document: one undo action "Skrive data" that
    // writes the run record's annex as a user edit (results are cleared, the annex object is
    // switched by the record). Nothing when the annex is already that one.
    void ChangeNationalAnnex(int annex);

    // ---- model tree ----
    // Builds the input branch under the tree's top; the first build (no root group yet) also
    // links the data groups into one hierarchy that mirrors the tree.
    void BuildModelTree(CVxTree& tree);
    // The data source whose group 0 the tree's "Materialdata" item and the material command
    // show: the first record of the material list; null without a material. A program layer
    // whose material form binds the list shows the list instead.
    virtual CVxDataSource* GetMaterialSource() const;
    // Builds the result branch when statics are valid and a ULS or SLS combination exists;
    // answers the status word when it built the branch, else 0.
    virtual int BuildResultTree(CVxTree& tree, int lastFlags);
    // Deletes the result branch's item in this tree; a result group no tree shows any longer is
    // removed from the group hierarchy and forgotten.
    virtual void RemoveResultTree(CVxTree& tree);
    // What a tree view does on the document-flags notice: a nonzero word rebuilds the result
    // branch in place (a tree holds at most one), zero removes it. Answers the word the view
    // remembers.
    int OnStatusFlagsChanged(CVxTree& tree, int flags, int lastFlags);

    CVxChangeView* GetRootGroup() const { return m_rootGroup; }
    CVxChangeView* GetResultGroup() const { return m_resultGroup; }

    // The calculation-settings dialog (the user interface sets it; none takes the stored
    // settings) and what follows a successful calculation.
    std::function<bool(CBjelkeDocument&)> askSettings;
    std::function<void(CBjelkeDocument&)> onCalculated;

protected:
    // The model of a new document, as the application gave it (program type, annex, default
    // title); a program layer may let the user change it. False (Cancel) makes no document.
    virtual bool ChooseNewModel(int& modelType, int& annex, std::string& title) {
        (void)modelType, (void)annex, (void)title;
        return true;
    }
    // Whether the application gave its model choice (else the document keeps its own).
    bool HasApplicationModel() const { return m_choice != nullptr; }
    // Runs a settings record's calculation and answers its bits. One that answers 0 (nothing
    // made valid) without a message of its own shows 5173 "Kunne ikke utføre beregning.": a
    // calculation that fails says why once, in its own words where it has them.
    static int CalculateTellingFailure(const std::function<int()>& calculate);

    // The root item of the input branch in the tree (null when not built there).
    HTREEITEM FindRootItem(CVxTree& tree) const;
    // The item of the result branch in the tree (null when not built there).
    HTREEITEM FindResultItem(CVxTree& tree) const;

private:
    BjelkeModelChoice* m_choice;
    std::string m_modelName;
    CVxChangeView* m_rootGroup = nullptr;
    CVxChangeView* m_resultGroup = nullptr;
};
