#include "programs/jointcalc/ui/MainFrame.h"

#include "framework/output/PxtPrintFile.h"
#include "programs/jointcalc/engine/ForbReport.h"
#include "programs/jointcalc/engine/VxTreForbiDoc.h"
#include "programs/jointcalc/ui/TreForb3WaySplitter.h"

namespace jointcalc {

CMainFrame::CMainFrame(CVxWinApp* app) : CTreProgMainFrame(app) {
    AddProgramCommands({{{kCmdMaterial, "&Materialdata", 10},
                         {kCmdGeometry, "&Geometri", 13},
                         {kCmdForceSets, "&Krefter", 25}},
                        {{kCmdUtilisations, "&Utnyttelser", 28}},
                        "&Om K-VERK Treforbindelse...",
                        {kCmdMaterial, kCmdGeometry, kCmdForceSets},
                        {kCmdUtilisations}});
    reportWriter = ReportOf<CVxTreForbiDoc>(&WriteReport);
}

}  // namespace jointcalc
