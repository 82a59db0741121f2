/*
 * Adds the program's own commands to the shared main frame when it is constructed, and ties the
 * report to this program's document class.
 */
#include "programs/sectioncalc/ui/MainFrame.h"

#include "framework/output/PxtPrintFile.h"
#include "framework/ui/VxCommandIds.h"
#include "programs/sectioncalc/engine/TreTverrReport.h"
#include "programs/sectioncalc/engine/VxTreTverrDoc.h"
#include "programs/sectioncalc/ui/TreTverr3WaySplitter.h"

namespace sectioncalc {

CMainFrame::CMainFrame(CVxWinApp* app) : CTreProgMainFrame(app) {
    // The first group opens input and the second results; the two id lists at the end repeat some
    // of these, and only kCmdNewUserProfil there has no caption in this call.
    AddProgramCommands(
        {{{kCmdTreProgMaterial, "&Materialdata", 10},
          {kCmdTreProgGeometry, "&Geometri", 13},
          {kCmdTreProgLoadSets, "&Krefter", 25}},
         {{kCmdTreProgUtilisations, "&Utnyttelser", 28},
          {kCmdDetails, "&Detaljer", 28},
          {kCmdStrengths, "&Fastheter", 28}},
         "&Om K-VERK Tretverrsnitt...",
         {kCmdTreProgMaterial, kCmdTreProgGeometry, kCmdNewUserProfil, kCmdTreProgLoadSets},
         {kCmdTreProgUtilisations}});
    reportWriter = ReportOf<CVxTreTverrDoc>(&WriteReport);
}

}  // namespace sectioncalc
