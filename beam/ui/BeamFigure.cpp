#include "beam/ui/BeamFigure.h"

#include <algorithm>
#include <cmath>

#include "beam/ui/BeamEditorView.h"
#include "beam/ui/BeamFigureObjects.h"
#include "beam/ui/LoadFigure.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxDataCell.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/output/VxDrawing.h"
#include "framework/output/VxFigDestination.h"
#include "framework/output/VxLabelledDrawing.h"
#include "platform/messagebox.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/KnuteOpplVKBInfo.h"
#include "statics/KnuteVxElem.h"
#include "statics/RecordBindingInfo.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StavAvsPrismRec.h"
#include "statics/StavKBInfo.h"
#include "statics/StavKBList.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomVxRec.h"

VX_IMPLEMENT_DYNAMIC(CBeamFigure, CVxFigure)

namespace {

constexpr unsigned kBadSpanLength = 5168;      // "Ugyldig feltlengde."
constexpr unsigned kNoSpanBehindEnd = 5170;    // "Kan ikke legge til nytt felt bak ..."
constexpr unsigned kEndTypeOnlyAtEnds = 5171;  // "Kan ikke ha utkrager eller fast innspent her."
constexpr std::uint32_t kRowChange = VXC_FROM_FIGURE | VXC_FROM_CONTROL;  // 0x102000
constexpr float kMinSpan = 0.01f;
// Where the figure puts its bands (world, mm, from the bar's top): the section texts hang from
// y -350 and their symbols reach 250 below it; the span dimension lines at y -1050; the world
// reaches 1450 below the bar's top and 400 above it.
constexpr double kSectionLine = -350.0;
constexpr double kSectionSymbolDepth = 250.0;
constexpr float kDimensionLine = -1050.0f;
constexpr double kFigureDepth = 1450.0, kFigureRise = 400.0;
constexpr double kBelowDimensions = kFigureDepth + kDimensionLine;
constexpr float kSupportY = -150.0f;
constexpr float kNoRightLimit = 9999999.0f;

bool IsEndType(int type) {
    return type == kSupportCantilever || type == kSupportFixed;
}

// The binding of the section geometry list (112): its rows and their names, so the figure hears
// of geometries that come, go or are renamed.
class CBeamSectionListInfo : public CRunListInfo {
protected:
    int GetListType() const override { return kListGeometries; }
    void MapColumns() override { MapColumn(0, TGEOM_NAME); }
};

}  // namespace

CBeamFigure::CBeamFigure(float viewWidth, float worldWidth, float worldOffsetX, bool printMode)
    : m_printMode(printMode) {
    SetViewSize(CVxSize(viewWidth, 185.0f));
    SetWorldSize(CVxSize(worldWidth, 1850.0f));
    SetWorldOffset(CVxPoint(worldOffsetX, 1450.0f));
}

CBeamFigure::~CBeamFigure() {
    // The objects go first: their draw objects leave the selection while the bindings live.
    m_bDestroying = true;
    m_selection.clear();
    m_pFocusObject = nullptr;
    DeleteFigureObjects();
    m_pSectionInfo.reset();
    m_pMemberInfo.reset();
}

// ---- binding ----

CStatBjelkVxRec* CBeamFigure::GetRun() const {
    CPxtDocument* document = GetDocument();
    return document != nullptr ? DynamicDowncast<CStatBjelkVxRec>(document->GetRunRecord())
                               : nullptr;
}

CKnuteOpplVKBInfo* CBeamFigure::GetNodeInfo() const {
    return static_cast<CKnuteOpplVKBInfo*>(GetSpreadInfo());
}

void CBeamFigure::Bind() {
    CStatBjelkVxRec* run = GetRun();
    if (run == nullptr) return;
    auto nodes = std::make_unique<CKnuteOpplVKBInfo>();
    nodes->SetRootSource(run);
    CKnuteOpplVKBInfo* nodeInfo = nodes.get();
    SetSpreadInfo(std::move(nodes));
    ConnectNodeInfo(nodeInfo);
    m_pMemberInfo = std::make_unique<CStavKBInfo>();
    m_pMemberInfo->SetOwner(this);
    m_pMemberInfo->SetRootSource(run);
    ConnectMemberInfo(m_pMemberInfo.get());
    m_pSectionInfo = std::make_unique<CBeamSectionListInfo>();
    m_pSectionInfo->SetOwner(this);
    m_pSectionInfo->SetRootSource(run);
    ConnectSectionListInfo(m_pSectionInfo.get());
    m_symbolScale = m_printMode ? GetBeamLength() * 0.0001f : 1.0f;
}

void CBeamFigure::ConnectNodeInfo(CKnuteOpplVKBInfo* info) {
    info->SetRowReceiver(std::make_unique<CVxFigDestination>(this, -1));
    for (int column : {1, 4, 5, 6, 7, 8})
        info->SetColumnDestination(column, std::make_unique<CVxFigDestination>(this, column));
}

void CBeamFigure::ConnectMemberInfo(CStavKBInfo* info) {
    info->SetRowReceiver(std::make_unique<CVxFigDestination>(this, -1));
    for (int column = 0; column <= 5; ++column)
        info->SetColumnDestination(column, std::make_unique<CVxFigDestination>(this, column));
}

void CBeamFigure::ConnectSectionListInfo(CVxSpreadInfo* info) {
    info->SetRowReceiver(std::make_unique<CVxFigDestination>(this, -1));
    info->SetColumnDestination(0, std::make_unique<CVxFigDestination>(this, 0));
}

// ---- lookups ----

float CBeamFigure::GetBeamLength() const {
    CStatBjelkVxRec* run = GetRun();
    CVxRecordList* members = run != nullptr ? run->Members() : nullptr;
    double sum = 0;
    for (int i = 0; members != nullptr && i < members->GetCount(); ++i)
        sum += members->GetAt(i)->GetFloat(STAV_LENGTH);
    return static_cast<float>(sum);
}

int CBeamFigure::GetSpanCount() const {
    return GetFigureObjectCount() / 2;
}

int CBeamFigure::GetSupportCount() const {
    return (GetFigureObjectCount() + 1) / 2;
}

CBeamFigObj* CBeamFigure::GetSpan(int index) const {
    return index >= 0 ? DynamicDowncast<CBeamFigObj>(GetFigureObjectAt(2 * index + 1)) : nullptr;
}

CSupportFigObj* CBeamFigure::GetSupport(int index) const {
    return index >= 0 ? DynamicDowncast<CSupportFigObj>(GetFigureObjectAt(2 * index)) : nullptr;
}

int CBeamFigure::IndexOfSpan(const CVxFigureObject* span) const {
    const int i = span != nullptr && span->IsKindOf(RUNTIME_CLASS(CBeamFigObj))
                      ? IndexOfFigureObject(span)
                      : -1;
    return i >= 0 ? i / 2 : -1;
}

int CBeamFigure::IndexOfSupport(const CVxFigureObject* support) const {
    const int i = support != nullptr && support->IsKindOf(RUNTIME_CLASS(CSupportFigObj))
                      ? IndexOfFigureObject(support)
                      : -1;
    return i >= 0 ? i / 2 : -1;
}

bool CBeamFigure::GetBeamPosition(const POINT& device, float& beamX, float& spanX) const {
    const float x = BeamSnapX(m_pView, DeviceToWorld(device).x);
    beamX = x;
    if (x >= 0 && GetFigureObjectCount() > 0) {
        for (int i = 0; i < GetSpanCount(); ++i) {
            CBeamFigObj* span = GetSpan(i);
            if (span->GetStart() <= x && x <= span->GetEnd()) {
                spanX = x - span->GetStart();
                return true;
            }
        }
    }
    float total = 0;
    for (int i = 0; i < GetSpanCount(); ++i) total += GetSpan(i)->GetLength();
    spanX = x < 0 ? x : x - total;
    return false;
}

CVxDrawObject* CBeamFigure::FindDrawObject(CVxRecord* record) {
    if (record == nullptr) return nullptr;
    const int index = record->GetIndex();
    CVxFigureObject* object = nullptr;
    if (record->IsKindOf(RUNTIME_CLASS(CStavVxElem)))
        object = GetSpan(index);
    else if (record->IsKindOf(RUNTIME_CLASS(CKnuteOpplKBElem)))
        object = GetSupport(index);
    CVxDrawObject* first = object != nullptr ? object->GetDrawObjectAt(0) : nullptr;
    return first != nullptr && first->GetRecord() == record ? first : nullptr;
}

// ---- building from the data ----

int CBeamFigure::GetSectionCodeFromData(int span) const {
    CStatBjelkVxRec* run = GetRun();
    CVxRecord* member = run != nullptr ? run->Members()->GetAt(span) : nullptr;
    CVxRecordList** segments = member != nullptr ? member->GetSubListPtr(kListSegments) : nullptr;
    CVxRecord* segment =
        segments != nullptr && *segments != nullptr ? (*segments)->GetHead() : nullptr;
    CVxRecord* geometry = segment != nullptr ? segment->GetLink(STAVAVSPRISM_GEOMETRY) : nullptr;
    return geometry != nullptr ? geometry->GetInt(TGEOM_TYPE) : 0;
}

void CBeamFigure::RebuildObjects() {
    CStatBjelkVxRec* run = GetRun();
    if (run == nullptr) return;
    CVxRecordList* nodes = run->Nodes();
    CVxRecordList* members = run->Members();
    const int n = nodes != nullptr ? nodes->GetCount() : 0;
    const int m = members != nullptr ? members->GetCount() : 0;
    m_pPendingSpan = nullptr;
    m_pPendingSupport = nullptr;
    DeleteFigureObjects();
    if (n == 0 || n != m + 1) return;
    // Summed in double: the ends after a long span are rounded once, not once per span.
    double x = 0;
    auto* previous = static_cast<CSupportFigObj*>(AddFigureObject(
        std::make_unique<CSupportFigObj>(this, x, kSupportY, nodes->GetAt(0)->GetInt(KNOPP_TYPE))));
    for (int i = 0; i < m; ++i) {
        const float length = members->GetAt(i)->GetFloat(STAV_LENGTH);
        auto* span = static_cast<CBeamFigObj*>(AddFigureObject(std::make_unique<CBeamFigObj>(
            static_cast<float>(x), length, GetSectionCodeFromData(i))));
        span->SetLeftSupport(previous);
        previous->SetRightSpan(span);
        x += length;
        auto* support =
            static_cast<CSupportFigObj*>(AddFigureObject(std::make_unique<CSupportFigObj>(
                this, static_cast<float>(x), kSupportY, nodes->GetAt(i + 1)->GetInt(KNOPP_TYPE))));
        support->SetLeftSpan(span);
        span->SetRightSupport(support);
        previous = support;
        ExtendWorldBounds(0, static_cast<float>(x), 0, 0, false);
    }
    NotifyValueWritten();
}

void CBeamFigure::PlaceFromData() {
    CStatBjelkVxRec* run = GetRun();
    CVxRecordList* members = run != nullptr ? run->Members() : nullptr;
    if (members == nullptr || members->GetCount() != GetSpanCount()) return;
    // From the lengths, summed in double, as the objects were built: moving the spans after a
    // changed one by its change would carry the rounding of a long span into them.
    double x = 0;
    for (int i = 0; i < GetSpanCount(); ++i) {
        CBeamFigObj* span = GetSpan(i);
        const float length = members->GetAt(i)->GetFloat(STAV_LENGTH);
        span->Place(static_cast<float>(x), length);
        x += length;
        if (CSupportFigObj* support = span->GetRightSupport())
            support->MoveAlongBeam(static_cast<float>(x));
        ExtendWorldBounds(0, static_cast<float>(x), 0, 0, false);
    }
    if (m_pView != nullptr) m_pView->InvalidateRect(nullptr, false);
}

void CBeamFigure::NotifyValueWritten() {
    if (CPxtDocument* document = GetDocument()) document->SendToViews(WM_VX_VALUEWRITTEN, 0, 0);
}

void CBeamFigure::RebuildWithLoads() {
    CVxRedrawLock lock(m_pView);
    RebuildObjects();
    if (m_pLoadFigure != nullptr) m_pLoadFigure->OnSpanLengthChanged();
}

void CBeamFigure::OnDataChanged(CVxUpdateData& data, CVxDataDestination* destination) {
    CStatBjelkVxRec* run = GetRun();
    if (run == nullptr || data.cell == nullptr || destination == nullptr) return;
    // The lists pass through unpaired states while the run record rebuilds them.
    if (run->IsUpdatingTopology()) return;
    CVxRecord* record = data.cell->GetRecord();
    const int id = destination->GetId();
    const bool wasUpdating = m_updating;
    m_updating = true;
    {
        CVxRedrawLock lock(m_pView);
        if (record != nullptr && record->IsKindOf(RUNTIME_CLASS(CStavVxElem))) {
            if (id == 0) {
                // A length the figure wrote itself (the end of a drag) is shown already; one
                // typed or undone elsewhere moves the spans to where the data puts them.
                CBeamFigObj* span = GetSpan(run->Members()->IndexOf(record));
                if (span == nullptr || span->GetLength() != record->GetFloat(STAV_LENGTH))
                    PlaceFromData();
                if (m_pLoadFigure != nullptr) m_pLoadFigure->OnSpanLengthChanged();
                NotifyValueWritten();
            } else if (id == 1 || id == 2) {
                for (int i = 0; i < GetSpanCount(); ++i)
                    GetSpan(i)->SetSectionCode(GetSectionCodeFromData(i));
            }
        } else if (record != nullptr && record->IsKindOf(RUNTIME_CLASS(CTGeomVxRec))) {
            // A geometry's type or name: the spans that show it read it again.
            for (int i = 0; i < GetSpanCount(); ++i)
                GetSpan(i)->SetSectionCode(GetSectionCodeFromData(i));
        } else if (record != nullptr && id == 1) {
            if (CSupportFigObj* support = GetSupport(record->GetIndex()))
                support->SetType(record->GetInt(KNOPP_TYPE));
        }
        if (m_pView != nullptr) m_pView->InvalidateRect(nullptr, false);
    }
    m_updating = wasUpdating;
}

void CBeamFigure::OnRowInserted(const CVxRecordRow&) {
    RebuildWithLoads();
}

void CBeamFigure::OnRowsRemoved(const CVxRecordRange&) {
    // The objects are made again from the data: the rows that went take their objects along,
    // and the supports and spans after them move to where the data puts them.
    RebuildWithLoads();
}

void CBeamFigure::SetLabelArea(int width, int height, int marginX, int marginY) {
    m_labelArea[0] = width;
    m_labelArea[1] = height;
    m_labelArea[2] = marginX;
    m_labelArea[3] = marginY;
}

float CBeamFigure::DimensionLineY(const CVxLabelPlacer& labels) {
    // The lengths stand on their lines below the section texts and symbols.
    const double th = labels.TextHeight();
    const double sectionFoot = kSectionLine - std::max(th, kSectionSymbolDepth);
    return static_cast<float>(std::min<double>(kDimensionLine, sectionFoot - th));
}

float CBeamFigure::LeastDepth(const CVxLabelPlacer& labels) {
    const double below = std::max(kBelowDimensions, labels.TextHeight() + labels.Em());
    return static_cast<float>(std::max(kFigureDepth, below - DimensionLineY(labels)));
}

float CBeamFigure::LeastRise(const CVxLabelPlacer& labels) {
    // The span numbers stand on the bar.
    return static_cast<float>(std::max(kFigureRise, labels.TextHeight() + 0.3 * labels.Em()));
}

void CBeamFigure::PlaceLabels(CVxLabelPlacer& labels, CVxDrawing& drawing, float dimensionY) {
    // Every symbol and line first, so that no text is written where a later span or support
    // draws: the figure's drawing is learned, each support's symbol kept clear with a gap; on
    // paper also the page beyond the figure's sides.
    for (int i = 0; i < GetSpanCount(); ++i) {
        GetSpan(i)->ClearLabels();
        GetSpan(i)->SetLabelsPlaced(dimensionY);
    }
    {
        // Drawn into a recording never played: only learned.
        CVxRecordedDrawing notDrawn(drawing);
        CVxLabelledDrawing learned(notDrawn, labels);
        for (int i = 0; i < GetSupportCount(); ++i) {
            CSupportFigObj* support = GetSupport(i);
            for (int k = 0; k < support->GetDrawObjectCount(); ++k) {
                learned.BeginSymbol();
                support->GetDrawObjectAt(k)->Draw(&learned);
                learned.EndSymbol();
            }
        }
        for (int i = 0; i < GetSpanCount(); ++i) GetSpan(i)->Draw(&learned);
        learned.Finish();
    }
    if (m_printMode) {
        const double left = -m_WorldOffset.x, right = left + m_WorldSize.cx;
        const double reach = 10.0 * (std::fabs(m_WorldSize.cx) + std::fabs(m_WorldSize.cy));
        labels.AddBox(left - reach, -reach, left, reach);
        labels.AddBox(right, -reach, right + reach, reach);
    }
    // The span numbers, then the lengths, the longer first (of two lengths that cannot both
    // stand the shorter is left out: it is in the report's tables), then the section texts.
    for (int i = 0; i < GetSpanCount(); ++i) GetSpan(i)->PlaceNumber(labels);
    std::vector<CBeamFigObj*> byLength;
    for (int i = 0; i < GetSpanCount(); ++i) byLength.push_back(GetSpan(i));
    std::stable_sort(byLength.begin(), byLength.end(), [](CBeamFigObj* a, CBeamFigObj* b) {
        return a->GetLength() > b->GetLength();
    });
    for (CBeamFigObj* span : byLength) span->PlaceLength(labels);
    for (int i = 0; i < GetSpanCount(); ++i) GetSpan(i)->PlaceSectionTexts(labels, false);
    for (int i = 0; i < GetSpanCount(); ++i) GetSpan(i)->PlaceSectionTexts(labels, true);
}

void CBeamFigure::Draw(CVxDrawing* drawing) {
    if (GetFigureObjectCount() > 0) {
        // The texts measured at their size on paper (the print area) or on the screen.
        const bool given = m_labelArea[0] > 0 && m_labelArea[1] > 0;
        CVxLabelPlacer labels = CVxLabelPlacer::ForFigure(
            *drawing, given ? m_labelArea[0] : static_cast<int>(m_ViewSize.cx),
            given ? m_labelArea[1] : static_cast<int>(m_ViewSize.cy), given ? m_labelArea[2] : 0,
            given ? m_labelArea[3] : 0, m_WorldSize.cx, m_WorldSize.cy);
        // On paper a long beam's figure is flat: its bands move apart to the text's size. The
        // editor's world keeps its height, and its texts give way within it.
        PlaceLabels(labels, *drawing, m_printMode ? DimensionLineY(labels) : kDimensionLine);
        drawing->SetMapMode(MM_TEXT, true);
        drawing->SetViewportOrg(0, 0, true);
        for (int i = 0; i < GetFigureObjectCount(); ++i) GetFigureObjectAt(i)->Draw(drawing);
        drawing->RestoreViewportOrg();
        drawing->RestoreMapMode();
        for (int i = 0; i < GetSpanCount(); ++i) GetSpan(i)->ClearLabels();
        m_placedLabels = labels.Labels();
        m_labelObstacles = labels.Obstacles();
        m_droppedLabels = labels.Dropped();
    }
    m_pDrawing = nullptr;
}

bool CBeamFigure::CanEdit() const {
    if (m_pView == nullptr) return true;
    return (BeamDisplayFlags(m_pView) & BEAMVIEW_BEAM_INPUT) != 0;
}

// ---- deleting ----

bool CBeamFigure::CanDeleteAt(int) const {
    if (m_selection.empty()) return false;
    if (m_selection.size() >= 2) return true;
    CVxFigureObject* object = m_selection.front()->GetFigureObject();
    if (auto* support = DynamicDowncast<CSupportFigObj>(object)) return CanDeleteSupport(support);
    return object != nullptr && object->IsKindOf(RUNTIME_CLASS(CBeamFigObj));
}

void CBeamFigure::DeleteObjectData(CVxRecord* record, const CRuntimeClass*) {
    CStatBjelkVxRec* run = GetRun();
    if (record == nullptr || run == nullptr) return;
    if (record->IsKindOf(RUNTIME_CLASS(CStavVxElem))) {
        const int index = run->Members()->IndexOf(record);
        // A span that carries loads asks first, as the span grid does.
        if (CBeamFigObj* span = GetSpan(index);
            span != nullptr && run->Members()->CanRemoveRecordAt(index))
            DeleteSpan(span);
    } else if (CSupportFigObj* support = GetSupport(record->GetIndex())) {
        if (CanDeleteSupport(support)) DeleteSupport(support);
    }
}

void CBeamFigure::DeleteObjectsData(const std::vector<CVxRecord*>& records,
                                    const CRuntimeClass* kind) {
    CStatBjelkVxRec* run = GetRun();
    const auto isSpan = [](CVxRecord* r) { return r->IsKindOf(RUNTIME_CLASS(CStavVxElem)); };
    if (run == nullptr || records.size() < 2 ||
        !std::all_of(records.begin(), records.end(), isSpan)) {
        CVxFigure::DeleteObjectsData(records, kind);
        return;
    }
    std::vector<int> indices;
    for (CVxRecord* record : records) indices.push_back(run->Members()->IndexOf(record));
    // One question for the loads of all the spans; the spans the answer lets go are taken by
    // their records, as each deletion moves the rows of those after it.
    std::vector<CVxRecord*> removable;
    for (int index : run->Members()->RemovableRecordsAt(indices))
        removable.push_back(run->Members()->GetAt(index));
    for (CVxRecord* record : removable)
        if (CBeamFigObj* span = GetSpan(run->Members()->IndexOf(record))) DeleteSpan(span);
}

bool CBeamFigure::CanDeleteSupport(CSupportFigObj* support) const {
    const int index = IndexOfSupport(support);
    return index > 0 && GetSupportCount() >= 2;
}

void CBeamFigure::DeleteSupport(CSupportFigObj* support) {
    CStatBjelkVxRec* run = GetRun();
    const int index = IndexOfSupport(support);
    if (run == nullptr || index < 0) return;
    CVxRedrawLock lock(m_pView);
    CBeamEditAction action(GetDocument());
    const float left = support->GetLeftSpan() != nullptr ? support->GetLeftSpan()->GetLength() : 0;
    const bool hasRight = support->GetRightSpan() != nullptr;
    const float right = hasRight ? support->GetRightSpan()->GetLength() : 0;
    // The last support takes its span with it: the loads on that span go only when the user
    // says so. An inner support joins its spans, and every load stays where it was on the beam.
    if (!hasRight && !run->Members()->CanRemoveRecordAt(index - 1)) return;
    if (hasRight) run->JoinSpanLoads(index - 1);
    CVxFigDestination sender(this, -1);
    GetNodeInfo()->GetMainSource()->RemoveAt(index, kRowChange, &sender);
    // The span that now reaches the next support spans both.
    if (index > 0 && hasRight) ChangeMemberFloat(left + right, 0, index - 1);
    RebuildWithLoads();
}

void CBeamFigure::DeleteSpan(CBeamFigObj* span) {
    const int index = IndexOfSpan(span);
    if (index < 0 || m_pMemberInfo == nullptr) return;
    CVxRedrawLock lock(m_pView);
    CBeamEditAction action(GetDocument());
    CVxFigDestination sender(this, -1);
    m_pMemberInfo->GetMainSource()->RemoveAt(index, kRowChange, &sender);
    RebuildWithLoads();
}

// ---- adding ----

bool CBeamFigure::CheckSpanLength(float from, float to) {
    if (to - from >= kMinSpan) return true;
    VxMessageBoxId(kBadSpanLength, MB_OK | MB_ICONSTOP);
    return false;
}

bool CBeamFigure::CanAddSupport(float x, int type) {
    if (GetSupportCount() < 2) return true;
    const bool beyond = x > GetSupport(GetSupportCount() - 1)->GetX();
    const bool refused =
        beyond ? IsEndType(GetSupport(GetSupportCount() - 1)->GetType()) : IsEndType(type);
    if (!refused) return true;
    VxMessageBoxId(kNoSpanBehindEnd, MB_OK | MB_ICONSTOP);
    return false;
}

bool CBeamFigure::AddSupport(float x, int type) {
    CStatBjelkVxRec* run = GetRun();
    if (run == nullptr || GetNodeInfo() == nullptr) return false;
    m_lastAddedType = type;
    if (GetFigureObjectCount() == 0) {
        if (!CheckSpanLength(0, x)) return false;
        // An empty figure: the lists are empty (or unpaired); the first node comes first.
        CVxRedrawLock lock(m_pView);
        CBeamEditAction action(GetDocument());
        CVxDataSource* nodes = GetNodeInfo()->GetMainSource();
        if (nodes->GetCount() != 0 && nodes->GetCount() != run->Members()->GetCount() + 1)
            return false;  // unpaired lists are not repaired here
        if (nodes->GetCount() == 0) {
            CVxFigDestination sender(this, -1);
            GetNodeInfo()->InsertRow(-1, 0, kRowChange, &sender);
            RebuildObjects();
        }
        return AppendSpan(type, x);
    }
    if (GetSupportCount() == 1) {
        if (!CheckSpanLength(0, x)) return false;
        return AppendSpan(type, x);
    }
    auto* members = DynamicDowncast<CStavKBList>(run->Members());
    if (members == nullptr) return false;
    double local = 0;
    const int span = members->FindFelt(x, local);
    if (span >= 0) return InsertSupportInSpan(type, x, static_cast<float>(local), span);
    if (x < 0 || !CheckSpanLength(0, static_cast<float>(local))) return false;
    return AppendSpan(type, x);
}

bool CBeamFigure::AppendSpan(int type, float x) {
    CVxRedrawLock lock(m_pView);
    CBeamEditAction action(GetDocument());
    const int count = m_pMemberInfo->GetMainSource()->GetCount();
    CVxFigDestination sender(this, -1);
    m_pMemberInfo->InsertRow(-1, count, kRowChange, &sender);
    if (GetSpanCount() != count + 1) RebuildObjects();
    CBeamFigObj* span = GetSpan(GetSpanCount() - 1);
    if (span == nullptr) return false;
    SetSpanEnd(span, x, true);
    SetSupportType(GetSupport(GetSupportCount() - 1), type, true);
    return true;
}

bool CBeamFigure::InsertSupportInSpan(int type, float, float position, int index) {
    CBeamFigObj* old = GetSpan(index);
    if (old == nullptr) return false;
    const float start = old->GetStart(), end = old->GetEnd();
    // Neither part may be shorter than the shortest span.
    if (!CheckSpanLength(start, start + position) || !CheckSpanLength(start + position, end))
        return false;
    CStatBjelkVxRec* run = GetRun();
    CVxRedrawLock lock(m_pView);
    CBeamEditAction action(GetDocument());
    CVxFigDestination sender(this, -1);
    GetNodeInfo()->InsertRow(-1, index + 1, kRowChange, &sender);
    if (GetSpanCount() != run->Members()->GetCount()) RebuildObjects();
    // The old span is the part after the new support now: its loads keep their places, the
    // ones before the support going to the new span, before the lengths are written.
    run->SplitSpanLoads(index, position);
    SetSupportType(GetSupport(index + 1), type, true);
    if (CBeamFigObj* left = GetSpan(index)) SetSpanEnd(left, start + position, true);
    run->AssignDefaultSection(index);
    if (CBeamFigObj* right = GetSpan(index + 1)) SetSpanEnd(right, end, true);
    // What the spans show comes from the data: the left part holds the default section now.
    for (int i = 0; i < GetSpanCount(); ++i) GetSpan(i)->SetSectionCode(GetSectionCodeFromData(i));
    if (m_pLoadFigure != nullptr) m_pLoadFigure->OnSpanLengthChanged();
    return true;
}

// ---- supports and spans ----

bool CBeamFigure::CanSetSupportType(CSupportFigObj* support, int type) {
    if (!IsEndType(type)) return true;
    const int index = IndexOfSupport(support);
    if (index == 0 || index == GetSupportCount() - 1) return true;
    VxMessageBoxId(kEndTypeOnlyAtEnds, MB_OK | MB_ICONSTOP);
    return false;
}

bool CBeamFigure::SetSupportType(CSupportFigObj* support, int type, bool write) {
    if (support == nullptr) return false;
    if (write && !CanSetSupportType(support, type)) return false;
    support->SetType(type);
    if (write) {
        CBeamEditAction action(GetDocument());
        ChangeCellInt(GetNodeInfo(), type, 1, IndexOfSupport(support), 0);
    }
    return true;
}

void CBeamFigure::ShiftAfter(int from, float dx) {
    if (dx == 0) return;
    for (int i = from + 1; i < GetFigureObjectCount(); ++i) {
        CVxFigureObject* object = GetFigureObjectAt(i);
        if (auto* span = DynamicDowncast<CBeamFigObj>(object)) {
            span->Shift(dx);
        } else {
            object->MoveByWorld(CVxSize(dx, 0));
        }
    }
}

void CBeamFigure::SetSpanEnd(CBeamFigObj* span, float x, bool write) {
    if (span == nullptr || x < span->GetStart()) return;
    // A drag keeps the span at the shortest length; the data is shown as it is.
    if (!m_updating) x = std::max(x, span->GetStart() + kMinSpan);
    const float dx = x - span->GetEnd();
    span->SetEnd(x);
    ShiftAfter(IndexOfFigureObject(span), dx);
    if (m_pView != nullptr && dx != 0) m_pView->InvalidateRect(nullptr, false);
    if (write)
        UpdateSpanLength(span);
    else if (!m_updating)
        m_pPendingSpan = span;
}

void CBeamFigure::MoveSupport(CSupportFigObj* support, float x) {
    if (support == nullptr) return;
    CBeamFigObj* left = support->GetLeftSpan();
    CBeamFigObj* right = support->GetRightSpan();
    if (left == nullptr) return;  // the first support stays at 0
    const float low = left->GetStart() + kMinSpan;
    const float high = right != nullptr ? right->GetEnd() - kMinSpan : kNoRightLimit;
    if (low > high) return;
    x = std::clamp(x, low, high);
    const float dx = x - support->GetX();
    if (dx == 0) return;
    support->MoveByWorld(CVxSize(dx, 0));
    left->SetEnd(left->GetEnd() + dx);
    if (right != nullptr) right->SetStart(right->GetStart() + dx);
    if (m_pView != nullptr) m_pView->InvalidateRect(nullptr, false);
    if (!m_updating) m_pPendingSupport = support;
}

void CBeamFigure::CommitPendingLengths() {
    CBeamFigObj* span = m_pPendingSpan;
    CSupportFigObj* support = m_pPendingSupport;
    m_pPendingSpan = nullptr;
    m_pPendingSupport = nullptr;
    CStatBjelkVxRec* run = GetRun();
    if ((span == nullptr && support == nullptr) || run == nullptr) return;
    CVxRedrawLock lock(m_pView);
    CBeamEditAction action(GetDocument());
    if (span != nullptr) {
        UpdateSpanLength(span);
    } else {
        CBeamFigObj* left = support->GetLeftSpan();
        CBeamFigObj* right = support->GetRightSpan();
        // The loads stay where they are on the beam while the support passes under them.
        CVxRecord* member = left != nullptr ? run->Members()->GetAt(IndexOfSpan(left)) : nullptr;
        if (right != nullptr && member != nullptr)
            run->MoveSupportLoads(IndexOfSpan(left),
                                  left->GetLength() - member->GetFloat(STAV_LENGTH));
        if (left != nullptr) UpdateSpanLength(left);
        if (right != nullptr) UpdateSpanLength(right);
    }
    // A length the spans refused (a load would lie past a span's end) shows as it is stored.
    for (int i = 0; i < GetSpanCount(); ++i) {
        CVxRecord* member = run->Members()->GetAt(i);
        if (member != nullptr && member->GetFloat(STAV_LENGTH) != GetSpan(i)->GetLength()) {
            RebuildWithLoads();
            return;
        }
    }
}

void CBeamFigure::CancelPendingDrag() {
    const bool pending = HasPendingDrag();
    m_pPendingSpan = nullptr;
    m_pPendingSupport = nullptr;
    if (pending) RebuildWithLoads();
}

void CBeamFigure::UpdateSpanLength(CBeamFigObj* span) {
    const int index = IndexOfSpan(span);
    if (index < 0 || m_pMemberInfo == nullptr) return;
    ChangeCellFloat(m_pMemberInfo.get(), span->GetLength(), 0, index, 0);
}

void CBeamFigure::SetSpanSectionType(CBeamFigObj* span, int code, bool write) {
    if (span == nullptr) return;
    span->SetSectionCode(code);
    if (write) ChangeMemberInt(code, 1, IndexOfSpan(span));
}

bool CBeamFigure::ChangeMemberInt(std::int32_t value, int column, int row) {
    return m_pMemberInfo != nullptr && ChangeCellInt(m_pMemberInfo.get(), value, column, row, 0);
}

bool CBeamFigure::ChangeMemberFloat(float value, int column, int row) {
    return m_pMemberInfo != nullptr && ChangeCellFloat(m_pMemberInfo.get(), value, column, row, 0);
}

// ---- sections ----

int CBeamFigure::GetSectionType(int span) const {
    CStatBjelkVxRec* run = GetRun();
    return run != nullptr ? run->GetSectionType(span) : 0;
}

bool CBeamFigure::GetSectionName(int span, std::string& name) const {
    name = m_pMemberInfo != nullptr ? m_pMemberInfo->GetSectionName(span) : std::string();
    return !name.empty();
}

void CBeamFigure::DrawSectionSymbol(int span, CVxDrawing* drawing, float x, float y, float w,
                                    float h) const {
    CStatBjelkVxRec* run = GetRun();
    auto* member =
        run != nullptr ? DynamicDowncast<CStavVxElem>(run->Members()->GetAt(span)) : nullptr;
    auto* geometry = member != nullptr
                         ? DynamicDowncast<CTGeomVxRec>(member->GetSectionGeometry(0.0f, true))
                         : nullptr;
    if (geometry != nullptr) geometry->DrawSectionSymbol(drawing, x, y, w, h);
}

// ---- the rest of the figure's operations ----

void CBeamFigure::OnZoomChanged(const CVxRect& oldVisible) {
    const CVxRect world = ViewRectToWorld(oldVisible);
    ScrollToPoint(CVxPoint((world.m_First.x + world.m_Second.x) / 2,
                           (world.m_First.y + world.m_Second.y) / 2),
                  4);
}

CVxSpreadInfo* CBeamFigure::GetSelectionBinding(const CVxDrawObject* object) const {
    if (object != nullptr && DynamicDowncast<CBeamFigObj>(object->GetFigureObject()) != nullptr)
        return m_pMemberInfo.get();
    return GetSpreadInfo();
}

int CBeamFigure::GetSelectionRow(const CVxDrawObject* object) const {
    if (object == nullptr) return -1;
    CVxFigureObject* owner = object->GetFigureObject();
    if (auto* span = DynamicDowncast<CBeamFigObj>(owner)) return IndexOfSpan(span);
    return IndexOfSupport(owner);
}

bool CBeamFigure::CanShowProperties() const {
    if (m_selection.empty()) return false;
    if (m_selection.size() == 1) return true;
    return std::all_of(m_selection.begin(), m_selection.end(), [](const CVxDrawObject* object) {
        return object->GetFigureObject() != nullptr &&
               object->GetFigureObject()->IsKindOf(RUNTIME_CLASS(CSupportFigObj));
    });
}

void CBeamFigure::ShowProperties() {
    if (m_pFocusObject == nullptr) return;
    if (onShowProperties) onShowProperties(*this);
}
