/*
 * Gives the base frame, all within the constructor, what sets this program apart: the data and
 * result commands with their menu texts, and the function that writes a report.
 */
#include "programs/jointcalc/ui/MainFrame.h"

#include "framework/output/PxtPrintFile.h"
#include "programs/jointcalc/engine/ForbReport.h"
#include "programs/jointcalc/engine/VxTreForbiDoc.h"
#include "programs/jointcalc/ui/TreForb3WaySplitter.h"

namespace jointcalc {

CMainFrame::CMainFrame(CVxWinApp* app) : CTreProgMainFrame(app) {
    AddProgramCommands({{{kCmdTreProgMaterial, "&Materialdata", 10},
                         {kCmdTreProgGeometry, "&Geometri", 13},
                         {kCmdTreProgLoadSets, "&Krefter", 25}},
                        {{kCmdTreProgUtilisations, "&Utnyttelser", 28}},
                        "&Om K-VERK Treforbindelse...",
                        {kCmdTreProgMaterial, kCmdTreProgGeometry, kCmdTreProgLoadSets},
                        {kCmdTreProgUtilisations}});
    // ReportOf ties WriteReport to CVxTreForbiDoc, the document type this program prints from.
    reportWriter = ReportOf<CVxTreForbiDoc>(&WriteReport);
}

}  // namespace jointcalc
