/*
 * Shows one row of timber results per span, for one combination or for the envelope over the
 * ultimate ones, and keeps grid, caption and navigation buttons in step with that choice. Tree
 * selection, refilling and document messages lead to Bind, which binds the result info, blanks it
 * when the design is not valid, sets up or rebinds the grid and then writes the caption.
 * m_pCombination and m_envelope hold the choice between these calls and exclude each other.
 * Stepping does not rebind directly but selects a group through the frame, so that the tree
 * follows.
 */
#include "programs/beamcalc/ui/results/TreStavResultView.h"

#include "framework/data/PxtDocument.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxRecordList.h"
#include "framework/ui/qt/forms/VxDataGroupFrame.h"
#include "framework/ui/qt/forms/VxFormData.h"
#include "platform/strings.h"
#include "programs/beamcalc/engine/TreResultInfos.h"
#include "programs/beamcalc/engine/TreResultViews.h"
#include "statics/KombKBRec.h"
#include "statics/StatBjelkVxRec.h"

namespace {
constexpr int kCaptionField = 1141;
constexpr int kCombinationName = 1;
constexpr int kCombinationInput = 0;  // a combination's input form
constexpr int kCombinationList = 6;   // the combination list's timber results
constexpr unsigned kEnvelopeCaption = 1310;
constexpr unsigned kRowHeading = 1422;  // "Felt"
constexpr double kColumnWidth = 6.54, kHeadingWidth = 3.27;
}  // namespace

CTreStavResultView::CTreStavResultView(const CTreStavResultForm& form,
                                       std::unique_ptr<CTreStavResultInfo> info,
                                       CPxtDocument* document, QWidget* parent)
    : CTBasKBListAlfaView(form.templateId, form.gridId, document, parent),
      m_form(form),
      m_info(std::move(info)) {}

CTreStavResultView::~CTreStavResultView() {
    // The body runs before the members are destroyed, so the controls are detached while m_info
    // still exists.
    GetFormData().DetachControls();
}

void CTreStavResultView::FinishSetUp() {
    SetFormTextId(m_form.helpText);
    GetFormData().SetFlag(VX_FORM_STRETCHWIDTH | VX_FORM_STRETCHHEIGHT, true);
    GetFormData().SetFlag(VX_FORM_SINGLEGRID, false);
}

CVxSpreadInfo* CTreStavResultView::GetSpreadInfo() const {
    return m_info.get();
}

void CTreStavResultView::Bind(CVxRecord* combination, bool envelope) {
    m_pCombination = combination;
    m_envelope = combination == nullptr && envelope;
    // The members are bound before the main source is cleared below, so that for an invalid design
    // the empty source is what the grid gets.
    m_info->BindMembers(GetDocument() != nullptr ? GetDocument()->GetRunRecord() : nullptr,
                        combination);
    // Results of an invalid design are no numbers to read; no table without a combination or
    // the envelope either.
    if (!HasValidResults(GetDocument(), kResultDesign) || (combination == nullptr && !m_envelope))
        m_info->SetMainSource(nullptr);
    // The flag stays false while there is no grid, so the next call tries the set-up again; after
    // that the grid is only rebound.
    if (!m_bGridSetUp) {
        // Set up once, when the template's grid exists.
        m_bGridSetUp = GetGrid() != nullptr;
        SetUpResultGrid(GetGrid(), m_info.get(), kRowHeading, m_form.columns, kColumnWidth,
                        m_form.envelope ? kHeadingWidth : kColumnWidth);
    } else {
        RebindResultGrid(GetGrid(), m_info.get());
    }
    // Without a valid design nothing is shown, the caption neither.
    std::string caption;
    if (!HasValidResults(GetDocument(), kResultDesign))
        caption.clear();
    else if (combination != nullptr)
        caption = combination->GetText(kCombinationName);
    else if (m_envelope)
        caption = LoadString(kEnvelopeCaption);
    // Written even when empty, so that the former combination's name does not stay in the field.
    SetFormFieldText(GetForm(), kCaptionField, caption);
    UpdateNavigateButtons();
}

void CTreStavResultView::FillControls() {
    Bind(m_pCombination, m_form.envelope && m_pCombination == nullptr);
}

int CTreStavResultView::SetDataGroup(CVxChangeView* group) {
    CVxDataSource* source = group != nullptr ? group->GetDataSource() : nullptr;
    if (auto* combination = dynamic_cast<CKombKBRec*>(source)) {
        Bind(combination, false);
        return 1;
    }
    // The run record counts only in a table with an envelope; elsewhere the answer is 0 and the
    // present binding stays as it was.
    if (m_form.envelope && dynamic_cast<CStatBjelkVxRec*>(source) != nullptr) {
        Bind(nullptr, true);
        return 1;
    }
    return 0;
}

LRESULT CTreStavResultView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    const LRESULT answer = CTBasKBListAlfaView::OnMessage(message, wParam, lParam);
    if (message == WM_VX_DOCFLAGS) {
        // Without a valid design the combination is forgotten: an input change may remove it.
        if (!HasValidResults(GetDocument(), kResultDesign)) m_pCombination = nullptr;
        // The combination may just have been dropped: a table with an envelope then falls back to
        // it, and one without stays empty until a combination is selected again. After U1 and an
        // input change, for example, the utilisation table is empty, and the message of the next
        // valid design brings the envelope, not U1.
        Bind(m_pCombination, m_envelope || (m_form.envelope && m_pCombination == nullptr));
    }
    return answer;
}

void CTreStavResultView::OnUpdateNavigateCommand(CVxCmdUI& ui) {
    if (m_pCombination == nullptr) {
        if (ui.id == kCmdEditRecord && m_form.envelope) {
            ui.Enable(false);
            return;
        }
        CTBasKBListAlfaView::OnUpdateNavigateCommand(ui);
        return;
    }
    switch (ui.id) {
        case kCmdGoToPrevious:
            // The same search that makes the step decides the button, so it is off at the first
            // ultimate combination even if others of another type lie before it.
            ui.Enable(NearestUltimateCombination(m_pCombination, -1) != nullptr);
            break;
        case kCmdShowOverview:
        case kCmdEditRecord:
            ui.Enable(true);
            break;
        case kCmdGoToNext:
            ui.Enable(NearestUltimateCombination(m_pCombination, +1) != nullptr);
            break;
        default:
            ui.Enable(false);
            break;
    }
}

void CTreStavResultView::SelectCombination(int step) {
    CVxRecord* next = NearestUltimateCombination(m_pCombination, step);
    CVxDataGroupFrame* frame = FindDataGroupFrame(this);
    // The neighbour's group of the same number is selected, so that the step stays in the same
    // kind of table.
    if (next != nullptr && frame != nullptr) frame->SelectDataGroup(next, m_form.combinationGroup);
}

void CTreStavResultView::GoToPrevious() {
    if (m_pCombination != nullptr)
        SelectCombination(-1);
    else
        CTBasKBListAlfaView::GoToPrevious();
}

void CTreStavResultView::GoToNext() {
    if (m_pCombination != nullptr)
        SelectCombination(+1);
    else
        CTBasKBListAlfaView::GoToNext();
}

void CTreStavResultView::ShowOverview() {
    auto* run = GetDocument() != nullptr
                    ? dynamic_cast<CStatBjelkVxRec*>(GetDocument()->GetRunRecord())
                    : nullptr;
    CVxDataGroupFrame* frame = FindDataGroupFrame(this);
    if (run != nullptr && frame != nullptr)
        frame->SelectDataGroup(run->Combinations(), kCombinationList);
}

void CTreStavResultView::EditRecord() {
    // The combination's own input form.
    CVxDataGroupFrame* frame = FindDataGroupFrame(this);
    if (m_pCombination != nullptr && frame != nullptr)
        frame->SelectDataGroup(m_pCombination, kCombinationInput);
}
