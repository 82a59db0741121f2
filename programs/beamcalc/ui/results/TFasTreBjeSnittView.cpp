/*
 * Makes the table of design strengths from a form description, an info object and the Ui class's
 * widgets; the shared base view does the rest.
 */
#include "programs/beamcalc/ui/results/TFasTreBjeSnittView.h"

#include "programs/beamcalc/engine/TreResultInfos.h"
#include "ui_0510_TFasTreBjeSnittView.h"

namespace {
CTreStavResultForm Form() {
    return {510,
            2163,
            3475,
            8,
            false,
            {{1, 1, 3374, 3375, 3372},
             {2, 2, 3378, 3379, 3376},
             {3, 3, 3366, 3367, 3364},
             {4, 4, 3370, 3371, 3368},
             {5, 5, 3382, 3383, 3380},
             {6, 6, 3386, 3387, 3384}}};
}
}  // namespace

CTFasTreBjeSnittView::CTFasTreBjeSnittView(CPxtDocument* document, QWidget* parent)
    : CTreStavResultView(Form(), std::make_unique<CTFasTreBjeSnittInfo>(), document, parent),
      m_ui(std::make_unique<Ui::TFasTreBjeSnittView>()) {
    setObjectName("timberStrengthsView");
    m_ui->setupUi(GetForm());
    // Must follow setupUi, which creates the widgets inside the form.
    FinishSetUp();
}

// Stands in the source file since deleting m_ui takes the complete Ui class, which the header
// doesn't have.
CTFasTreBjeSnittView::~CTFasTreBjeSnittView() = default;
