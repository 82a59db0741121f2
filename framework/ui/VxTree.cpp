#include "framework/ui/VxTree.h"

#include "framework/data/VxChangeView.h"
#include "framework/ui/PxtTreeNode.h"

HTREEITEM CVxTree::InsertItem(const std::string& text, int image, int selectedImage,
                              CVxChangeView* group, HTREEITEM parent, HTREEITEM after,
                              CPxtTreeNode* node) {
    if (node == nullptr && group != nullptr) {
        CVxDisplayingNode* made = group->CreateTreeNode();
        node = DynamicDowncast<CPxtTreeNode>(made);
        if (node == nullptr && made != nullptr) {  // not a node a tree can hold
            group->RemoveNode(made);
            delete made;
        }
    }
    if (node == nullptr) node = new CPxtTreeNode;
    node->SetChangeView(group);
    const HTREEITEM item = InsertTreeItem(text, image, selectedImage, node, parent, after);
    node->SetItem(item, this);
    return item;
}
