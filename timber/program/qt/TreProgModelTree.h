// The model tree of the timber programs of one member or one joint: the run record's group as the
// root item, then one item per input or result group below it, each inserted last; the last item
// may be the node of a record list with one child item per record, labelled by a numbered text
// ("Snitkrefter: %i") rather than by a record column. On the first build every group is linked
// under the root group, which owns them; later builds reuse them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/ui/PxtListNode.h"
#include "framework/ui/VxTree.h"

class CVxDataSource;
class CVxRecord;
class CVxRecordList;

// The label of a result list's child item at a row.
using TreProgRowLabel = std::function<std::string(int row)>;

// The node of a result list whose child items are labelled by the program (for example with the
// number of the load set a result belongs to). A label counts positions, so an insert or a
// removal labels every child again.
class CPxtSnittNode : public CPxtListNode {
public:
    explicit CPxtSnittNode(TreProgRowLabel label) : m_label(std::move(label)) {}
    bool GetChildText(std::string& text, int column, int row) override;
    bool OnRecordsInserted(const CVxRecordRow& row) override;
    bool OnRecordsRemoved(const CVxRecordRange& range) override;
    // The labels name the records the rows link to (a load set): an undo that moved those back
    // after the rows' own change (a load set inserted before them, taken out again) relabels
    // the rows.
    void OnUndone() override;

private:
    void Relabel();

    TreProgRowLabel m_label;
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
    TreProgRowLabel label;  // the children's labels
    int defaultImage = 0;   // the children's image when their group has none
};

// Builds the tree: `root` for the run record, then `items`, the last of which is bound to
// `results` when it names a list. The root item; 0 without a run record.
HTREEITEM BuildTreProgModelTree(CVxTree& tree, CVxRecord* run, const TreProgTreeItem& root,
                                const std::vector<TreProgTreeItem>& items,
                                const TreProgTreeList& results);
