// The commands of an engineering document in its windows: Close, Save, Save As, Undo and Redo
// with their texts, Calculate, and Print and Print preview through the main frame. Each document
// window routes through one of these after its view and before its frame.
#pragma once

#include "framework/ui/VxCmdTarget.h"

class CPxtDocument;
class CVxMDIFrameWnd;

class CPxtDocumentCommands : public CVxCmdTarget {
public:
    CPxtDocumentCommands(CPxtDocument* document, CVxMDIFrameWnd* mainFrame)
        : m_document(document), m_mainFrame(mainFrame) {}

    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(CVxCmdUI& ui) override;

private:
    CPxtDocument* m_document;
    CVxMDIFrameWnd* m_mainFrame;
};
