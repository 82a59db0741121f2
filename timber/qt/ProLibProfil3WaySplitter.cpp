/*
 * Routes the commands of a table window to its document and decides when a close must ask the
 * user. OnCommand carries a command out and OnUpdateCommand sets its menu state; both pass the id
 * through TableCommandOf, and both leave everything to the base frame when there is no table
 * document or no run. MayModify guards saving, new lists and profiles, insert and cut, while
 * IsEditable guards the text commands. A command added to one switch normally needs its case in
 * the other.
 */
#include "timber/qt/ProLibProfil3WaySplitter.h"

#include <QCloseEvent>

#include "framework/data/VxApp.h"
#include "framework/ui/VxCmdTarget.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/forms/PxtAlfaFormView.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "platform/commondialog.h"
#include "timber/ProLibProfilKjoringRec.h"
#include "timber/qt/ProLibTableApp.h"
#include "timber/qt/VxProLibProfilDoc.h"
#include "timber/qt/VxTreProfilTreeCView.h"

namespace {

// The commands of the frame's form pane: new and delete object, and the navigation updates.

// The table's own command for the engineering document's Close, Save and Save As; print, preview
// and print content stay themselves.
unsigned TableCommandOf(unsigned id) {
    // Both switches below see only the translated id, so File Close and the table's own Close
    // share one case.
    switch (id) {
        case kCmdFileClose:
            return kCmdCloseTable;
        case kCmdFileSave:
            return kCmdSaveTable;
        case kCmdFileSaveAs:
            return kCmdSaveTableAs;
        default:
            return id;
    }
}

}  // namespace

CProLibProfil3WaySplitter::CProLibProfil3WaySplitter(CVxMDIFrameWnd* mainFrame,
                                                     CPxtDocument* document)
    : C3WaySplitterFrame(mainFrame, document, [](CPxtDocument* d, CVxTreeFrame* f) {
          return new CVxTreProfilTreeCView(d, f);
      }) {
    SetFrameKind(kPlacementNumber);
}

CProLibProfil3WaySplitter* CProLibProfil3WaySplitter::Open(CVxMDIFrameWnd* mainFrame,
                                                           CPxtDocument* document) {
    if (mainFrame == nullptr || document == nullptr) return nullptr;
    auto* frame = new CProLibProfil3WaySplitter(mainFrame, document);
    // The frame has not been handed to AddChildFrame yet, so a failed one is deleted here.
    if (!frame->Create()) {
        delete frame;
        return nullptr;
    }
    mainFrame->AddChildFrame(frame);
    if (CVxTreProfilTreeCView* tree = frame->GetTableTree()) tree->OnInitialUpdate();
    return frame;
}

CVxProLibProfilDoc* CProLibProfil3WaySplitter::GetTableDocument() const {
    return dynamic_cast<CVxProLibProfilDoc*>(GetDocument());
}

CVxTreProfilTreeCView* CProLibProfil3WaySplitter::GetTableTree() const {
    return dynamic_cast<CVxTreProfilTreeCView*>(GetTreeView());
}

void CProLibProfil3WaySplitter::closeEvent(QCloseEvent* event) {
    CVxProLibProfilDoc* doc = GetTableDocument();
    bool last = true;
    // Several windows may show the same document, so the question waits for the last one: with two
    // open, closing the first goes straight to the base, and closing the second asks.
    for (CVxMDIChildWnd* other : GetMainFrame()->GetChildren())
        if (other != this && other->GetDocument() == GetDocument()) last = false;
    if (!IsForced() && last && doc != nullptr) {
        if (!doc->CanCloseFrame()) {
            // A refusal ends here, before the base sees the event, so the window stays open.
            event->ignore();
            return;
        }
        SetForced();  // the dialog asked already
    }
    C3WaySplitterFrame::closeEvent(event);
}

bool CProLibProfil3WaySplitter::OnCommand(unsigned id) {
    CVxProLibProfilDoc* doc = GetTableDocument();
    CProLibProfilKjoringRec* run = doc != nullptr ? doc->GetTableRun() : nullptr;
    if (doc == nullptr || run == nullptr) return C3WaySplitterFrame::OnCommand(id);
    switch (TableCommandOf(id)) {
        case kCmdCloseTable:
            // Goes through closeEvent, so the command asks the same question as closing the window
            // itself.
            close();
            return true;
        case kCmdSaveTable:
            // The command counts as handled even when the table may not be modified; answering
            // true keeps it from the base frame.
            if (run->MayModify()) doc->DoSave(doc->GetPathName());
            return true;
        case kCmdSaveTableAs:
            // A table that may not be modified is written as it is under the new name (its own
            // file stays as it was): Save As changes nothing in the table.
            doc->DoSave({});
            return true;
        case kCmdSaveTableAsText: {
            if (!run->IsEditable()) return true;
            // Text mode is on only while the path is asked for. It is off again before the answer
            // is looked at, so an empty path cannot leave it set.
            doc->SetTextMode(true);
            const std::string path = doc->AskSavePath();
            doc->SetTextMode(false);
            if (!path.empty()) doc->SaveAsText(path);
            return true;
        }
        case kCmdReadTableText: {
            if (!run->IsEditable()) return true;
            IProLibTableApp* app = IProLibTableApp::Get();
            VxFileRequest request;
            request.open = true;
            // The filter is a text and a pattern split by '|' and closed by '||'. Without an
            // application layer the text is empty, but the pattern still holds.
            request.filter = (app != nullptr ? app->GetTextFilter() : "") + "|*.sd||";
            request.defaultExt = ".sd";
            request.initialPath = VxShell().GetFileDialogFolder();
            if (const std::optional<std::string> path = CommonDialogs().ChooseFile(request))
                doc->ReadTextInto(*path);
            return true;
        }
        case kCmdAllowEditing:
            doc->ToggleEditing();
            return true;
        // Answered as handled without doing anything, so these do not reach the base frame's own
        // handling.
        case kCmdFilePrint:
        case kCmdFilePrintDirect:
        case kCmdFilePrintPreview:
        case kCmdPrintContents:
            return true;
        case kCmdNewProfilList:
            if (run->MayModify()) doc->NewTableList(false);
            return true;
        case kCmdNewUserProfil:
            if (run->MayModify()) doc->AddUserProfil();
            return true;
        case kCmdInsertRecord:
        case kCmdCutRecord:
            // The form pane does the work and its answer is returned; with a pane that takes no
            // commands this is a handled command without effect.
            if (auto* pane = dynamic_cast<CVxCmdTarget*>(GetFormPaneView()))
                return pane->OnCommand(id);
            return true;
        default:
            return C3WaySplitterFrame::OnCommand(id);
    }
}

bool CProLibProfil3WaySplitter::OnUpdateCommand(CVxCmdUI& ui) {
    CVxProLibProfilDoc* doc = GetTableDocument();
    CProLibProfilKjoringRec* run = doc != nullptr ? doc->GetTableRun() : nullptr;
    if (doc == nullptr || run == nullptr) return C3WaySplitterFrame::OnUpdateCommand(ui);
    switch (TableCommandOf(ui.id)) {
        case kCmdCloseTable:
            ui.Enable();
            return true;
        case kCmdSaveTable:
            // Save is offered only when there is something to save; OnCommand itself tests just
            // the permission.
            ui.Enable(run->MayModify() != 0 && doc->IsModified());
            return true;
        case kCmdSaveTableAs:
            ui.Enable();
            return true;
        case kCmdNewProfilList:
        case kCmdNewUserProfil:
            ui.Enable(run->MayModify() != 0);
            return true;
        case kCmdSaveTableAsText:
        case kCmdReadTableText:
            ui.Enable(run->IsEditable() != 0);
            return true;
        case kCmdAllowEditing:
            // The entry stays enabled in both states, so that editing can be switched on again;
            // the check mark shows which state holds.
            ui.Enable();
            ui.SetCheck(run->IsEditable() != 0);
            return true;
        case kCmdFilePrint:
        case kCmdFilePrintDirect:
        case kCmdFilePrintPreview:
        case kCmdPrintContents:
            ui.Enable(false);
            return true;
        case kCmdInsertRecord:
        case kCmdCutRecord:
            if (!run->MayModify()) {
                ui.Enable(false);
                return true;
            }
            // The form pane knows whether a profile may be inserted or cut where it stands.
            if (auto* form = dynamic_cast<CPxtAlfaFormView*>(GetFormPaneView())) {
                // Enabled first, so that the pane need only turn the entry off where it does not
                // apply.
                ui.Enable(true);
                form->OnUpdateNavigateCommand(ui);
                return true;
            }
            ui.Enable(false);
            return true;
        default:
            return C3WaySplitterFrame::OnUpdateCommand(ui);
    }
}
