/*
 * Turns commands into data groups shown in the frame's panes, through the tree when it can select
 * the group and directly otherwise. A command id is matched to its table entry, whose source
 * function picks the data source from the run record. m_directGroup remembers a group shown
 * without a tree item and takes precedence over the tree's selection until an index arrives from
 * elsewhere, which m_showingDirectly tells apart. Ids that match nothing here go to the base
 * frame.
 */
#include "timber/program/qt/TreProg3WaySplitter.h"

#include "framework/data/PxtDocument.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxRecord.h"
#include "framework/ui/VxCmdTarget.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/tree/TreeViewEx.h"

CTreProg3WaySplitter::CTreProg3WaySplitter(CVxMDIFrameWnd* mainFrame, CPxtDocument* document,
                                           TreeMaker makeTree,
                                           std::vector<DataGroupCommand> commands,
                                           PrintContent printContent)
    : C3WaySplitterFrame(mainFrame, document, std::move(makeTree)),
      m_commands(std::move(commands)),
      m_printContent(std::move(printContent)) {}

bool CTreProg3WaySplitter::Show(CVxMDIFrameWnd* mainFrame, CTreProg3WaySplitter* frame) {
    // A null argument returns with the frame untouched and still the caller's; after a failed
    // Create the pointer is dead.
    if (mainFrame == nullptr || frame == nullptr) return false;
    if (!frame->Create()) {
        delete frame;
        return false;
    }
    mainFrame->AddChildFrame(frame);
    if (CTreeViewEx* tree = frame->GetTreeView()) tree->GetRootItem().Select();
    return true;
}

const CTreProg3WaySplitter::DataGroupCommand* CTreProg3WaySplitter::FindCommand(unsigned id) const {
    for (const DataGroupCommand& command : m_commands)
        if (command.id == id) return &command;
    return nullptr;
}

CVxDataSource* CTreProg3WaySplitter::SourceOf(const DataGroupCommand& command) const {
    CPxtDocument* document = GetTreeDocument();
    CVxRecord* run = document != nullptr ? document->GetRunRecord() : nullptr;
    // The function object is tested too, because calling an empty std::function throws.
    return run != nullptr && command.source ? command.source(*run) : nullptr;
}

bool CTreProg3WaySplitter::ShowDataGroup(CVxDataSource* source, int index) {
    if (source == nullptr) return false;
    if (SelectDataGroup(source, index)) return true;
    CVxChangeView* group = source->GetChangeView(index, false);
    if (group == nullptr) return false;
    if (!group->GetFormView().empty()) ShowFormPaneView(group->GetFormView(), false);
    if (!group->GetDetailView().empty())
        ShowGraphicPaneView(group->GetDetailView(), group->GetDetailFlags(), false);
    // While this is set, the override of SetFormDataGroupIndex leaves m_directGroup alone, as the
    // index does not come from the tree.
    m_showingDirectly = true;
    SetFormDataGroupIndex(group->GetGroupIndex());
    m_showingDirectly = false;
    // Set before the pane messages, so that GetShownGroup already answers with the new group while
    // they are handled.
    m_directGroup = group;
    SetFormDataGroup(group);
    if (CVxMessageTarget* pane = GetFormPane()) {
        pane->OnMessage(WM_VX_REFRESH, 0, 0);
        pane->OnMessage(WM_VX_GROUPSELECTED, 0, 0);
    }
    ShowGraphicDataGroup(group);
    return true;
}

void CTreProg3WaySplitter::SetFormDataGroupIndex(int index) {
    // A selection in the tree takes the panes back from a group shown directly.
    if (!m_showingDirectly) m_directGroup = nullptr;
    C3WaySplitterFrame::SetFormDataGroupIndex(index);
}

CVxChangeView* CTreProg3WaySplitter::GetShownGroup() const {
    if (m_directGroup != nullptr) return m_directGroup;
    CTreeViewEx* tree = GetTreeView();
    return tree != nullptr ? tree->GetSelectedItem().GetChangeView() : nullptr;
}

bool CTreProg3WaySplitter::OnCommand(unsigned id) {
    if (id == kCmdPrintContents && m_printContent.run) {
        if (CPxtDocument* document = GetTreeDocument()) m_printContent.run(*document);
        return true;
    }
    if (const DataGroupCommand* command = FindCommand(id)) {
        // The answer is dropped: the id counts as handled even when there was nothing to show, and
        // does not go on to the base frame.
        ShowDataGroup(SourceOf(*command), command->group);
        return true;
    }
    return C3WaySplitterFrame::OnCommand(id);
}

bool CTreProg3WaySplitter::OnUpdateCommand(CVxCmdUI& ui) {
    if (ui.id == kCmdPrintContents && m_printContent.accepts) {
        ui.Enable(m_printContent.accepts(GetTreeDocument()));
        return true;
    }
    if (const DataGroupCommand* command = FindCommand(ui.id)) {
        CVxDataSource* source = SourceOf(*command);
        UpdateDataGroupCommand(ui, source, command->group);
        // Comes after UpdateDataGroupCommand to have the last word on the check mark, since the
        // selected tree item does not tell what the panes show now. A group that is not found
        // gives null, which cannot equal the direct group.
        if (source != nullptr && m_directGroup != nullptr)
            ui.SetCheck(source->GetChangeView(command->group, true) == m_directGroup);
        return true;
    }
    return C3WaySplitterFrame::OnUpdateCommand(ui);
}
