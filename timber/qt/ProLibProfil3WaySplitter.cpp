#include "timber/qt/ProLibProfil3WaySplitter.h"

#include <QCloseEvent>

#include "framework/ui/VxCmdTarget.h"
#include "framework/ui/qt/forms/PxtAlfaFormView.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "platform/commondialog.h"
#include "timber/ProLibProfilKjoringRec.h"
#include "timber/qt/ProLibTableApp.h"
#include "timber/qt/VxProLibProfilDoc.h"
#include "timber/qt/VxTreProfilTreeCView.h"

namespace {

// The commands of the frame's form pane: new and delete object, and the navigation updates.
constexpr unsigned kNewObject = 26042;
constexpr unsigned kDeleteObject = 26044;

// The table's own command for the engineering document's Close, Save and Save As; print, preview
// and print content stay themselves.
unsigned TableCommandOf(unsigned id) {
    switch (id) {
        case 57602:
            return 26202;
        case 57603:
            return 26204;
        case 57604:
            return 26205;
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
    for (CVxMDIChildWnd* other : GetMainFrame()->GetChildren())
        if (other != this && other->GetDocument() == GetDocument()) last = false;
    if (!IsForced() && last && doc != nullptr) {
        if (!doc->CanCloseFrame()) {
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
        case 26202:
            close();
            return true;
        case 26204:
            if (run->MayModify()) doc->DoSave(doc->GetPathName());
            return true;
        case 26205:
            if (run->MayModify()) doc->DoSave({});
            return true;
        case 26206: {
            if (!run->IsEditable()) return true;
            doc->SetTextMode(true);
            const std::string path = doc->AskSavePath();
            doc->SetTextMode(false);
            if (!path.empty()) doc->SaveAsText(path);
            return true;
        }
        case 26207: {
            if (!run->IsEditable()) return true;
            IProLibTableApp* app = IProLibTableApp::Get();
            VxFileRequest request;
            request.open = true;
            request.filter = (app != nullptr ? app->GetTextFilter() : "") + "|*.sd||";
            request.defaultExt = ".sd";
            if (const std::optional<std::string> path = CommonDialogs().ChooseFile(request))
                doc->ReadTextInto(*path);
            return true;
        }
        case 26210:
            doc->ToggleEditing();
            return true;
        case 57607:
        case 57608:
        case 57609:
        case 26001:
            return true;
        case 26215:
            if (run->MayModify()) doc->NewTableList(false);
            return true;
        case 26216:
            if (run->MayModify()) doc->AddUserProfil();
            return true;
        case kNewObject:
        case kDeleteObject:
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
        case 26202:
            ui.Enable();
            return true;
        case 26204:
            ui.Enable(run->MayModify() != 0 && doc->IsModified());
            return true;
        case 26205:
        case 26215:
        case 26216:
            ui.Enable(run->MayModify() != 0);
            return true;
        case 26206:
        case 26207:
            ui.Enable(run->IsEditable() != 0);
            return true;
        case 26210:
            ui.Enable();
            ui.SetCheck(run->IsEditable() != 0);
            return true;
        case 57607:
        case 57608:
        case 57609:
        case 26001:
            ui.Enable(false);
            return true;
        case kNewObject:
        case kDeleteObject:
            if (!run->MayModify()) {
                ui.Enable(false);
                return true;
            }
            // The form pane knows whether a profile may be inserted or cut where it stands.
            if (auto* form = dynamic_cast<CPxtAlfaFormView*>(GetFormPaneView())) {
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
