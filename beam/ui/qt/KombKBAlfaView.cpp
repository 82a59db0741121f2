#include "beam/ui/qt/KombKBAlfaView.h"

#include "beam/ui/KombKBSpreadControl.h"
#include "beam/ui/qt/BeamGridSetup.h"
#include "beam/ui/qt/BeamInputViews.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxMessageArgs.h"
#include "framework/output/TegneInfo.h"
#include "framework/ui/qt/controls/VxComboBox.h"
#include "framework/ui/qt/forms/VxDataGroupFrame.h"
#include "framework/ui/qt/grid/SpreadControlWnd.h"
#include "platform/strings.h"
#include "statics/StatBjelkVxRec.h"
#include "ui_0210_KombKBAlfaView.h"

namespace {
constexpr int kHelpId = 0x2000C;
constexpr int kFormText = 1884;
constexpr std::pair<int, unsigned> kCalcTypes[] = {
    {0, 1170}, {1, 1171}, {-2, 1169}, {2, 1172}, {3, 1173}};
constexpr std::pair<int, unsigned> kCriteria[] = {{0, 5152}, {2, 5154}, {1, 5153}};
const std::vector<float> kGammas = {0.0F, 0.9F, 1.0F, 1.2F, 1.35F, 1.5F};
const std::vector<float> kPsis = {0.4F, 0.5F, 0.6F, 0.7F, 0.9F, 1.0F};
}  // namespace

CKombKBAlfaView::CKombKBAlfaView(CPxtDocument* document, QWidget* parent)
    : CKombKBAlfaView(document, kTemplateId, parent) {
    Ui::KombKBAlfaView().setupUi(GetForm());
}

CKombKBAlfaView::CKombKBAlfaView(CPxtDocument* document, int templateId, QWidget* parent)
    : CObjectItemView(templateId, parent) {
    setObjectName("kombKBAlfaView");
    SetHelpId(kHelpId);
    SetFormTextId(kFormText);
    SetHelpDescriptor(std::make_unique<CTegneInfo>());
    SetDocument(document);
}

CKombKBAlfaView::~CKombKBAlfaView() {
    if (auto* grid = dynamic_cast<CKombKBSpreadControl*>(GetEntryGrid()))
        grid->BindEntries(nullptr);
    GetFormData().DetachControls();
}

CSpreadControl* CKombKBAlfaView::GetEntryGrid() const {
    return CSpreadControlWnd::GridOf(
        const_cast<CKombKBAlfaView*>(this)->GetFormData().FindSpreadControl(kEntryGrid));
}

void CKombKBAlfaView::CreateInfo() {
    m_info = std::make_unique<CKombKBInfo>();
}

void CKombKBAlfaView::FillCalcTypeCombo() {
    auto* combo = dynamic_cast<CVxComboBox*>(GetFormData().FindControl(kTypeCombo));
    if (combo == nullptr) return;
    combo->RemoveAllItems();
    for (const auto& [code, text] : kCalcTypes) combo->AddItemFromResource(code, text);
    combo->RefillList();
    combo->SetCommitByIndex(true);
}

std::vector<std::string> CKombKBAlfaView::FactorTexts(const std::vector<float>& values) {
    std::vector<std::string> texts;
    for (float v : values) texts.push_back(CountrySettings().FormatFloat(v, nullptr, false, 2));
    return texts;
}

LRESULT CKombKBAlfaView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_VX_CREATECONTROL && static_cast<int>(wParam) == kEntryGrid) {
        auto made = CSpreadControlWnd::Attach(
            this, kEntryGrid, false,
            [](CSpreadSheet* sheet, CVxMessageTarget* host) -> std::unique_ptr<CSpreadControl> {
                return std::make_unique<CKombKBSpreadControl>(sheet, host);
            });
        return CreatedControlArg::Pack(made.release());
    }
    if (message == WM_VX_GROUPSELECTED) {
        if (m_info && m_info->GetMainSource() != nullptr && m_info->IsNameDefault())
            FocusAndSelectAll(GetForm(), kNameEdit);
        return 1;
    }
    return CObjectItemView::OnMessage(message, wParam, lParam);
}

void CKombKBAlfaView::FillControls() {
    CVxRecord* run = GetRunRecordOfView(this);
    if (!m_info) CreateInfo();
    m_info->BindIndex(run, 0);
    GetFormData().AttachControl(kNameEdit, m_info.get(), 1);
    GetFormData().AttachControl(kTypeCombo, m_info.get(), 0);
    GetFormData().SetFlag(VX_FORM_STRETCHWIDTH | VX_FORM_STRETCHHEIGHT, true);
    FillCalcTypeCombo();
    if (auto* grid = dynamic_cast<CKombKBSpreadControl*>(GetEntryGrid())) {
        grid->GetSheet()->SetInt(SSP_MAX_COLS, 5);
        m_entries.BindCombination(run, nullptr, false);
        grid->BindEntries(&m_entries);
        SetupEntryGrid(*grid);
    }
    GetFormData().RefreshAllControls();
}

void CKombKBAlfaView::SetupEntryGrid(CSpreadControl& grid) {
    BeamGrid::SetupColumns(grid, {
                                     {0, "", -1, 0, 3.27, 0},
                                     {1, "LTnavn", 0, 1192, 19.62, SS_CELL_LIST},
                                     {2, "Ltype", 2, 1196, 11.44, SS_CELL_LIST},
                                     {3, "Max gamma", 1, 1200, 6.54, SS_CELL_LIST},
                                     {4, "Min gamma", 3, 1204, 6.54, SS_CELL_LIST},
                                     {5, "Psi", 4, 1208, 6.54, SS_CELL_LIST},
                                 });
    // A load case is typed by its whole name, blanks included, or chosen from the list; the grid
    // takes only a name that a load case has.
    BeamGrid::SetColumnProperty(grid, 1, SSP_TYPEABLE, 1);
    grid.SetColumnUnfiltered(1, false);
    if (auto* entries = dynamic_cast<CKombKBSpreadControl*>(&grid)) entries->RebuildLoadCaseList();
    std::vector<std::pair<int, std::string>> criteria;
    for (const auto& [code, text] : kCriteria) criteria.emplace_back(code, LoadString(text));
    BeamGrid::FillColumnList(grid, 2, criteria, true);
    // The factors are texts the cell keeps as typed or chosen, not codes.
    auto factorList = [&grid](int column, const std::vector<float>& values) {
        std::vector<std::pair<int, std::string>> items;
        int code = 1;
        for (const std::string& text : FactorTexts(values)) items.emplace_back(code++, text);
        BeamGrid::FillColumnList(grid, column, items, false);
        BeamGrid::SetColumnProperty(grid, column, SSP_TYPEABLE, 1);
        grid.SetColumnUnfiltered(column, false);
    };
    factorList(3, kGammas);
    factorList(4, kGammas);
    factorList(5, kPsis);
    grid.SetFont({}, 8, 0, false, false, false, false);
    BeamGrid::SetSheetProperty(grid, BeamGrid::kEditProperty, 1);
    BeamGrid::SetupHeaderRow(grid, 21);
}

int CKombKBAlfaView::SetDataGroup(CVxChangeView* group) {
    auto* combination =
        group != nullptr ? DynamicDowncast<CVxRecord>(group->GetDataSource()) : nullptr;
    if (combination == nullptr) return 0;
    CVxRecord* run = GetRunRecordOfView(this);
    if (!m_info) CreateInfo();
    m_info->BindRecord(run, combination);
    m_entries.BindCombination(run, combination, false);
    if (auto* grid = dynamic_cast<CKombKBSpreadControl*>(GetEntryGrid())) {
        grid->BindEntries(&m_entries);
        SetupEntryGrid(*grid);
        grid->FullRefresh();
    }
    GetFormData().RefreshAllControls();
    UpdateNavigateButtons();
    return 1;
}

void CKombKBAlfaView::ShowOverview() {
    auto* run = DynamicDowncast<CStatBjelkVxRec>(GetRunRecordOfView(this));
    CVxDataGroupFrame* frame = FindDataGroupFrame(this);
    if (run != nullptr && frame != nullptr) frame->SelectDataGroup(run->Combinations(), 0);
}
