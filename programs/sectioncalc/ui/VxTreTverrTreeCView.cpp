/*
 * Gives the shared tree view a builder function, through which BuildModelTree fills the tree from
 * the document.
 */
#include "programs/sectioncalc/ui/VxTreTverrTreeCView.h"

#include "programs/sectioncalc/engine/VxTreTverrDoc.h"
#include "programs/sectioncalc/ui/TreTverrModelTree.h"

namespace sectioncalc {

CVxTreTverrTreeCView::CVxTreTverrTreeCView(CPxtDocument* document, CVxTreeFrame* frame,
                                           QWidget* parent)
    : CTreProgTreeCView(
          document, frame,
          [](CPxtDocument* doc, CVxTree& tree) {
              // The base class passes a general document, and one of another type adds nothing to
              // the tree.
              if (auto* own = dynamic_cast<CVxTreTverrDoc*>(doc)) BuildModelTree(*own, tree);
          },
          parent) {}

}  // namespace sectioncalc
