/*
 * Carries out the beam's menu commands for the frame and the tree. The frame class maps a command
 * to a data source and group index in Target, which both OnCommand and OnUpdateCommand use, so
 * what is enabled and what is opened cannot drift apart. The tree class adds and deletes records
 * inside undo actions and puts a new record's tree item into label editing. Both start from the
 * document's run record, and the handlers return true for a command they know even when nothing
 * could be done. False means the id belongs to someone else.
 */
#include "beam/ui/BjelkeCommands.h"

#include "beam/ui/BjelkeDocument.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxUndoList.h"
#include "framework/ui/PxtTreeNode.h"
#include "framework/ui/VxTree.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"

namespace {

constexpr unsigned kInsertAction = 27440;  // "Sett inn"
constexpr unsigned kCutAction = 27458;     // "Klipp ut"
constexpr int kListColumnGeometries = 1235;
// The write flags of a record the user adds from the tree.
constexpr std::uint32_t kUserInsert = 0x12000;

// Null covers both a missing document and one whose run record is not a beam run.
CStatBjelkVxRec* BeamRun(CPxtDocument* document) {
    return document != nullptr ? DynamicDowncast<CStatBjelkVxRec>(document->GetRunRecord())
                               : nullptr;
}

// A list that does not exist counts as empty. The run itself must not be null.
bool IsEmpty(CStatBjelkVxRec* run, int listType) {
    CVxRecordList* list = run->GetList(listType);
    return list == nullptr || list->GetCount() == 0;
}

}  // namespace

// ---- frame ----

CStatBjelkVxRec* CStatBjelkFrameCommands::GetRunRecord() const {
    return BeamRun(m_host.GetTreeDocument());
}

// True means the id is known and there is a run; the source may still be null when the list or its
// head record is missing. False means either no run or an unknown id, so both callers test the id
// again to tell the two apart. On false the source is not written, so callers must initialise it.
bool CStatBjelkFrameCommands::Target(unsigned id, CVxDataSource*& source, int& index) const {
    CStatBjelkVxRec* run = GetRunRecord();
    if (run == nullptr) return false;
    index = 0;
    switch (id) {
        case kCmdMaterial:
            // The group the tree's "Materialdata" item shows.
            if (auto* document = DynamicDowncast<CBjelkeDocument>(m_host.GetTreeDocument()))
                source = document->GetMaterialSource();
            else
                source = run->GetList(kListMaterials) != nullptr
                             ? run->GetList(kListMaterials)->GetHead()
                             : nullptr;
            return true;
        case kCmdMainGeometry:
            source = run->GetList(kListNodes);
            return true;
        case kCmdSections:
            source = run->GetList(kListGeometries);
            return true;
        case kCmdColumns:
            source = run->GetList(kListColumnGeometries);
            return true;
        case kCmdLoadCases:
            source = run->GetList(kListLoadCases);
            return true;
        case kCmdCombinations:
            source = run->GetList(kListCombinations);
            return true;
        case kCmdSectionForceSummary:
            source = run->GetList(kListMembers);
            // The index selects which group of the source is opened: the member list serves both
            // the section-force summary (1) and the deflections (2), and the node list serves the
            // main geometry (0) and the support forces (1).
            index = 1;
            return true;
        case kCmdDeflections:
            source = run->GetList(kListMembers);
            index = 2;
            return true;
        case kCmdSupportForces:
            source = run->GetList(kListNodes);
            index = 1;
            return true;
        case kCmdMomentShear:
            // Moment and shear open on the first span's own record, not on the list of spans.
            source = run->GetList(kListMembers) != nullptr ? run->GetList(kListMembers)->GetHead()
                                                           : nullptr;
            return true;
        default:
            return false;
    }
}

bool CStatBjelkFrameCommands::OnCommand(unsigned id) {
    // Section division opens no data group, so it is handled before Target, which does not know
    // the id. It runs when there is at least one span and a handler has been set; the document can
    // be dereferenced because a non-null run came from it.
    if (id == kCmdSectionDivision) {
        CStatBjelkVxRec* run = GetRunRecord();
        if (run != nullptr && !IsEmpty(run, kListMembers) && sectionDivision)
            sectionDivision(*m_host.GetTreeDocument());
        return true;
    }
    CVxDataSource* source = nullptr;
    int index = 0;
    if (!Target(id, source, index)) {
        // A beam command without a beam run record does nothing.
        return id == kCmdMaterial || id == kCmdMainGeometry || id == kCmdSections ||
               id == kCmdColumns || id == kCmdLoadCases || id == kCmdCombinations ||
               id == kCmdSectionForceSummary || id == kCmdDeflections || id == kCmdSupportForces ||
               id == kCmdMomentShear;
    }
    // The menu does not reach a disabled command; a call that does anyway is refused the same.
    CVxCmdUI ui;
    ui.id = id;
    OnUpdateCommand(ui);
    // Both tests are needed, since the enabled state is decided by OnUpdateCommand and does not by
    // itself promise a source.
    if (ui.enabled && source != nullptr) m_host.SelectDataGroup(source, index);
    return true;
}

bool CStatBjelkFrameCommands::OnUpdateCommand(CVxCmdUI& ui) {
    CStatBjelkVxRec* run = GetRunRecord();
    if (ui.id == kCmdSectionDivision) {
        ui.Enable(run != nullptr && !IsEmpty(run, kListMembers));
        return true;
    }
    CVxDataSource* source = nullptr;
    int index = 0;
    // The beam's own commands are disabled when there is no run, while other ids return false and
    // leave the item untouched. A new command in Target must also be listed here and in OnCommand.
    if (!Target(ui.id, source, index)) {
        switch (ui.id) {
            case kCmdMaterial:
            case kCmdMainGeometry:
            case kCmdSections:
            case kCmdColumns:
            case kCmdLoadCases:
            case kCmdCombinations:
            case kCmdSectionForceSummary:
            case kCmdDeflections:
            case kCmdSupportForces:
            case kCmdMomentShear:
                ui.Enable(false);
                return true;
            default:
                return false;
        }
    }
    // Load cases wait for the first span, combinations for the first load case.
    if ((ui.id == kCmdLoadCases && IsEmpty(run, kListMembers)) ||
        (ui.id == kCmdCombinations && IsEmpty(run, kListLoadCases))) {
        // Returning here keeps the host from deciding the state of these two commands. The run is
        // known to be non-null at this point, because Target has succeeded.
        ui.Enable(false);
        return true;
    }
    // The source may be null here, and it is left to the host to set the command's state from it.
    m_host.UpdateDataGroupCommand(ui, source, index);
    return true;
}

// ---- tree ----

CStatBjelkVxRec* CStatBjelkeTreeCommands::GetRunRecord() const {
    return BeamRun(m_document);
}

// A group can be shown by several nodes, so the search takes the first tree node that belongs to
// this tree and has an item. False means no such node was found and no edit was started.
bool CStatBjelkeTreeCommands::SelectAndEdit(CVxChangeView* group) {
    if (group == nullptr) return false;
    for (CVxDisplayingNode* shown : group->GetNodes()) {
        auto* node = DynamicDowncast<CPxtTreeNode>(shown);
        // Nodes of another tree, and nodes without an item, have no handle that could be used in
        // this tree.
        if (node == nullptr || node->GetTree() != &m_tree || node->GetItemHandle() == 0) continue;
        m_tree.SelectTreeItem(node->GetItemHandle());
        m_tree.EditItemLabel(node->GetItemHandle());
        return true;
    }
    return false;
}

bool CStatBjelkeTreeCommands::AppendRecord(CVxRecordList* list) {
    if (list == nullptr || m_document == nullptr) return false;
    CVxRecord* record = nullptr;
    {
        // The inner block ends the undo action before the label edit starts, so the insertion is
        // an action of its own and a name typed afterwards is not part of it.
        CVxUndoActionScope action(&m_document->GetUndoList(), kInsertAction);
        record = list->AddNew(true, kUserInsert, nullptr);
    }
    if (record == nullptr) return false;
    return SelectAndEdit(record->GetChangeView(0, false));
}

CVxDataSource* CStatBjelkeTreeCommands::SelectedSource() const {
    const HTREEITEM item = m_tree.GetSelectedTreeItem();
    CPxtTreeNode* node = item != 0 ? m_tree.GetItemNode(item) : nullptr;
    CVxChangeView* group = node != nullptr ? node->GetChangeView() : nullptr;
    return group != nullptr ? group->GetDataSource() : nullptr;
}

bool CStatBjelkeTreeCommands::DeleteSelectedGroup() {
    auto* record = DynamicDowncast<CVxRecord>(SelectedSource());
    CVxDataSource* owner = record != nullptr ? record->GetOwner() : nullptr;
    // The owner is asked before the undo scope opens, so a refused deletion leaves no empty action
    // behind.
    if (owner == nullptr || m_document == nullptr || !owner->CanRemoveRecord(record)) return false;
    // Lives to the end of the function and so covers the removal.
    CVxUndoActionScope action(&m_document->GetUndoList(), kCutAction);
    owner->RemoveChild(record);
    return true;
}

bool CStatBjelkeTreeCommands::OnCommand(unsigned id) {
    CStatBjelkVxRec* run = GetRunRecord();
    switch (id) {
        case kCmdNewSection: {
            // Sections do not use AppendRecord, because the list needs a kind of section from the
            // chooser and the run's program type. A non-null list implies a non-null run, so the
            // run can be read in the call below. If no record is made, the selection stays as it
            // is.
            auto* sections = run != nullptr
                                 ? DynamicDowncast<CTverrGeomKBList>(run->GetList(kListGeometries))
                                 : nullptr;
            CVxRecord* made = sections != nullptr ? sections->AddNewGeometry(chooseSectionKind,
                                                                             run->GetProgramType())
                                                  : nullptr;
            if (made != nullptr) SelectAndEdit(made->GetChangeView(0, false));
            return true;
        }
        case kCmdNewColumn:
            if (run != nullptr) AppendRecord(run->GetList(kListColumnGeometries));
            return true;
        case kCmdNewLoadCase:
            if (run != nullptr) AppendRecord(run->GetList(kListLoadCases));
            return true;
        case kCmdNewCombination:
            if (run != nullptr) AppendRecord(run->GetList(kListCombinations));
            return true;
        case kCmdDeleteDataGroup:
            DeleteSelectedGroup();
            return true;
        default:
            return false;
    }
}

bool CStatBjelkeTreeCommands::OnUpdateCommand(CVxCmdUI& ui) {
    switch (ui.id) {
        case kCmdNewSection:
        case kCmdNewColumn:
        case kCmdNewLoadCase:
        case kCmdNewCombination:
            // The commands for new records are enabled without looking at the run; OnCommand tests
            // for it and does nothing when it is missing.
            ui.Enable(true);
            return true;
        case kCmdDeleteDataGroup: {
            const HTREEITEM item = m_tree.GetSelectedTreeItem();
            CPxtTreeNode* node = item != 0 ? m_tree.GetItemNode(item) : nullptr;
            CVxChangeView* group = node != nullptr ? node->GetChangeView() : nullptr;
            CVxDataSource* source = group != nullptr ? group->GetDataSource() : nullptr;
            // The source is asked about the group itself, so the answer can differ between groups
            // of the same source. The deletion makes its own check, with the record's owner.
            ui.Enable(source != nullptr && source->CanCutNode(group));
            return true;
        }
        default:
            return false;
    }
}

int CStatBjelkeTreeCommands::OnDocumentFlags(int flags) {
    auto* document = DynamicDowncast<CBjelkeDocument>(m_document);
    if (document == nullptr) return m_resultFlags;
    // The previous result flags go in and the new ones are stored for the next call, so calls must
    // follow the order of the flag changes. For a document of another class the stored flags are
    // returned unchanged.
    m_resultFlags = document->OnStatusFlagsChanged(m_tree, flags, m_resultFlags);
    return m_resultFlags;
}
