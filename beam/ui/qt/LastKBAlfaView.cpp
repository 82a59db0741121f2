#include "beam/ui/qt/LastKBAlfaView.h"

#include "beam/ui/BeamGroupViews.h"
#include "beam/ui/qt/BeamGridSetup.h"
#include "beam/ui/qt/BeamInputViews.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxMessageArgs.h"
#include "framework/output/TegneInfo.h"
#include "framework/ui/qt/forms/VxDataGroupFrame.h"
#include "framework/ui/qt/grid/SpreadControlWnd.h"
#include "platform/strings.h"
#include "statics/EnkLastVxRec.h"
#include "statics/StatBjelkVxRec.h"
#include "ui_0208_LastKBAlfaView.h"

namespace {
constexpr int kHelpId = 0x2000A;
constexpr int kFormText = 1882;
constexpr int kTypeColumn = 2;
constexpr std::pair<int, unsigned> kLoadTypes[] = {{0, 1127}, {1, 1128}, {2, 1129}, {3, 1130}};
constexpr std::uint32_t kLoadInput = 0x40000;
}  // namespace

CLastKBAlfaView::CLastKBAlfaView(CPxtDocument* document, QWidget* parent)
    : CLastKBAlfaView(document, kTemplateId, parent) {
    Ui::LastKBAlfaView().setupUi(GetForm());
}

CLastKBAlfaView::CLastKBAlfaView(CPxtDocument* document, int templateId, QWidget* parent)
    : CObjectItemView(templateId, parent) {
    setObjectName("lastKBAlfaView");
    SetHelpId(kHelpId);
    SetFormTextId(kFormText);
    SetHelpDescriptor(MakeBeamSketch(BeamSketch::loadCase));
    SetDocument(document);
}

CLastKBAlfaView::~CLastKBAlfaView() {
    GetFormData().DetachControls();
}

CSpreadControl* CLastKBAlfaView::GetLoadGrid() const {
    return CSpreadControlWnd::GridOf(
        const_cast<CLastKBAlfaView*>(this)->GetFormData().FindSpreadControl(kLoadGrid));
}

void CLastKBAlfaView::FillControls() {
    CVxRecord* run = GetRunRecordOfView(this);
    m_caseInfo.BindIndex(run, 0);
    GetFormData().AttachControl(kNameEdit, &m_caseInfo, 0);
    GetFormData().SetFlag(VX_FORM_STRETCHWIDTH | VX_FORM_STRETCHHEIGHT, true);
    m_loadsInfo.BindIndex(run, 0);
    if (CSpreadControl* grid = GetLoadGrid()) {
        grid->SetSpreadInfo(&m_loadsInfo);
        SetupLoadGrid(*grid);
        grid->SetNotifyCurrentRecord(true);
    }
}

void CLastKBAlfaView::SetupLoadGrid(CSpreadControl& grid) {
    BeamGrid::SetupColumns(grid, {
                                     {0, "", -1, 0, 3.27, 0},
                                     {1, "Felt", 1, 1120, 6.54, 0},
                                     {2, "Ltype", 0, 1124, 9.4, 0},
                                     {3, "x1\nmm", 2, 1132, 6.54, 0},
                                     {4, "q1/P/M\nkN/m, kN, kNm", 4, 1136, 10.4, 0},
                                     {5, "x2\nmm", 3, 1144, 6.54, 0},
                                     {6, "q2\nkN/m", 5, 1148, 6.54, 0},
                                 });
    grid.SetFont({}, 8, 0, false, false, false, false);
    BeamGrid::SetSheetProperty(grid, BeamGrid::kEditProperty, 1);
    BeamGrid::SetupHeaderRow(grid, 21);
    SetupLoadTypeColumn(grid);
}

void CLastKBAlfaView::SetupLoadTypeColumn(CSpreadControl& grid) {
    const bool readOnly = grid.IsReadOnly();
    grid.SetColumnProperty18(readOnly ? SS_CELL_STATIC : SS_CELL_LIST, kTypeColumn, true);
    std::vector<std::pair<int, std::string>> types;
    for (const auto& [code, text] : kLoadTypes) types.emplace_back(code, LoadString(text));
    if (!readOnly) {
        BeamGrid::SetColumnProperty(grid, kTypeColumn, SSP_TYPEABLE, 0);
        BeamGrid::FillColumnList(grid, kTypeColumn, types, true);
        return;
    }
    // Read-only: the cell shows the type's text; no list is offered.
    grid.ClearColumnList(kTypeColumn);
    for (const auto& [code, text] : types) grid.AddColumnListItem(kTypeColumn, code, text);
    grid.SetColumnBool(kTypeColumn, true);
}

int CLastKBAlfaView::SetDataGroup(CVxChangeView* group) {
    auto* loadCase =
        group != nullptr ? DynamicDowncast<CVxRecord>(group->GetDataSource()) : nullptr;
    if (loadCase == nullptr) return 0;
    CVxRecord* run = GetRunRecordOfView(this);
    m_caseInfo.BindRecord(run, loadCase);
    m_loadsInfo.BindRecord(run, loadCase);
    if (CSpreadControl* grid = GetLoadGrid()) {
        grid->SetReadOnly((group->GetDetailFlags() & kLoadInput) == 0);
        grid->SetSpreadInfo(&m_loadsInfo);
        SetupLoadTypeColumn(*grid);
        grid->FullRefresh();
    }
    GetFormData().RefreshAllControls();
    UpdateNavigateButtons();
    return 1;
}

void CLastKBAlfaView::ShowOverview() {
    auto* run = DynamicDowncast<CStatBjelkVxRec>(GetRunRecordOfView(this));
    CVxDataGroupFrame* frame = FindDataGroupFrame(this);
    if (run != nullptr && frame != nullptr) frame->SelectDataGroup(run->LoadCases(), 0);
}

LRESULT CLastKBAlfaView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_VX_GROUPSELECTED:
            if (m_caseInfo.GetMainSource() != nullptr && m_caseInfo.IsNameDefault())
                FocusAndSelectAll(GetForm(), kNameEdit);
            return 1;
        case WM_VX_CURRENTRECORD: {
            CVxRecord* record = CurrentRecordArg::Unpack(wParam);
            if (record == nullptr) return 1;
            CSpreadControl* grid = GetLoadGrid();
            if (DynamicDowncast<CEnkLastVxRec>(record) == nullptr || grid == nullptr) return 0;
            grid->SelectRecord(record);
            return 1;
        }
        default:
            return CObjectItemView::OnMessage(message, wParam, lParam);
    }
}
