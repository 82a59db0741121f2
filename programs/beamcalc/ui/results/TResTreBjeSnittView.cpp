/*
 * Makes the utilisation table on the shared timber result view, from its own ids, info object and
 * widgets.
 */
#include "programs/beamcalc/ui/results/TResTreBjeSnittView.h"

#include "programs/beamcalc/engine/TreResultInfos.h"
#include "ui_0508_TResTreBjeSnittView.h"

namespace {
CTreStavResultForm Form() {
    // In the rows the second number runs two ahead of the first, from 1 with 3 to 4 with 6, so the
    // two are not interchangeable.
    return {
        508,
        2161,
        3471,
        6,
        true,
        {{1, 3, 3354, 0, 3352}, {2, 4, 3414, 0, 3412}, {3, 5, 3418, 0, 3416}, {4, 6, 3402, 0, 3400}}};
}
}  // namespace

CTResTreBjeSnittView::CTResTreBjeSnittView(CPxtDocument* document, QWidget* parent)
    : CTreStavResultView(Form(), std::make_unique<CTResTreBjeSnittInfo>(), document, parent),
      m_ui(std::make_unique<Ui::TResTreBjeSnittView>()) {
    setObjectName("timberResultsView");
    m_ui->setupUi(GetForm());
    // Runs after setupUi, once the form's widgets exist.
    FinishSetUp();
}

CTResTreBjeSnittView::~CTResTreBjeSnittView() = default;
