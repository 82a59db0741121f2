// The model tree of the timber programs of one member or one joint: the run record's group as the
// root item, then one item per input or result group below it, each inserted last; the last item
// may be the node of a record list with one child item per record, labelled by a numbered text
// ("Snitkrefter: %i") rather than by a record column. On the first build every group is linked
// under the root group, which owns them; later builds reuse them.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/PxtListNode.h"
#include "framework/ui/VxTree.h"

class CVxDataSource;
class CVxRecord;
class CVxRecordList;

// The node of a result list whose child items are labelled with the string `labelId` (a "%i"
// format) and the record's 1-based position.
class CPxtSnittNode : public CPxtListNode {
public:
    explicit CPxtSnittNode(unsigned labelId) : m_labelId(labelId) {}
    bool GetChildText(std::string& text, int column, int row) override;

private:
    unsigned m_labelId;
};

struct TreProgTreeItem {
    unsigned textId;        // the caption's string
    CVxDataSource* source;  // whose group 0 the item shows
    int image;
    int selectedImage;
};

// The record list of the last item and how its children look.
struct TreProgTreeList {
    CVxRecordList* list = nullptr;
    unsigned labelId = 0;  // "%i" format of the children's labels
    int defaultImage = 0;  // the children's image when their group has none
};

// Builds the tree: `root` for the run record, then `items`, the last of which is bound to
// `results` when it names a list. The root item; 0 without a run record.
HTREEITEM BuildTreProgModelTree(CVxTree& tree, CVxRecord* run, const TreProgTreeItem& root,
                                const std::vector<TreProgTreeItem>& items,
                                const TreProgTreeList& results);
