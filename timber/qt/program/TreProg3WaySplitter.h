// The document frame of the timber programs of one member or one joint: the three-pane frame
// (model tree, form pane, lower pane) whose data and result commands each show one data group of
// one list of the run record in the panes, by selecting it in the tree. A group the tree has no
// item for (the member results' details and strengths) is shown in the panes directly. Each
// command's item is enabled when the list has that group, checked while the panes show it, and
// disabled without a run record.
#pragma once

#include <functional>
#include <vector>

#include "framework/ui/C3WaySplitterFrame.h"

class CVxDataSource;
class CVxRecord;

class CTreProg3WaySplitter : public C3WaySplitterFrame {
public:
    // A command that shows a data group: its id, the data source it asks of the run record
    // (null when the record does not have it) and the group.
    struct DataGroupCommand {
        unsigned id;
        std::function<CVxDataSource*(CVxRecord& run)> source;
        int group;
    };

    CTreProg3WaySplitter(CVxMDIFrameWnd* mainFrame, CPxtDocument* document, TreeMaker makeTree,
                         std::vector<DataGroupCommand> commands);

    // Shows the frame active in the main window with the tree's root item selected; false (the
    // frame deleted) when its panes could not be made.
    static bool Show(CVxMDIFrameWnd* mainFrame, CTreProg3WaySplitter* frame);

    const std::vector<DataGroupCommand>& GetDataGroupCommands() const { return m_commands; }
    // Selects the group's item in the tree; without one, shows the group (made when missing) in
    // the panes as a selection would. False when the source has no such group.
    bool ShowDataGroup(CVxDataSource* source, int index);
    // The group the panes show: the selected item's, or the one shown directly since.
    CVxChangeView* GetShownGroup() const;
    void SetFormDataGroupIndex(int index) override;
    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(CVxCmdUI& ui) override;

private:
    const DataGroupCommand* FindCommand(unsigned id) const;
    CVxDataSource* SourceOf(const DataGroupCommand& command) const;

    std::vector<DataGroupCommand> m_commands;
    CVxChangeView* m_directGroup = nullptr;
    bool m_showingDirectly = false;
};
