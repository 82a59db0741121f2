/*
 * Runs the support grid and the span grid of one beam side by side. The create-control message
 * makes the two grid controls, and FillControls then gives each its binding, columns and lists and
 * links the support grid to the span grid. Two list watches, m_columnList and m_sectionList,
 * report changes through OnBoundListChanged, which renews the names that the grids offer. Records
 * announced elsewhere and redraw hints arrive in OnMessage.
 */
#include "beam/ui/qt/KnuteOpplKBAlfaView.h"

#include "beam/ui/KnuteOpplKBSpreadControl.h"
#include "beam/ui/StavKBSpreadControl.h"
#include "beam/ui/qt/BeamInputViews.h"
#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxRecordList.h"
#include "framework/output/TegneInfo.h"
#include "framework/ui/qt/grid/SpreadControlWnd.h"
#include "platform/strings.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/SoylOpplVxElem.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "ui_0201_KnuteOpplKBAlfaView.h"

namespace {

constexpr int kHelpId = 0x20005;
constexpr int kFormText = 1876;
constexpr double kFontSize = 8;
constexpr int kColumnName = 0;  // name column of the column and section geometries

// The support types the grid offers: a spring support (2) is not entered here.
constexpr std::pair<int, unsigned> kSupportTypes[] = {{0, 1043}, {1, 1044}, {3, 1046},
                                                      {4, 1047}, {5, 1048}, {6, 1049}};

}  // namespace

CKnuteOpplKBAlfaView::CKnuteOpplKBAlfaView(CPxtDocument* document, QWidget* parent)
    : CPxtAlfaFormView(kTemplateId, parent) {
    setObjectName("knuteOpplKBAlfaView");
    Ui::KnuteOpplKBAlfaView().setupUi(GetForm());
    SetHelpId(kHelpId);
    SetFormTextId(kFormText);
    SetHelpDescriptor(MakeBeamSketch(BeamSketch::mainGeometry));
    // The changed list itself is not needed, as the refresh reads the names from the run record.
    // The call is virtual, so a derived form can answer the change in its own way.
    m_columnList.onChanged = [this](CVxRecordList*) {
        OnBoundListChanged(kNodeGrid, kListColumnGeometries);
    };
    m_sectionList.onChanged = [this](CVxRecordList*) {
        OnBoundListChanged(kMemberGrid, kListGeometries);
    };
    // Both callbacks are in place before the document arrives, so no list change goes unheard.
    SetDocument(document);
}

CKnuteOpplKBAlfaView::~CKnuteOpplKBAlfaView() {
    GetFormData().DetachControls();
}

// Virtual, so that a derived form can install its own binding with SetMemberInfo.
void CKnuteOpplKBAlfaView::CreateMemberInfo() {
    m_memberInfo = std::make_unique<CStavKBInfo>();
}

void CKnuteOpplKBAlfaView::OnInitialUpdate() {
    // Called here and not in the constructor, where a virtual call would not reach a derived
    // class. It precedes the base update, so anything that update sets off already finds the span
    // binding.
    CreateMemberInfo();
    CPxtAlfaFormView::OnInitialUpdate();
}

CSpreadControl* CKnuteOpplKBAlfaView::GetNodeGrid() const {
    return CSpreadControlWnd::GridOf(
        const_cast<CKnuteOpplKBAlfaView*>(this)->GetFormData().FindSpreadControl(kNodeGrid));
}

CSpreadControl* CKnuteOpplKBAlfaView::GetMemberGrid() const {
    return CSpreadControlWnd::GridOf(
        const_cast<CKnuteOpplKBAlfaView*>(this)->GetFormData().FindSpreadControl(kMemberGrid));
}

LRESULT CKnuteOpplKBAlfaView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_VX_CREATECONTROL: {
            const int id = static_cast<int>(wParam);
            // Other control ids leave the switch and go to the base class.
            if (id != kNodeGrid && id != kMemberGrid) break;
            auto made = CSpreadControlWnd::Attach(
                this, id, false,
                [id](CSpreadSheet* sheet,
                     CVxMessageTarget* host) -> std::unique_ptr<CSpreadControl> {
                    if (id == kNodeGrid)
                        return std::make_unique<CKnuteOpplKBSpreadControl>(sheet, host);
                    return std::make_unique<CStavKBSpreadControl>(sheet, host);
                });
            // Ownership leaves the unique_ptr here: the raw pointer travels in the message result,
            // and the receiver takes it over.
            return CreatedControlArg::Pack(made.release());
        }
        case WM_VX_DATAREDRAW:
            // A geometry edited elsewhere can change what both grids show, so all controls are
            // refreshed. Hints about other objects go on to the base class.
            if (wParam != 0 && IsSectionGeometry(HintRecordArg::Unpack(lParam))) {
                GetFormData().RefreshAllControls();
                return 0;
            }
            break;
        case WM_VX_PROFILECHANGED:
            GetFormData().RefreshAllControls();
            return 0;
        case WM_VX_CURRENTRECORD: {
            CVxRecord* record = CurrentRecordArg::Unpack(wParam);
            // No current record counts as handled, and both grids keep their selection.
            if (record == nullptr) return 1;
            const bool node = DynamicDowncast<CKnuteOpplKBElem>(record) != nullptr;
            const bool member = !node && DynamicDowncast<CStavVxElem>(record) != nullptr;
            // A node record leads to the support grid and a member record to the span grid; a
            // record of any other type gives no grid and is answered with 0.
            CSpreadControl* grid = node ? GetNodeGrid() : member ? GetMemberGrid() : nullptr;
            // The record must belong to the very list the grid shows. A support of another beam
            // has the right type but another owner list, so it is answered with 0 and selects
            // nothing.
            if (grid == nullptr || grid->GetSpreadInfo() == nullptr ||
                grid->GetSpreadInfo()->GetMainSource() != record->GetOwnerList())
                return 0;
            grid->SelectRecord(record);
            return 1;
        }
        default:
            break;
    }
    return CPxtAlfaFormView::OnMessage(message, wParam, lParam);
}

bool CKnuteOpplKBAlfaView::IsSectionGeometry(const CObject* object) const {
    if (object == nullptr) return false;
    const CVxRecordList* geometries = GetRunList(GetRunRecordOfView(this), kListGeometries);
    if (geometries == nullptr) return false;
    // GetNext returns the current geometry and moves pos on, so the loop ends once pos is null.
    // The cast brings both pointers to CObject, so that like is compared with like.
    for (POSITION pos = geometries->GetHeadPosition(); pos != nullptr;)
        if (static_cast<const CObject*>(geometries->GetNext(pos)) == object) return true;
    return false;
}

void CKnuteOpplKBAlfaView::FillControls() {
    CVxRecord* run = GetRunRecordOfView(this);
    GetFormData().SetFlag(VX_FORM_STRETCHHEIGHT, true);
    CSpreadControl* nodes = GetNodeGrid();
    CSpreadControl* members = GetMemberGrid();
    // The root is set before the binding goes to the grid, since SetupNodeGrid and the lists it
    // fills work on the same run.
    m_nodeInfo.SetRootSource(run);
    if (nodes != nullptr) {
        nodes->SetSpreadInfo(&m_nodeInfo);
        nodes->SetAllowInsertDelete(false);
        SetupNodeGrid(*nodes);
        nodes->SetNotifyCurrentRecord(true);
    }
    // Covers a call that comes before OnInitialUpdate; a binding that already exists, a derived
    // form's own included, is kept.
    if (m_memberInfo == nullptr) CreateMemberInfo();
    m_memberInfo->SetRootSource(run);
    if (members != nullptr) {
        members->SetSpreadInfo(m_memberInfo.get());
        // Spans are added in the span grid's new row and removed there; each brings or takes
        // its end support, so the support grid itself inserts and removes nothing.
        members->SetAllowInsertDelete(true);
        SetupMemberGrid(*members);
        // Notification is switched on after the setup, so the setup itself announces no current
        // record.
        members->SetNotifyCurrentRecord(true);
    }
    // The link is made after both grids are set up, and only when the support grid is of the class
    // that has SetSpanGrid.
    if (auto* nodeGrid = dynamic_cast<CKnuteOpplKBSpreadControl*>(nodes))
        nodeGrid->SetSpanGrid(members);
    // The names the grids offer follow the column and section lists.
    m_columnList.SetRootSource(run);
    // The watches get the run last: a change they report refreshes grids that already have their
    // bindings and columns.
    m_sectionList.SetRootSource(run);
}

void CKnuteOpplKBAlfaView::SetupNodeGrid(CSpreadControl& grid) {
    using BeamGrid::Column;
    CSpreadSheet* sheet = grid.GetSheet();
    // Read before the columns are set up again, so that the user's cell can be restored at the
    // end.
    const int activeCol = sheet->GetActiveCol(), activeRow = sheet->GetActiveRow();
    auto* run = DynamicDowncast<CStatBjelkVxRec>(GetRunRecordOfView(this));
    // A missing run record counts as having no support details, which gives the narrower grid.
    const bool details = run != nullptr && run->HasSupportDetails() != 0;
    std::vector<Column> columns = {
        {0, "Oppl.", -1, 0, 4.6, 0},
        {1, "X\nmm", 0, 1052, 6.2, SS_CELL_EDIT},
        {2, "Oppl.type", 1, 1040, 13.3, SS_CELL_LIST},
        {3, "idU", 2, 1096, 6.2, SS_CELL_LIST},
        {4, "idO", 3, 1100, 6.2, SS_CELL_LIST},
    };
    if (details) {
        columns.push_back({5, "Xb\nmm", 4, 1056, 6.2, SS_CELL_EDIT});
        columns.push_back({6, "Avvik\nmm", 5, 1060, 7, SS_CELL_EDIT});
    } else {
        // Column 0 holds the row headings, so a maximum of 4 leaves columns 1 to 4 and cuts off
        // the two detail columns.
        sheet->SetInt(SSP_MAX_COLS, 4);
    }
    BeamGrid::SetupColumns(grid, columns);
    std::vector<std::pair<int, std::string>> types;
    // The codes skip 2, so position and code part ways: the third entry, at index 2, has code 3.
    // This is why each text is stored with its code.
    for (const auto& [code, text] : kSupportTypes) types.emplace_back(code, LoadString(text));
    BeamGrid::FillColumnList(grid, 2, types, true);
    RefreshNodeColumnLists();
    grid.SetFont({}, kFontSize, 0, false, false, false, false);
    BeamGrid::SetupHeaderRow(grid, 21);
    // Row 0 and column 0 are headings, so a cell there is not made active again.
    if (activeCol > 0 && activeRow > 0) {
        sheet->SetCurrentCell(activeCol, activeRow);
        sheet->DoAction(SSA_ACTIVATE);
    }
}

void CKnuteOpplKBAlfaView::SetupMemberGrid(CSpreadControl& grid) {
    using BeamGrid::Column;
    // The third number of each entry is the binding column, which does not follow the grid order:
    // grid column 2 uses binding column 3, column 3 uses 2 and column 4 uses 1.
    BeamGrid::SetupColumns(grid, {
                                     {0, "Felt", -1, 0, 3.27, 0},
                                     {1, "L\nmm", 0, 1036, 6.54, SS_CELL_EDIT},
                                     {2, "S\nmm", 3, 1084, 6.54, SS_CELL_EDIT},
                                     {3, "id", 2, 1080, 8.17, SS_CELL_LIST},
                                     {4, "Ttype", 1, 1068, 8.17, SS_CELL_LIST},
                                 });
    std::vector<std::pair<int, std::string>> types;
    if (auto* run = DynamicDowncast<CStatBjelkVxRec>(GetRunRecordOfView(this)))
        run->FillSectionTypeCombo(
            [&types](int code, unsigned text) { types.emplace_back(code, LoadString(text)); });
    BeamGrid::FillColumnList(grid, 4, types, true);
    // The section names are filled in after SetupColumns has made column 3 a list column.
    RefreshMemberColumnLists();
    grid.SetFont({}, kFontSize, 0, false, false, false, false);
    BeamGrid::SetupHeaderRow(grid, 27.25);
}

// Used both by the setup and by a change of the column list. It finds the grid by its id rather
// than taking the one being set up, and does nothing without a grid or a beam run.
void CKnuteOpplKBAlfaView::RefreshNodeColumnLists() {
    CSpreadControl* grid = GetNodeGrid();
    auto* run = DynamicDowncast<CStatBjelkVxRec>(GetRunRecordOfView(this));
    if (grid == nullptr || run == nullptr) return;
    const auto names = BeamGrid::NameItems(run->GetList(kListColumnGeometries), kColumnName);
    // The cells show and take the names; the grid class links by the name typed or chosen.
    for (int column : {3, 4}) BeamGrid::FillColumnList(*grid, column, names, false);
    // The rows are fetched again so that cells already on screen show a renamed or removed
    // geometry correctly.
    grid->RefreshVirtualRows();
}

// The counterpart for the span grid: only column 3 depends on the section list, as the section
// types in column 4 come from the run record and are filled by SetupMemberGrid.
void CKnuteOpplKBAlfaView::RefreshMemberColumnLists() {
    CSpreadControl* grid = GetMemberGrid();
    auto* run = DynamicDowncast<CStatBjelkVxRec>(GetRunRecordOfView(this));
    if (grid == nullptr || run == nullptr) return;
    BeamGrid::FillColumnList(
        *grid, 3, BeamGrid::NameItems(run->GetList(kListGeometries), kColumnName), false);
    grid->RefreshVirtualRows();
}

// Scrolls the support grid so that the given row is at the top; without a grid the call has no
// effect.
void CKnuteOpplKBAlfaView::SetNodeGridProperty129(int value) {
    if (CSpreadControl* grid = GetNodeGrid()) grid->GetSheet()->SetInt(SSP_TOP_ROW, value);
}

void CKnuteOpplKBAlfaView::SetMemberGridProperty129(int value) {
    if (CSpreadControl* grid = GetMemberGrid()) grid->GetSheet()->SetInt(SSP_TOP_ROW, value);
}

// Grid and list have to match: kNodeGrid with kListColumnGeometries or kMemberGrid with
// kListGeometries refreshes and gives 1, while a crossed pair such as kNodeGrid with
// kListGeometries gives 0 and changes nothing.
int CKnuteOpplKBAlfaView::OnBoundListChanged(int grid, int listType) {
    if (grid == kNodeGrid && listType == kListColumnGeometries) {
        RefreshNodeColumnLists();
        return 1;
    }
    if (grid == kMemberGrid && listType == kListGeometries) {
        RefreshMemberColumnLists();
        return 1;
    }
    return 0;
}
