#include "beam/ui/qt/TKombKBSnittGrafView.h"

#include "beam/ui/BeamResultViews.h"
#include "beam/ui/qt/MinMaxDialog.h"
#include "beam/ui/qt/ResultFormSupport.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxMessageIds.h"
#include "statics/StatBjelkVxRec.h"

namespace {
constexpr int kViewOptions = 0x20013;
constexpr float kFitFactor = 1.0f;
}  // namespace

CTKombKBSnittGrafView::CTKombKBSnittGrafView(CPxtDocument* document, QWidget* parent)
    : CBjelkeGraphicsView(parent) {
    setObjectName("curveView");
    SetViewOptions(kViewOptions);
    SetDocument(document);
}

void CTKombKBSnittGrafView::BuildFigures() {
    // Rulers 1000 apart, grid 50, snapping on, grid hidden.
    SetDrawSettings({CVxSize(1000.0f, 1000.0f), 0x30, 50.0f, true, false});
    CPxtDocument* document = GetDocument();
    const int flags = document != nullptr ? document->GetStatusFlags() : 0;
    for (const CCurveFigurePlan& plan :
         CurveFigurePlans(BeamRunOf(document), m_pCombination, flags)) {
        std::unique_ptr<CMinMaxFigure> figure = MakeCurveFigure(plan);
        CMinMaxFigure* made = figure.get();
        if (AddFigure(std::move(figure))) made->UpdateLayout();
    }
    UpdateExtent();
}

void CTKombKBSnittGrafView::Rebuild() {
    DeleteFigures();
    BuildFigures();
    ZoomToFit(kFitFactor, VXFIT_WHOLE);
    viewport()->update();
}

int CTKombKBSnittGrafView::OnSelectObject(CVxDataSource* object) {
    m_pCombination = CombinationOfObject(object);
    Rebuild();
    return 1;
}

int CTKombKBSnittGrafView::ShowDataGroup(CVxChangeView* group) {
    return OnSelectObject(group != nullptr ? group->GetDataSource() : nullptr);
}

void CTKombKBSnittGrafView::OnCalcEnd() {
    Rebuild();
}

LRESULT CTKombKBSnittGrafView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    const LRESULT answer = CBjelkeGraphicsView::OnMessage(message, wParam, lParam);
    // Results made invalid by an input change must not stay drawn.
    if (message == WM_VX_DOCFLAGS) {
        // Without valid results the combination is forgotten: an input change may remove it.
        if (!HasValidResults(GetDocument(), 2)) m_pCombination = nullptr;
        Rebuild();
    }
    return answer;
}

std::unique_ptr<CMinMaxDialog> CTKombKBSnittGrafView::CreateValueDialog(CVxRecord* section,
                                                                        int spanIndex) {
    const int mode = SectionDialogMode(m_pCombination, HasUlsCombination(BeamRunOf(GetDocument())));
    auto dialog =
        std::make_unique<CStaMinMaxDialog>(section, spanIndex, mode, m_pCombination, this);
    dialog->SetDocument(GetDocument());
    return dialog;
}

void CTKombKBSnittGrafView::ShowSectionValues(CVxRecord* section, int spanIndex) {
    if (std::unique_ptr<CMinMaxDialog> dialog = CreateValueDialog(section, spanIndex))
        dialog->DoModal();
}
