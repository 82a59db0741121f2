/*
 * Sets up the load-set grid from the column layout given at construction. SetUpForm stores the
 * help and the document. OnInitialUpdate then has the derived class bind the run record and runs
 * the base update, through which FillControls reads that binding. FillControls attaches the column
 * sources first, then the sizes and headers, and last the list of duration classes.
 */
#include "timber/program/qt/TreProgLoadSetView.h"

#include "framework/data/PxtDocument.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/output/TegneInfo.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/SpreadSheet.h"
#include "framework/ui/qt/grid/SpreadControlWnd.h"

namespace {

constexpr int kHelpText = 1636;
// 0x20000 + 128 gives 0x20080.
constexpr int kHelpContext = 0x20000 + CTreProgLoadSetView::kTemplateId;
// The header of the row numbers, "Tilf.".
constexpr unsigned kRowHeader = 1234;
// The five load-duration classes' texts, in the order of their numbers.
constexpr unsigned kFirstDuration = 1263;
// The item codes run from 0 to 4, so the texts are strings 1263 to 1267.
constexpr int kDurations = 5;

}  // namespace

CTreProgLoadSetView::CTreProgLoadSetView(Layout layout, QWidget* parent)
    : CPxtAlfaFormView(kTemplateId, parent), m_layout(std::move(layout)) {}

void CTreProgLoadSetView::SetUpForm(CPxtDocument* document, std::unique_ptr<CTegneInfo> sketch) {
    SetFormTextId(kHelpText);
    SetHelpId(kHelpContext);
    SetHelpDescriptor(std::move(sketch));
    SetDocument(document);
}

void CTreProgLoadSetView::OnInitialUpdate() {
    // Bound before the base update, which fills the grid.
    if (GetDocument() != nullptr) BindRunRecord(GetDocument()->GetRunRecord());
    CPxtAlfaFormView::OnInitialUpdate();
}

CSpreadControl* CTreProgLoadSetView::GetGrid() const {
    // The const is cast away to reach the form data; callers must be ready for a null grid, as
    // FillControls is.
    return CSpreadControlWnd::GridOf(
        const_cast<CTreProgLoadSetView*>(this)->GetFormData().FindSpreadControl(kGrid));
}

void CTreProgLoadSetView::FillControls() {
    CSpreadControl* grid = GetGrid();
    CVxSpreadInfo* info = GetSpreadInfo();
    // Without a bound source the grid is left untouched, so a form without a document gets no
    // headers or list from here.
    if (grid == nullptr || info == nullptr || info->GetMainSource() == nullptr) return;
    for (const Column& c : m_layout.columns) grid->SetColumnSource(c.column, c.text, c.spread);
    grid->SetSpreadInfo(info);
    grid->SetFont("", 8, 0, false, false, false, false);
    grid->SetColumnWidth(-1, 8.17);
    const int duration = m_layout.durationColumn;
    grid->SetColumnWidth(duration, 10.17);
    grid->SetRowHeight(0, 21);
    grid->SetCellTextFromResource(kRowHeader, 0, 0);
    for (const Column& c : m_layout.columns) {
        // A unit of 0 leaves the short text alone in the header, which stands in row 0.
        if (c.unit != 0)
            grid->SetCellTextFromTwoResources(c.header, c.unit, c.column, 0);
        else
            grid->SetCellTextFromResource(c.header, c.column, 0);
    }
    // The duration class: chosen from its list, stored as the item's number.
    if (m_layout.durationListOnly) grid->SetColumnProperty18(SS_CELL_LIST, duration, true);
    grid->SetColumnUnfiltered(duration, true);
    // Emptied before it is filled, so that a second call does not list the five classes twice.
    grid->ClearColumnList(duration);
    for (int code = 0; code < kDurations; ++code)
        grid->AddColumnListItemFromResource(duration, code,
                                            kFirstDuration + static_cast<unsigned>(code));
    grid->ApplyColumnList(duration);
    grid->SetColumnBool(duration, true);
}
