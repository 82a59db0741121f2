#include "beam/ui/qt/StatBjelk3WaySplitter.h"

#include "beam/ui/BjelkeDocument.h"
#include "framework/data/VxMessageIds.h"

CStatBjelkeTreeControlView::CStatBjelkeTreeControlView(CPxtDocument* document, CVxTreeFrame* frame,
                                                       QWidget* parent)
    : CTreeViewEx(document, frame, parent), m_commands(document, *this) {}

void CStatBjelkeTreeControlView::BuildTree() {
    auto* document = DynamicDowncast<CBjelkeDocument>(GetDocument());
    if (document == nullptr) return;
    document->BuildModelTree(*this);
    if (document->GetStatusFlags() != 0) m_commands.OnDocumentFlags(document->GetStatusFlags());
}

LRESULT CStatBjelkeTreeControlView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_VX_DOCFLAGS) m_commands.OnDocumentFlags(static_cast<int>(wParam));
    return CTreeViewEx::OnMessage(message, wParam, lParam);
}

bool CStatBjelkeTreeControlView::OnCommand(unsigned id) {
    return m_commands.OnCommand(id) || CTreeViewEx::OnCommand(id);
}

bool CStatBjelkeTreeControlView::OnUpdateCommand(CVxCmdUI& ui) {
    return m_commands.OnUpdateCommand(ui) || CTreeViewEx::OnUpdateCommand(ui);
}

CStatBjelk3WaySplitter::CStatBjelk3WaySplitter(CVxMDIFrameWnd* mainFrame, CPxtDocument* document)
    : C3WaySplitterFrame(mainFrame, document, [](CPxtDocument* doc, CVxTreeFrame* frame) {
          auto* tree = new CStatBjelkeTreeControlView(doc, frame);
          tree->BuildTree();
          return static_cast<CTreeViewEx*>(tree);
      }) {}

bool CStatBjelk3WaySplitter::OnCommand(unsigned id) {
    return m_commands.OnCommand(id) || C3WaySplitterFrame::OnCommand(id);
}

bool CStatBjelk3WaySplitter::OnUpdateCommand(CVxCmdUI& ui) {
    return m_commands.OnUpdateCommand(ui) || C3WaySplitterFrame::OnUpdateCommand(ui);
}
