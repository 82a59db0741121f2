// The two node classes of the beam's result branch in the model tree.
//
// CPxtFeltNode: a list node over the span list whose children read "Feltnummer: n" (1-based).
// The numbers follow inserts and removals of spans. Under a combination (data-group index -1)
// each span item opens the span forces of that span for that combination.
//
// CStatKombItemNode: the item of one load combination; its children are the combination's
// section forces per span, deflections (serviceability combinations only) and support forces.
// An inactive combination (calculation type -2) has no children.
#pragma once

#include "framework/ui/PxtListNode.h"

class CPxtFeltNode : public CPxtListNode {
    VX_DECLARE_DYNAMIC(CPxtFeltNode)
public:
    // The existing items from the insertion place on are renumbered before the new one comes.
    bool OnRecordsInserted(const CVxRecordRow& row) override;
    // The items after the removed ones are renumbered, then the removed ones go.
    bool OnRecordsRemoved(const CVxRecordRange& range) override;
    // "Feltnummer: " and row + 1.
    virtual std::string GetRowText(int row) const;
    bool GetChildText(std::string& text, int column, int row) override;
    // Index -1: the span-force record (list 124) of the span that is linked to the combination
    // this node's group shows; else the record's own group.
    CVxChangeView* GetChildChangeView(CVxRecord* record, int groupIndex,
                                      bool existingOnly) override;

private:
    // The group GetChildChangeView answers, before its views are given.
    CVxChangeView* FindChildChangeView(CVxRecord* record, int groupIndex, bool existingOnly);
    // Relabels every child whose row is at least `from` (for `shift` 0: above `from`) with the
    // number it has after the change.
    void Renumber(int from, int shift, bool inclusive);
};

class CStatKombItemNode : public CPxtListNode {
    VX_DECLARE_DYNAMIC(CStatKombItemNode)
public:
    // Makes the children of the combination item (groups linked below the item's group when
    // `create`). False for a type that shows no results.
    bool FillChildren(bool create) override;
};

// The node of a combination's group by its index: 0 a list item, 1 the combination item, 3 the
// span list of the combination, others the plain node.
CVxDisplayingNode* MakeCombinationGroupNode(int groupIndex);
// The node of a load case's group by its index: 0 a list item (its caption follows the case's
// name, and a name edited in the tree is written to the case), null for the others.
CVxDisplayingNode* MakeLoadCaseGroupNode(int groupIndex);
