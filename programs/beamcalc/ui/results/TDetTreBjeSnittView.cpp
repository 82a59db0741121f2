/*
 * Makes the detail table by feeding a general timber result view with its parts: Form() gives the
 * ids, the info object the data and the Ui class the widgets.
 */
#include "programs/beamcalc/ui/results/TDetTreBjeSnittView.h"

#include "programs/beamcalc/engine/TreResultInfos.h"
#include "ui_0512_TDetTreBjeSnittView.h"

namespace {
CTreStavResultForm Form() {
    return {512,
            2167,
            3472,
            7,
            false,
            {{1, 1, 3414, 0, 3412},
             {2, 2, 3418, 0, 3416},
             {3, 3, 3402, 0, 3400},
             {4, 4, 3406, 3407, 3404},
             {5, 5, 3330, 0, 3328},
             {6, 6, 3342, 0, 3340},
             {7, 7, 3354, 0, 3352}}};
}
}  // namespace

CTDetTreBjeSnittView::CTDetTreBjeSnittView(CPxtDocument* document, QWidget* parent)
    : CTreStavResultView(Form(), std::make_unique<CTDetTreBjeSnittInfo>(), document, parent),
      m_ui(std::make_unique<Ui::TDetTreBjeSnittView>()) {
    setObjectName("timberDetailsView");
    m_ui->setupUi(GetForm());
    // Comes last, because the form has no controls until setupUi has filled it.
    FinishSetUp();
}

// Defined here because the header only declares the Ui class, and unique_ptr needs the complete
// type to delete it.
CTDetTreBjeSnittView::~CTDetTreBjeSnittView() = default;
