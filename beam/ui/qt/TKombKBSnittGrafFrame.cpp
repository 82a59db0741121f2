/*
 * Builds the window around the result curves, either as a child of the main frame or inside a
 * pane. Both ways run the same steps: status bar panes and ruler, then the view's initial update,
 * the select command that turns the min/max tool on, and last the figures. Afterwards mouse moves
 * reach ShowMousePosition, which has a figure convert the point and writes two labels, while the
 * select command and its checked state meet in the tool id.
 */
#include "beam/ui/qt/TKombKBSnittGrafFrame.h"

#include <QLabel>

#include "beam/ui/MinMaxFigure.h"
#include "beam/ui/qt/MinMaxTool.h"
#include "beam/ui/qt/TKombKBSnittGrafView.h"
#include "framework/ui/VxCmdTarget.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxStatusBar.h"
#include "platform/format.h"
#include "platform/strings.h"

namespace {
// The four ids are consecutive, 5136 to 5139, and OnUpdateCommand tests them as one range; an id
// moved out of that run would miss its enabling. The text ids double as string ids for the
// captions.
constexpr unsigned kBeamPositionText = 5138, kBeamPositionValue = 5139;
constexpr unsigned kSpanPositionText = 5136, kSpanPositionValue = 5137;
constexpr int kMinMaxToolId = 1;

// Rounds to whole units. A value such as -0.3 prints as "-0", the case FixNegativeZero is called
// for.
std::string PositionText(float value) {
    std::string text = VxFormat("%.0f", static_cast<double>(value));
    return CDrawMDIChildWnd::FixNegativeZero(text);
}
}  // namespace

CTKombKBSnittGrafFrame::CTKombKBSnittGrafFrame(CVxMDIFrameWnd* mainFrame, CPxtDocument* document,
                                               CTKombKBSnittGrafView* view)
    : CBjelkeGraphicsFrame(mainFrame, document, view) {
    setObjectName("curveFrame");
}

CTKombKBSnittGrafFrame* CTKombKBSnittGrafFrame::Open(CVxMDIFrameWnd* mainFrame,
                                                     CPxtDocument* document) {
    if (mainFrame == nullptr || document == nullptr) return nullptr;
    auto* view = new CTKombKBSnittGrafView(document);
    auto* frame = new CTKombKBSnittGrafFrame(mainFrame, document, view);
    Present(mainFrame, frame, view);
    return frame;
}

void CTKombKBSnittGrafFrame::Present(CVxMDIFrameWnd* mainFrame, CTKombKBSnittGrafFrame* frame,
                                     CTKombKBSnittGrafView* view) {
    frame->CreateBars();
    mainFrame->AddChildFrame(frame);
    view->OnInitialUpdate();
    frame->OnCommand(kCmdToolSelect);
    view->BuildFigures();
}

CTKombKBSnittGrafView* CTKombKBSnittGrafFrame::CreateCurveView(CPxtDocument* document) {
    return new CTKombKBSnittGrafView(document);
}

int CTKombKBSnittGrafFrame::CreateInPane(CPxtDocument* document, QWidget* parent) {
    // Goes through the virtual CreateCurveView, so a derived frame can put its own kind of curve
    // view in the pane.
    CTKombKBSnittGrafView* view = CreateCurveView(document);
    if (!PlaceInPane(document, parent, view)) {
        // A view that was not placed has no other owner yet, so it is deleted here.
        delete view;
        return 0;
    }
    if (!CreateBars()) return 0;
    view->OnInitialUpdate();
    OnCommand(kCmdToolSelect);
    view->BuildFigures();
    return 1;
}

bool CTKombKBSnittGrafFrame::CreateBars() {
    // A missing status bar does not count as failure: the position labels stay null and only the
    // ruler decides the answer.
    CreatePositionPanes();
    return CreateHorzRuler();
}

void CTKombKBSnittGrafFrame::CreatePositionPanes() {
    if (!CreateStatusBar()) return;
    CVxStatusBar* bar = GetStatusBar();
    // Captions are unframed and take their text from the string with the pane's id; value panes
    // are framed, start empty and keep at least 60 pixels. Adding a label to the bar makes the bar
    // its parent, so the kept pointers do not own it.
    auto pane = [bar](unsigned id, bool framed) {
        auto* label = new QLabel(framed ? QString() : QString::fromStdString(LoadString(id)));
        label->setObjectName(QString("pane%1").arg(id));
        label->setFrameShape(framed ? QFrame::Panel : QFrame::NoFrame);
        label->setMinimumWidth(framed ? 60 : 0);
        bar->addPermanentWidget(label);
        return label;
    };
    pane(kBeamPositionText, false);
    m_beamPosition = pane(kBeamPositionValue, true);
    pane(kSpanPositionText, false);
    m_spanPosition = pane(kSpanPositionValue, true);
}

CTKombKBSnittGrafView* CTKombKBSnittGrafFrame::GetCurveView() const {
    return dynamic_cast<CTKombKBSnittGrafView*>(GetDrawView());
}

std::string CTKombKBSnittGrafFrame::GetBeamPositionText() const {
    return m_beamPosition != nullptr ? m_beamPosition->text().toStdString() : std::string();
}

std::string CTKombKBSnittGrafFrame::GetSpanPositionText() const {
    return m_spanPosition != nullptr ? m_spanPosition->text().toStdString() : std::string();
}

void CTKombKBSnittGrafFrame::ShowMousePosition(CVxDrawView* view, const POINT& point) {
    CBjelkeGraphicsFrame::ShowMousePosition(view, point);
    // Without a status bar the labels were never made, so this test also guards the pointers used
    // below.
    if (GetStatusBar() == nullptr || !GetStatusBar()->isVisible() || view == nullptr) return;
    // The curves share their x axis: the active one, else the first, tells the position.
    const CVxFigure* shown = view->GetActiveFigure();
    if (shown == nullptr && !view->Geometry().GetFigures().empty())
        shown = view->Geometry().GetFigures().front().get();
    const auto* figure = dynamic_cast<const CBjelkeFigure*>(shown);
    // With no figure, or one that is not a beam figure, the last texts stay.
    if (figure == nullptr) return;
    float beamX = 0.0f, spanX = 0.0f;
    figure->GetBeamPosition(point, beamX, spanX);
    m_beamPosition->setText(QString::fromStdString(PositionText(beamX)));
    m_spanPosition->setText(QString::fromStdString(PositionText(spanX)));
}

bool CTKombKBSnittGrafFrame::OnCommand(unsigned id) {
    if (id == kCmdToolSelect) {
        SetTool(new CMinMaxTool, kMinMaxToolId);
        return true;
    }
    return CBjelkeGraphicsFrame::OnCommand(id);
}

bool CTKombKBSnittGrafFrame::OnUpdateCommand(CVxCmdUI& ui) {
    if (ui.id == kCmdToolSelect) {
        ui.Enable(true);
        // The check mark follows the id given to SetTool, so both places must use the same
        // constant.
        ui.SetCheck(GetToolId() == kMinMaxToolId);
        return true;
    }
    if (ui.id >= kSpanPositionText && ui.id <= kBeamPositionValue) {
        ui.Enable(true);
        return true;
    }
    return CBjelkeGraphicsFrame::OnUpdateCommand(ui);
}
