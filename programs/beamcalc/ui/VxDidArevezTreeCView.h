// The model tree of beamcalc: the continuous beam's tree view with the beam's 16-pixel pictures
// of the groups (BeamTreeImages) followed by the program's own of the utilisations, and the
// check-box pictures of the result items, its context menu (172) with the tree's commands, and
// a double click that toggles the check box of an item that has one.
#pragma once

#include <QPixmap>
#include <vector>

#include "beam/ui/qt/StatBjelkeTreeControlView.h"

class CVxDidArevezTreeCView : public CStatBjelkeTreeControlView {
public:
    static constexpr int kContextMenu = 172;
    // The number of pictures of the group strip.
    static constexpr int kImageCount = 60;

    CVxDidArevezTreeCView(CPxtDocument* document, CVxTreeFrame* frame, QWidget* parent = nullptr);

    // The pictures, the tree of the document and the root open.
    void OnInitialUpdate();
    bool LoadContextMenu(QMenu& menu) override;

    // The group pictures by image index (bitmap 171 of the tree's items) and the check-box
    // pictures (175: 0 none, 1 unchecked, 2 checked), 16 pixels each.
    static std::vector<QPixmap> GroupImages();
    static std::vector<QPixmap> CheckImages();

    // The continuous beam's views for every group, but the main geometry's form of the timber
    // model (its span grid has the lateral length) wherever the beam's would show.
    HTREEITEM InsertTreeItem(const std::string& text, int image, int selectedImage,
                             CPxtTreeNode* node, HTREEITEM parent, HTREEITEM after) override;
    void OnSelectionChanged(const CTreeItemRef& oldItem, const CTreeItemRef& newItem) override;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
