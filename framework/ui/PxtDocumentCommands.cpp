/*
 * Carries out commands on one document and tells the user interface which are available. OnCommand
 * acts and OnUpdateCommand sets the state; both look first for a registered dialog, then at a
 * fixed list of ids, and return false for an id they don't handle. The dialogs live in one table
 * shared by all instances and filled through SetDialogCommand.
 */
#include "framework/ui/PxtDocumentCommands.h"

#include <map>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxGlobals.h"
#include "framework/ui/VxMDIFrameWnd.h"

namespace {

constexpr unsigned kDocumentInfo = 26000, kPageSetup = 57605;

// Built on first use, so a registration made during static initialisation in another source file
// finds the table ready.
std::map<unsigned, CPxtDocumentCommands::DialogCommand>& DialogCommands() {
    static std::map<unsigned, CPxtDocumentCommands::DialogCommand> commands;
    return commands;
}

const CPxtDocumentCommands::DialogCommand* FindDialogCommand(unsigned id) {
    // Only these two ids can be answered by a dialog; one registered under another id, say 57603,
    // is stored but never found, so the switch keeps that command.
    if (id != kDocumentInfo && id != kPageSetup) return nullptr;
    const auto found = DialogCommands().find(id);
    // An empty function counts as no registration, so setting one withdraws the dialog.
    return found != DialogCommands().end() && found->second ? &found->second : nullptr;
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
        case 57609:
            m_mainFrame->PrintPreviewDocument(m_document);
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
        case 57609:
            ui.Enable();
            return true;
        case 57603:
            ui.Enable(m_document->IsModified());
            return true;
        case 57643:
            // With nothing to undo the entry still gets its text but is disabled; redo works the
            // same way.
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
