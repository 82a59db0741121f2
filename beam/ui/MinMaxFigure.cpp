/*
 * Draws a beam as a bar with support lines and, over it, one or two result curves with labels at
 * their extremes, and finds the section nearest to a point on the beam. The base figure walks the
 * run's members from left to right, adding up span lengths to get beam x, and calls DrawSpan for
 * each one. The derived figure first gathers the values in CollectLabels, which sets the largest
 * value that the scale, the fitted size and the labels depend on. Drawing then runs in a fixed
 * order: collect, reserve label space, draw bar and curves, place the values, write the title.
 */
#include "beam/ui/MinMaxFigure.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "beam/ui/BeamEditorView.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxRecordList.h"
#include "framework/output/VxDrawing.h"
#include "framework/output/VxFigDestination.h"
#include "framework/output/VxLabelPlacer.h"
#include "framework/output/VxLabelledDrawing.h"
#include "platform/dc.h"
#include "platform/strings.h"
#include "statics/KombVxRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StatikkTverr.h"
#include "statics/StavKBInfo.h"
#include "statics/StavVxElem.h"
#include "statics/VxTverrElem.h"

VX_IMPLEMENT_DYNAMIC(CBjelkeFigure, CVxFigure)
VX_IMPLEMENT_DYNAMIC(CMinMaxFigure, CBjelkeFigure)

namespace {
constexpr float kBarHalfHeight = 50.0f;
// Below this a largest value counts as no curve, which also keeps MinMaxScale from dividing by
// zero.
constexpr float kTiny = 1e-20f;
constexpr int kPenColourFirst = 20;
constexpr int kPenColourSecond = 21;
constexpr int kFillColour = 19;
constexpr int kLabelColour = 22;
// A fitted figure's bands are a text height and this much of one more; its beam has this much of
// its length as a margin each side at least.
constexpr float kTextPad = 0.25f;
constexpr float kSideMargin = 0.11f;
// The labels' font (the drawings' default, 8 points) on paper, in 0.1 mm.
constexpr double kPaperEm = 8.0 * 254.0 / 72.0;

// Gives null both when the member has no such sublist and when the sublist's slot is empty, so
// callers need just one check.
CVxRecordList* SectionsOf(CStavVxElem* member) {
    CVxRecordList** sections = member->GetSubListPtr(kListSectionPoints);
    return sections != nullptr ? *sections : nullptr;
}
}  // namespace

// ---- label rule ----

void CMinMaxLabelRule::Add(float x, float value, std::vector<CMinMaxPoint>& labels) {
    // An extreme is only known once the next value arrives, so the tests concern the previous
    // point. A peak must be positive and a trough negative: in 5, 2, 4 the dip at 2 gets no label.
    // At a jump such as -3, -5, 7, 4 both sides are labelled, -5 when 7 arrives and 7 when 4
    // arrives.
    const bool peak = value < m_prevValue && m_prevValue > 0.0f;
    const bool trough = value > m_prevValue && m_prevValue < 0.0f;
    switch (m_state) {
        case kStart:
            labels.push_back({m_prevX, m_prevValue});
            break;
        // The state now says kEnd, so the direction into the previous point has to come from
        // m_prevState, which Add itself does not set. The last point is labelled whatever its
        // value.
        case kEnd:
            // A peak or trough at the point before the last is an extreme as well.
            if ((m_prevState != kFalling && peak) || (m_prevState != kRising && trough))
                labels.push_back({m_prevX, m_prevValue});
            labels.push_back({x, value});
            break;
        case kRising:
            if (peak) labels.push_back({m_prevX, m_prevValue});
            break;
        case kFalling:
            if (trough) labels.push_back({m_prevX, m_prevValue});
            break;
        case kFlat:
            // A plateau is labelled at its last point, when the curve leaves it towards zero: 5,
            // 5, 3 labels the second 5.
            if (peak || trough) labels.push_back({m_prevX, m_prevValue});
            break;
    }
    // The direction is stored after the switch because the switch needs the direction into the
    // previous point, not the one out of it.
    if (value == m_prevValue)
        m_state = kFlat;
    else if (value > m_prevValue)
        m_state = kRising;
    else
        m_state = kFalling;
    m_prevX = x;
    m_prevValue = value;
}

// Without the limit one huge ratio would set the scale and press the rest of the curve flat
// against the axis.
float LimitUtilisation(float value) {
    return std::clamp(value, -100.0f, 100.0f);
}

// The largest value is drawn 1000 world units high: a largest value of 250 gives a factor of 4.
// Only a flipped utilisation curve gets a negative factor; for other flipped curves DrawLabels
// changes the sign of the text instead.
float MinMaxScale(float largest, bool flip, bool utilisation) {
    // The negated comparison also catches NaN, which would pass a plain "less than" test.
    if (!(largest >= kTiny)) return 0.0f;
    const float k = 1000.0f / largest;
    return flip && utilisation ? -k : k;
}

// ---- the section-force dialog's records ----

namespace {
// The section's own list comes first; the list of its statics object is used only when the own
// list is missing or empty. An index outside a filled own list gives null and does not fall back.
// The section must not be null.
CVxRecord* RecordAt(CVxTverrElem* section, int listType, int index) {
    CVxRecordList* list = section->GetList(listType);
    if (list == nullptr || list->GetCount() == 0) {
        CVxRecord* statics = section->GetStatikkObject();
        CVxRecordList** other = statics != nullptr ? statics->GetSubListPtr(listType) : nullptr;
        list = other != nullptr ? *other : nullptr;
    }
    if (list == nullptr || index < 0 || index >= list->GetCount()) return nullptr;
    return list->GetAt(index);
}
}  // namespace

// Modes 0 and 1 pick the extreme record of that index, with deflection record 0 for both. Any
// other mode needs a combination and its list, and either record stays unset when it has no match.
CSectionValueRecords FindSectionValueRecords(CVxRecord* section, int mode, CVxRecord* combination,
                                             CVxRecordList* combinations) {
    CSectionValueRecords records;
    auto* point = DynamicDowncast<CVxTverrElem>(section);
    if (point == nullptr) return records;
    if (mode == 0 || mode == 1) {
        records.forces = RecordAt(point, kListSectionExtremes, mode);
        records.deflections = RecordAt(point, kListDeflectionExtremes, 0);
        return records;
    }
    if (combination == nullptr || combinations == nullptr) return records;
    // Result records are stored without gaps for the combinations that have them, so their index
    // is a count of the matching combinations before the chosen one. With types 4, -2, 1, 2 and
    // the last one chosen, two earlier types differ from -2 and one lies in 1 to 3: forces come
    // from record 2 and deflections from record 1.
    int active = 0, serviceability = 0;
    for (int i = 0; i < combinations->GetCount(); ++i) {
        CVxRecord* c = combinations->GetAt(i);
        const int type = c->GetInt(KOMB_TYPE);
        // Matched by address, so the combination must be an element of this very list; a copy
        // finds nothing.
        if (c == combination) {
            if (type != -2) records.forces = RecordAt(point, kListSectionCombination, active);
            if (type >= 1 && type <= 3)
                records.deflections = RecordAt(point, kListSectionDeflections, serviceability);
            break;
        }
        if (type != -2) ++active;
        if (type >= 1 && type <= 3) ++serviceability;
    }
    return records;
}

// ---- beam axis ----

CBjelkeFigure::CBjelkeFigure(float viewWidth, float worldWidth, float worldOffsetX) {
    // The world is 3000 high with an offset of 1500, which puts the beam axis, y = 0, at
    // mid-height.
    SetViewSize({viewWidth, 300.0f});
    SetWorldSize({worldWidth, 3000.0f});
    SetWorldOffset({worldOffsetX, 1500.0f});
}

CStatBjelkVxRec* CBjelkeFigure::GetRun() const {
    CPxtDocument* document = GetDocument();
    return document != nullptr ? DynamicDowncast<CStatBjelkVxRec>(document->GetRunRecord())
                               : nullptr;
}

CVxRecordList* CBjelkeFigure::GetMembers() const {
    CStatBjelkVxRec* run = GetRun();
    return run != nullptr ? run->Members() : nullptr;
}

// Summed in double so that rounding does not build up over many spans. Gives 0 without a run or
// members.
float CBjelkeFigure::GetBeamLength() const {
    CVxRecordList* members = GetMembers();
    double total = 0.0;
    if (members != nullptr)
        for (int i = 0; i < members->GetCount(); ++i)
            if (auto* member = DynamicDowncast<CStavVxElem>(members->GetAt(i)))
                total += member->GetLength();
    return static_cast<float>(total);
}

// Both ends of a span count as inside, and the first match wins, so a point on an inner support
// belongs to the span on its left. With spans of 4000 and 5000, x = 4000 is the end of span 0 and
// x = 9001 gives null. The output arguments are left untouched on null.
CStavVxElem* CBjelkeFigure::FindMember(float x, float& spanStart, int& spanIndex) const {
    CVxRecordList* members = GetMembers();
    if (members == nullptr || x < 0.0f) return nullptr;
    float start = 0.0f;
    for (int i = 0; i < members->GetCount(); ++i) {
        auto* member = DynamicDowncast<CStavVxElem>(members->GetAt(i));
        if (member == nullptr) continue;
        const float length = member->GetLength();
        if (start <= x && x <= start + length) {
            spanStart = start;
            spanIndex = i;
            return member;
        }
        start += length;
    }
    return nullptr;
}

// Ties the figure to the run's members as its data source; without a run nothing is bound and the
// figure keeps what it had. The info object is owned by the figure once it is moved into
// SetSpreadInfo.
void CBjelkeFigure::Bind() {
    CStatBjelkVxRec* run = GetRun();
    if (run == nullptr) return;
    auto members = std::make_unique<CStavKBInfo>();
    members->SetRootSource(run);
    members->SetRowReceiver(std::make_unique<CVxFigDestination>(this, -1));
    members->SetColumnDestination(0, std::make_unique<CVxFigDestination>(this, 0));
    SetSpreadInfo(std::move(members));
    RebuildObjects();
}

void CBjelkeFigure::InvalidateView() {
    if (m_pView != nullptr) m_pView->InvalidateRect(nullptr, true);
}

// Repainting is enough for a data change, since Draw reads members and values from the records
// afresh each time.
void CBjelkeFigure::OnDataChanged(CVxUpdateData&, CVxDataDestination*) {
    InvalidateView();
}
void CBjelkeFigure::OnRowInserted(const CVxRecordRow&) {
    InvalidateView();
}
void CBjelkeFigure::OnRowsRemoved(const CVxRecordRange&) {
    InvalidateView();
}

void CBjelkeFigure::OnZoomChanged(const CVxRect& oldVisible) {
    // The middle of the part visible before the zoom is the point to scroll to, so the user keeps
    // looking at the same place.
    const CVxRect world = ViewRectToWorld(oldVisible);
    ScrollToPoint(CVxPoint((world.m_First.x + world.m_Second.x) / 2,
                           (world.m_First.y + world.m_Second.y) / 2),
                  4);
}

// The span position is measured from the span's start, and off the beam from the nearer beam end.
// With spans of 4000 and 5000, a snapped x of 5500 gives 1500 and true, -300 gives -300 and false,
// and 9200 gives 200 and false.
bool CBjelkeFigure::GetBeamPosition(const POINT& device, float& beamX, float& spanX) const {
    const float x = BeamSnapX(m_pView, DeviceToWorld(device).x);
    beamX = x;
    float start = 0.0f;
    int index = -1;
    if (FindMember(x, start, index) != nullptr) {
        spanX = x - start;
        return true;
    }
    spanX = x < 0.0f ? x : x - GetBeamLength();
    return false;
}

// Hook for derived figures, called after the span's bar is drawn, so what they draw lies on top of
// it. The rectangle covers the span's width and the full world height about the axis.
void CBjelkeFigure::DrawSpan(CVxDrawing* drawing, CStavVxElem* member, int spanIndex,
                             const CVxRect& spanRect) {
    (void)drawing, (void)member, (void)spanIndex, (void)spanRect;
}

void CBjelkeFigure::Draw(CVxDrawing* drawing) {
    CVxRecordList* members = GetMembers();
    if (members == nullptr || members->GetCount() == 0) return;
    const float half = GetWorldSize().cy / 2.0f;
    const float lineLow = m_supportLines ? m_supportLines->first : -half;
    float lineHigh = m_supportLines ? m_supportLines->second : half;
    // The cap can shorten the lines from above, but the outer max stops it from turning them
    // upside down.
    if (m_supportLineCap) lineHigh = std::max(lineLow, std::min(lineHigh, *m_supportLineCap));
    // Each setting made here with true is undone by its Restore call at the end, in reverse order;
    // an early return in between would leave the drawing changed for the next figure.
    drawing->SetMapMode(MM_TEXT, true);
    drawing->SetViewportOrg(0, 0, true);
    drawing->SelectSolidBrush(BeamColour(9), true);
    drawing->SelectPen(PS_SOLID, 0, BeamColour(8), true);
    auto supportLine = [&](float x) {
        drawing->SelectPen(PS_DOT, 1, BeamColour(1), true);
        drawing->MoveTo(x, lineHigh);
        drawing->LineTo(x, lineLow);
        drawing->RestorePen();
    };
    float x = 0.0f;
    for (int i = 0; i < members->GetCount(); ++i) {
        auto* member = DynamicDowncast<CStavVxElem>(members->GetAt(i));
        if (member == nullptr) continue;
        const float length = member->GetLength();
        supportLine(x);
        drawing->Rectangle(x, kBarHalfHeight, x + length, -kBarHalfHeight);
        DrawSpan(drawing, member, i, CVxRect(x, half, x + length, -half));
        x += length;
    }
    // Each span draws the line at its left end, so the beam's right end needs one more.
    supportLine(x);
    drawing->RestorePen();
    drawing->RestoreBrush();
    drawing->RestoreViewportOrg();
    drawing->RestoreMapMode();
}

// ---- result curves ----

CMinMaxFigure::CMinMaxFigure(float viewWidth, float worldWidth, float worldOffsetX, int listType,
                             int recordIndex, int columnA, int columnB, bool flip, bool utilisation,
                             int titleId)
    : CBjelkeFigure(viewWidth, worldWidth, worldOffsetX),
      m_listType(listType),
      m_recordIndex(recordIndex),
      m_columnA(columnA),
      m_columnB(columnB),
      m_flip(flip),
      m_utilisation(utilisation),
      m_titleId(titleId) {
    CVxSize view = GetViewSize();
    CVxSize world = GetWorldSize();
    // With the defaults the view becomes 205 high and the world 2050, reaching from -550 to 1500
    // about the axis; the ten world units per view unit are kept.
    if (columnB == -1) {
        // One curve: only the upper half of the figure and the bar.
        SetWorldOffset({worldOffsetX, 100.0f / 2.0f + 500.0f});
        view.cy = 55.0f + view.cy / 2.0f;
        world.cy = 550.0f + world.cy / 2.0f;
    }
    // The offset stays as it is, so the added 500 units all lie above the curves, where the title
    // hangs.
    if (titleId != 0) {
        view.cy += 50.0f;
        world.cy += 500.0f;
    }
    SetViewSize(view);
    SetWorldSize(world);
}

CMinMaxFigure::~CMinMaxFigure() = default;

std::string CMinMaxFigure::GetLabelFormat() const {
    return m_utilisation ? "%.2f" : "%.1f";
}

// Valid only after CollectLabels, which sets m_largest.
float CMinMaxFigure::GetScale() const {
    return MinMaxScale(m_largest, m_flip, m_utilisation);
}

CVxRecord* CMinMaxFigure::GetResultRecord(CVxRecord* section) const {
    auto* point = DynamicDowncast<CVxTverrElem>(section);
    return point != nullptr ? RecordAt(point, m_listType, m_recordIndex) : nullptr;
}

float CMinMaxFigure::ValueOf(CVxRecord* record, int column) const {
    const float value = record->GetFloat(column);
    return m_utilisation ? LimitUtilisation(value) : value;
}

// Gathers label points and value range over the whole beam. The label rules run on across the
// supports, so an extreme is judged by its neighbours in the next span too. False means a result
// is missing and leaves the values gathered so far: Draw then draws nothing, while FitToView sizes
// the figure with what there is.
bool CMinMaxFigure::CollectLabels() {
    m_largest = 0.0f;
    m_lowest = 0.0f;
    m_highest = 0.0f;
    m_labels[0].clear();
    m_labels[1].clear();
    CVxRecordList* members = GetMembers();
    if (members == nullptr) return false;
    CMinMaxLabelRule rules[2];
    const int columns[2] = {m_columnA, m_columnB};
    float start = 0.0f;
    const int memberCount = members->GetCount();
    for (int m = 0; m < memberCount; ++m) {
        auto* member = DynamicDowncast<CStavVxElem>(members->GetAt(m));
        if (member == nullptr) continue;
        CVxRecordList* sections = SectionsOf(member);
        const int count = sections != nullptr ? sections->GetCount() : 0;
        for (int s = 0; s < count; ++s) {
            auto* section = DynamicDowncast<CVxTverrElem>(sections->GetAt(s));
            CVxRecord* record = GetResultRecord(section);
            // An entry that is not a section also gives no record, so this return protects the use
            // of section below.
            if (record == nullptr) return false;
            // Results the document does not hold as calculated are no curve to draw.
            for (int c : columns)
                if (c != -1 && !record->IsColumnAvailable(c)) return false;
            const float x = start + section->GetX();
            // Must come before Add, which then sees kEnd for the beam's last point and labels it.
            if (m == memberCount - 1 && s == count - 1) {
                rules[0].SetEnd();
                rules[1].SetEnd();
            }
            for (int c = 0; c < 2; ++c) {
                if (columns[c] == -1) continue;
                const float v = ValueOf(record, columns[c]);
                rules[c].Add(x, v, m_labels[c]);
                // All three start at 0, so the lowest value is at most 0 and the highest at least
                // 0, even for a curve wholly on one side.
                m_largest = std::max(m_largest, std::fabs(v));
                m_lowest = std::min(m_lowest, v);
                m_highest = std::max(m_highest, v);
            }
            ExtendWorldBounds(x, x, 0.0f, 0.0f, false);
        }
        start += member->GetLength();
    }
    return true;
}

// A negative factor swaps top and bottom, so both products enter both limits: values from -20 to
// 50 at a factor of -20 reach from -1000 to 400. The 0 keeps the beam axis in the range.
void CMinMaxFigure::GetCurveRange(float& low, float& high) const {
    const float k = GetScale();
    low = std::min({0.0f, k * m_lowest, k * m_highest});
    high = std::max({0.0f, k * m_lowest, k * m_highest});
}

// Sizes the figure so that curves, labels and title fit, and returns the height taken, which may
// exceed the one offered. Returns 0 and changes nothing when there is no beam, width or text
// height.
float CMinMaxFigure::FitToView(float viewWidth, float viewHeight, float textHeight,
                               float labelWidth) {
    const float length = GetBeamLength();
    if (!(length > 0.0f) || !(viewWidth > 0.0f) || !(textHeight > 0.0f)) return 0.0f;
    CollectLabels();
    const float pad = kTextPad * textHeight;
    const float band = textHeight + pad;

    // Across: the beam and a margin each side, wide enough for half an end label. The right
    // margin also keeps the world wider than the content bounds' tenth more, so drawing never
    // widens the figure again.
    const float q = std::min((labelWidth / 2.0f + pad) / viewWidth, 0.25f);
    // The second term solves for a margin that is the share q of the whole width: length 10000 and
    // q = 0.2 give 3333, one fifth of 16667. The cap of 0.25 on q leaves the beam at least half
    // the width and the divisor well above 0.
    const float margin = std::max(kSideMargin * length, q * length / (1.0f - 2.0f * q));

    // Up: the curves' reach with the bar, and the bands around it.
    float low = 0.0f, high = 0.0f;
    GetCurveRange(low, high);
    // Read before the bar widens the range below; otherwise every figure would reserve a label
    // band under the bar.
    const bool below = low < 0.0f;
    if (m_largest < kTiny) high = 1000.0f;  // no curve: the bar at the foot of an empty field
    low = std::min(low, -kBarHalfHeight);
    high = std::max(high, kBarHalfHeight);
    const float lower = below ? band : pad;
    const float upper = band + (m_titleId != 0 ? band : 0.0f);
    // At least two text heights remain for the curves, which also keeps the divisor below
    // positive. Text height 16 gives a pad of 4 and a band of 20; with labels below and a title
    // the least height is 20 + 40 + 32 = 92.
    const float height = std::max(viewHeight, lower + upper + 2.0f * textHeight);
    // Bands are fixed in view units and the curves take the rest: a range of -500 to 1000 in a
    // height of 160 with 60 for bands gives 1500 / 100 = 15.
    const float perView = (high - low) / (height - lower - upper);  // world y per view unit

    SetViewSize({viewWidth, height});
    SetWorldSize({length + 2.0f * margin, height * perView});
    SetWorldOffset({margin, -low + lower * perView});
    // The support lines stop short of the neighbouring figures and of the title.
    SetSupportLineRange(low - lower * perView, high + band * perView);
    return height;
}

// Every figure gets an equal share, but one that needs more takes it, so the total can exceed the
// room: three figures in 240 that need 92 each return 276. The pointers must not be null.
float FitCurveFigures(const std::vector<CMinMaxFigure*>& figures, const CCurveRoom& room) {
    if (figures.empty()) return 0.0f;
    const float share = room.height / static_cast<float>(figures.size());
    float total = 0.0f;
    for (CMinMaxFigure* figure : figures)
        total += figure->FitToView(room.width, share, room.textHeight, room.labelWidth);
    return total;
}

void CMinMaxFigure::DrawCurve(CVxDrawing* drawing, CStavVxElem* member, float spanStart, int column,
                              float scale) {
    CVxRecordList* sections = SectionsOf(member);
    const int count = sections != nullptr ? sections->GetCount() : 0;
    float px = 0.0f, pv = 0.0f;
    for (int s = 0; s < count; ++s) {
        auto* section = DynamicDowncast<CVxTverrElem>(sections->GetAt(s));
        CVxRecord* record = GetResultRecord(section);
        // The curve stops for the rest of the span (not calculated: no curve at all).
        if (record == nullptr || !record->IsColumnAvailable(column)) return;
        const float x = spanStart + section->GetX();
        const float v = ValueOf(record, column);
        // The first section starts from itself, so its segment has no length and only its line to
        // the axis shows.
        if (s == 0) px = x, pv = v;
        if (m_utilisation) {
            // The part of the segment beyond a ratio of 1 (above +1 or below -1) is filled.
            for (const float sign : {1.0f, -1.0f}) {
                // The amounts by which the two ends exceed the limit. From 0.8 to 1.3 they are
                // -0.2 and 0.3, so the crossing lies at -0.2 / -0.5 = 40 % of the segment.
                const float a = sign * pv - 1.0f, b = sign * v - 1.0f;
                // Skips segments wholly within the limit and those without width, such as a jump
                // at one x. The crossing is computed only when one end is inside and the other
                // not, so its divisor is not 0.
                if ((a < 0.0f && b < 0.0f) || x == px) continue;
                std::vector<CVxPoint> polygon;
                const float level = sign * scale;
                auto crossing = [&] { return px + (x - px) * a / (a - b); };
                if (a >= 0.0f) {
                    polygon.emplace_back(px, level);
                    polygon.emplace_back(px, scale * pv);
                } else {
                    polygon.emplace_back(crossing(), level);
                }
                if (b >= 0.0f) {
                    polygon.emplace_back(x, scale * v);
                    polygon.emplace_back(x, level);
                } else {
                    polygon.emplace_back(crossing(), level);
                }
                drawing->SelectSolidBrush(BeamColour(kFillColour), true);
                drawing->Polygon(polygon.data(), static_cast<int>(polygon.size()));
                drawing->RestoreBrush();
            }
        }
        // The move is needed each time, because the previous section's line to the axis left the
        // position at y = 0. The lines come after the fill so that it does not cover them.
        drawing->MoveTo(px, scale * pv);
        drawing->LineTo(x, scale * v);
        drawing->LineTo(x, 0.0f);
        px = x;
        pv = v;
    }
}

void CMinMaxFigure::DrawSpan(CVxDrawing* drawing, CStavVxElem* member, int spanIndex,
                             const CVxRect& spanRect) {
    (void)spanIndex;
    const float scale = GetScale();
    if (m_largest < kTiny) return;
    // The flip decides which column is drawn first and takes the first colour; the second one lies
    // on top where they meet. A single unflipped curve is therefore drawn in the second colour.
    const int first = m_flip ? m_columnA : m_columnB;
    const int second = m_flip ? m_columnB : m_columnA;
    const int colours[2] = {kPenColourFirst, kPenColourSecond};
    const int columns[2] = {first, second};
    for (int c = 0; c < 2; ++c) {
        if (columns[c] == -1) continue;
        drawing->SelectPen(PS_SOLID, 0, BeamColour(colours[c]), true);
        DrawCurve(drawing, member, spanRect.m_First.x, columns[c], scale);
        drawing->RestorePen();
    }
}

void CMinMaxFigure::BeginLabels(CVxDrawing* drawing) {
    // The placing units: device pixels on a device; on paper 0.1 mm, the figure's view size being
    // its size on paper.
    double sx = 0.0, sy = 0.0, em = kPaperEm;
    CDC* dc = drawing->IsDeviceDrawing() ? drawing->GetDC() : nullptr;
    if (dc != nullptr) {
        // Measured over 1000 device units to get the scale; the absolute value removes the sign of
        // a downward device axis. A width of 20000 world units gives 0.05 pixels per unit.
        const double wx = std::fabs(double(drawing->ToWorldX(1000)) - drawing->ToWorldX(0));
        const double wy = std::fabs(double(drawing->ToWorldY(1000)) - drawing->ToWorldY(0));
        if (wx > 0.0 && wy > 0.0 && std::isfinite(wx) && std::isfinite(wy)) {
            sx = 1000.0 / wx;
            sy = 1000.0 / wy;
            em = dc->GetDeviceCaps(LOGPIXELSY) * 8.0 / 72.0;
        }
    }
    const CVxSize world = GetWorldSize();
    const CVxPoint offset = GetWorldOffset();
    if (!(sx > 0.0)) {
        const CVxSize view = GetViewSize();
        sx = double(view.cx) / world.cx;
        sy = double(view.cy) / world.cy;
        // A world or view size of 0 would give a useless scale, so 1 stands in for both
        // directions.
        if (!(sx > 0.0 && std::isfinite(sx) && sy > 0.0 && std::isfinite(sy))) sx = sy = 1.0;
        em = kPaperEm;
    }
    m_labelScaleX = sx;
    m_labelScaleY = sy;
    m_placed = std::make_unique<CVxLabelPlacer>(em);
    CVxLabelPlacer& placer = *m_placed;

    // Nothing outside the figure, or beyond a label's height past the curves where they reach
    // out of it: beyond each edge a box as large as the figure and more.
    float low = 0.0f, high = 0.0f;
    // Needs the values from CollectLabels. The limits are in placing units with the origin at the
    // beam's start on the axis, y upwards.
    GetCurveRange(low, high);
    const double reach = 1.2 * placer.TextHeight();
    const double left = -offset.x * sx, right = (world.cx - offset.x) * sx;
    const double bottom = std::min(-offset.y * sy, low * sy - reach);
    const double top = std::max((world.cy - offset.y) * sy, high * sy + reach);
    placer.KeepWithin(left, bottom, right, top);
    // The title hangs from the top-left corner, written after the values: its place is taken
    // first. The support lines stop a little below its box, so the first one does not run
    // through it.
    if (m_titleId != 0) {
        const std::string title = LoadString(static_cast<unsigned>(m_titleId));
        const double titleTop = (world.cy - offset.y) * sy;
        const double titleBottom = titleTop - placer.TextHeight();
        placer.AddBox(left, titleBottom, left + placer.TextLength(title), titleTop);
        // Converted back to world units and set before the base class draws, which reads the cap
        // for its support lines.
        SetSupportLineCap(static_cast<float>((titleBottom - 0.2 * placer.Em()) / sy));
    }
}

void CMinMaxFigure::DrawLabels(CVxDrawing* drawing) {
    CVxLabelPlacer& placer = *m_placed;
    const double sx = m_labelScaleX, sy = m_labelScaleY;
    const float scale = GetScale();
    const std::string format = GetLabelFormat();
    struct Pending {
        float x, y;
        bool above;
        float size;
        std::string text;
    };
    std::vector<Pending> pending;
    for (const auto& labels : m_labels) {
        for (const CMinMaxPoint& point : labels) {
            // A flipped force curve keeps its drawn side and changes only the sign of its text:
            // 12.5 is drawn upwards and written as -12.5.
            const float shown = m_flip && !m_utilisation ? -point.value : point.value;
            Pending p{point.x, scale * point.value, point.value >= 0.0f, std::fabs(point.value),
                      CountrySettings().FormatFloat(shown, format.c_str(), false, 0)};
            // Both curves of one combination hold the same values: a label once.
            const bool twice = std::any_of(pending.begin(), pending.end(), [&](const Pending& o) {
                return o.x == p.x && o.y == p.y && o.text == p.text;
            });
            if (!twice) pending.push_back(std::move(p));
        }
    }
    // Larger values choose their places first, so in a crowd it is the small ones that get moved
    // or left out. The stable sort keeps equal values in the order they were collected.
    std::stable_sort(pending.begin(), pending.end(),
                     [](const Pending& a, const Pending& b) { return a.size > b.size; });
    for (const Pending& p : pending) {
        // Where the figure writes it: centred above the point, or below it for a negative value.
        const double th = placer.TextHeight(), tl = placer.TextLength(p.text);
        if (!placer.PlaceNear(p.text, p.x * sx, p.y * sy, -tl / 2.0, p.above ? 0.0 : -th)) continue;
        const VxPlacedLabel& placed = placer.Last();
        // At the preferred place the original point is used, with no rounding from converting to
        // placing units and back; a moved label is written from its foot, the middle of its lower
        // edge.
        if (placed.atPreferred) {
            drawing->SetTextAlign(p.above ? TA_BOTTOM | TA_CENTER : TA_TOP | TA_CENTER, true);
            drawing->TextOut(p.x, p.y, p.text);
        } else {
            drawing->SetTextAlign(TA_BOTTOM | TA_CENTER, true);
            drawing->TextOut(static_cast<float>(placed.footX / sx),
                             static_cast<float>(placed.footY / sy), p.text);
        }
        drawing->RestoreTextAlign();
    }
}

void CMinMaxFigure::Draw(CVxDrawing* drawing) {
    // Placer and cap belong to one drawing's scale and must not carry over from screen to paper.
    m_placed.reset();
    SetSupportLineCap(std::nullopt);
    if (!CollectLabels()) return;
    const bool anyCurve = m_largest >= kTiny;
    // Without values or a title there is nothing to place, so the plain beam is drawn directly.
    if (!anyCurve && m_titleId == 0) {
        CBjelkeFigure::Draw(drawing);
        return;
    }
    // The bar, the support lines and the curves are what the values keep clear of, as drawn.
    BeginLabels(drawing);
    {
        CVxLabelledDrawing drawn(*drawing, *m_placed);
        // Must be the scale BeginLabels computed, or the recorded shapes and the labels would be
        // in different units.
        drawn.SetScale(m_labelScaleX, m_labelScaleY);
        CBjelkeFigure::Draw(&drawn);
        drawn.Finish();
    }
    drawing->SetTextColor(BeamColour(kLabelColour), true);
    drawing->SetBkMode(TRANSPARENT, true);
    if (anyCurve) DrawLabels(drawing);
    // Written even when no curve is drawn, so an empty figure still shows which one it is.
    if (m_titleId != 0) {
        drawing->SetTextAlign(TA_LEFT | TA_TOP, true);
        drawing->TextOut(-GetWorldOffset().x, GetWorldSize().cy - GetWorldOffset().y,
                         LoadString(static_cast<unsigned>(m_titleId)));
        drawing->RestoreTextAlign();
    }
    drawing->RestoreBkMode();
    drawing->RestoreTextColor();
}

// Picks the section nearest to x and passes it to the host, if there is one; null off the beam or
// in a span without sections.
CVxRecord* CMinMaxFigure::ShowValuesAt(float x, CSectionValueHost* host) {
    float spanStart = 0.0f;
    int spanIndex = -1;
    CStavVxElem* member = FindMember(x, spanStart, spanIndex);
    CVxRecordList* sections = member != nullptr ? SectionsOf(member) : nullptr;
    if (sections == nullptr || sections->GetCount() == 0) return nullptr;
    const float local = x - spanStart;
    const int count = sections->GetCount();
    // Finds the first section at or past the point, which relies on ascending x, with the last one
    // as the fallback. The left neighbour wins only when strictly nearer: with sections at 0, 500
    // and 1000, a point at 600 first gives 1000, then 500, while 750 stays with 1000.
    int chosen = count - 1;
    for (int s = 0; s < count; ++s) {
        auto* section = DynamicDowncast<CVxTverrElem>(sections->GetAt(s));
        if (section != nullptr && section->GetX() >= local) {
            chosen = s;
            break;
        }
    }
    if (chosen > 0) {
        auto* at = DynamicDowncast<CVxTverrElem>(sections->GetAt(chosen));
        auto* before = DynamicDowncast<CVxTverrElem>(sections->GetAt(chosen - 1));
        if (at != nullptr && before != nullptr &&
            std::fabs(local - before->GetX()) < std::fabs(at->GetX() - local))
            chosen -= 1;
    }
    CVxRecord* section = sections->GetAt(chosen);
    if (host != nullptr) host->ShowSectionValues(section, spanIndex);
    return section;
}
