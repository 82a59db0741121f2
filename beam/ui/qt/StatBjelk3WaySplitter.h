// The beam document's three-pane frame, whose menu commands open the input forms and result
// tables by selecting their data groups in the model tree (CStatBjelkeTreeControlView). The
// command logic is the beam's own (CStatBjelkFrameCommands); the frame routes to it.
#pragma once

#include "beam/ui/BjelkeCommands.h"
#include "framework/ui/qt/shell/C3WaySplitterFrame.h"
#include "framework/ui/qt/tree/TreeViewEx.h"

class CKnuteOpplKBGrafFrame;

class CStatBjelk3WaySplitter : public C3WaySplitterFrame, public CBjelkeFrameHost {
public:
    // The tree pane is a CStatBjelkeTreeControlView with its branches built and the model's
    // root open, so the input branch shows.
    CStatBjelk3WaySplitter(CVxMDIFrameWnd* mainFrame, CPxtDocument* document);
    // A program's frame with a tree of its own kind (a CStatBjelkeTreeControlView made by
    // `makeTree`).
    CStatBjelk3WaySplitter(CVxMDIFrameWnd* mainFrame, CPxtDocument* document, TreeMaker makeTree);

    // A new frame of the document shown active in the main window, the model's root item
    // selected; null when its panes could not be made (nothing is shown then).
    static CStatBjelk3WaySplitter* Open(CVxMDIFrameWnd* mainFrame, CPxtDocument* document);
    // Shows the made frame in the main window as Open does; false (the frame deleted) when its
    // panes could not be made.
    static bool Show(CVxMDIFrameWnd* mainFrame, CStatBjelk3WaySplitter* frame);

    CStatBjelkFrameCommands& GetCommands() { return m_commands; }

    // ---- what the beam's commands ask of the frame ----
    CPxtDocument* GetTreeDocument() const override { return C3WaySplitterFrame::GetTreeDocument(); }
    bool SelectDataGroup(CVxDataSource* source, int index) override {
        return C3WaySplitterFrame::SelectDataGroup(source, index);
    }
    void UpdateDataGroupCommand(CVxCmdUI& ui, CVxDataSource* source, int index) const override {
        C3WaySplitterFrame::UpdateDataGroupCommand(ui, source, index);
    }

    // The graphical beam editor in the graphic pane; null when the pane shows another view.
    CKnuteOpplKBGrafFrame* GetEditorFrame() const;
    // The editor's tool commands (2016-2023, 2028-2031), passed on to the editor with the
    // updates of its status panes (5136-5141); without an editor they do nothing and are
    // disabled.
    static bool IsEditorCommand(unsigned id);

    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(CVxCmdUI& ui) override;
    // A form class the program cannot make (a view not built into it) shows the empty view, so
    // the pane never keeps the form of another group.
    void ShowFormView(const std::string& viewClass, bool force) override;

private:
    CStatBjelkFrameCommands m_commands{*this};
};
