// The beam document's model tree, whose commands make and delete data groups and whose result
// branch follows the document's status word. The command logic is the beam's own
// (CStatBjelkeTreeCommands); the view routes to it.
#pragma once

#include "beam/ui/BjelkeCommands.h"
#include "framework/ui/qt/tree/TreeViewEx.h"

class CStatBjelkeTreeControlView : public CTreeViewEx {
public:
    // The tree shows the beam's pictures (BeamTreeImages) at the image indices of its items.
    CStatBjelkeTreeControlView(CPxtDocument* document, CVxTreeFrame* frame,
                               QWidget* parent = nullptr);

    // Builds the beam document's input branch and, when results stand, its result branch.
    void BuildTree();
    CStatBjelkeTreeCommands& GetCommands() { return m_commands; }

    // The document-flags notice (0x8016, the word in wParam) keeps the result branch in step.
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(CVxCmdUI& ui) override;

    // Every group an item shows gets the beam's views for it (BeamGroupViews) before the frame
    // reads them.
    HTREEITEM InsertTreeItem(const std::string& text, int image, int selectedImage,
                             CPxtTreeNode* node, HTREEITEM parent, HTREEITEM after) override;
    // Then the graphic pane is erased and painted again.
    void OnSelectionChanged(const CTreeItemRef& oldItem, const CTreeItemRef& newItem) override;

private:
    CVxTreeFrame* m_frame;
    CStatBjelkeTreeCommands m_commands;
};
