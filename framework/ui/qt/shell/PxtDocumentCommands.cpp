#include "framework/ui/qt/shell/PxtDocumentCommands.h"

#include <QDir>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxGlobals.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "platform/launcher.h"
#include "platform/messagebox.h"

namespace {

constexpr unsigned kDocumentInfo = 26000, kPageSetup = 57605;
constexpr unsigned kSendFailed = 27106;  // "Kunne ikke sende dokumentet med e-post."

std::map<unsigned, CPxtDocumentCommands::DialogCommand>& DialogCommands() {
    static std::map<unsigned, CPxtDocumentCommands::DialogCommand> commands;
    return commands;
}

const CPxtDocumentCommands::DialogCommand* FindDialogCommand(unsigned id) {
    if (id != kDocumentInfo && id != kPageSetup) return nullptr;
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
        case 57602:
            m_mainFrame->CloseDocument(m_document);
            return true;
        case 57603:
            m_document->DoSave(m_document->GetPathName());
            return true;
        case 57604:
            m_document->DoSave({});
            return true;
        case 57643:
            m_document->OnEditUndo();
            return true;
        case 57644:
            m_document->OnEditRedo();
            return true;
        case 26080:
            m_document->OnCalculate();
            return true;
        case 57607:
            m_mainFrame->PrintDocument(m_document);
            return true;
        case 57608:
            m_mainFrame->PrintDocumentDirect(m_document);
            return true;
        case 57609:
            m_mainFrame->PrintPreviewDocument(m_document);
            return true;
        case 57612:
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
        case 57602:
        case 57604:
        case 57607:
        case 57608:
        case 57609:
            ui.Enable();
            return true;
        case 57603:
            ui.Enable(m_document->IsModified());
            return true;
        case 57612:
            ui.Enable(Launcher().CanMail());
            return true;
        case 57643:
            ui.SetText(m_document->GetUndoMenuText());
            ui.Enable(m_document->GetUndoList().GetUndoCount() > 0);
            return true;
        case 57644:
            ui.SetText(m_document->GetRedoMenuText());
            ui.Enable(m_document->GetUndoList().GetRedoCount() > 0);
            return true;
        case 26080:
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
