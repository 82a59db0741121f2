#include "beam/ui/StaBjeReport.h"

#include <algorithm>
#include <memory>

#include "beam/ui/BeamFigure.h"
#include "beam/ui/LoadFigure.h"
#include "beam/ui/MinMaxFigure.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxApp.h"
#include "framework/data/VxRecordList.h"
#include "framework/output/PxtPrintFile.h"
#include "framework/output/VxDrawing.h"
#include "framework/output/VxLabelPlacer.h"
#include "framework/output/VxPrintFileFormat.h"
#include "platform/exceptions.h"
#include "platform/paths.h"
#include "statics/KombKBRec.h"
#include "statics/KombinasjonerKBList.h"
#include "statics/LastKBRec.h"
#include "statics/StaBjeUtsRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StavVxElem.h"

namespace {

// World margin (mm) left and right of the beam, and the figures' fixed world heights: the beam
// figure from y -1450 to 400, the curves from -1500 to 1500.
constexpr float kSideMargin = 500.0f;
constexpr float kBeamBottom = 1450.0f;
constexpr float kBeamHeight = 1850.0f;
constexpr float kLoadTop = 100.0f;  // room above the highest load row
constexpr float kCurveHalf = 1500.0f;
// The least height of a curve figure on paper (0.1 mm): the curves, a label above and below
// them and the title.
constexpr float kCurveLeastHeight = 200.0f;
// List types and record indexes of the curve figures.
constexpr int kForcesByCombination = 134, kForceExtremes = 141;
constexpr int kDeflectionsByCombination = 144, kDeflectionExtremes = 147;

float BeamLength(CStatBjelkVxRec* run) {
    float length = 0.0f;
    CVxRecordList* members = run->Members();
    for (int i = 0; i < members->GetCount(); ++i)
        if (auto* member = DynamicDowncast<CStavVxElem>(members->GetAt(i)))
            length += member->GetLength();
    return length;
}

// Draws the figures into one figure area of the printer file whose world is x from -margin to
// the beam's end plus margin and y from -bottom to height - bottom. The area takes the whole width
// of the page's text, so the text after it continues below it.
void DrawInArea(CVxPrintFile& pf, float length, float bottom, float height,
                std::initializer_list<CVxFigure*> figures) {
    const float width = length + 2.0f * kSideMargin;
    // The world's height in the scale of its width, plus the spacing above and below, so that
    // every figure of the report draws the beam to one scale.
    const int areaHeight =
        std::max(1, static_cast<int>(CStaBjeFigureWriter::kFigureWidth * height / width)) +
        2 * CStaBjeFigureWriter::kFigureSpacing;
    pf.BeginFigure(CStaBjeFigureWriter::kFigureWidth, areaHeight, 0,
                   CStaBjeFigureWriter::kFigureSpacing, kSideMargin, bottom, width, height,
                   VXFIG_CENTRED | VXFIG_TEXT_BELOW);
    for (CVxFigure* figure : figures) {
        figure->SetWorldSize(CVxSize(width, height));
        figure->SetWorldOffset(CVxPoint(kSideMargin, bottom));
        // The load values take their size on paper from the figure area.
        if (auto* loads = DynamicDowncast<CLoadFigure>(figure))
            loads->SetLabelArea(CStaBjeFigureWriter::kFigureWidth, areaHeight, 0,
                                CStaBjeFigureWriter::kFigureSpacing);
        if (auto* beam = DynamicDowncast<CBeamFigure>(figure))
            beam->SetLabelArea(CStaBjeFigureWriter::kFigureWidth, areaHeight, 0,
                               CStaBjeFigureWriter::kFigureSpacing);
        figure->PrepareDraw(&pf);
        figure->Draw(&pf);
    }
    pf.EndFigure();
}

}  // namespace

void CStaBjeFigureWriter::ShowStatus(unsigned id) {
    if (VxApp().shell != nullptr) VxApp().shell->SetStatusText(id);
}

void CStaBjeFigureWriter::DrawFigure(CVxPrintFile& pf, CStatBjelkVxRec* run,
                                     const CStaBjeFigure& figure) {
    CPxtDocument* document = run != nullptr ? run->GetDocument() : nullptr;
    if (document == nullptr || run->Members()->GetCount() == 0 || !(BeamLength(run) > 0.0f)) return;
    switch (figure.kind) {
        case CStaBjeFigure::kMainGeometry:
        case CStaBjeFigure::kLoadCase:
            DrawBeam(pf, document, figure);
            break;
        default:
            DrawCurves(pf, document, run, figure);
            break;
    }
}

void CStaBjeFigureWriter::DrawBeam(CVxPrintFile& pf, CPxtDocument* document,
                                   const CStaBjeFigure& figure) {
    auto* run = DynamicDowncast<CStatBjelkVxRec>(document->GetRunRecord());
    const float length = BeamLength(run);
    const float width = length + 2.0f * kSideMargin;
    CBeamFigure beam(width * 0.1f, width, kSideMargin, true);
    beam.SetDocument(document);
    beam.Bind();
    beam.RebuildObjects();
    // The beam's texts at their size on paper: a beam so long that the figure is flat keeps room
    // for its span numbers above the bar and its section texts and lengths below it.
    const CVxLabelPlacer text =
        CVxLabelPlacer::ForFigure(pf, kFigureWidth, kFigureWidth, 0, kFigureSpacing, width, 1.0f);
    const float bottom = std::max(kBeamBottom, CBeamFigure::LeastDepth(text));
    if (figure.kind == CStaBjeFigure::kMainGeometry || figure.loadCase == nullptr) {
        DrawInArea(pf, length, bottom,
                   bottom + std::max(kBeamHeight - kBeamBottom, CBeamFigure::LeastRise(text)),
                   {&beam});
        ++m_drawn;
        return;
    }
    // The loads above the beam, every load case to the scale of the largest load of them all.
    CLoadFigure loads(width * 0.1f, width, kSideMargin);
    loads.SetDocument(document);
    loads.Bind();
    loads.SetLoadCase(figure.loadCase);
    // Both figures share one world: the beam writes its span numbers on top of the bar, so the
    // load rows start above their band and no load's arrows or values run through them.
    loads.SetSpanNumberFoot(0.0f);
    loads.SetRowLift(loads.SpanNumberLift(text));
    LoadMaxima maxima;
    loads.GetAllCasesMaxima(maxima);
    loads.Layout(maxima, true);
    loads.FitHeight(4200.0f + kLoadTop);
    const float top = loads.GetUsedHeight() + kLoadTop;
    DrawInArea(pf, length, bottom, bottom + top, {&beam, &loads});
    ++m_drawn;
}

void CStaBjeFigureWriter::DrawCurves(CVxPrintFile& pf, CPxtDocument* document, CStatBjelkVxRec* run,
                                     const CStaBjeFigure& figure) {
    auto* combinations = DynamicDowncast<CKombinasjonerKBList>(run->Combinations());
    if (combinations == nullptr) return;
    const bool deflections = figure.kind == CStaBjeFigure::kDisplacements;
    int listType = 0, index = 0;
    if (figure.combination != nullptr) {
        listType = deflections ? kDeflectionsByCombination : kForcesByCombination;
        index = deflections ? combinations->GetSlsIndex(figure.combination)
                            : combinations->GetActiveIndex(figure.combination);
    } else {
        listType = deflections ? kDeflectionExtremes : kForceExtremes;
        index = deflections ? 0 : std::max(0, figure.limitState);
    }
    if (index < 0) return;
    const float length = BeamLength(run);
    const float width = length + 2.0f * kSideMargin;
    const int title = static_cast<int>(figure.title);
    std::unique_ptr<CMinMaxFigure> curves;
    switch (figure.kind) {
        case CStaBjeFigure::kMoments:
            curves = std::make_unique<CMinMaxMomentFigure>(width * 0.1f, width, kSideMargin,
                                                           listType, index, title);
            break;
        case CStaBjeFigure::kShears:
            curves = std::make_unique<CMinMaxSkjaerFigure>(width * 0.1f, width, kSideMargin,
                                                           listType, index, title);
            break;
        default:
            curves = std::make_unique<CMinMaxForskyFigure>(width * 0.1f, width, kSideMargin,
                                                           listType, index, title);
            break;
    }
    (void)document;
    DrawCurveFigure(pf, run, *curves);
}

void CStaBjeFigureWriter::DrawCurveFigure(CVxPrintFile& pf, CStatBjelkVxRec* run,
                                          CMinMaxFigure& figure) {
    CPxtDocument* document = run != nullptr ? run->GetDocument() : nullptr;
    const float length = run != nullptr ? BeamLength(run) : 0.0f;
    if (document == nullptr || !(length > 0.0f)) return;
    figure.SetDocument(document);
    // The curves keep their world height, unless the beam is so long that its scale would leave
    // the labels no room: then the figure keeps a least height on paper.
    const float width = length + 2.0f * kSideMargin;
    const float height = std::max(2.0f * kCurveHalf, kCurveLeastHeight * width / kFigureWidth);
    // Its view size is its size on paper (0.1 mm), by which it places its labels.
    figure.SetViewSize(CVxSize(static_cast<float>(kFigureWidth), kFigureWidth * height / width));
    DrawInArea(pf, length, height / 2.0f, height, {&figure});
    ++m_drawn;
}

bool CreateStaticsPrintFile(CPxtDocument* document, CVxPrintFile*& file) {
    file = nullptr;
    CVxRecord* run = document != nullptr ? document->GetRunRecord() : nullptr;
    CStaBjeUtsRec* settings =
        DynamicDowncast<CStatBjelkVxRec>(run) != nullptr ? FindReportSettings(run) : nullptr;
    if (settings == nullptr) return true;
    CStaBjeFigureWriter figures;
    std::unique_ptr<CPxtPrintFile> report = settings->WriteReport(&figures);
    if (!report || !report->IsOpen()) {
        // An empty report would print blank pages or none without a word: the user is told the
        // printer file could not be made, and nothing is printed.
        ReportException(CFileException(CFileException::generic, 0, TempFolder()));
        return false;
    }
    file = report.release();
    return true;
}
