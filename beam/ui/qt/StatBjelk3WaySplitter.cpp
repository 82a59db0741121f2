/*
 * Puts a beam document's window on screen and routes its menu commands to whatever carries them
 * out. Opening goes from construction to making the panes, then to the main window and the
 * selection of the tree's root item. OnCommand and OnUpdateCommand ask in the same order: the
 * drawing tools go to the editor in the graphic pane, print contents to its dialog, and the rest
 * to the beam's command object and then the base frame. The two must stay in step, or a menu item
 * could be enabled for one handler and run by another.
 */
#include "beam/ui/qt/StatBjelk3WaySplitter.h"

#include "beam/ui/BjelkeDocument.h"
#include "beam/ui/qt/BeamInputViews.h"
#include "beam/ui/qt/KSnittDelKBDial.h"
#include "beam/ui/qt/KnuteOpplKBGrafFrame.h"
#include "beam/ui/qt/StaBjeUtsDial.h"
#include "beam/ui/qt/StatBjelkeTreeControlView.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxMessageIds.h"
#include "framework/ui/PxtTreeNode.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"

namespace {}  // namespace

CStatBjelk3WaySplitter::CStatBjelk3WaySplitter(CVxMDIFrameWnd* mainFrame, CPxtDocument* document)
    : CStatBjelk3WaySplitter(mainFrame, document, [](CPxtDocument* doc, CVxTreeFrame* frame) {
          // The branches have to exist before the root can be expanded. BuildTree adds nothing
          // when the document is not a CBjelkeDocument, so the top item may be missing.
          auto* tree = new CStatBjelkeTreeControlView(doc, frame);
          tree->BuildTree();
          if (QTreeWidgetItem* root = tree->topLevelItem(0)) root->setExpanded(true);
          return static_cast<CTreeViewEx*>(tree);
      }) {}

CStatBjelk3WaySplitter::CStatBjelk3WaySplitter(CVxMDIFrameWnd* mainFrame, CPxtDocument* document,
                                               TreeMaker makeTree)
    : C3WaySplitterFrame(mainFrame, document, std::move(makeTree)) {
    // The other constructor delegates to this one, so the hook is set for the standard tree and
    // for a program's own tree alike.
    m_commands.sectionDivision = [](CPxtDocument& document) { RunSectionDivisionDialog(document); };
}

void CStatBjelk3WaySplitter::ShowFormView(const std::string& viewClass, bool force) {
    // The fallback is not forced and its answer is not used: the default pane is the last resort.
    if (!ShowFormPaneView(viewClass, force)) ShowFormPaneView(GetDefaultFormPaneClass(), false);
}

CStatBjelk3WaySplitter* CStatBjelk3WaySplitter::Open(CVxMDIFrameWnd* mainFrame,
                                                     CPxtDocument* document) {
    if (mainFrame == nullptr || document == nullptr) return nullptr;
    auto* frame = new CStatBjelk3WaySplitter(mainFrame, document);
    // Show has already deleted the frame when it answers false, so the pointer must not be touched
    // after that.
    return Show(mainFrame, frame) ? frame : nullptr;
}

bool CStatBjelk3WaySplitter::Show(CVxMDIFrameWnd* mainFrame, CStatBjelk3WaySplitter* frame) {
    if (!frame->Create()) {
        delete frame;
        return false;
    }
    mainFrame->AddChildFrame(frame);
    // The model's root item starts selected, as the tree's first item is when it takes the
    // focus: the title names the model and the commands see a selection.
    if (CTreeViewEx* tree = frame->GetTreeView()) tree->GetRootItem().Select();
    return true;
}

bool CStatBjelk3WaySplitter::IsEditorCommand(unsigned id) {
    // Both ranges include their ends; an id in the gap between them, such as 2025, goes on to the
    // later handlers.
    return (id >= kCmdToolSelect && id <= kCmdToolSection) ||
           (id >= kCmdToolPointLoad && id <= kCmdToolTrapezoidLoad);
}

CKnuteOpplKBGrafFrame* CStatBjelk3WaySplitter::GetEditorFrame() const {
    return dynamic_cast<CKnuteOpplKBGrafFrame*>(GetGraphicFrame());
}

bool CStatBjelk3WaySplitter::OnCommand(unsigned id) {
    if (IsEditorCommand(id)) {
        // The editor in the graphic pane carries the tool commands out, wherever the focus is.
        if (CKnuteOpplKBGrafFrame* editor = GetEditorFrame()) editor->OnCommand(id);
        // The command counts as handled even without an editor, so a tool id never reaches the
        // handlers below.
        return true;
    }
    if (id == kCmdPrintContents) {
        if (auto* document = DynamicDowncast<CBjelkeDocument>(GetTreeDocument()))
            CStaBjeUtsDial::Run(*document, this);
        return true;
    }
    return m_commands.OnCommand(id) || C3WaySplitterFrame::OnCommand(id);
}

bool CStatBjelk3WaySplitter::OnUpdateCommand(CVxCmdUI& ui) {
    // The status pane ids appear only here, not in OnCommand, because they are updated but never
    // executed.
    if (IsEditorCommand(ui.id) || (ui.id >= 5136 && ui.id <= 5141)) {
        CKnuteOpplKBGrafFrame* editor = GetEditorFrame();
        if (editor == nullptr || !editor->OnUpdateCommand(ui)) ui.Enable(false);
        return true;
    }
    // "Innhold utskrift..." is there whenever a beam document is, as the other file commands.
    if (ui.id == kCmdPrintContents) {
        ui.Enable(DynamicDowncast<CBjelkeDocument>(GetTreeDocument()) != nullptr);
        return true;
    }
    return m_commands.OnUpdateCommand(ui) || C3WaySplitterFrame::OnUpdateCommand(ui);
}
