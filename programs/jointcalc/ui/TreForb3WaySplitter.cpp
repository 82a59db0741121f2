/*
 * Describes this program's document frame to the general one: the tree view to make, the list of
 * the run record that belongs to each command, and the dialog for the print content.
 */
#include "programs/jointcalc/ui/TreForb3WaySplitter.h"

#include "programs/jointcalc/engine/VxTreForbiDoc.h"
#include "programs/jointcalc/ui/TreForbUtsDial.h"
#include "programs/jointcalc/ui/VxTreForbiTreeCView.h"

namespace jointcalc {

// The lists are named by getters of the run record, not by pointers to the lists, so building this
// table needs no run.
CTreForb3WaySplitter::CTreForb3WaySplitter(CVxMDIFrameWnd* mainFrame, CPxtDocument* document)
    : CTreProg3WaySplitter(
          mainFrame, document, TreeOf<CVxTreForbiTreeCView>(),
          ListCommands<CTreForbindelVxRec>(
              &AsTreForbindelVxRec,
              {
                  {kCmdTreProgMaterial, &CTreForbindelVxRec::GetMaterialList, 0},
                  {kCmdTreProgGeometry, &CTreForbindelVxRec::GetMemberList, 0},
                  {kCmdTreProgLoadSets, &CTreForbindelVxRec::GetForceSets, 0},
                  {kCmdTreProgUtilisations, &CTreForbindelVxRec::GetLoadCaseResults, 0},
              }),
          PrintContentOf<CVxTreForbiDoc, CTreForbUtsDial>()) {}

CTreForb3WaySplitter* CTreForb3WaySplitter::Open(CVxMDIFrameWnd* mainFrame,
                                                 CPxtDocument* document) {
    return OpenFrame<CTreForb3WaySplitter>(mainFrame, document);
}

}  // namespace jointcalc
