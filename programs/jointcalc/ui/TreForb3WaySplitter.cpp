#include "programs/jointcalc/ui/TreForb3WaySplitter.h"

#include "programs/jointcalc/engine/VxTreForbiDoc.h"
#include "programs/jointcalc/ui/TreForbUtsDial.h"
#include "programs/jointcalc/ui/VxTreForbiTreeCView.h"

namespace jointcalc {

CTreForb3WaySplitter::CTreForb3WaySplitter(CVxMDIFrameWnd* mainFrame, CPxtDocument* document)
    : CTreProg3WaySplitter(mainFrame, document, TreeOf<CVxTreForbiTreeCView>(),
                           ListCommands<CTreForbindelVxRec>(
                               &AsTreForbindelVxRec,
                               {
                                   {kCmdMaterial, &CTreForbindelVxRec::GetMaterialList, 0},
                                   {kCmdGeometry, &CTreForbindelVxRec::GetMemberList, 0},
                                   {kCmdForceSets, &CTreForbindelVxRec::GetForceSets, 0},
                                   {kCmdUtilisations, &CTreForbindelVxRec::GetLoadCaseResults, 0},
                               }),
                           PrintContentOf<CVxTreForbiDoc, CTreForbUtsDial>()) {}

CTreForb3WaySplitter* CTreForb3WaySplitter::Open(CVxMDIFrameWnd* mainFrame,
                                                 CPxtDocument* document) {
    return OpenFrame<CTreForb3WaySplitter>(mainFrame, document);
}

}  // namespace jointcalc
