/*
 * Builds the result branch below a load combination and keeps the span numbers right as spans come
 * and go. Static initialisers register the two maker functions with the record classes, which is
 * how these nodes get into the tree. CStatKombItemNode::FillChildren then inserts the result
 * items, with a CPxtFeltNode over the run's members for the section forces. That node finds a
 * span's group by looking up the span-force record linked to its combination, and both classes
 * give their groups views through SetUpResultGroup.
 */
#include "beam/ui/BeamTreeNodes.h"

#include "beam/ui/BeamResultViews.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/ui/TreeItemRef.h"
#include "framework/ui/VxTree.h"
#include "platform/format.h"
#include "platform/strings.h"
#include "statics/KombKBRec.h"
#include "statics/LastKBRec.h"
#include "statics/StaticsRun.h"

VX_IMPLEMENT_DYNAMIC(CPxtFeltNode, CPxtListNode)
VX_IMPLEMENT_DYNAMIC(CStatKombItemNode, CPxtListNode)

namespace {

constexpr unsigned kSpanNumber = 1248;     // "Feltnummer: %i"
constexpr unsigned kSectionForces = 5192;  // "Snittkrefter"
constexpr unsigned kDeflections = 5191;    // "Forskyvning"
constexpr unsigned kSupportForces = 1301;  // "Oppleggskrefter"
constexpr int kCombinationType = 0;
constexpr int kSpanForceLink = 0;  // the span-force record's link to its combination

// GetSubListPtr yields the address of the record's list pointer, so there are two things to test:
// the record may have no such list type, or the list itself may not exist yet. Both end as null.
CVxRecordList* SubList(CVxRecord* record, int listType) {
    if (record == nullptr) return nullptr;
    CVxRecordList** list = record->GetSubListPtr(listType);
    return list != nullptr ? *list : nullptr;
}

// The makers are in place before any tree is built.
[[maybe_unused]] const bool g_makerInstalled =
    (CKombKBRec::SetGroupNodeMaker(&MakeCombinationGroupNode), true);
// The comma expression makes the registration call and then yields true; the constant exists just
// to run that call during static initialisation.
[[maybe_unused]] const bool g_loadCaseMakerInstalled =
    (CLastKBRec::SetGroupNodeMaker(&MakeLoadCaseGroupNode), true);

}  // namespace

// The node is allocated here and handed out as a raw pointer; nothing in this function keeps or
// deletes it.
CVxDisplayingNode* MakeCombinationGroupNode(int groupIndex) {
    switch (groupIndex) {
        case 0:
            return new CPxtListItemNode;
        case 1:
            return new CStatKombItemNode;
        case 3:
            return new CPxtFeltNode;
        default:
            return new CPxtTreeNode;
    }
}

CVxDisplayingNode* MakeLoadCaseGroupNode(int groupIndex) {
    return groupIndex == 0 ? new CPxtListItemNode : nullptr;
}

// ---- CPxtFeltNode ----

std::string CPxtFeltNode::GetRowText(int row) const {
    return VxFormat(LoadString(kSpanNumber), row + 1);
}

bool CPxtFeltNode::GetChildText(std::string& text, int column, int row) {
    (void)column;
    text = GetRowText(row);
    return true;
}

// Both callers run this before the base class changes the items, so GetRow still gives the old row
// and the shift is added to it. Inserting at row 1 relabels the old rows 1 and 2 as numbers 3 and
// 4, leaving number 2 free for the new span.
void CPxtFeltNode::Renumber(int from, int shift, bool inclusive) {
    if (m_pTree == nullptr) return;
    for (HTREEITEM item = m_pTree->GetChildItem(m_hItem); item != 0;
         item = m_pTree->GetNextSiblingItem(item)) {
        CPxtTreeNode* node = m_pTree->GetItemNode(item);
        if (node == nullptr) continue;
        const int row = node->GetRow();
        if (inclusive ? row >= from : row > from)
            m_pTree->SetItemText(item, GetRowText(row + shift));
    }
}

bool CPxtFeltNode::OnRecordsInserted(const CVxRecordRow& row) {
    // A span put last changes no other span's number.
    if (row.kind != CVxRecordRow::atTail)
        Renumber(row.kind == CVxRecordRow::atHead ? 0 : row.row, 1, true);
    return CPxtListNode::OnRecordsInserted(row);
}

bool CPxtFeltNode::OnRecordsRemoved(const CVxRecordRange& range) {
    // `from` is the last removed row and the test is exclusive, so the items about to go are not
    // relabelled. Removing rows 1 and 2 gives from 2 and shift -2, and old row 3 becomes number 2.
    Renumber(range.first + range.count - 1, -range.count, false);
    return CPxtListNode::OnRecordsRemoved(range);
}

CVxChangeView* CPxtFeltNode::GetChildChangeView(CVxRecord* record, int groupIndex,
                                                bool existingOnly) {
    // The lookup may give null, for a span without forces for this combination; SetUpResultGroup
    // ignores that and null is returned.
    CVxChangeView* group = FindChildChangeView(record, groupIndex, existingOnly);
    // Each span item opens the section-force table of its span.
    SetUpResultGroup(group, kSectionForceView);
    return group;
}

CVxChangeView* CPxtFeltNode::FindChildChangeView(CVxRecord* record, int groupIndex,
                                                 bool existingOnly) {
    // Ordinary group indexes go to the base class. A negative index asks for the result of this
    // span under the combination whose group the node shows.
    if (groupIndex >= 0) return CPxtListNode::GetChildChangeView(record, groupIndex, existingOnly);
    CVxChangeView* own = GetChangeView();
    auto* combination = own != nullptr ? DynamicDowncast<CVxRecord>(own->GetDataSource()) : nullptr;
    CVxRecordList* forces = SubList(record, kListSpanForces);
    if (combination == nullptr || forces == nullptr) return nullptr;
    POSITION pos = nullptr;
    // A span's force list is searched by its link to the combination, so the match does not depend
    // on the two lists having the same order.
    CVxRecord* spanForces = forces->FindRecordByLink(kSpanForceLink, combination, pos);
    return spanForces != nullptr ? spanForces->GetChangeView(0, existingOnly) : nullptr;
}

// ---- CStatKombItemNode ----

bool CStatKombItemNode::FillChildren(bool create) {
    CVxChangeView* own = GetChangeView();
    auto* combination = own != nullptr ? DynamicDowncast<CVxRecord>(own->GetDataSource()) : nullptr;
    if (combination == nullptr || m_pTree == nullptr) return false;
    const int type = combination->GetInt(kCombinationType);
    const bool serviceability = type >= 1 && type <= 3;
    // Types 0 to 3 and 8 show results; any other type, such as -2, leaves the item without
    // children. Type 8 is not counted as serviceability, so like type 0 it gets section forces and
    // support forces but no deflections.
    if (!(type >= 0 && type <= 3) && type != 8) return false;
    // The spans belong to the run, not to the combination, so the path goes up through the owning
    // list to the run record and down to its members.
    CVxRecordList* list = combination->GetOwnerList();
    CVxRecord* run = list != nullptr ? list->GetOwnerRecord() : nullptr;
    CVxRecordList* members = SubList(run, kListMembers);
    if (members == nullptr) return false;

    // The combination item opens its span forces; its groups open their result forms.
    SetUpResultGroup(own, kSpanForceView);
    auto insert = [&](unsigned textId, int image, int selected, int groupIndex,
                      CPxtTreeNode* node) {
        // Passing false for existingOnly asks for the group to be made if the combination does not
        // have it yet.
        CVxChangeView* group = combination->GetChangeView(groupIndex, false);
        SetUpResultGroup(group, groupIndex == 3   ? kSpanForceView
                                : groupIndex == 4 ? kDisplacementView
                                                  : kSupportForceView);
        // The parent test keeps a group from being linked a second time when the children are
        // filled again.
        if (create && group->GetParent() == nullptr) own->InsertChild(group, nullptr);
        return m_pTree->InsertItem(LoadString(textId), image, selected, group, m_hItem, TVI_LAST,
                                   node);
    };
    // The node is bound to the member list before its item is inserted, and its span items are
    // filled in afterwards, when there is an item for them to hang from. The -1 is the group index
    // that leads GetChildChangeView to the span-force lookup.
    auto* spans = new CPxtFeltNode;
    spans->BindList(run, members);
    spans->SetTextColumn(4, 0);
    insert(kSectionForces, 40, 41, 3, spans);
    spans->FillChildItems(41, true, -1, 2);
    if (serviceability) insert(kDeflections, 43, 44, 4, nullptr);
    insert(kSupportForces, 46, 47, 5, nullptr);
    return true;
}
