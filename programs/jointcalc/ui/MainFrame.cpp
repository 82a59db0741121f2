#include "programs/jointcalc/ui/MainFrame.h"

#include <QMenu>
#include <utility>
#include <vector>

#include "framework/output/PxtPrintFile.h"
#include "programs/jointcalc/engine/ForbReport.h"
#include "programs/jointcalc/engine/VxTreForbiDoc.h"
#include "programs/jointcalc/ui/TreForb3WaySplitter.h"
#include "timber/qt/program/TreProgTreeCView.h"
#include "timber/qt/program/VxTreProgApp.h"

namespace jointcalc {

CMainFrame::CMainFrame(CVxWinApp* app) : CTreProgMainFrame(app) {
    AddFileMenu();
    AddEditMenu();

    QMenu* data = AddMenu("&Data");
    AddCommand(data, kCmdMaterial, "&Materialdata");
    AddCommand(data, kCmdGeometry, "&Geometri");
    AddCommand(data, kCmdForceSets, "&Krefter");
    data->addSeparator();
    AddCommand(data, 26216, "Nytt vilkårlig &tverrsnitt");
    data->addSeparator();
    AddCommand(data, 26080, "&Beregn");

    QMenu* results = AddMenu("R&esultater");
    AddCommand(results, kCmdUtilisations, "&Utnyttelser");

    QMenu* annex = AddMenu("E&urocode");
    AddCommand(annex, kCmdTreProgAnnexDefault, "Default");
    AddCommand(annex, kCmdTreProgAnnexNorwegian, "Norsk");

    AddViewMenu();
    AddWindowMenu();
    AddHelpMenu("&Om K-VERK Treforbindelse...");

    // The data commands show the pictures of their groups in the model tree.
    const std::vector<QPixmap> pictures = CTreProgTreeCView::GroupImages();
    for (const auto& [id, image] : {std::pair{kCmdMaterial, 10}, std::pair{kCmdGeometry, 13},
                                    std::pair{kCmdForceSets, 25}, std::pair{kCmdUtilisations, 28}})
        SetCommandIcon(id, QIcon(pictures[static_cast<std::size_t>(image)]));

    SetToolBarButtons({57600,
                       57601,
                       57603,
                       0,
                       26001,
                       57608,
                       57609,
                       0,
                       57643,
                       57644,
                       0,
                       kCmdMaterial,
                       kCmdGeometry,
                       kCmdForceSets,
                       0,
                       26080,
                       0,
                       kCmdUtilisations,
                       0,
                       57666,
                       57669});

    reportWriter = [](CPxtDocument& document) -> std::unique_ptr<CPxtPrintFile> {
        auto* own = dynamic_cast<CVxTreForbiDoc*>(&document);
        CTreForbindelVxRec* run = own != nullptr ? own->GetRun() : nullptr;
        if (run == nullptr) return nullptr;
        return WriteReport(*run);
    };
}

}  // namespace jointcalc
