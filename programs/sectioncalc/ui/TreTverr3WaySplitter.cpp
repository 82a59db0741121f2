#include "programs/sectioncalc/ui/TreTverr3WaySplitter.h"

#include "framework/ui/VxCmdTarget.h"
#include "programs/sectioncalc/engine/VxTreTverrDoc.h"
#include "programs/sectioncalc/ui/TreTverrUtsDial.h"
#include "programs/sectioncalc/ui/VxTreTverrTreeCView.h"

namespace sectioncalc {

namespace {

CTreTverrAnalVxRec* Run(CVxRecord& run) {
    return AsTreTverrAnalVxRec(&run);
}

std::vector<CTreProg3WaySplitter::DataGroupCommand> Commands() {
    using Source = CVxDataSource*;
    return {
        {kCmdMaterial,
         [](CVxRecord& r) -> Source { return Run(r) ? Run(r)->GetMaterialList() : nullptr; }, 0},
        {kCmdGeometry,
         [](CVxRecord& r) -> Source { return Run(r) ? Run(r)->GetGeometryList() : nullptr; }, 0},
        {kCmdLoadSets,
         [](CVxRecord& r) -> Source { return Run(r) ? Run(r)->GetLoadSetList() : nullptr; }, 0},
        {kCmdUtilisations,
         [](CVxRecord& r) -> Source { return Run(r) ? Run(r)->GetSectionResultList() : nullptr; },
         0},
        {kCmdDetails,
         [](CVxRecord& r) -> Source { return Run(r) ? Run(r)->GetMemberResultList() : nullptr; },
         1},
        {kCmdStrengths,
         [](CVxRecord& r) -> Source { return Run(r) ? Run(r)->GetMemberResultList() : nullptr; },
         2},
    };
}

}  // namespace

CTreTverr3WaySplitter::CTreTverr3WaySplitter(CVxMDIFrameWnd* mainFrame, CPxtDocument* document)
    : CTreProg3WaySplitter(
          mainFrame, document,
          [](CPxtDocument* doc, CVxTreeFrame* frame) {
              auto* tree = new CVxTreTverrTreeCView(doc, frame);
              tree->OnInitialUpdate();
              return static_cast<CTreeViewEx*>(tree);
          },
          Commands()) {}

CTreTverr3WaySplitter* CTreTverr3WaySplitter::Open(CVxMDIFrameWnd* mainFrame,
                                                   CPxtDocument* document) {
    if (mainFrame == nullptr || document == nullptr) return nullptr;
    auto* frame = new CTreTverr3WaySplitter(mainFrame, document);
    return Show(mainFrame, frame) ? frame : nullptr;
}

bool CTreTverr3WaySplitter::OnCommand(unsigned id) {
    if (id == kCmdPrintContent) {
        if (auto* doc = dynamic_cast<CVxTreTverrDoc*>(GetTreeDocument()))
            CTreTverrUtsDial::Run(*doc);
        return true;
    }
    return CTreProg3WaySplitter::OnCommand(id);
}

bool CTreTverr3WaySplitter::OnUpdateCommand(CVxCmdUI& ui) {
    if (ui.id == kCmdPrintContent) {
        ui.Enable(dynamic_cast<CVxTreTverrDoc*>(GetTreeDocument()) != nullptr);
        return true;
    }
    return CTreProg3WaySplitter::OnUpdateCommand(ui);
}

}  // namespace sectioncalc
