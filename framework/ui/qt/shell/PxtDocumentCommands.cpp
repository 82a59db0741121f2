#include "framework/ui/qt/shell/PxtDocumentCommands.h"

#include <QDir>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxGlobals.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "platform/launcher.h"
#include "platform/messagebox.h"

namespace {

constexpr unsigned kSendFailed = 27106;  // "Kunne ikke sende dokumentet med e-post."

std::map<unsigned, CPxtDocumentCommands::DialogCommand>& DialogCommands() {
    static std::map<unsigned, CPxtDocumentCommands::DialogCommand> commands;
    return commands;
}

const CPxtDocumentCommands::DialogCommand* FindDialogCommand(unsigned id) {
    if (id != kCmdDocumentInfo && id != kCmdFilePageSetup) return nullptr;
    const auto found = DialogCommands().find(id);
    return found != DialogCommands().end() && found->second ? &found->second : nullptr;
}

// A folder of this program run's own for the copies handed to the mail program. It stays when
// the program ends: the mail program may read an attachment only when the message is sent.
std::string MailFolder() {
    static const std::unique_ptr<QTemporaryDir> folder = [] {
        auto made = std::make_unique<QTemporaryDir>(QDir::temp().filePath("kverk-XXXXXX"));
        made->setAutoRemove(false);
        return made;
    }();
    return folder->isValid() ? folder->path().toStdString() : std::string();
}

// The document file to attach: the saved file itself, or, for a new or changed document, a copy
// of it as it stands, named after its title.
std::string FileToMail(CPxtDocument& document) {
    if (!document.GetPathName().empty() && !document.IsModified()) return document.GetPathName();
    const std::string folder = MailFolder();
    if (folder.empty()) return {};
    std::string name = document.GetTitle().empty() ? "Dokument" : document.GetTitle();
    for (char& c : name)
        if (c == '/') c = '_';
    const CVxWinApp* app = CVxWinApp::Get();
    const std::string extension = app != nullptr ? app->GetDocExtension(1) : std::string();
    if (name.size() < extension.size() ||
        name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
        name += extension;
    const std::string path = folder + "/" + name;
    return document.SaveCopy(path) ? path : std::string();
}

}  // namespace

void CPxtDocumentCommands::SetDialogCommand(unsigned id, DialogCommand dialog) {
    DialogCommands()[id] = std::move(dialog);
}

bool CPxtDocumentCommands::OnCommand(unsigned id) {
    if (const DialogCommand* dialog = FindDialogCommand(id)) {
        (*dialog)(*m_document, m_mainFrame);
        return true;
    }
    switch (id) {
        case kCmdFileClose:
            m_mainFrame->CloseDocument(m_document);
            return true;
        case kCmdFileSave:
            m_document->DoSave(m_document->GetPathName());
            return true;
        case kCmdFileSaveAs:
            m_document->DoSave({});
            return true;
        case kCmdEditUndo:
            m_document->OnEditUndo();
            return true;
        case kCmdEditRedo:
            m_document->OnEditRedo();
            return true;
        case kCmdCalculate:
            m_document->OnCalculate();
            return true;
        case kCmdFilePrint:
            m_mainFrame->PrintDocument(m_document);
            return true;
        case kCmdFilePrintDirect:
            m_mainFrame->PrintDocumentDirect(m_document);
            return true;
        case kCmdFilePrintPreview:
            m_mainFrame->PrintPreviewDocument(m_document);
            return true;
        case kCmdFileSendMail:
            SendMail();
            return true;
        default:
            return false;
    }
}

bool CPxtDocumentCommands::OnUpdateCommand(CVxCmdUI& ui) {
    if (FindDialogCommand(ui.id) != nullptr) {
        ui.Enable();
        return true;
    }
    switch (ui.id) {
        case kCmdFileClose:
        case kCmdFileSaveAs:
        case kCmdFilePrint:
        case kCmdFilePrintDirect:
        case kCmdFilePrintPreview:
            ui.Enable();
            return true;
        case kCmdFileSave:
            // A text typed and not yet read is a change too: the save reads it first.
            ui.Enable(m_document->IsModified() || CVxCommandRouter::HasTypedInput());
            return true;
        case kCmdFileSendMail:
            ui.Enable(Launcher().CanMail());
            return true;
        case kCmdEditUndo:
            ui.SetText(m_document->GetUndoMenuText());
            ui.Enable(m_document->GetUndoList().GetUndoCount() > 0);
            return true;
        case kCmdEditRedo:
            ui.SetText(m_document->GetRedoMenuText());
            ui.Enable(m_document->GetUndoList().GetRedoCount() > 0);
            return true;
        case kCmdCalculate:
            ui.Enable(m_document->CanCalculate());
            return true;
        default:
            return false;
    }
}

void CPxtDocumentCommands::SendMail() {
    const std::string file = FileToMail(*m_document);
    if (file.empty()) return;  // the copy could not be written, and the user was told
    if (!Launcher().MailFile(file)) VxMessageBoxId(kSendFailed, MB_OK | MB_ICONSTOP);
}
