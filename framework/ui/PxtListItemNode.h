// The node of one record of a list: its label is a string column of the record. The label
// follows the record, and a label typed in the tree is written into that column.
#pragma once

#include "framework/ui/PxtTreeNode.h"

class CPxtListItemNode : public CPxtTreeNode {
    VX_DECLARE_DYNAMIC(CPxtListItemNode)
public:
    // The parent item's label, ": ", then its own; its own alone without a labelled parent.
    std::string GetText() override;
    // A string column's new text becomes the label (the frame's title follows when the item is
    // selected); true for a string column.
    bool OnCellChanged(CVxUpdateData& data) override;
    // Writes the text into the record's label column with this node as sender.
    void OnLabelEdited(const std::string& text) override;
    bool CanSetLabel(const std::string& text) override {
        (void)text;
        return true;
    }
};
