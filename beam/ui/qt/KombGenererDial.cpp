/*
 * Lets the user set a category and a dominant flag for each load case and then generates load
 * combinations from the run record. BindControls connects the grid and the reliability edit to two
 * info objects that both start from that record. On OK, accept stores the reliability class first,
 * then the grid, and last runs the chosen generators, all inside one undo action. A refused
 * reliability class stops the rest and keeps the dialog open.
 */
#include "beam/ui/qt/KombGenererDial.h"

#include <QCheckBox>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxRecord.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxUndoList.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/SpreadSheet.h"
#include "framework/ui/qt/grid/SpreadControlWnd.h"
#include "statics/KombinasjonerKBList.h"
#include "statics/StatBjelkVxRec.h"
#include "ui_0180_KombGenererDial.h"

namespace {
constexpr int kGridId = 23235;
constexpr int kReliabilityEdit = 2568;
constexpr int kUltimateBox = 1971;
constexpr int kServiceabilityBox = 1972;
constexpr unsigned kUndoProperties = 27443;  // "Egenskaper..."

// Grid columns (1-based) and their texts.
constexpr int kNameColumn = 1, kCategoryColumn = 2, kDominantColumn = 3;
// The texts have consecutive ids: category 0 is 2551 and category 12 is 2563.
constexpr unsigned kFirstCategory = 2551;  // "Ikke med i generering" ... "Temperaturlaster"
constexpr int kCategoryCount = 13;
constexpr unsigned kYes = 27400, kNo = 27401;
}  // namespace

CKombGenererDial::CKombGenererDial(QWidget* parent)
    : CBjelkeDialog(180, false, parent), m_ui(std::make_unique<Ui::KombGenererDial>()) {
    m_ui->setupUi(this);
}

// The controls let go of the bindings before they go.
CKombGenererDial::~CKombGenererDial() {
    GetFormData().DetachControls();
}

// Finding the control needs non-const form data, hence the cast; callers must be ready for null.
CSpreadControl* CKombGenererDial::GetGrid() const {
    return CSpreadControlWnd::GridOf(
        const_cast<CKombGenererDial*>(this)->GetFormData().FindSpreadControl(kGridId));
}

bool CKombGenererDial::GetUltimateChoice() const {
    return m_ui->ultimateCombinationsCheck->isChecked();
}

bool CKombGenererDial::GetServiceabilityChoice() const {
    return m_ui->serviceabilityCombinationsCheck->isChecked();
}

void CKombGenererDial::SetChoices(bool ultimate, bool serviceability) {
    m_ui->ultimateCombinationsCheck->setChecked(ultimate);
    m_ui->serviceabilityCombinationsCheck->setChecked(serviceability);
}

void CKombGenererDial::BindControls() {
    CVxRecord* run = GetRunRecord();
    m_reliability.SetRootSource(run);
    m_loadCases.SetRootSource(run);
    GetFormData().AttachControl(kReliabilityEdit, &m_reliability, 0);
    CSpreadControl* grid = GetGrid();
    // Without a grid the reliability edit is still bound.
    if (grid == nullptr) return;
    grid->SetAllowInsertDelete(false);
    // The last argument is the field of m_loadCases that the column shows: 0 name, 1 category, 2
    // dominant.
    grid->SetColumnSource(kNameColumn, 1108, 0);
    grid->SetColumnSource(kCategoryColumn, 2548, 1);
    grid->SetColumnSource(kDominantColumn, 2564, 2);
    // The choices store the number of the chosen item: the category, and 0 "Nei" / 1 "Ja".
    grid->SetColumnBool(kCategoryColumn, true);
    grid->SetColumnBool(kDominantColumn, true);
    // The item number is what gets stored, so the order of the texts must match the category
    // numbers.
    for (int i = 0; i < kCategoryCount; ++i)
        grid->AddColumnListItemFromResource(kCategoryColumn, i, kFirstCategory + i);
    grid->AddColumnListItemFromResource(kDominantColumn, 0, kNo);
    grid->AddColumnListItemFromResource(kDominantColumn, 1, kYes);
    grid->SetSpreadInfo(&m_loadCases);
    for (int column : {kCategoryColumn, kDominantColumn}) {
        grid->SetColumnProperty18(SS_CELL_LIST, column, true);
        grid->ApplyColumnList(column);
    }
    grid->SetColumnWidth(0, 4.27);
    grid->SetColumnWidth(kNameColumn, 12.54);
    // Wide enough for the longest category and the header "Dominerende" in this font.
    grid->SetColumnWidth(kCategoryColumn, 25.54);
    grid->SetColumnWidth(kDominantColumn, 14.54);
    grid->SetRowHeight(-1, 12.5);
    // Row 0 is the header row; the load cases start at row 1.
    grid->SetCellTextFromResource(1110, kNameColumn, 0);      // "LTnavn"
    grid->SetCellTextFromResource(2550, kCategoryColumn, 0);  // "Kategori"
    grid->SetCellTextFromResource(2566, kDominantColumn, 0);  // "Dominerende"
    grid->FullRefresh();
}

// Writes the two editable columns for each load case, so three load cases give six writes; the
// name column is left alone. Nothing is stored when the grid is absent or the main source is not a
// record list.
void CKombGenererDial::CommitGrid() {
    CSpreadControl* grid = GetGrid();
    CVxRecordList* loadCases = dynamic_cast<CVxRecordList*>(m_loadCases.GetMainSource());
    if (grid == nullptr || loadCases == nullptr) return;
    for (int row = 1; row <= loadCases->GetCount(); ++row) {
        for (int column : {kCategoryColumn, kDominantColumn}) {
            // The cell is made current before it is written.
            grid->GetSheet()->SetCurrentCell(column, row);
            grid->WriteCell(column, row);
        }
    }
}

void CKombGenererDial::accept() {
    auto* doc = dynamic_cast<CPxtDocument*>(GetDocument());
    CVxUndoList* undo = doc != nullptr ? &doc->GetUndoList() : nullptr;
    // One action holds the stored cells and the generated combinations: the actions the writes
    // would begin of their own are refused while the list is disabled.
    const bool began = undo != nullptr && undo->BeginAction(kUndoProperties);
    bool stored = true;
    {
        // The block ends before EndAction, so the undo list is enabled again when the action is
        // closed.
        CVxUndoDisable joined(undo);
        // The edit answers 0 when its value was stored. If the control is not found, the value
        // counts as stored and the work goes on.
        if (CVxWnd* edit = GetFormData().FindControl(kReliabilityEdit))
            stored = edit->OnMessage(WM_VX_COMMIT, 0, 0) == 0;
        if (stored) {
            // The grid comes before the generators, so that they run on the categories and
            // dominant flags now shown.
            CommitGrid();
            CStatBjelkVxRec* run = GetBeamRun();
            auto* combinations =
                run != nullptr ? dynamic_cast<CKombinasjonerKBList*>(run->Combinations()) : nullptr;
            if (combinations != nullptr) {
                // The two kinds are independent: both, one or neither may be generated. With
                // neither chosen, or without a combination list, OK still stores the grid and
                // closes.
                if (GetUltimateChoice()) combinations->GenerateUls();
                if (GetServiceabilityChoice()) combinations->GenerateSls();
            }
        }
    }
    // The action is closed after a refusal too, since the dialog stays open and OK may begin
    // another.
    if (began) undo->EndAction();
    // A reliability class out of its limits was refused with its message: the dialog stays.
    if (stored) CVxDialog::accept();
}
