/*
 * Runs the beam document over a CDidArevezVxRec, which the constructor installs and the other
 * methods reach through GetRun. Calculate goes through the design record when the calculation
 * settings start with one and otherwise leaves the work to the base document. BuildResultTree adds
 * a utilisation branch while the design results are valid and remembers its group in
 * m_utilisationGroup, which RemoveResultTree uses to find and detach the same branch.
 */
#include "programs/beamcalc/engine/VxDidArevezDoc.h"

#include "framework/data/KjoringRecord.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxRecordList.h"
#include "framework/ui/PxtListNode.h"
#include "framework/ui/PxtTreeNode.h"
#include "platform/strings.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/RodOvoviBerRec.h"
#include "programs/beamcalc/engine/TreResultViews.h"
#include "statics/StaBjeBerRec.h"
#include "statics/StaticsRun.h"

namespace {
constexpr unsigned kTitleStatics = 5073;
constexpr unsigned kTitleTimber = 5077;
constexpr int kEnvelopeGroup = 5;      // the run record's timber results
constexpr int kCombinationsGroup = 6;  // the combination list's and each combination's
constexpr int kCombinationName = 1;
constexpr unsigned kTextUtilisations = 3214;  // "Utnyttelser"
constexpr unsigned kTextSingle = 1272;        // "Enkeltkombinasjoner"
constexpr unsigned kEnvelopeTreeFlags = 2;
constexpr const char* kCombinationListView = "CKombRodOvoviListView";
}  // namespace

CVxDidArevezDoc::CVxDidArevezDoc(BjelkeModelChoice* choice) : TVxTreBasisDoc(choice) {
    // A call made in a constructor runs this class's version even if a derived class overrides it,
    // so a derived document starts with this run record too.
    SetRunRecord(CreateRunRecord());
}

std::unique_ptr<CVxRecord> CVxDidArevezDoc::CreateRunRecord() {
    return std::make_unique<CDidArevezVxRec>();
}

CDidArevezVxRec* CVxDidArevezDoc::GetRun() const {
    return AsDidArevezVxRec(GetRunRecord());
}

CVxDataSource* CVxDidArevezDoc::GetMaterialSource() const {
    CDidArevezVxRec* run = GetRun();
    if (run == nullptr || run->IsDesignProgram() == 0) return CBjelkeDocument::GetMaterialSource();
    CVxRecordList* materials = run->GetList(kListMaterials);
    // An empty material list answers null rather than a source without records.
    return materials != nullptr && materials->GetHead() != nullptr ? materials : nullptr;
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
    // Filled in before chooseModel is called, so the chooser receives a title whenever the program
    // type has a default one.
    if (model.title.empty()) model.title = GetDefaultTitle(model.programType);
    // A refused choice returns before anything is stored, so newModel and the three reference
    // arguments keep their values.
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
        // Runs after the base class has handled the run record, so the type is the one just read.
        // Clearing the title makes the next ChooseNewModel take the default title of that type,
        // unless an application model supplies one.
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
    // A missing list, an empty one or a first record of another class all end here and use the
    // base calculation.
    if (design == nullptr) return TVxTreBasisDoc::Calculate();
    if (!CanCalculate()) return 0;
    // Refused input leaves the undo history as it was (see the beam document).
    if (run->Validate(kCheckAll, 0) == 0) return 0;
    GetUndoList().Clear();
    const int result = CalculateTellingFailure([design] { return design->Calculate(0); });
    // The result bits are added to the flags already set: a result of 4 on flags of 1 gives 5.
    SetStatusFlags(result | GetStatusFlags());
    return result;
}

int CVxDidArevezDoc::BuildResultTree(CVxTree& tree, int lastFlags) {
    const int built = CBjelkeDocument::BuildResultTree(tree, lastFlags);
    CDidArevezVxRec* run = GetRun();
    // The base tree has to be built first, because the utilisation branch hangs below its result
    // item.
    const HTREEITEM results = built != 0 ? FindResultItem(tree) : 0;
    if (results == 0 || run == nullptr || !AreDesignResultsValid()) return built;
    CVxRecordList* combinations = run->Combinations();
    CVxChangeView* envelope = run->GetChangeView(kEnvelopeGroup, false);
    CVxChangeView* single = combinations->GetChangeView(kCombinationsGroup, false);
    if (envelope == nullptr || single == nullptr) return built;
    SetUpTimberResultGroup(envelope, kTimberResultsView, kEnvelopeTreeFlags);
    SetUpTimberResultGroup(single, kCombinationListView, 0);
    // The groups are linked into the result group only once; later builds reuse them, while the
    // tree items below are inserted on every build.
    if (m_utilisationGroup == nullptr) {
        GetResultGroup()->InsertChild(envelope, nullptr);
        envelope->InsertChild(single, nullptr);
        m_utilisationGroup = envelope;
    }
    const HTREEITEM item =
        tree.InsertItem(LoadString(kTextUtilisations), 58, 59, envelope, results, TVI_LAST);
    // The node gets its list and text column before it is inserted, and its children are filled in
    // last, when it has an item for them to hang under.
    auto* node = new CPxtListNode;
    node->BindList(run, combinations);
    node->SetTextColumn(kCombinationName, 0);
    const HTREEITEM list =
        tree.InsertItem(LoadString(kTextSingle), 34, 35, single, item, TVI_LAST, node);
    tree.SetItemCheck(list, true);
    node->FillChildItems(59, true, kCombinationsGroup, 2);
    return built;
}

void CVxDidArevezDoc::RemoveResultTree(CVxTree& tree) {
    if (m_utilisationGroup != nullptr) {
        const HTREEITEM results = FindResultItem(tree);
        for (HTREEITEM item = results != 0 ? tree.GetChildItem(results) : 0; item != 0;
             item = tree.GetNextSiblingItem(item)) {
            CPxtTreeNode* node = tree.GetItemNode(item);
            // The branch is recognised by its change view, not by its text, which is loaded from
            // the string resources.
            if (node != nullptr && node->GetChangeView() == m_utilisationGroup) {
                tree.DeleteTreeItem(item);
                // The loop must end here, since asking for the next sibling would use the item
                // just deleted.
                break;
            }
        }
        // The group is detached only when no node refers to it any more. Until then the pointer
        // stays set, which keeps BuildResultTree from inserting the group a second time.
        if (m_utilisationGroup->GetNodeCount() == 0) {
            if (CVxChangeView* parent = GetResultGroup())
                parent->RemoveDescendant(m_utilisationGroup);
            m_utilisationGroup = nullptr;
        }
    }
    // The base class comes last, because the search above needs the result item to be in the tree
    // still.
    CBjelkeDocument::RemoveResultTree(tree);
}
