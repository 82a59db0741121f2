// The commands of an engineering document in its windows: Close, Save, Save As, Undo and Redo
// with their texts, Calculate, Print, Print without asking and Print preview through the main
// frame, Send (the document as the attachment of a new mail, while there is a mail program), and
// the document's dialogs (document information, page setup). Each document
// window routes through one of these after its view and before its frame.
#pragma once

#include <functional>

#include "framework/ui/VxCmdTarget.h"

class CPxtDocument;
class CVxMDIFrameWnd;
class QWidget;

class CPxtDocumentCommands : public CVxCmdTarget {
public:
    CPxtDocumentCommands(CPxtDocument* document, CVxMDIFrameWnd* mainFrame)
        : m_document(document), m_mainFrame(mainFrame) {}

    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(CVxCmdUI& ui) override;

    // The dialog a document command runs (document information 26000, page setup 57605): the
    // dialogs come with the output library, which installs them here. A command without one is
    // not handled.
    using DialogCommand = std::function<void(CPxtDocument& document, QWidget* parent)>;
    static void SetDialogCommand(unsigned id, DialogCommand dialog);

private:
    // Hands the document file (a copy when it is new or changed) to the mail program.
    void SendMail();

    CPxtDocument* m_document;
    CVxMDIFrameWnd* m_mainFrame;
};
