#include "beam/ui/qt/TKombKBSnittGrafView.h"

#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "beam/ui/BeamResultViews.h"
#include "beam/ui/qt/MinMaxDialog.h"
#include "beam/ui/qt/ResultFormSupport.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxMessageIds.h"
#include "platform/qt/dc_qt.h"
#include "statics/StatBjelkVxRec.h"

namespace {
constexpr int kViewOptions = 0x20013;
constexpr float kFitFactor = 1.0f;
// A stack of fitted figures up to this much higher than the room still counts as fitting.
constexpr float kFitTolerance = 1.001f;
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
    const int valid = document != nullptr ? document->GetValidResults() : 0;
    for (const CCurveFigurePlan& plan :
         CurveFigurePlans(BeamRunOf(document), m_pCombination, valid)) {
        std::unique_ptr<CMinMaxFigure> figure = MakeCurveFigure(plan);
        CMinMaxFigure* made = figure.get();
        if (AddFigure(std::move(figure))) made->UpdateLayout();
    }
    UpdateExtent();
}

void CTKombKBSnittGrafView::Rebuild() {
    DeleteFigures();
    BuildFigures();
    FitFigures();
    viewport()->update();
}

void CTKombKBSnittGrafView::FitFigures() {
    std::vector<CMinMaxFigure*> curves;
    for (const auto& figure : Geometry().GetFigures())
        if (auto* curve = dynamic_cast<CMinMaxFigure*>(figure.get())) curves.push_back(curve);
    if (curves.empty()) {
        UpdateExtent();
        ZoomToFit(kFitFactor, VXFIT_WHOLE);
        return;
    }
    // The labels and titles are written in the drawing's own font, in pixels at any zoom.
    QImage probe(1, 1, QImage::Format_RGB32);
    CQtDC dc(probe, CapsOfWidget(*viewport()));
    const SIZE line = dc.GetTextExtent("Mg");
    const SIZE label = dc.GetTextExtent("-888.88");
    const CVxSize unit = Geometry().GetUnitsPerPixelAtZoomOne();
    // A pixel less each way than the room, so that rounding shows no scroll bar.
    const QSize room = maximumViewportSize() - QSize(1, 1);
    CCurveRoom fit{room.width() * unit.cx, room.height() * unit.cy, line.cy * unit.cy,
                   label.cx * unit.cx};
    if (FitCurveFigures(curves, fit) > fit.height * kFitTolerance) {
        // Too low a window: the figures keep their least height and the window scrolls, so
        // they fill the width beside the vertical scroll bar.
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        fit.width = std::max(room.width() - bar, 1) * unit.cx;
        FitCurveFigures(curves, fit);
    }
    UpdateExtent();
    // The figures are laid out for zoom 1, at which they fill the room (or its width).
    SetZoom(1.0f);
    // Scroll bars shown for the figures before are measured out of the room: figures that fit
    // the room whole need none.
    const SIZE total = Geometry().GetScrollSizePixels();
    if (total.cx <= room.width() + 1) horizontalScrollBar()->setRange(0, 0);
    if (total.cy <= room.height() + 1) verticalScrollBar()->setRange(0, 0);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    UpdateVisibleRect();
}

void CTKombKBSnittGrafView::resizeEvent(QResizeEvent* event) {
    CBjelkeGraphicsView::resizeEvent(event);
    if (!Geometry().GetFigures().empty()) {
        FitFigures();
        viewport()->update();
    }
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
        if (!HasValidResults(GetDocument(), kResultStatics)) m_pCombination = nullptr;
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
