#include "beam/ui/qt/StatBjelk3WaySplitter.h"

#include "beam/ui/BjelkeDocument.h"
#include "beam/ui/qt/StaBjeUtsDial.h"
#include "framework/data/VxMessageIds.h"
#include "framework/ui/VxMDIFrameWnd.h"

namespace {
constexpr unsigned kCmdPrintContents = 26001;  // "Innhold utskrift..."
}  // namespace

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
          if (QTreeWidgetItem* root = tree->topLevelItem(0)) root->setExpanded(true);
          return static_cast<CTreeViewEx*>(tree);
      }) {}

CStatBjelk3WaySplitter* CStatBjelk3WaySplitter::Open(CVxMDIFrameWnd* mainFrame,
                                                     CPxtDocument* document) {
    if (mainFrame == nullptr || document == nullptr) return nullptr;
    auto* frame = new CStatBjelk3WaySplitter(mainFrame, document);
    if (!frame->Create()) {
        delete frame;
        return nullptr;
    }
    mainFrame->AddChildFrame(frame);
    // The model's root item starts selected, as the tree's first item is when it takes the
    // focus: the title names the model and the commands see a selection.
    if (CTreeViewEx* tree = frame->GetTreeView()) tree->GetRootItem().Select();
    return frame;
}

bool CStatBjelk3WaySplitter::OnCommand(unsigned id) {
    if (id == kCmdPrintContents) {
        if (auto* document = DynamicDowncast<CBjelkeDocument>(GetTreeDocument()))
            CStaBjeUtsDial::Run(*document, this);
        return true;
    }
    return m_commands.OnCommand(id) || C3WaySplitterFrame::OnCommand(id);
}

bool CStatBjelk3WaySplitter::OnUpdateCommand(CVxCmdUI& ui) {
    // "Innhold utskrift..." is there whenever a beam document is, as the other file commands.
    if (ui.id == kCmdPrintContents) {
        ui.Enable(DynamicDowncast<CBjelkeDocument>(GetTreeDocument()) != nullptr);
        return true;
    }
    return m_commands.OnUpdateCommand(ui) || C3WaySplitterFrame::OnUpdateCommand(ui);
}
