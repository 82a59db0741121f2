/*
 * Connects the beam's tree commands and group views to the general tree view. Building hands the
 * tree to the document, which fills it through InsertTreeItem, and then applies the document's
 * current status flags; later changes of the flags arrive as messages. Views are assigned to a
 * group both when its item is inserted and when it is selected, each time before the base class
 * goes on. Commands are offered to the beam's command object first and to the base class only if
 * it declines.
 */
#include "beam/ui/qt/StatBjelkeTreeControlView.h"

#include "beam/ui/BeamGroupViews.h"
#include "beam/ui/BjelkeDocument.h"
#include "beam/ui/qt/BeamTreeImages.h"
#include "beam/ui/qt/VelgGeomDial.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxMessageIds.h"
#include "framework/ui/PxtTreeNode.h"
#include "framework/ui/qt/shell/C3WaySplitterFrame.h"

CStatBjelkeTreeControlView::CStatBjelkeTreeControlView(CPxtDocument* document, CVxTreeFrame* frame,
                                                       QWidget* parent)
    : CTreeViewEx(document, frame, parent), m_frame(frame), m_commands(document, *this) {
    m_commands.chooseSectionKind = &RunSectionKindDialog;
    SetImageList(BeamTreeImages());
}

HTREEITEM CStatBjelkeTreeControlView::InsertTreeItem(const std::string& text, int image,
                                                     int selectedImage, CPxtTreeNode* node,
                                                     HTREEITEM parent, HTREEITEM after) {
    // Items may be inserted without a node; these have no group that needs views.
    if (node != nullptr) AssignBeamGroupViews(node->GetChangeView());
    return CTreeViewEx::InsertTreeItem(text, image, selectedImage, node, parent, after);
}

void CStatBjelkeTreeControlView::OnSelectionChanged(const CTreeItemRef& oldItem,
                                                    const CTreeItemRef& newItem) {
    AssignBeamGroupViews(newItem.GetChangeView());
    CTreeViewEx::OnSelectionChanged(oldItem, newItem);
    // The frame is held as a CVxTreeFrame, which need not be a three-pane frame. Without that
    // frame or its graphic pane there is nothing to repaint, and update() only schedules the
    // painting.
    auto* frame = dynamic_cast<C3WaySplitterFrame*>(m_frame);
    if (QWidget* graphic = frame != nullptr ? frame->GetGraphicPane() : nullptr) graphic->update();
}

void CStatBjelkeTreeControlView::BuildTree() {
    auto* document = DynamicDowncast<CBjelkeDocument>(GetDocument());
    if (document == nullptr) return;
    document->BuildModelTree(*this);
    // Flags set before this view existed are applied now, after the input branch is built, as the
    // view got no notice of them. Zero means there is nothing to apply.
    if (document->GetStatusFlags() != 0) m_commands.OnDocumentFlags(document->GetStatusFlags());
}

LRESULT CStatBjelkeTreeControlView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    // The result branch is brought in step before the base class handles the same message, and the
    // base class still gets it.
    if (message == WM_VX_DOCFLAGS) m_commands.OnDocumentFlags(static_cast<int>(wParam));
    return CTreeViewEx::OnMessage(message, wParam, lParam);
}

bool CStatBjelkeTreeControlView::OnCommand(unsigned id) {
    return m_commands.OnCommand(id) || CTreeViewEx::OnCommand(id);
}

bool CStatBjelkeTreeControlView::OnUpdateCommand(CVxCmdUI& ui) {
    return m_commands.OnUpdateCommand(ui) || CTreeViewEx::OnUpdateCommand(ui);
}
