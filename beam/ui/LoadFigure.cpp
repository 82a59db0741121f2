/*
 * Lays out, draws and edits the loads of one load case. SetLoadCase binds the case's list,
 * connects the binding's notices and builds one CLoadFigObj whose draw objects are indexed like
 * the rows. Layout turns the largest intensities into a scale and row baselines, which the draw
 * objects read while Draw runs. An edit is written into the record through the binding, and
 * OnDataChanged, OnRowInserted and OnRowsRemoved carry changes of the records over to the draw
 * objects. So the records are the source, and the objects hold copies that follow them.
 */
#include "beam/ui/LoadFigure.h"

#include <algorithm>
#include <cmath>

#include "beam/ui/BeamEditorView.h"
#include "beam/ui/LoadFigureObjects.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxColInfo.h"
#include "framework/data/VxDataCell.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/output/VxFigDestination.h"
#include "framework/output/VxLabelledDrawing.h"
#include "platform/messagebox.h"
#include "statics/EnkLastKBInfo.h"
#include "statics/EnkLastVxRec.h"
#include "statics/KnuteVxElem.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StavKBList.h"
#include "statics/StavVxElem.h"

VX_IMPLEMENT_DYNAMIC(CLoadFigure, CVxFigure)

namespace {

constexpr unsigned kNoLoadCase = 5172;  // "Har ikke noe lasttilfelle å legge lasten i."
constexpr std::uint32_t kRowChange = VXC_FROM_FIGURE | VXC_FROM_CONTROL;  // 0x102000
constexpr float kGap = 400.0f;
constexpr float kMinRow = 150.0f;
constexpr float kDefaultIntensity = 10.0f;
// The beam figure below the top of its bar (down to its world's bottom) and the room it leaves
// beside the beam's ends (world mm).
constexpr float kBeamDepth = 1450.0f;
constexpr float kBeamDrawingMargin = 500.0f;

// The height a row of loads with the largest intensity x takes at scale s.
float RowHeight(float x, float s) {
    // With x 10 and s 100 the row takes 1000 + 400 = 1400; with x 1 the drawn 100 is raised to 150
    // and the row takes 550. A kind whose largest intensity is 0 takes no room, not even the gap.
    const float drawn = x * s;
    return (drawn > 0 ? std::max(drawn, kMinRow) : 0.0f) + (x > 0 ? kGap : 0.0f);
}

// Widens the maxima by one load. Only the size of an intensity counts, so -12 asks for as much
// height as 12. An unknown type leaves the maxima as they were.
void TakeLoad(LoadMaxima& m, CVxRecord* load) {
    const int type = load->GetInt(ENKLAST_TYPE);
    const float q1 = std::fabs(load->GetFloat(ENKLAST_Q1));
    const float q2 = std::fabs(load->GetFloat(ENKLAST_Q2));
    switch (type) {
        case 0:
            m.uniform = std::max(m.uniform, q1);
            break;
        case 1:
            m.point = std::max(m.point, q1);
            break;
        case 2:
            m.moment = std::max(m.moment, q1);
            break;
        case 3: {
            // Ends of opposite signs are drawn on both sides of the base, so the distance between
            // them counts as height: 10 and -5 give 15. For ends of one sign the distance is no
            // larger than the larger end and changes nothing.
            const float d = std::fabs(load->GetFloat(ENKLAST_Q1) - load->GetFloat(ENKLAST_Q2));
            m.trapezoid = std::max({m.trapezoid, q1, q2, d});
            break;
        }
        default:
            break;
    }
    m.overall = std::max({m.uniform, m.point, m.moment, m.trapezoid});
}

}  // namespace

CLoadFigure::CLoadFigure(float viewWidth, float worldWidth, float worldOffsetX) {
    SetViewSize(CVxSize(viewWidth, 430.0f));
    SetWorldSize(CVxSize(worldWidth, 4300.0f));
    SetWorldOffset(CVxPoint(worldOffsetX, 100.0f));
    // SetSpreadInfo takes over the ownership of the binding. m_pBinding only refers to it and has
    // to be read from the pointer before the move empties it.
    auto binding = std::make_unique<CEnkLastKBInfo>();
    m_pBinding = binding.get();
    CVxFigure::SetSpreadInfo(std::move(binding));
}

CLoadFigure::~CLoadFigure() {
    m_bDestroying = true;
    m_selection.clear();
    m_pFocusObject = nullptr;
    DeleteFigureObjects();
}

CEnkLastKBInfo* CLoadFigure::GetBinding() const {
    return m_pBinding;
}

CStatBjelkVxRec* CLoadFigure::GetRun() const {
    CPxtDocument* document = GetDocument();
    return document != nullptr ? DynamicDowncast<CStatBjelkVxRec>(document->GetRunRecord())
                               : nullptr;
}

CVxRecordList* CLoadFigure::Loads() const {
    return DynamicDowncast<CVxRecordList>(m_pBinding->GetMainSource());
}

bool CLoadFigure::HasLoadCase() const {
    return Loads() != nullptr;
}

void CLoadFigure::Bind() {
    // The binding takes the run record as its root on the first load case it binds.
    if (GetSpreadInfo() == nullptr) {
        auto binding = std::make_unique<CEnkLastKBInfo>();
        m_pBinding = binding.get();
        CVxFigure::SetSpreadInfo(std::move(binding));
    }
}

void CLoadFigure::ConnectBinding() {
    // Does its work once per figure, and not before BindRecord has given the binding a main
    // source; later load cases reuse the destinations. Each destination carries its column number
    // as its id, which OnDataChanged switches on.
    if (m_connected || m_pBinding->GetMainSource() == nullptr) return;
    m_connected = true;
    m_pBinding->SetRowReceiver(std::make_unique<CVxFigDestination>(this, -1));
    for (int column = ENKLASTGRID_TYPE; column <= ENKLASTGRID_Q2; ++column)
        m_pBinding->SetColumnDestination(column, std::make_unique<CVxFigDestination>(this, column));
}

void CLoadFigure::SetLoadCase(CVxRecord* loadCase) {
    CStatBjelkVxRec* run = GetRun();
    if (run == nullptr || loadCase == nullptr) return;
    // The order matters: ConnectBinding has no effect until the binding has a main source, and
    // RebuildObjects reads the rows of the list just bound. The lock spans all three steps.
    CVxRedrawLock lock(m_pView);
    m_pBinding->BindRecord(run, loadCase);
    ConnectBinding();
    RebuildObjects();
}

bool CLoadFigure::CanEdit() const {
    // Without a view there are no display flags to ask, so the answer is true even when no load
    // case is bound; Draw tests the binding's source itself.
    if (m_pView == nullptr) return true;
    return (BeamDisplayFlags(m_pView) & BEAMVIEW_LOAD_INPUT) != 0 && HasLoadCase();
}

bool CLoadFigure::CanShowLoads() const {
    if (m_pView == nullptr) return true;
    return (BeamDisplayFlags(m_pView) & BEAMVIEW_SHOW_LOADS) != 0 && HasLoadCase();
}

CLoadFigObj* CLoadFigure::GetLoadObject() const {
    return DynamicDowncast<CLoadFigObj>(GetFigureObjectAt(0));
}

CLoadDrawObject* CLoadFigure::GetLoad(int row) const {
    CLoadFigObj* object = GetLoadObject();
    return object != nullptr ? object->GetLoad(row) : nullptr;
}

CVxDrawObject* CLoadFigure::FindDrawObject(CVxRecord* record) {
    CVxRecordList* loads = Loads();
    if (record == nullptr || loads == nullptr) return nullptr;
    CLoadDrawObject* load = GetLoad(loads->IndexOf(record));
    return load != nullptr && load->GetRecord() == record ? load : nullptr;
}

// ---- span geometry ----

namespace {
CVxRecord* MemberAt(const CLoadFigure& figure, int span) {
    CStatBjelkVxRec* run = figure.GetRun();
    return run != nullptr && span >= 0 ? run->Members()->GetAt(span) : nullptr;
}
}  // namespace

int CLoadFigure::GetSpanCount() const {
    CStatBjelkVxRec* run = GetRun();
    return run != nullptr ? run->Members()->GetCount() : 0;
}

float CLoadFigure::GetSpanStart(int span) const {
    CVxRecord* member = MemberAt(*this, span);
    // The start comes from the node linked to the member, while GetSpanLength reads the member's
    // own length column. Without a member or a node the span starts at 0.
    CVxRecord* node = member != nullptr ? member->GetLink(STAV_START) : nullptr;
    return node != nullptr ? node->GetFloat(KNUTE_X) : 0.0f;
}

float CLoadFigure::GetSpanLength(int span) const {
    CVxRecord* member = MemberAt(*this, span);
    return member != nullptr ? member->GetFloat(STAV_LENGTH) : 1000.0f;
}

float CLoadFigure::GetSpanEnd(int span) const {
    return GetSpanStart(span) + GetSpanLength(span);
}

float CLoadFigure::GetBeamLength() const {
    const int count = GetSpanCount();
    return count > 0 ? GetSpanEnd(count - 1) : 0.0f;
}

int CLoadFigure::GetLoadSpan(int row) const {
    CVxRecordList* loads = Loads();
    CStatBjelkVxRec* run = GetRun();
    CVxRecord* load = loads != nullptr ? loads->GetAt(row) : nullptr;
    CVxRecord* member = load != nullptr ? load->GetLink(ENKLAST_MEMBER) : nullptr;
    // A load links to its member record and not to a span number. The number is looked up afresh
    // on each call, so it stays right when members before it come or go.
    return member != nullptr && run != nullptr ? run->Members()->IndexOf(member) : -1;
}

int CLoadFigure::FindSpan(float x, float& local) const {
    CStatBjelkVxRec* run = GetRun();
    auto* members = run != nullptr ? DynamicDowncast<CStavKBList>(run->Members()) : nullptr;
    // The position starts as x, so without a member list the caller gets x back in local together
    // with -1.
    double position = x;
    const int span = members != nullptr ? members->FindFelt(x, position) : -1;
    local = static_cast<float>(position);
    return span;
}

// ---- objects and layout ----

std::unique_ptr<CLoadDrawObject> CLoadFigure::CreateObjectForRow(int row) const {
    CVxRecordList* loads = Loads();
    CVxRecord* load = loads != nullptr ? loads->GetAt(row) : nullptr;
    if (load == nullptr) return nullptr;
    return CreateLoadDrawObject(load->GetInt(ENKLAST_TYPE), load->GetFloat(ENKLAST_X1),
                                load->GetFloat(ENKLAST_X2), load->GetFloat(ENKLAST_Q1),
                                load->GetFloat(ENKLAST_Q2));
}

void CLoadFigure::RebuildObjects() {
    CVxRecordList* loads = Loads();
    if (loads == nullptr) return;
    // All draw objects are made anew, so a pointer to one of them does not survive this call.
    // Without a list the function has already returned and the old objects stay.
    DeleteFigureObjects();
    auto* object = static_cast<CLoadFigObj*>(AddFigureObject(std::make_unique<CLoadFigObj>()));
    for (int row = 0; row < loads->GetCount(); ++row)
        if (auto load = CreateObjectForRow(row)) object->AddDrawObject(std::move(load));
    if (loads->GetCount() > 0) RescaleLoads();
    if (GetSpanCount() > 0) ExtendWorldBounds(0, GetBeamLength(), 0, 0, false);
}

LoadMaxima CLoadFigure::GetCaseMaxima() const {
    LoadMaxima m;
    CVxRecordList* loads = Loads();
    for (int i = 0; loads != nullptr && i < loads->GetCount(); ++i) TakeLoad(m, loads->GetAt(i));
    return m;
}

float CLoadFigure::GetAllCasesMaxima(LoadMaxima& maxima) const {
    // Each kind gathers its own maximum over all cases: a point load of 20 in one case and a
    // uniform load of 30 in another give point 20, uniform 30 and overall 30.
    maxima = LoadMaxima{};
    CStatBjelkVxRec* run = GetRun();
    CVxRecordList* cases = run != nullptr ? run->LoadCases() : nullptr;
    for (int c = 0; cases != nullptr && c < cases->GetCount(); ++c) {
        CVxRecordList** loads = cases->GetAt(c)->GetSubListPtr(kListSingleLoads);
        if (loads == nullptr || *loads == nullptr) continue;
        for (int i = 0; i < (*loads)->GetCount(); ++i) TakeLoad(maxima, (*loads)->GetAt(i));
    }
    return maxima.overall;
}

void CLoadFigure::Layout(const LoadMaxima& given, bool ownRows) {
    // The maxima are kept so that Draw can run ArrangeRows again when only the row lift has
    // changed. Going through Layout would ask for another paint from within the paint.
    m_layoutMaxima = given;
    m_layoutOwnRows = ownRows;
    ArrangeRows();
    if (m_pView != nullptr) m_pView->InvalidateRect(nullptr, false);
}

// Example with lift 0, a largest uniform load of 10, a largest point load of 20 and no others: the
// scale is 1000 / 20 = 50, the uniform row takes 500 + 400, the empty trapezoid row takes nothing,
// and point and moment loads stand on 900. The point row takes 1400, so the used height is 2300.
void CLoadFigure::ArrangeRows() {
    const LoadMaxima& given = m_layoutMaxima;
    const LoadMaxima rows = m_layoutOwnRows ? GetCaseMaxima() : given;
    // The scale follows the given maximum even when the rows come from the bound case, so cases
    // laid out with the same maxima are drawn to one scale. An overall maximum of 0 gives scale 0
    // instead of a division by 0.
    m_scale = given.overall > 0 ? 1000.0f / given.overall : 0.0f;
    m_uniformBase = m_rowLift;
    const float t1 = m_rowLift + RowHeight(rows.uniform, m_scale);
    m_trapezoidBase = t1;
    const float t2 = std::max(t1, t1 + RowHeight(rows.trapezoid, m_scale));
    m_pointBase = m_momentBase = t2;
    m_usedHeight =
        std::max({t2 + RowHeight(rows.point, m_scale), t2 + RowHeight(rows.moment, m_scale), t2});
}

void CLoadFigure::RescaleLoads() {
    if (Loads() == nullptr) return;
    Layout(GetCaseMaxima(), false);
}

void CLoadFigure::FitHeight(float height) {
    // A height of 4300 and a used height of 2300 give a world height of 2400 and a view height of
    // 240. The view keeps a tenth of the world's height, the ratio the constructor sets with 430
    // and 4300.
    const float worldHeight = height - 4200.0f + m_usedHeight;
    if (SetWorldSize(CVxSize(m_WorldSize.cx, worldHeight)))
        SetViewSize(CVxSize(m_ViewSize.cx, worldHeight * 0.1f));
}

void CLoadFigure::OnSpanLengthChanged() {
    CVxRedrawLock lock(m_pView);
    RebuildObjects();
}

void CLoadFigure::SetLabelArea(int areaWidth, int areaHeight, int marginX, int marginY) {
    m_labelArea[0] = areaWidth;
    m_labelArea[1] = areaHeight;
    m_labelArea[2] = marginX;
    m_labelArea[3] = marginY;
}

float CLoadFigure::SpanNumberBand(const CVxLabelPlacer& labels) {
    return static_cast<float>(labels.TextHeight() + 0.3 * labels.Em());
}

float CLoadFigure::SpanNumberLift(const CVxLabelPlacer& labels) const {
    // With the foot at -500 a band of 450 ends below y 0 and gives no lift, while a band of 620
    // reaches 120 above it and gives a lift of 120.
    return std::max(0.0f, m_spanNumberFoot + SpanNumberBand(labels));
}

void CLoadFigure::Draw(CVxDrawing* drawing) {
    if (m_pBinding->GetMainSource() != nullptr && m_pBinding->GetMappedColumnCount() > 0 &&
        (CanEdit() || CanShowLoads())) {
        const bool given = m_labelArea[0] > 0 && m_labelArea[1] > 0;
        CVxLabelPlacer labels = CVxLabelPlacer::ForFigure(
            *drawing, given ? m_labelArea[0] : static_cast<int>(m_ViewSize.cx),
            given ? m_labelArea[1] : static_cast<int>(m_ViewSize.cy), given ? m_labelArea[2] : 0,
            given ? m_labelArea[3] : 0, m_WorldSize.cx, m_WorldSize.cy);
        // On a window the zoom sets the text's size: zoomed far out the span numbers' band
        // reaches above the bar into the rows, which then stand above it as in the report
        // (which lifted its rows before it sized the figure).
        if (!given && SpanNumberLift(labels) != m_rowLift) {
            // The test is for a different lift, not a larger one, so zooming in again lowers the
            // rows. This has to be settled before the symbols are learned, since the lift moves
            // the baselines they are drawn from.
            m_rowLift = SpanNumberLift(labels);
            if (Loads() != nullptr) ArrangeRows();
        }
        // The beam figure's span numbers "(n)", bottom-centred in the middle of each span.
        for (int span = 0; span < GetSpanCount(); ++span) {
            const double m = GetSpanStart(span) + GetSpanLength(span) / 2.0;
            const double half = labels.TextLength("(" + std::to_string(span + 1) + ")") / 2.0;
            labels.AddBox(m - half, m_spanNumberFoot, m + half,
                          m_spanNumberFoot + labels.TextHeight());
        }
        // The beam figure from the top of its bar down (bar, supports, sections, dimensions).
        if (GetSpanCount() > 0)
            labels.AddBox(GetSpanStart(0) - kBeamDrawingMargin, m_spanNumberFoot - kBeamDepth,
                          GetBeamLength() + kBeamDrawingMargin, m_spanNumberFoot);
        // Every symbol first, so that no value is placed where a later load draws: the loads'
        // drawing is learned, then drawn with the values placed.
        {
            // Drawn into a recording never played: only learned.
            CVxRecordedDrawing notDrawn(*drawing);
            CVxLabelledDrawing learned(notDrawn, labels);
            // m_labels is still null in this pass, so DrawValue writes each text at its preferred
            // place without asking the placer.
            for (int i = 0; i < GetFigureObjectCount(); ++i) GetFigureObjectAt(i)->Draw(&learned);
            learned.Finish();
        }
        // The placer is a local, so the member may point to it only while the objects draw and is
        // cleared before the function ends. Its results are copied out for the getters.
        m_labels = &labels;
        CVxFigure::Draw(drawing);
        m_labels = nullptr;
        m_placedLabels = labels.Labels();
        m_labelObstacles = labels.Obstacles();
        m_droppedLabels = labels.Dropped();
    }
    m_pDrawing = nullptr;
}

// ---- data notices ----

void CLoadFigure::OnDataChanged(CVxUpdateData& data, CVxDataDestination* destination) {
    if (data.cell == nullptr || destination == nullptr) return;
    CVxRecordList* loads = Loads();
    CVxRecord* record = data.cell->GetRecord();
    const int row = loads != nullptr ? loads->IndexOf(record) : -1;
    CLoadDrawObject* load = GetLoad(row);
    if (load == nullptr) return;
    const bool wasUpdating = m_updating;
    m_updating = true;
    {
        CVxRedrawLock lock(m_pView);
        switch (destination->GetId()) {
            case 0:
                // The kind of a load is the class of its draw object, so a new type needs a new
                // object, built from all the values the record has now. It takes the old object's
                // index, which ties it to the row.
                if (record->GetInt(ENKLAST_TYPE) != load->GetType()) {
                    if (auto replacing = CreateObjectForRow(row)) {
                        GetLoadObject()->ReplaceDrawObject(row, std::move(replacing));
                        RescaleLoads();
                    }
                }
                break;
            case 2:
                load->SetPosition(record->GetFloat(ENKLAST_X1));
                break;
            case 3:
                load->SetExtent(record->GetFloat(ENKLAST_X2));
                break;
            case 4:
                load->SetIntensity1(record->GetFloat(ENKLAST_Q1));
                // A uniform load holds its one intensity at both ends, as its constructor sets it,
                // and the two have to stay equal.
                if (load->GetType() == 0) load->SetIntensity2(record->GetFloat(ENKLAST_Q1));
                // An intensity can change the largest value and with it the scale and baselines of
                // all rows. Position and extent cannot, so their cases go without a rescale.
                RescaleLoads();
                break;
            case 5:
                load->SetIntensity2(record->GetFloat(ENKLAST_Q2));
                RescaleLoads();
                break;
            default:
                break;  // a span change: the object reads its span when it draws
        }
        if (m_pView != nullptr) m_pView->InvalidateRect(nullptr, false);
    }
    m_updating = wasUpdating;
}

void CLoadFigure::OnRowInserted(const CVxRecordRow& row) {
    if (row.list != Loads()) return;
    CLoadFigObj* object = GetLoadObject();
    auto load = CreateObjectForRow(row.row);
    if (object == nullptr || !load) {
        RebuildObjects();
        return;
    }
    // Draw object i shows row i: the new one goes where its record went.
    object->InsertDrawObject(row.row, std::move(load));
    RescaleLoads();
}

void CLoadFigure::OnRowsRemoved(const CVxRecordRange& range) {
    if (range.list != Loads()) return;
    CVxRedrawLock lock(m_pView);
    // The objects go from the back: for first 2 and count 3 these are 4, 3 and 2. From the front,
    // deleting 2 would move the others down and the next index would hit the wrong one.
    if (CLoadFigObj* object = GetLoadObject())
        for (int i = range.count - 1; i >= 0; --i) object->DeleteDrawObject(range.first + i);
    RescaleLoads();
}

void CLoadFigure::DeleteObjectData(CVxRecord* record, const CRuntimeClass*) {
    CVxRecordList* loads = Loads();
    const int row = loads != nullptr ? loads->IndexOf(record) : -1;
    if (row < 0) return;
    CVxRedrawLock lock(m_pView);
    CVxFigDestination sender(this, -1);
    loads->RemoveAt(row, kRowChange, &sender);
}

void CLoadFigure::OnZoomChanged(const CVxRect& oldVisible) {
    // The middle of what was visible before the zoom is turned into world coordinates and scrolled
    // to, so the view stays on the same place.
    const CVxRect world = ViewRectToWorld(oldVisible);
    ScrollToPoint(CVxPoint((world.m_First.x + world.m_Second.x) / 2,
                           (world.m_First.y + world.m_Second.y) / 2),
                  4);
}

void CLoadFigure::BeginResize(CVxDrawObject* object) {
    if (auto* load = DynamicDowncast<CLoadDrawObject>(object)) load->BeginResize();
}

void CLoadFigure::EndResize(CVxDrawObject*, int, const POINT&) {
    if (clearExtent) clearExtent();
}

void CLoadFigure::ShowProperties() {
    if (m_pFocusObject == nullptr) return;
    if (onShowProperties) onShowProperties(*this);
}

// ---- edits ----

bool CLoadFigure::WriteFloat(int column, int row, float value) {
    // The column is the grid's; the binding translates it into the record that holds the cell and
    // that record's own column. True means that the value now stands in the record, not just that
    // it was sent.
    CVxRecordList* loads = Loads();
    CVxRecord* load = loads != nullptr ? loads->GetAt(row) : nullptr;
    int recordColumn = -1;
    CVxRecord* cell =
        load != nullptr ? m_pBinding->GetCellRecord(column, row, recordColumn) : nullptr;
    if (cell == nullptr || !std::isfinite(value)) return false;
    // The figure keeps to the limits the grid keeps to.
    const CVxColInfo* info = cell->GetColInfo(recordColumn);
    if (info != nullptr && !info->IsFloatValid(value)) return false;
    ChangeCellFloat(m_pBinding, value, column, row, 0);
    // Reading back shows whether the change was refused or altered on its way. AddLoadInSpan
    // relies on this to take back a half written load.
    return cell->GetFloat(recordColumn) == value;
}

bool CLoadFigure::SetLoadSpan(int row, int span) {
    CVxRecord* member = MemberAt(*this, span);
    if (member == nullptr || Loads() == nullptr) return false;
    CBeamEditAction action(GetDocument());
    ChangeCellLink(m_pBinding, member, 1, row, 0);
    CVxRecord* load = Loads()->GetAt(row);
    return load != nullptr && load->GetLink(ENKLAST_MEMBER) == member;
}

bool CLoadFigure::SetLoadPosition(int row, float value) {
    CBeamEditAction action(GetDocument());
    return WriteFloat(2, row, value);
}

bool CLoadFigure::SetLoadExtent(int row, float value) {
    CBeamEditAction action(GetDocument());
    return WriteFloat(3, row, value);
}

bool CLoadFigure::SetLoadIntensity1(int row, float value) {
    CBeamEditAction action(GetDocument());
    return WriteFloat(4, row, value);
}

bool CLoadFigure::SetLoadIntensity2(int row, float value) {
    CBeamEditAction action(GetDocument());
    return WriteFloat(5, row, value);
}

void CLoadFigure::SetLoadType(CLoadDrawObject* object, int type) {
    CVxRecordList* loads = Loads();
    if (object == nullptr || loads == nullptr || object->GetType() == type) return;
    // The row is read before the write, because OnDataChanged answers a new type by replacing this
    // very object. The pointer should not be used after the call.
    const int row = object->GetRowIndex();
    CVxRedrawLock lock(m_pView);
    CBeamEditAction action(GetDocument());
    ChangeCellInt(m_pBinding, type, 0, row, 0);
}

bool CLoadFigure::AddLoadInSpan(int span, int type, float position, float extent, float q1,
                                float q2) {
    CVxRecordList* loads = Loads();
    if (GetFigureObjectCount() == 0 || loads == nullptr) {
        VxMessageBoxId(kNoLoadCase, MB_OK | MB_ICONSTOP);
        return false;
    }
    CVxRecord* member = MemberAt(*this, span);
    CVxRedrawLock lock(m_pView);
    CBeamEditAction action(GetDocument());
    const int count = loads->GetCount();
    CVxFigDestination sender(this, -1);
    loads->AddNew(true, kRowChange, &sender);
    // The new row is expected last, so the old count is its index. With any other count the call
    // ends before a cell is written.
    if (loads->GetCount() != count + 1) return false;
    const int row = count;
    bool ok = member != nullptr;
    // Each write runs only if the one before it held. The type goes first, since the limits of
    // later cells may depend on it. A uniform load then gets only q1, a point or moment load also
    // a position, and a trapezoidal load an extent and q2 as well.
    if (ok) {
        ChangeCellInt(m_pBinding, type, 0, row, 0);
        ok = loads->GetAt(row)->GetInt(ENKLAST_TYPE) == type;
    }
    if (ok) {
        ChangeCellLink(m_pBinding, member, 1, row, 0);
        ok = loads->GetAt(row)->GetLink(ENKLAST_MEMBER) == member;
    }
    ok = ok && WriteFloat(4, row, q1);
    if (ok && type != 0) ok = WriteFloat(2, row, position);
    if (ok && type == 3) ok = WriteFloat(3, row, extent) && WriteFloat(5, row, q2);
    if (ok) return true;
    // The whole load or none: an own action is rolled back; inside the caller's action the row
    // goes again, and with it whatever was written into it.
    if (!action.Cancel() && loads->GetCount() == count + 1)
        loads->RemoveAt(row, kRowChange, &sender);
    if (loads->GetCount() == count) RebuildObjects();
    return false;
}

void CLoadFigure::AddLoad(int type, float x, float endX) {
    float start = BeamSnapX(m_pView, x);
    // A negative endX means no drag, and the end then equals the start. A drag from 7200 back to
    // 5100 is turned round, so the load starts at 5100.
    float end = endX >= 0 ? BeamSnapX(m_pView, endX) : start;
    if (end < start) std::swap(start, end);
    float local = 0;
    const int span = FindSpan(start, local);
    if (span < 0) return;
    CLoadFigObj* object = GetLoadObject();
    // The intensity is sought in steps, each tried only while q1 is still 0: the first load of
    // this type, the column's default, the first load of the case, and last the fixed 10.
    float q1 = object != nullptr ? object->GetIntensity(type) : 0.0f;
    if (q1 == 0) {
        // The default of the intensity column for a load of that type.
        if (CVxRecordList* loads = Loads()) {
            // The probe only serves to ask for the column's description. It is linked to the list
            // and the document for that but not added to the list, and it is unlinked before it is
            // deleted.
            if (CVxRecord* probe = loads->CreateRecord(type, ENKLAST_TYPE)) {
                probe->SetOwnerList(loads);
                probe->SetDocument(loads->GetDocument());
                const CVxColInfo* info = probe->GetColInfo(ENKLAST_Q1);
                if (info != nullptr && info->HasDefault()) q1 = info->GetFloatDefault();
                probe->SetOwnerList(nullptr);
                CVxRecord::Delete(probe);
            }
        }
    }
    for (int i = 0; q1 == 0 && object != nullptr && i < object->GetDrawObjectCount(); ++i) {
        // The first existing load of any type.
        if (CLoadDrawObject* load = object->GetLoad(i)) q1 = load->GetIntensity1();
        break;
    }
    if (q1 == 0) q1 = kDefaultIntensity;
    float q2 = 0;
    const float position = type == 0 ? 0.0f : local;
    float extent = 0;
    if (type == 3) {
        extent = end - start;
        // Without a usable drag the load reaches to the end of its span: from 1500 in a span of
        // 4000 the extent is 2500.
        if (extent < 1.0f) extent = GetSpanLength(span) - local;
        for (int i = 0; object != nullptr && i < object->GetDrawObjectCount(); ++i) {
            CLoadDrawObject* load = object->GetLoad(i);
            if (load == nullptr || load->GetType() != 3) continue;
            q2 = load->GetIntensity2();
            // q1 already came from this same load unless it was 0 there. For a first trapezoid of
            // 0 and 15 the steps above have replaced the 0; reading it again makes the new load 0
            // and 15 too.
            if (std::fabs(q2) > 0.01f) q1 = load->GetIntensity1();
            break;
        }
    }
    AddLoadInSpan(span, type, position, extent, q1, q2);
}
