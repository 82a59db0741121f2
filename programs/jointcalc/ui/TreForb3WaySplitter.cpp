#include "programs/jointcalc/ui/TreForb3WaySplitter.h"

#include "framework/ui/VxCmdTarget.h"
#include "programs/jointcalc/engine/VxTreForbiDoc.h"
#include "programs/jointcalc/ui/TreForbUtsDial.h"
#include "programs/jointcalc/ui/VxTreForbiTreeCView.h"

namespace jointcalc {

namespace {

CTreForbindelVxRec* Run(CVxRecord& run) {
    return AsTreForbindelVxRec(&run);
}

std::vector<CTreProg3WaySplitter::DataGroupCommand> Commands() {
    using Source = CVxDataSource*;
    return {
        {kCmdMaterial,
         [](CVxRecord& r) -> Source { return Run(r) ? Run(r)->GetMaterialList() : nullptr; }, 0},
        {kCmdGeometry,
         [](CVxRecord& r) -> Source { return Run(r) ? Run(r)->GetMemberList() : nullptr; }, 0},
        {kCmdForceSets,
         [](CVxRecord& r) -> Source { return Run(r) ? Run(r)->GetForceSets() : nullptr; }, 0},
        {kCmdUtilisations,
         [](CVxRecord& r) -> Source { return Run(r) ? Run(r)->GetLoadCaseResults() : nullptr; }, 0},
    };
}

}  // namespace

CTreForb3WaySplitter::CTreForb3WaySplitter(CVxMDIFrameWnd* mainFrame, CPxtDocument* document)
    : CTreProg3WaySplitter(
          mainFrame, document,
          [](CPxtDocument* doc, CVxTreeFrame* frame) {
              auto* tree = new CVxTreForbiTreeCView(doc, frame);
              tree->OnInitialUpdate();
              return static_cast<CTreeViewEx*>(tree);
          },
          Commands()) {}

CTreForb3WaySplitter* CTreForb3WaySplitter::Open(CVxMDIFrameWnd* mainFrame,
                                                 CPxtDocument* document) {
    if (mainFrame == nullptr || document == nullptr) return nullptr;
    auto* frame = new CTreForb3WaySplitter(mainFrame, document);
    return Show(mainFrame, frame) ? frame : nullptr;
}

bool CTreForb3WaySplitter::OnCommand(unsigned id) {
    if (id == kCmdPrintContent) {
        if (auto* doc = dynamic_cast<CVxTreForbiDoc*>(GetTreeDocument()))
            CTreForbUtsDial::Run(*doc);
        return true;
    }
    return CTreProg3WaySplitter::OnCommand(id);
}

bool CTreForb3WaySplitter::OnUpdateCommand(CVxCmdUI& ui) {
    if (ui.id == kCmdPrintContent) {
        ui.Enable(dynamic_cast<CVxTreForbiDoc*>(GetTreeDocument()) != nullptr);
        return true;
    }
    return CTreProg3WaySplitter::OnUpdateCommand(ui);
}

}  // namespace jointcalc
