/*
 * Creates the beam and load figures, connects them to the frame and the property dialogs, and
 * keeps them in step with the rest of the program. OnInitialUpdate has to run first, with the view
 * already in its frame; before that both figure pointers are null. Later, new pane flags and a new
 * load case each make the frame look again at its tools, while a record made current elsewhere is
 * passed to the figure that takes input at the time.
 */
#include "beam/ui/qt/KnuteOpplKBGrafView.h"

#include "beam/ui/BeamFigure.h"
#include "beam/ui/BeamToolCommands.h"
#include "beam/ui/LoadFigure.h"
#include "beam/ui/qt/BeamFigureProperties.h"
#include "beam/ui/qt/KnuteOpplKBGrafFrame.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxMessageIds.h"
#include "statics/EnkLastVxRec.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/LastKBRec.h"
#include "statics/StavVxElem.h"

namespace {
constexpr unsigned kHintRepaint = 32871;
constexpr int kHelpId = 0x20006;
constexpr int kSupportGroup = 2000;
constexpr int kSpanGroup = 2001;
constexpr int kLoadGroup = 2012;
// The editor's width: 5000 view units of 0.1 mm show 50000 mm of world from x = -500 mm.
constexpr float kViewWidth = 5000.0f;
// 5000 units of 0.1 mm are 500 mm, so 50000 mm of world gives a scale of 1:100, with 10 mm of
// world to each view unit.
constexpr float kWorldWidth = 50000.0f;
constexpr float kWorldOffsetX = 500.0f;
}  // namespace

CKnuteOpplKBGrafView::CKnuteOpplKBGrafView(QWidget* parent) : CBjelkeGraphicsView(parent) {
    CVxDrawViewGeometry::DrawSettings settings{};
    settings.rulerSpacing = CVxSize(1000.0f, 1000.0f);
    settings.capabilities =
        int(VXVIEW_VERT_GRID) | int(VXVIEW_VERT_CROSSHAIR) | int(VXVIEW_HORZ_CROSSHAIR);
    settings.gridSpacing = 50.0f;
    // Snapping works from the start although the grid lines are hidden.
    settings.snap = true;
    settings.gridVisible = false;
    SetDrawSettings(settings);
    SetHelpId(kHelpId);
}

void CKnuteOpplKBGrafView::OnInitialUpdate() {
    auto loads = std::make_unique<CLoadFigure>(kViewWidth, kWorldWidth, kWorldOffsetX);
    auto beam = std::make_unique<CBeamFigure>(kViewWidth, kWorldWidth, kWorldOffsetX, false);
    // The plain pointers are taken before the figures are moved into the view, which owns them
    // from AddFigure on.
    m_pLoadFigure = loads.get();
    m_pBeamFigure = beam.get();
    // The view stacks its figures upwards, each on the ones added before it: the beam first,
    // so the loads lie above it.
    AddFigure(std::move(beam));
    AddFigure(std::move(loads));
    m_pBeamFigure->Bind();
    m_pBeamFigure->RebuildObjects();
    m_pLoadFigure->Bind();
    m_pLoadFigure->RebuildObjects();
    CVxDrawView::OnInitialUpdate();

    // In a frame of another class the extent callbacks stay unset and no figures are handed over,
    // but the figures themselves still work. The callbacks hold the plain frame pointer, so the
    // frame must outlive their use.
    auto* frame = dynamic_cast<CKnuteOpplKBGrafFrame*>(GetFrame());
    if (frame != nullptr) {
        m_pLoadFigure->showExtent = [frame](float value) { frame->ShowExtent(value); };
        m_pLoadFigure->clearExtent = [frame] { frame->ClearExtent(); };
    }
    m_pBeamFigure->SetLoadFigure(m_pLoadFigure);
    if (frame != nullptr) frame->SetFigures(m_pLoadFigure, m_pBeamFigure);
    // A double click or the properties command opens the span, support or load dialog.
    m_pBeamFigure->onShowProperties = [this](CBeamFigure& figure) {
        ShowBeamFigureProperties(figure, this);
    };
    m_pLoadFigure->onShowProperties = [this](CLoadFigure& figure) {
        ShowLoadFigureProperties(figure, this);
    };
    m_pBeamFigure->UpdateLayout();
    m_pLoadFigure->UpdateLayout();
}

// The cast from void* checks nothing, so the caller must pass a CVxChangeView or null. If its data
// source is no CLastKBRec, the load figure keeps the load case it had.
bool CKnuteOpplKBGrafView::ShowObject(void* object) {
    auto* group = static_cast<CVxChangeView*>(object);
    auto* loadCase =
        group != nullptr ? DynamicDowncast<CLastKBRec>(group->GetDataSource()) : nullptr;
    if (loadCase == nullptr || m_pLoadFigure == nullptr) return false;
    m_pLoadFigure->SetLoadCase(loadCase);
    // Having a load case is part of the condition for load input, so the load buttons may change
    // state here.
    if (auto* frame = dynamic_cast<CKnuteOpplKBGrafFrame*>(GetFrame())) frame->UpdateToolButtons();
    viewport()->update();
    return true;
}

void CKnuteOpplKBGrafView::SetPaneFlags(std::uint32_t flags) {
    // The flags must be stored first, because UpdateTool reads them back through GetPaneFlags.
    CBjelkeGraphicsView::SetPaneFlags(flags);
    // A data group shown with input is as if the view were activated for it: the select tool
    // comes when no tool is set, and goes when nothing may be edited.
    if (auto* frame = dynamic_cast<CKnuteOpplKBGrafFrame*>(GetFrame())) frame->UpdateTool(true);
}

int CKnuteOpplKBGrafView::ShowDataGroup(CVxChangeView* group) {
    return ShowObject(group) ? 1 : 0;
}

CBjelkeGraphicsFrame* CKnuteOpplKBGrafView::GetGraphicsFrame() const {
    return dynamic_cast<CBjelkeGraphicsFrame*>(GetFrame());
}

void CKnuteOpplKBGrafView::GetKindNames(std::string& frameClass, std::string& viewClass) const {
    frameClass = "CKnuteOpplKBGrafFrame";
    viewClass = "CKnuteOpplKBGrafView";
}

// One figure at a time follows the other panes. With load input and a load case, group 2012
// selects a load, while 2000 and 2001 are ignored and give true; otherwise it is the other way
// round. A null record passes the kind checks and goes to the figure's SelectRecord like any
// other.
bool CKnuteOpplKBGrafView::SelectCurrentRecord(CVxRecord* record, int dataGroup) {
    if (m_pLoadFigure == nullptr || m_pBeamFigure == nullptr) return true;
    // Load input without a load case counts as beam input here, just as the frame then refuses the
    // load tools.
    const bool loadInput =
        (GetDisplayFlags() & BEAMVIEW_LOAD_INPUT) != 0 && m_pLoadFigure->HasLoadCase();
    if (loadInput) {
        if (dataGroup != kLoadGroup) return true;
        if (record != nullptr && !record->IsKindOf(RUNTIME_CLASS(CEnkLastVxRec))) return false;
        m_pLoadFigure->SelectRecord(record);
        return true;
    }
    if (dataGroup != kSupportGroup && dataGroup != kSpanGroup) return true;
    // Either kind of record is accepted for either of the two groups.
    if (record != nullptr && !record->IsKindOf(RUNTIME_CLASS(CKnuteOpplKBElem)) &&
        !record->IsKindOf(RUNTIME_CLASS(CStavVxElem)))
        return false;
    m_pBeamFigure->SelectRecord(record);
    return true;
}

LRESULT CKnuteOpplKBGrafView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    // The same hint with another wParam is left to the base class.
    if (message == kHintRepaint && wParam == 1) {
        viewport()->update();
        return 0;
    }
    if (message == WM_VX_CURRENTRECORD)
        return SelectCurrentRecord(CurrentRecordArg::Unpack(wParam), static_cast<int>(lParam)) ? 1
                                                                                               : 0;
    return CBjelkeGraphicsView::OnMessage(message, wParam, lParam);
}
