/*
 * Supplies the shared timber frame with this program's parts: its tree view, the table that ties
 * each command to a list of the run record, and the print-content dialog.
 */
#include "programs/sectioncalc/ui/TreTverr3WaySplitter.h"

#include "programs/sectioncalc/engine/VxTreTverrDoc.h"
#include "programs/sectioncalc/ui/TreTverrUtsDial.h"
#include "programs/sectioncalc/ui/VxTreTverrTreeCView.h"

namespace sectioncalc {

// The number closing each row picks a group of the list. Details and strengths share the member
// result list and differ only by 1 and 2, so these must agree with the groups BuildModelTree
// makes.
CTreTverr3WaySplitter::CTreTverr3WaySplitter(CVxMDIFrameWnd* mainFrame, CPxtDocument* document)
    : CTreProg3WaySplitter(
          mainFrame, document, TreeOf<CVxTreTverrTreeCView>(),
          ListCommands<CTreTverrAnalVxRec>(
              &AsTreTverrAnalVxRec,
              {
                  {kCmdTreProgMaterial, &CTreTverrAnalVxRec::GetMaterialList, 0},
                  {kCmdTreProgGeometry, &CTreTverrAnalVxRec::GetGeometryList, 0},
                  {kCmdTreProgLoadSets, &CTreTverrAnalVxRec::GetLoadSetList, 0},
                  {kCmdTreProgUtilisations, &CTreTverrAnalVxRec::GetSectionResultList, 0},
                  {kCmdDetails, &CTreTverrAnalVxRec::GetMemberResultList, 1},
                  {kCmdStrengths, &CTreTverrAnalVxRec::GetMemberResultList, 2},
              }),
          PrintContentOf<CVxTreTverrDoc, CTreTverrUtsDial>()) {}

CTreTverr3WaySplitter* CTreTverr3WaySplitter::Open(CVxMDIFrameWnd* mainFrame,
                                                   CPxtDocument* document) {
    return OpenFrame<CTreTverr3WaySplitter>(mainFrame, document);
}

}  // namespace sectioncalc
