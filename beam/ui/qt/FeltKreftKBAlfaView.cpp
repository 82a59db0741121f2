/*
 * Shows the span forces of the beam in a grid, either for one combination or as extremes over the
 * combinations. Each way in, whether first filling, a chosen data group or a change of the
 * document's flags, ends in Bind, which sets the rows, the caption and the navigation buttons
 * together. `m_pCombination` records which of the two is shown: when it is set, the navigation
 * commands step through the combinations, and when it is null most of them go to the base class.
 * The pointer is not owned and is dropped as soon as the statics results are no longer valid.
 */
#include "beam/ui/qt/FeltKreftKBAlfaView.h"

#include "beam/ui/BeamResultViews.h"
#include "beam/ui/qt/NodeListControlFeltKreft.h"
#include "beam/ui/qt/ResultFormSupport.h"
#include "framework/data/ResultKind.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxRecordList.h"
#include "framework/ui/qt/forms/VxDataGroupFrame.h"
#include "framework/ui/qt/forms/VxFormData.h"
#include "framework/ui/qt/grid/SpreadControlWnd.h"
#include "platform/strings.h"
#include "statics/KombKBRec.h"
#include "statics/StatBjelkVxRec.h"
#include "ui_0216_FeltKreftKBAlfaView.h"

namespace {
constexpr int kGridId = 2005, kCaptionField = 1141;
constexpr int kHelpContext = 0x20011;
constexpr int kFormText = 1885;
constexpr int kCombinationName = 1;
constexpr int kCombinationGroup = 1;   // a combination's item among the single combinations
constexpr int kSectionForceGroup = 0;  // a span's (or span-force record's) section forces
constexpr int kCombinationList = 0;    // the combination list's input group
constexpr double kColumnWidth = 6.54, kHeadingWidth = 3.27, kMarkerWidth = 7.76;
constexpr unsigned kMarkerHeading = 1450;  // "Mmin i kant"

// Grid column: binding column, symbol, unit (1422 "Felt" heads the rows).
const std::vector<CResultColumn> kColumns = {
    {1, 1, 1426, 1427, 1424},        {2, 2, 1430, 1431, 1428}, {3, 4, 1434, 1435, 1432},
    {4, 3, 1438, 1439, 1436},        {5, 6, 1442, 1443, 1440}, {6, 5, 1446, 1447, 1444},
    {7, 7, kMarkerHeading, 0, 1448},
};
}  // namespace

CFeltKreftKBAlfaView::CFeltKreftKBAlfaView(CPxtDocument* document, QWidget* parent)
    : CTBasKBListAlfaView(kTemplateId, kGridId, document, parent),
      m_ui(std::make_unique<Ui::FeltKreftKBAlfaView>()) {
    setObjectName("spanForceView");
    m_ui->setupUi(GetForm());
    SetHelpId(kHelpContext);
    SetFormTextId(kFormText);
    SetHelpDescriptor(MakeResultSketch(kTemplateId, kFormText));
    GetFormData().SetFlag(VX_FORM_STRETCHWIDTH | VX_FORM_STRETCHHEIGHT, true);
    GetFormData().SetFlag(VX_FORM_SINGLEGRID, false);
}

CFeltKreftKBAlfaView::~CFeltKreftKBAlfaView() {
    // The destructor body runs before members and base classes are destroyed, so the form data
    // lets go of the controls while they still exist.
    GetFormData().DetachControls();
}

LRESULT CFeltKreftKBAlfaView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    // The base class handles the message first; the grid is then bound again, because the flags
    // decide whether there are results to show.
    if (message == WM_VX_DOCFLAGS) {
        CTBasKBListAlfaView::OnMessage(message, wParam, lParam);
        return OnDocumentFlags();
    }
    if (message != WM_VX_CREATECONTROL || static_cast<int>(wParam) != kGridId)
        return CTBasKBListAlfaView::OnMessage(message, wParam, lParam);
    const bool gridOption = (GetFormData().GetFlags() & VX_FORM_GRIDOPTION) != 0;
    // The message result is a plain number, so the control leaves its smart pointer through
    // release() and the receiver of the packed result takes it over.
    return CreatedControlArg::Pack(
        CSpreadControlWnd::Attach(this, kGridId, gridOption,
                                  [](CSpreadSheet* sheet, CVxMessageTarget* host) {
                                      return std::make_unique<CNodeListControlFeltKreft>(
                                          sheet, host, kSectionForceGroup);
                                  })
            .release());
}

// Exactly one of `combination` and `kind` counts. With a combination the kind is forced to -1,
// whatever the caller passed; without one, `kind` selects the extremes.
void CFeltKreftKBAlfaView::Bind(CVxRecord* combination, int kind, const std::string& caption) {
    m_pCombination = combination;
    m_kind = combination != nullptr ? -1 : kind;
    m_spans.BindMembers(BeamRunOf(GetDocument()), combination, combination != nullptr ? -1 : kind);
    // Comes after BindMembers so that the empty source is the one left in place: rows of outdated
    // results are not shown, though the caption and buttons are still updated below.
    if (!HasValidResults(GetDocument(), kResultStatics)) m_spans.SetMainSource(nullptr);
    // The flag stays false while there is no grid, so the next call tries the full setup again.
    // Once it is set, later calls only rebind the rows and leave the column setup alone.
    if (!m_bGridSetUp) {
        // Set up once, when the template's grid exists.
        m_bGridSetUp = GetGrid() != nullptr;
        // kColumns does not keep the binding's order: 3 and 4 are exchanged between grid and
        // binding, and so are 5 and 6. The marker in column 7 gets its own width afterwards, which
        // would be lost if set before the common width.
        SetUpResultGrid(GetGrid(), &m_spans, 1422, kColumns, kColumnWidth, kHeadingWidth);
        if (CSpreadControl* grid = GetGrid()) grid->SetColumnWidth(7, kMarkerWidth);
    } else {
        RebindResultGrid(GetGrid(), &m_spans);
    }
    SetFormFieldText(GetForm(), kCaptionField, caption);
    UpdateNavigateButtons();
}

void CFeltKreftKBAlfaView::FillControls() {
    CStatBjelkVxRec* run = BeamRunOf(GetDocument());
    // Which extremes are shown depends on the kinds of combination the run has. A caption id of 0
    // means no caption and gives an empty text.
    const CResultChoice choice = SpanForceExtremes(HasUlsCombination(run), HasSlsCombination(run));
    Bind(nullptr, choice.kind, choice.caption != 0 ? LoadString(choice.caption) : "");
}

LRESULT CFeltKreftKBAlfaView::OnDocumentFlags() {
    // Without valid results the combination is forgotten: an input change may remove it, and the
    // undo history that keeps it is cleared by the next calculation.
    const bool valid = HasValidResults(GetDocument(), kResultStatics);
    // Must precede any use of the pointer, since the record behind it may be gone; the next test
    // then falls through to the extremes.
    if (!valid) m_pCombination = nullptr;
    if (m_pCombination != nullptr) {
        Bind(m_pCombination, -1, m_pCombination->GetText(kCombinationName));
        return 0;
    }
    CStatBjelkVxRec* run = BeamRunOf(GetDocument());
    const CResultChoice choice = SpanForceExtremes(HasUlsCombination(run), HasSlsCombination(run));
    Bind(nullptr, choice.kind, valid && choice.caption != 0 ? LoadString(choice.caption) : "");
    return 0;
}

// Returns 1 when the view has taken the group and 0 when it is not one it can show, which leaves
// the current contents unchanged.
int CFeltKreftKBAlfaView::SetDataGroup(CVxChangeView* group) {
    CVxDataSource* source = group != nullptr ? group->GetDataSource() : nullptr;
    if (source == nullptr) return 0;
    if (auto* combination = dynamic_cast<CKombKBRec*>(source)) {
        Bind(combination, -1, combination->GetText(kCombinationName));
        return 1;
    }
    // A single combination has been dealt with above, so a record reaching this point is of
    // another kind and is refused. A source that is not a record, such as a list, shows the
    // extremes.
    if (!source->IsRecord()) {
        CStatBjelkVxRec* run = BeamRunOf(GetDocument());
        const CResultChoice choice =
            SpanForceExtremes(HasUlsCombination(run), HasSlsCombination(run));
        Bind(nullptr, choice.kind, choice.caption != 0 ? LoadString(choice.caption) : "");
        return 1;
    }
    return 0;
}

void CFeltKreftKBAlfaView::OnUpdateNavigateCommand(CVxCmdUI& ui) {
    // Without a combination, or with no rows to show, the base class decides the state of the
    // buttons.
    if (m_pCombination == nullptr || GetRowCount() == 0) {
        CTBasKBListAlfaView::OnUpdateNavigateCommand(ui);
        return;
    }
    const CVxRecordList* list = m_pCombination->GetOwnerList();
    // A combination without an owner list counts as 0 entries, which disables both Edit and Next.
    // With three combinations, index 0 allows Next but not Previous, and index 2 the reverse.
    const int count = list != nullptr ? list->GetCount() : 0;
    const int index = m_pCombination->GetIndex();
    switch (ui.id) {
        case kCmdGoToPrevious:
            ui.Enable(index > 0);
            break;
        case kCmdShowOverview:
            ui.Enable(true);
            break;
        case kCmdEditRecord:
            ui.Enable(index < count);
            break;
        case kCmdGoToNext:
            ui.Enable(index < count - 1);
            break;
        default:
            ui.Enable(false);
            break;
    }
}

// Needs a non-null `m_pCombination`, which both callers test first. The bounds check makes a step
// off either end do nothing: from index 0 a step of -1 gives -1 and is ignored. The frame is asked
// to select the combination, so the view does not rebind itself here.
void CFeltKreftKBAlfaView::SelectCombination(int step) {
    CVxRecordList* list = m_pCombination->GetOwnerList();
    const int index = m_pCombination->GetIndex() + step;
    CVxDataGroupFrame* frame = FindDataGroupFrame(this);
    if (list != nullptr && frame != nullptr && index >= 0 && index < list->GetCount())
        frame->SelectDataGroup(list->GetAt(index), kCombinationGroup);
}

void CFeltKreftKBAlfaView::GoToPrevious() {
    if (m_pCombination != nullptr)
        SelectCombination(-1);
    else
        CTBasKBListAlfaView::GoToPrevious();
}

void CFeltKreftKBAlfaView::GoToNext() {
    if (m_pCombination != nullptr)
        SelectCombination(+1);
    else
        CTBasKBListAlfaView::GoToNext();
}

// Leads from a single combination back to the list of combinations; while the extremes are shown
// it does nothing.
void CFeltKreftKBAlfaView::ShowOverview() {
    CStatBjelkVxRec* run = BeamRunOf(GetDocument());
    CVxDataGroupFrame* frame = FindDataGroupFrame(this);
    if (m_pCombination != nullptr && run != nullptr && frame != nullptr)
        frame->SelectDataGroup(run->Combinations(), kCombinationList);
}

// The grid's row number is one higher than the current row, so current row 2 opens grid row 3. A
// grid of another class, or none, is left alone.
void CFeltKreftKBAlfaView::EditRecord() {
    // As a double click on the active row.
    if (auto* grid = dynamic_cast<CNodeListControlFeltKreft*>(GetGrid()))
        grid->OnRowOpened(1, GetCurrentRow() + 1);
}
