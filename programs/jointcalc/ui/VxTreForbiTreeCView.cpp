/*
 * Hands the timber programs' tree view a callback that fills the tree through BuildModelTree.
 */
#include "programs/jointcalc/ui/VxTreForbiTreeCView.h"

#include "programs/jointcalc/engine/VxTreForbiDoc.h"
#include "programs/jointcalc/ui/TreForbModelTree.h"

namespace jointcalc {

CVxTreForbiTreeCView::CVxTreForbiTreeCView(CPxtDocument* document, CVxTreeFrame* frame,
                                           QWidget* parent)
    : CTreProgTreeCView(
          document, frame,
          [](CPxtDocument* doc, CVxTree& tree) {
              // A document of another type fails the cast and leaves the tree untouched.
              if (auto* own = dynamic_cast<CVxTreForbiDoc*>(doc)) BuildModelTree(*own, tree);
          },
          parent) {}

}  // namespace jointcalc
