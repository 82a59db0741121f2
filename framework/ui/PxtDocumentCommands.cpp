#include "framework/ui/PxtDocumentCommands.h"

#include "framework/data/PxtDocument.h"
#include "framework/data/VxGlobals.h"
#include "framework/ui/VxMDIFrameWnd.h"

bool CPxtDocumentCommands::OnCommand(unsigned id) {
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
