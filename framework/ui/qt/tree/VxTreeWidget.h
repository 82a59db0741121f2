// The tree of nodes on a Qt tree widget: each item keeps its node (deleted with the item), its
// pair of image indices into the tree's image strip (drawn as the item's icon, the second picture
// while the item is selected) and its check mark. The base of the model tree view and of the
// bound trees of dialogs.
#pragma once

#include <QPixmap>
#include <QTreeWidget>
#include <vector>

#include "framework/ui/VxTree.h"

class CVxTreeWidget : public QTreeWidget, public CVxTree {
public:
    explicit CVxTreeWidget(QWidget* parent = nullptr);
    ~CVxTreeWidget() override;

    HTREEITEM InsertTreeItem(const std::string& text, int image, int selectedImage,
                             CPxtTreeNode* node, HTREEITEM parent, HTREEITEM after) override;
    void DeleteTreeItem(HTREEITEM item) override;
    HTREEITEM GetRootTreeItem() const override;
    HTREEITEM GetParentItem(HTREEITEM item) const override;
    HTREEITEM GetChildItem(HTREEITEM item) const override;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const override;
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const override;
    HTREEITEM GetSelectedTreeItem() const override;
    void SelectTreeItem(HTREEITEM item) override;
    CPxtTreeNode* GetItemNode(HTREEITEM item) const override;
    void SetItemNode(HTREEITEM item, CPxtTreeNode* node) override;
    std::string GetItemText(HTREEITEM item) const override;
    void SetItemText(HTREEITEM item, const std::string& text) override;
    bool GetItemCheck(HTREEITEM item) const override;
    void SetItemCheck(HTREEITEM item, bool checked) override;
    void GetItemImages(HTREEITEM item, int& image, int& selectedImage) const override;
    void SetItemImages(HTREEITEM item, int image, int selectedImage) override;
    // In viewport coordinates: the whole line spans the viewport's width; the label is where the
    // style draws the item's text.
    bool GetItemRect(HTREEITEM item, RECT& rect, bool textOnly) const override;

    // The image strip (kind 0) or the state strip (kind 2); returns the strip it replaces.
    std::vector<QPixmap> SetImageList(std::vector<QPixmap> images, int kind = 0);
    const std::vector<QPixmap>& GetStateImages() const { return m_stateImages; }
    // Every item, depth-first from the root.
    std::vector<HTREEITEM> AllItems() const;

    static QTreeWidgetItem* ItemOf(HTREEITEM item) {
        return reinterpret_cast<QTreeWidgetItem*>(item);
    }
    static HTREEITEM HandleOf(const QTreeWidgetItem* item) {
        return reinterpret_cast<HTREEITEM>(item);
    }

protected:
    // Deletes the nodes of the item and its children (before the items go).
    void DeleteNodes(QTreeWidgetItem* item);

private:
    void ShowImages(QTreeWidgetItem* item) const;

    std::vector<QPixmap> m_images;
    std::vector<QPixmap> m_stateImages;
};
