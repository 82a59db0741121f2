/*
 * Ties the names of the timber view classes to functions that each make a new widget for a given
 * document. The functions capture nothing and use only the document they are passed, so
 * registering needs no open document.
 */
#include "programs/beamcalc/ui/results/TimberResultViewClasses.h"

#include "framework/ui/qt/shell/VxViewClass.h"
#include "programs/beamcalc/engine/TreResultViews.h"
#include "programs/beamcalc/ui/results/RodOvoviResultGrafFrame.h"
#include "programs/beamcalc/ui/results/RodOvoviResultGrafView.h"
#include "programs/beamcalc/ui/results/TDetTreBjeSnittView.h"
#include "programs/beamcalc/ui/results/TFasTreBjeSnittView.h"
#include "programs/beamcalc/ui/results/TResTreBjeSnittView.h"

void RegisterTimberResultViews() {
    CVxViewClass::Register(kTimberResultsView, [](CPxtDocument* doc) -> QWidget* {
        return new CTResTreBjeSnittView(doc);
    });
    CVxViewClass::Register(kTimberDetailsView, [](CPxtDocument* doc) -> QWidget* {
        return new CTDetTreBjeSnittView(doc);
    });
    CVxViewClass::Register(kTimberStrengthsView, [](CPxtDocument* doc) -> QWidget* {
        return new CTFasTreBjeSnittView(doc);
    });
    // In the graphic pane the frame makes its view itself (CreateInPane).
    CVxViewClass::Register(kTimberGraphFrame, [](CPxtDocument* doc) -> QWidget* {
        // Passes a null main frame and leaves the view argument at its null default, unlike
        // CRodOvoviResultGrafFrame::Open, which refuses a null main frame and brings a finished
        // view.
        return new CRodOvoviResultGrafFrame(nullptr, doc);
    });
    CVxViewClass::Register(kTimberGraphView, [](CPxtDocument* doc) -> QWidget* {
        return new CRodOvoviResultGrafView(doc);
    });
}
