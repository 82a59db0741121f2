/*
 * Shows the section forces of one span in a grid, either as extremes or for one combination. A
 * selected data group enters through ShowDataGroup, which works out span, combination and caption
 * and passes them to Show; ShowSpan enters the same way with an index. Show binds m_sections for
 * the grid and m_member for the span length, then refreshes fields and buttons. Previous, next and
 * overview do not change the view directly but select another data group. When the static results
 * lose their validity, OnMessage empties both bindings.
 */
#include "beam/ui/qt/TKombKBSnittAlfaView.h"

#include "beam/ui/BeamResultViews.h"
#include "beam/ui/qt/ResultFormSupport.h"
#include "framework/data/ResultKind.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxRecordList.h"
#include "framework/ui/qt/forms/VxDataGroupFrame.h"
#include "framework/ui/qt/grid/SpreadControlWnd.h"
#include "platform/strings.h"
#include "statics/FeltKreftKBRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StavVxElem.h"
#include "ui_0217_TKombKBSnittAlfaView.h"

namespace {
constexpr int kGridId = 2006, kSpanNumberField = 1032, kSpanLengthField = 1036,
              kCaptionField = 1141;
constexpr int kHelpContext = 0x20012;
constexpr int kFormText = 1886;
constexpr int kSpanForceLink = 0, kCombinationName = 1;
constexpr int kSectionForceGroup = 3;  // a combination's "Snittkrefter"
constexpr int kSpanForceSummary = 1;   // the member list's "Snittkrefter"
constexpr double kColumnWidth = 6.54;
}  // namespace

CTKombKBSnittAlfaView::CTKombKBSnittAlfaView(CPxtDocument* document, QWidget* parent)
    : CTBasKBSnittAlfaView(kTemplateId, document, parent),
      m_ui(std::make_unique<Ui::TKombKBSnittAlfaView>()) {
    setObjectName("sectionForceView");
    m_ui->setupUi(GetForm());
    SetHelpId(kHelpContext);
    SetFormTextId(kFormText);
    SetHelpDescriptor(MakeResultSketch(kTemplateId, kFormText));
}

CTKombKBSnittAlfaView::~CTKombKBSnittAlfaView() {
    // The controls let go of their bindings here, in the destructor body, while the binding
    // members still exist; members are destroyed after it.
    GetFormData().DetachControls();
}

CSpreadControl* CTKombKBSnittAlfaView::GetGrid() const {
    return CSpreadControlWnd::GridOf(
        const_cast<CTKombKBSnittAlfaView*>(this)->GetFormData().FindSpreadControl(kGridId));
}

void CTKombKBSnittAlfaView::FillControls() {
    CStatBjelkVxRec* run = BeamRunOf(GetDocument());
    const bool uls = HasUlsCombination(run), sls = HasSlsCombination(run);
    // With neither kind of combination nothing is bound and the grid is not set up; Show does the
    // setup later if it is called.
    if (!uls && !sls) return;
    m_pCombination = nullptr;
    // The view starts on the extremes of the first span. The last argument is 0 when there is an
    // ULS combination and 1 otherwise, and the caption below follows the same choice.
    m_sections.BindSpanAt(run, 0, nullptr, uls ? 0 : 1);
    // This has to follow the binding call, which would otherwise put a source back. Without valid
    // results the grid has no source to read.
    if (!HasValidResults(GetDocument(), kResultStatics)) m_sections.SetMainSource(nullptr);
    BindMember(run, 0);
    SetUpGrid();
    SetFormFieldText(GetForm(), kSpanNumberField, "1");
    SetFormFieldText(GetForm(), kCaptionField, LoadString(uls ? 1310 : 1314));
}

void CTKombKBSnittAlfaView::SetUpGrid() {
    // The flag is set only once a grid is found, so a call made before that can be repeated.
    if (m_bGridSetUp || GetGrid() == nullptr) return;
    m_bGridSetUp = true;
    // Grid columns 1-9 are binding columns 0-8: x, then V1 M1 V2 M2 V3 M3 V4 M4.
    std::vector<CResultColumn> columns;
    // The numbers go up by four for each column: k = 0 takes 1492, 1493 and 1490, and k = 8 takes
    // 1524, 1525 and 1522.
    for (int k = 0; k < 9; ++k)
        columns.push_back({k + 1, k, 1492u + 4u * static_cast<unsigned>(k),
                           1493u + 4u * static_cast<unsigned>(k),
                           1490u + 4u * static_cast<unsigned>(k)});
    SetUpResultGrid(GetGrid(), &m_sections, 0, columns, kColumnWidth, kColumnWidth);
    // Both callers bind the member first, so column 0 of m_member is already mapped when the field
    // is attached.
    GetFormData().AttachControl(kSpanLengthField, &m_member, 0);
}

void CTKombKBSnittAlfaView::Show(CVxRecord* member, CVxRecord* combination, int index,
                                 const std::string& caption) {
    CStatBjelkVxRec* run = BeamRunOf(GetDocument());
    // The combination is stored first because NeighbourTarget reads it when the navigation buttons
    // are updated. Null means the extremes; `index` is then 0 or 1, while callers with a
    // combination pass -1.
    m_pCombination = combination;
    m_sections.BindSpan(run, member, combination, index);
    if (!HasValidResults(GetDocument(), kResultStatics)) m_sections.SetMainSource(nullptr);
    BindMemberRecord(run, member);
    // Columns are set up once. After that a new span needs only a rebind, and FillControls may
    // have returned before any setup.
    if (m_bGridSetUp)
        RebindResultGrid(GetGrid(), &m_sections);
    else
        SetUpGrid();
    SetFormFieldText(GetForm(), kCaptionField, caption);
    GetFormData().RefreshAllControls();
    const int number = GetMemberIndex();
    // The field counts from 1, so index 0 shows "1". A span not found in a list has index -1 and
    // leaves the field empty.
    SetFormFieldText(GetForm(), kSpanNumberField, number >= 0 ? std::to_string(number + 1) : "");
    UpdateNavigateButtons();
}

int CTKombKBSnittAlfaView::ShowDataGroup(CVxChangeView* group) {
    CVxDataSource* source = group != nullptr ? group->GetDataSource() : nullptr;
    if (source == nullptr) return 0;
    // A group whose source is a span shows its extremes; any other source has to be a span-force
    // record, handled below.
    if (auto* member = dynamic_cast<CStavVxElem*>(source)) {
        const bool uls = HasUlsCombination(BeamRunOf(GetDocument()));
        Show(member, nullptr, uls ? 0 : 1, LoadString(uls ? 1310 : 1314));
        return 1;
    }
    auto* forces = dynamic_cast<CFeltKreftKBRec*>(source);
    CVxRecordList* owner = forces != nullptr ? forces->GetOwnerList() : nullptr;
    // A force record leads to its span through the list that owns it, and to its combination
    // through its link. If either is missing, the answer is 0 and the view stays as it was.
    CVxRecord* member = owner != nullptr ? owner->GetOwnerRecord() : nullptr;
    CVxRecord* combination = forces != nullptr ? forces->GetLink(kSpanForceLink) : nullptr;
    if (member == nullptr || combination == nullptr) return 0;
    Show(member, combination, -1, combination->GetText(kCombinationName));
    return 1;
}

LRESULT CTKombKBSnittAlfaView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    // The base class handles the message first and its answer is returned unchanged; the clearing
    // below does not affect it.
    const LRESULT answer = CTBasKBSnittAlfaView::OnMessage(message, wParam, lParam);
    if (message == WM_VX_DOCFLAGS && !HasValidResults(GetDocument(), kResultStatics)) {
        m_pCombination = nullptr;
        m_sections.SetMainSource(nullptr);
        // With no main source GetMember returns null, so the update at the end disables the
        // navigation buttons.
        m_member.SetMainSource(nullptr);
        GetFormData().RefreshAllControls();
        if (m_bGridSetUp) RebindResultGrid(GetGrid(), &m_sections);
        SetFormFieldText(GetForm(), kSpanNumberField, "");
        SetFormFieldText(GetForm(), kCaptionField, "");
        UpdateNavigateButtons();
    }
    return answer;
}

void CTKombKBSnittAlfaView::ShowSpan(int index) {
    CStatBjelkVxRec* run = BeamRunOf(GetDocument());
    CVxRecordList* members = run != nullptr ? run->Members() : nullptr;
    if (members == nullptr || index < 0 || index >= members->GetCount()) return;
    const bool uls = HasUlsCombination(run);
    // Going to a span by index shows its extremes, even if a combination was shown before.
    Show(members->GetAt(index), nullptr, uls ? 0 : 1, LoadString(uls ? 1310 : 1314));
}

void CTKombKBSnittAlfaView::ShowOverview() {
    CVxDataGroupFrame* frame = FindDataGroupFrame(this);
    if (frame == nullptr) return;
    // The overview matches what is shown: the combination's own section-force group, or for the
    // extremes the summary of the run's member list.
    if (m_pCombination != nullptr) {
        frame->SelectDataGroup(m_pCombination, kSectionForceGroup);
    } else if (CStatBjelkVxRec* run = BeamRunOf(GetDocument())) {
        frame->SelectDataGroup(run->Members(), kSpanForceSummary);
    }
}

void CTKombKBSnittAlfaView::MoveTo(int index) {
    // At the ends, and under a combination before a span without its forces, there is nothing
    // to move to: the command is disabled there and does nothing.
    CVxRecord* target = NeighbourTarget(index);
    // The target is a span or a span-force record, the two kinds of source ShowDataGroup looks
    // for.
    if (target != nullptr) SelectDataGroupOf(target);
}

void CTKombKBSnittAlfaView::GoToPrevious() {
    MoveTo(GetMemberIndex() - 1);
}

void CTKombKBSnittAlfaView::GoToNext() {
    // With no span shown the index is -1 and this asks for 0, but NeighbourTarget answers null
    // without a member, so nothing is selected.
    MoveTo(GetMemberIndex() + 1);
}
