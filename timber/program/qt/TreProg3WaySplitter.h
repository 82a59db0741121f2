// The document frame of the timber programs of one member or one joint: the three-pane frame
// (model tree, form pane, lower pane) whose data and result commands each show one data group of
// one list of the run record in the panes, by selecting it in the tree. A group the tree has no
// item for (the member results' details and strengths) is shown in the panes directly. Each
// command's item is enabled when the list has that group, checked while the panes show it, and
// disabled without a run record. The print-content command 26001 runs the program's dialog on the
// document; it is enabled while the frame's document is the program's.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "framework/data/VxRecord.h"
#include "framework/data/VxRecordList.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/C3WaySplitterFrame.h"
#include "framework/ui/qt/tree/TreeViewEx.h"

class CObject;
class CVxDataSource;

// The commands of the programs' frames: the data groups material, geometry and load sets (a
// joint's force sets), the utilisations and the print content.
class CTreProg3WaySplitter : public C3WaySplitterFrame {
public:
    // A command that shows a data group: its id, the data source it asks of the run record
    // (null when the record does not have it) and the group.
    struct DataGroupCommand {
        unsigned id;
        std::function<CVxDataSource*(CVxRecord& run)> source;
        int group;
    };
    // A data group command over one list of the program's run record `Run`.
    template <class Run>
    struct ListCommand {
        unsigned id;
        CVxRecordList* (Run::*list)() const;
        int group;
    };
    // The print-content command: whether the document is the program's, and its dialog run on it.
    struct PrintContent {
        std::function<bool(CPxtDocument*)> accepts;
        std::function<void(CPxtDocument&)> run;
    };

    CTreProg3WaySplitter(CVxMDIFrameWnd* mainFrame, CPxtDocument* document, TreeMaker makeTree,
                         std::vector<DataGroupCommand> commands, PrintContent printContent = {});

    // The data group commands of the table, each asking the document's run record, seen as the
    // program's record by `as` (null when it is not), for its list.
    template <class Run>
    static std::vector<DataGroupCommand> ListCommands(
        Run* (*as)(CObject*), std::initializer_list<ListCommand<Run>> table) {
        std::vector<DataGroupCommand> commands;
        for (const ListCommand<Run>& command : table)
            commands.push_back({command.id,
                                [as, list = command.list](CVxRecord& record) -> CVxDataSource* {
                                    Run* run = as(&record);
                                    return run != nullptr ? (run->*list)() : nullptr;
                                },
                                command.group});
        return commands;
    }
    // Makes the program's model tree `TreeView` of the document in the frame, updated.
    template <class TreeView>
    static TreeMaker TreeOf() {
        return [](CPxtDocument* document, CVxTreeFrame* frame) -> CTreeViewEx* {
            auto* tree = new TreeView(document, frame);
            tree->OnInitialUpdate();
            return tree;
        };
    }
    // The print-content command of the program's document `Document`: its dialog's `Dialog::Run`.
    template <class Document, class Dialog>
    static PrintContent PrintContentOf() {
        return {[](CPxtDocument* document) { return dynamic_cast<Document*>(document) != nullptr; },
                [](CPxtDocument& document) {
                    if (auto* own = dynamic_cast<Document*>(&document)) Dialog::Run(*own);
                }};
    }
    // A new frame `Frame` of the document shown active in the main window; null when it failed.
    template <class Frame>
    static Frame* OpenFrame(CVxMDIFrameWnd* mainFrame, CPxtDocument* document) {
        if (mainFrame == nullptr || document == nullptr) return nullptr;
        auto* frame = new Frame(mainFrame, document);
        return Show(mainFrame, frame) ? frame : nullptr;
    }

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
    PrintContent m_printContent;
    CVxChangeView* m_directGroup = nullptr;
    bool m_showingDirectly = false;
};
