#include "programs/sectioncalc/ui/MainFrame.h"

#include "framework/output/PxtPrintFile.h"
#include "programs/sectioncalc/engine/TreTverrReport.h"
#include "programs/sectioncalc/engine/VxTreTverrDoc.h"
#include "programs/sectioncalc/ui/TreTverr3WaySplitter.h"

namespace sectioncalc {

CMainFrame::CMainFrame(CVxWinApp* app) : CTreProgMainFrame(app) {
    AddProgramCommands({{{kCmdMaterial, "&Materialdata", 10},
                         {kCmdGeometry, "&Geometri", 13},
                         {kCmdLoadSets, "&Krefter", 25}},
                        {{kCmdUtilisations, "&Utnyttelser", 28},
                         {kCmdDetails, "&Detaljer", 28},
                         {kCmdStrengths, "&Fastheter", 28}},
                        "&Om K-VERK Tretverrsnitt...",
                        {kCmdMaterial, kCmdGeometry, 26216, kCmdLoadSets},
                        {kCmdUtilisations}});
    reportWriter = ReportOf<CVxTreTverrDoc>(&WriteReport);
}

}  // namespace sectioncalc
