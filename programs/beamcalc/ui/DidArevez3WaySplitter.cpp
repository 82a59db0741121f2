/*
 * Gives the three-pane beam frame its own tree pane and answers two commands before the base frame
 * sees them. The constructor hands the base a factory for the tree, and Open makes the frame and
 * shows it. OnCommand and OnUpdateCommand look up the document behind the tree and apply the same
 * IsDesignProgram test, so the design summary acts under the condition that enables it. Other ids
 * go on to the base.
 */
#include "programs/beamcalc/ui/DidArevez3WaySplitter.h"

#include "beam/ui/BjelkeDocument.h"
#include "framework/ui/VxCmdTarget.h"
#include "framework/ui/VxCommandIds.h"
#include "programs/beamcalc/ui/VxDidArevezTreeCView.h"
#include "programs/beamcalc/ui/results/RodOvoviUtsDial.h"
#include "statics/StatBjelkVxRec.h"

namespace {}  // namespace

CDidArevez3WaySplitter::CDidArevez3WaySplitter(CVxMDIFrameWnd* mainFrame, CPxtDocument* document)
    : CStatBjelk3WaySplitter(mainFrame, document, [](CPxtDocument* doc, CVxTreeFrame* frame) {
          auto* tree = new CVxDidArevezTreeCView(doc, frame);
          // Called inside the factory, so the base is handed a tree that has already had its
          // initial update.
          tree->OnInitialUpdate();
          return static_cast<CTreeViewEx*>(tree);
      }) {}

CDidArevez3WaySplitter* CDidArevez3WaySplitter::Open(CVxMDIFrameWnd* mainFrame,
                                                     CPxtDocument* document) {
    if (mainFrame == nullptr || document == nullptr) return nullptr;
    auto* frame = new CDidArevez3WaySplitter(mainFrame, document);
    return Show(mainFrame, frame) ? frame : nullptr;
}

bool CDidArevez3WaySplitter::OnCommand(unsigned id) {
    // The print contents with the timber design's parts (in the timber model).
    if (id == kCmdPrintContents) {
        if (auto* document = DynamicDowncast<CBjelkeDocument>(GetTreeDocument()))
            CRodOvoviUtsDial::Run(*document, this);
        // The id counts as handled even when the document is of another class and no dialog was
        // run, so the base does not get it.
        return true;
    }
    if (id == kCmdDesignSummary) {
        auto* document = DynamicDowncast<CBjelkeDocument>(GetTreeDocument());
        if (document != nullptr && document->IsDesignProgram() != 0)
            SelectDataGroup(document->GetRun(), kDesignSummaryGroup);
        return true;
    }
    return CStatBjelk3WaySplitter::OnCommand(id);
}

bool CDidArevez3WaySplitter::OnUpdateCommand(CVxCmdUI& ui) {
    if (ui.id == kCmdDesignSummary) {
        auto* document = DynamicDowncast<CBjelkeDocument>(GetTreeDocument());
        const bool design = document != nullptr && document->IsDesignProgram() != 0;
        bool checked = false;
        if (design) {
            // A separate command state takes the answer for the data group, so only its check mark
            // is carried over; enabling rests on the design test alone. A mark left unset counts
            // as unchecked.
            CVxCmdUI group;
            group.id = ui.id;
            UpdateDataGroupCommand(group, document->GetRun(), kDesignSummaryGroup);
            checked = group.checked.value_or(false);
        }
        ui.Enable(design);
        ui.SetCheck(checked);
        return true;
    }
    return CStatBjelk3WaySplitter::OnUpdateCommand(ui);
}
