/*
 * Turns a beam run record into a working document: it sets up new models, runs the statics
 * calculation and shows the record's data groups as items in a model tree. A calculation passes
 * the completeness test and then the record's own validation, and its outcome is kept as bits in
 * the status flags word. The result branch is built from those flags under the root item of the
 * input branch, so the input branch has to be built first. The remembered root group and result
 * group tie the tree code together: items are found again by comparing their node's group with
 * these two.
 */
#include "beam/ui/BjelkeDocument.h"

#include "beam/ui/BeamResultViews.h"
#include "beam/ui/BeamTreeNodes.h"
#include "framework/data/KjoringRecord.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxUndoList.h"
#include "framework/data/VxUtilities.h"
#include "framework/ui/PxtListNode.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "statics/KombinasjonerKBList.h"
#include "statics/StaBjeBerRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"

VX_IMPLEMENT_DYNAMIC(CBjelkeDocument, CPxtDocument)

namespace {

constexpr unsigned kTitleFirst = 5073;  // + program type: the root item's text
constexpr unsigned kCalculationFailed = 5173;
constexpr unsigned kWriteAction = 27446;  // "Skrive data"
constexpr std::uint32_t kUserEdit = 0x13800;
constexpr int kListColumnGeometries = 1235;
constexpr int kLoadCaseName = 2;     // load-case column shown in the tree
constexpr int kCombinationName = 1;  // combination column shown in the tree

// Counts the message boxes shown while it lives, each passed on to the service that was there
// before it.
class CShownBoxCount final : public CMessageBoxService {
public:
    // Constructor and destructor tie the count to a scope. Nested scopes must end in reverse
    // order, or a service that is already gone is put back.
    CShownBoxCount() : m_previous(SetMessageBoxService(this)) {}
    ~CShownBoxCount() override { SetMessageBoxService(m_previous); }
    // A copy's destructor would put the earlier service back while the original is still counting.
    CShownBoxCount(const CShownBoxCount&) = delete;
    CShownBoxCount& operator=(const CShownBoxCount&) = delete;
    // Steps aside for the length of the call, so that VxMessageBox reaches the earlier service
    // instead of coming back here without end.
    int Show(const std::string& text, unsigned type) override {
        ++m_shown;
        // The service before, or the one road without any service.
        SetMessageBoxService(m_previous);
        const int answer = VxMessageBox(text, type);
        SetMessageBoxService(this);
        return answer;
    }
    int Shown() const { return m_shown; }

private:
    CMessageBoxService* m_previous;
    int m_shown = 0;
};

// A list item whose children are the list's records, labelled by a record column.
CPxtListNode* MakeListNode(CVxRecord* run, CVxRecordList* list, int textColumn) {
    auto* node = new CPxtListNode;
    node->BindList(run, list);
    if (textColumn >= 0) node->SetTextColumn(textColumn, 0);
    return node;
}

}  // namespace

// CreateRunRecord is virtual, but a call from this constructor runs this class's version. A
// derived document thus starts with a plain CStatBjelkVxRec unless it sets its own record
// afterwards.
CBjelkeDocument::CBjelkeDocument(BjelkeModelChoice* choice) : m_choice(choice) {
    SetRunRecord(CreateRunRecord());
}

CBjelkeDocument::~CBjelkeDocument() = default;

std::unique_ptr<CVxRecord> CBjelkeDocument::CreateRunRecord() {
    return std::make_unique<CStatBjelkVxRec>();
}

CStatBjelkVxRec* CBjelkeDocument::GetRun() const {
    return DynamicDowncast<CStatBjelkVxRec>(GetRunRecord());
}

// ---- file ----

void CBjelkeDocument::Serialize(CArchive& ar) {
    // The base goes first: on reading, the run record has its program type only once the file's
    // data is in.
    CPxtDocument::Serialize(ar);
    if (m_choice != nullptr && GetRun() != nullptr)
        m_choice->modelType = GetRun()->GetProgramType();
}

bool CBjelkeDocument::OnNewDocument() {
    BjelkeModelChoice fallback;
    const BjelkeModelChoice& choice = m_choice != nullptr ? *m_choice : fallback;
    // Local copies, which ChooseNewModel may change. The application's choice is written only
    // after the new document has succeeded, so a cancel leaves it as it was.
    int modelType = choice.modelType;
    int annex = choice.annex;
    std::string title = choice.defaultTitle ? choice.defaultTitle(modelType) : std::string{};
    if (!ChooseNewModel(modelType, annex, title)) return false;

    if (GetRunRecord() == nullptr) SetRunRecord(CreateRunRecord());
    // Program type and annex are written after this call, so nothing the framework does to the
    // record for a new document can override them.
    if (!CPxtDocument::OnNewDocument()) return false;
    CStatBjelkVxRec* run = GetRun();
    if (run == nullptr) return false;
    run->SetProgramType(modelType);
    run->ChangeNationalAnnex(annex, 0);
    // The annex is not handed back: one changed in ChooseNewModel holds for this document, and the
    // next new document starts from the application's annex again.
    if (m_choice != nullptr) {
        m_choice->modelType = modelType;
        m_choice->modelName = title;
    }
    m_modelName = title;
    SetComment(title.c_str());
    run->SetString(title, KJ_HEADER);
    // Comes last, because the writes above may themselves record undo steps or mark the document
    // as modified.
    GetUndoList().Clear();
    SetModifiedFlag(false);
    return true;
}

// ---- calculation ----

bool CBjelkeDocument::CanCalculate() const {
    CStatBjelkVxRec* run = GetRun();
    if (run == nullptr) return false;
    // A missing list counts like an empty one. Materials and the settings record are not part of
    // this test.
    for (int list : {kListNodes, kListMembers, kListGeometries, kListLoadCases, kListCombinations})
        if (run->GetList(list) == nullptr || run->GetList(list)->GetCount() == 0) return false;
    return true;
}

bool CBjelkeDocument::AskCalculationSettings() {
    if (!askSettings) return true;
    CVxUndoPause pause(GetUndoList());
    return askSettings(*this);
}

int CBjelkeDocument::Calculate() {
    if (!CanCalculate()) return 0;
    // The input is checked (with its messages) before the undo history goes: a calculation
    // refused for its input leaves the history as it was, so the user can take the edit back.
    if (GetRun()->Validate(kCheckAll, 0) == 0) return 0;
    GetUndoList().Clear();
    CVxRecordList* settings = GetRun()->GetList(kListCalcSettings);
    auto* record =
        DynamicDowncast<CStaBjeBerRec>(settings != nullptr ? settings->GetHead() : nullptr);
    const int result =
        record != nullptr ? CalculateTellingFailure([record] { return record->Calculate(); }) : 0;
    // The word is read after the calculation, so bits cleared during the run stay cleared. Bits
    // from before are kept: a word of 2 and a result of 4 give 6, and a result of 0 adds nothing.
    SetStatusFlags(result | GetStatusFlags());
    return result;
}

int CBjelkeDocument::CalculateTellingFailure(const std::function<int()>& calculate) {
    int result = 0;
    bool told = false;
    {
        // The block ends the counter's life before the fallback message is shown, and the count
        // has to be read inside it.
        const CShownBoxCount shown;
        result = calculate();
        told = shown.Shown() > 0;
    }
    // A result of 0 with one box shown adds no second box; 0 with no box shows the general
    // message; a nonzero result adds nothing, even if the run showed a warning.
    if (result == 0 && !told) ShowMessageById(false, kCalculationFailed, 0);
    return result;
}

void CBjelkeDocument::OnCalculated(int result) {
    if (result != 0 && onCalculated) onCalculated(*this);
}

int CBjelkeDocument::IsDesignProgram() const {
    return GetRun() != nullptr ? GetRun()->IsDesignProgram() : 0;
}

void CBjelkeDocument::ChangeNationalAnnex(int annex) {
    CStatBjelkVxRec* run = GetRun();
    // Returns before the scope below opens, so choosing the same annex starts no undo action and
    // clears no results.
    if (run == nullptr || run->GetNationalAnnex() == annex) return;
    CVxUndoActionScope action(&GetUndoList(), kWriteAction);
    run->ChangeNationalAnnex(annex, kUserEdit);
}

// ---- model tree ----

void CBjelkeDocument::BuildModelTree(CVxTree& tree) {
    CStatBjelkVxRec* run = GetRun();
    if (run == nullptr) return;
    // Has to be asked before the next line, which creates the group; after it the answer would no
    // longer tell a first build from a later one.
    const bool first = run->GetChangeView(0, true) == nullptr;
    CVxChangeView* rootGroup = run->GetChangeView(0, false);
    m_rootGroup = rootGroup;
    rootGroup->SetOwnsDescendants(true);

    // Inserts one item last under its parent; on the first build its group joins the parent's.
    auto insert = [&](unsigned textId, int image, int selected, CVxChangeView* group,
                      HTREEITEM parent, CVxChangeView* parentGroup, CPxtTreeNode* node = nullptr) {
        // A later build finds the groups linked already and adds only tree items; linking again
        // would enter a group twice under its parent.
        if (first && parentGroup != nullptr) parentGroup->InsertChild(group, nullptr);
        return tree.InsertItem(LoadString(textId), image, selected, group, parent, TVI_LAST, node);
    };
    auto listItem = [&](unsigned textId, int image, int selected, int listType, int textColumn,
                        int defaultImage, HTREEITEM parent, CVxChangeView* parentGroup) {
        CVxRecordList* list = run->GetList(listType);
        CPxtListNode* node = MakeListNode(run, list, textColumn);
        CVxChangeView* group = list->GetChangeView(0, false);
        insert(textId, image, selected, group, parent, parentGroup, node);
        // The call names neither tree nor parent item, so the node must have its place in the tree
        // from the insert above before it can add children.
        node->FillChildItems(defaultImage, true, 0, 3);
        return group;
    };

    const HTREEITEM root = insert(kTitleFirst + static_cast<unsigned>(run->GetProgramType()), 1, 2,
                                  rootGroup, TVI_ROOT, nullptr);
    if (CVxDataSource* material = GetMaterialSource())
        insert(1000, 10, 11, material->GetChangeView(0, false), root, rootGroup);
    // From here on the lists are used without a null test: the run record must hold them, though
    // they may be empty.
    CVxChangeView* geometryGroup = run->GetList(kListMembers)->GetChangeView(0, false);
    const HTREEITEM geometry = insert(1024, 4, 5, geometryGroup, root, rootGroup);
    insert(1025, 13, 14, run->GetList(kListNodes)->GetChangeView(0, false), geometry,
           geometryGroup);
    listItem(5187, 16, 17, kListGeometries, 0, 20, geometry, geometryGroup);
    listItem(5188, 22, 23, kListColumnGeometries, 0, 26, geometry, geometryGroup);
    // The run record lends its own groups to items that stand for no list: 0 for the root, 1 for
    // the loads, and 2 and 3 for the results and extremes in BuildResultTree.
    CVxChangeView* loadsGroup = run->GetChangeView(1, false);
    const HTREEITEM loads = insert(1104, 4, 5, loadsGroup, root, rootGroup);
    listItem(1105, 28, 29, kListLoadCases, kLoadCaseName, 32, loads, loadsGroup);
    listItem(1159, 34, 35, kListCombinations, kCombinationName, 38, loads, loadsGroup);
}

CVxDataSource* CBjelkeDocument::GetMaterialSource() const {
    CStatBjelkVxRec* run = GetRun();
    CVxRecordList* materials = run != nullptr ? run->GetList(kListMaterials) : nullptr;
    return materials != nullptr ? materials->GetHead() : nullptr;
}

HTREEITEM CBjelkeDocument::FindRootItem(CVxTree& tree) const {
    for (HTREEITEM item = tree.GetRootTreeItem(); item != 0; item = tree.GetNextSiblingItem(item)) {
        CPxtTreeNode* node = tree.GetItemNode(item);
        // The test of m_rootGroup keeps an item without a group from passing for the root before
        // the input branch is built.
        if (node != nullptr && node->GetChangeView() == m_rootGroup && m_rootGroup != nullptr)
            return item;
    }
    return 0;
}

int CBjelkeDocument::BuildResultTree(CVxTree& tree, int lastFlags) {
    (void)lastFlags;
    CStatBjelkVxRec* run = GetRun();
    // The refusals down to the root test come before anything is inserted or linked, so an answer
    // of 0 means this call left the tree unchanged.
    if (run == nullptr || !AreStaticsResultsValid()) return 0;
    auto* combinations = DynamicDowncast<CKombinasjonerKBList>(run->GetList(kListCombinations));
    const bool uls = combinations != nullptr && combinations->HasUlsCombination();
    const bool sls = combinations != nullptr && combinations->HasSlsCombination();
    if (!uls && !sls) return 0;
    const HTREEITEM root = FindRootItem(tree);
    if (root == 0) return 0;

    // Judged by the remembered group, not by the run record's: RemoveResultTree forgets it when it
    // unlinks it, and the next build must then link again.
    const bool first = m_resultGroup == nullptr;
    auto insert = [&](unsigned textId, int image, int selected, CVxChangeView* group,
                      HTREEITEM parent, CVxChangeView* parentGroup, CPxtTreeNode* node = nullptr) {
        if (first && parentGroup != nullptr) parentGroup->InsertChild(group, nullptr);
        return tree.InsertItem(LoadString(textId), image, selected, group, parent, TVI_LAST, node);
    };
    CVxRecordList* members = run->GetList(kListMembers);
    CVxRecordList* nodes = run->GetList(kListNodes);

    CVxChangeView* resultGroup = run->GetChangeView(2, false);
    const HTREEITEM results = insert(1300, 4, 5, resultGroup, root, m_rootGroup);
    m_resultGroup = resultGroup;
    CVxChangeView* extremesGroup = run->GetChangeView(3, false);
    const HTREEITEM extremes = insert(1271, 4, 5, extremesGroup, results, resultGroup);
    // The result groups open the result forms and the result curves.
    SetUpResultGroup(members->GetChangeView(1, false), kSpanForceView);
    SetUpResultGroup(members->GetChangeView(2, false), kDisplacementView);
    SetUpResultGroup(nodes->GetChangeView(1, false), kSupportForceView);
    SetUpResultGroup(nodes->GetChangeView(2, false), kSupportForceView);
    auto* spans = new CPxtFeltNode;
    spans->BindList(run, members);
    // The items under the extremes pass no parent group, so these groups of the span and node
    // lists stay outside the result hierarchy.
    insert(5192, 40, 41, members->GetChangeView(1, false), extremes, nullptr, spans);
    spans->FillChildItems(41, true, 0, 2);
    // With statics alone valid and only ULS combinations, the extremes hold the spans and item
    // 1302, but neither 5191 nor 1303.
    if (AreDeflectionsValid() && sls)
        insert(5191, 43, 44, members->GetChangeView(2, false), extremes, nullptr);
    if (uls) insert(1302, 46, 47, nodes->GetChangeView(1, false), extremes, nullptr);
    if (sls) insert(1303, 46, 47, nodes->GetChangeView(2, false), extremes, nullptr);
    // The combination list cannot be null here: without it both uls and sls are false and the
    // method has returned.
    CPxtListNode* combinationNode = MakeListNode(run, combinations, kCombinationName);
    const HTREEITEM single = insert(1272, 34, 35, combinations->GetChangeView(1, false), results,
                                    resultGroup, combinationNode);
    tree.SetItemCheck(single, true);
    combinationNode->FillChildItems(38, true, 1, 2);
    return GetStatusFlags();
}

HTREEITEM CBjelkeDocument::FindResultItem(CVxTree& tree) const {
    if (m_resultGroup == nullptr) return 0;
    const HTREEITEM root = FindRootItem(tree);
    // Only direct children of the root are searched, since that is where BuildResultTree puts the
    // branch.
    for (HTREEITEM item = root != 0 ? tree.GetChildItem(root) : 0; item != 0;
         item = tree.GetNextSiblingItem(item)) {
        CPxtTreeNode* node = tree.GetItemNode(item);
        if (node != nullptr && node->GetChangeView() == m_resultGroup) return item;
    }
    return 0;
}

void CBjelkeDocument::RemoveResultTree(CVxTree& tree) {
    if (m_resultGroup == nullptr) return;
    if (const HTREEITEM item = FindResultItem(tree)) tree.DeleteTreeItem(item);
    // Tested after the item is deleted. With two trees showing the branch, the first removal
    // leaves the group in use; the second unlinks and forgets it.
    if (m_resultGroup->GetNodeCount() == 0) {
        if (m_rootGroup != nullptr) m_rootGroup->RemoveDescendant(m_resultGroup);
        m_resultGroup = nullptr;
    }
}

int CBjelkeDocument::OnStatusFlagsChanged(CVxTree& tree, int flags, int lastFlags) {
    // A word that gains bits (deflections or design after the statics) must not leave a second
    // result branch beside the first: the old one goes before the new one is built.
    RemoveResultTree(tree);
    // The flags passed in decide only whether to build. What is built follows the document's own
    // status word, so a nonzero value without valid statics still ends with no branch and an
    // answer of 0.
    if (flags == 0) return 0;
    return BuildResultTree(tree, lastFlags);
}
