// The window of a table document: the three-pane frame with the table tree, its placement kept
// under number 2. Closing its last window asks the close dialog of the table (close, save, hide
// or cancel); the table commands of the document (26202-26216) are handled here. They come before
// the engineering document's commands: the File menu's Close, Save and Save As act as the table's
// own (26202, 26204, 26205, with their checks), and print, preview and print content are off.
// Save As writes any table, also one that may not be modified, as a copy under the new name.
#pragma once

#include "framework/ui/qt/shell/C3WaySplitterFrame.h"

class CVxProLibProfilDoc;
class CVxTreProfilTreeCView;

class CProLibProfil3WaySplitter : public C3WaySplitterFrame {
public:
    static constexpr int kPlacementNumber = 2;

    CProLibProfil3WaySplitter(CVxMDIFrameWnd* mainFrame, CPxtDocument* document);
    // A new window of the table with its tree built, shown in the main frame; null when it
    // could not be made.
    static CProLibProfil3WaySplitter* Open(CVxMDIFrameWnd* mainFrame, CPxtDocument* document);

    CVxProLibProfilDoc* GetTableDocument() const;
    CVxTreProfilTreeCView* GetTableTree() const;
    std::string GetDefaultFormPaneClass() const override { return "CEmptyView"; }
    std::string GetDefaultGraphicPaneClass() const override { return "CEmptyView"; }

    CVxCmdTarget* GetOwnDocumentCommands() override { return this; }
    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(CVxCmdUI& ui) override;

protected:
    void closeEvent(QCloseEvent* event) override;
};
