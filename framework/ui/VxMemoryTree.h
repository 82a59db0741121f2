// A tree in memory: the tree of the nodes without a window, for tests and for code that builds a
// tree before it is shown. It records how often the frame's title was asked to follow.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/ui/VxTree.h"

class CVxMemoryTree : public CVxTree {
public:
    CVxMemoryTree() = default;
    ~CVxMemoryTree() override;
    CVxMemoryTree(const CVxMemoryTree&) = delete;
    CVxMemoryTree& operator=(const CVxMemoryTree&) = delete;

    HTREEITEM InsertTreeItem(const std::string& text, int image, int selectedImage,
                             CPxtTreeNode* node, HTREEITEM parent, HTREEITEM after) override;
    void DeleteTreeItem(HTREEITEM item) override;
    HTREEITEM GetRootTreeItem() const override;
    HTREEITEM GetParentItem(HTREEITEM item) const override;
    HTREEITEM GetChildItem(HTREEITEM item) const override;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const override;
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const override;
    HTREEITEM GetSelectedTreeItem() const override { return m_selected; }
    void SelectTreeItem(HTREEITEM item) override { m_selected = item; }
    CPxtTreeNode* GetItemNode(HTREEITEM item) const override;
    void SetItemNode(HTREEITEM item, CPxtTreeNode* node) override;
    std::string GetItemText(HTREEITEM item) const override;
    void SetItemText(HTREEITEM item, const std::string& text) override;
    bool GetItemCheck(HTREEITEM item) const override;
    void SetItemCheck(HTREEITEM item, bool checked) override;
    void GetItemImages(HTREEITEM item, int& image, int& selectedImage) const override;
    void SetItemImages(HTREEITEM item, int image, int selectedImage) override;
    void OnSelectedCaptionChanged() override { ++m_titleRefreshes; }

    int GetTitleRefreshes() const { return m_titleRefreshes; }
    // The labels of an item's children (of the top items for 0), in order.
    std::vector<std::string> ChildTexts(HTREEITEM parent) const;

private:
    struct Item {
        HTREEITEM parent = 0;
        std::vector<HTREEITEM> children;
        std::string text;
        int image = -1;
        int selectedImage = -1;
        bool check = false;
        std::unique_ptr<CPxtTreeNode> node;
    };
    const Item* Find(HTREEITEM item) const;
    Item* Find(HTREEITEM item);
    const std::vector<HTREEITEM>& Siblings(HTREEITEM item) const;
    std::vector<HTREEITEM>& ChildrenOf(HTREEITEM parent);

    std::map<HTREEITEM, Item> m_items;
    std::vector<HTREEITEM> m_top;
    HTREEITEM m_next = 1;
    HTREEITEM m_selected = 0;
    int m_titleRefreshes = 0;
};
