#include "programs/sectioncalc/ui/TTreTverrKapSnittView.h"

#include "framework/data/PxtDocument.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/SpreadControlWnd.h"
#include "framework/ui/SpreadSheet.h"
#include "framework/ui/VxViewClass.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/ui/TreTverrTegneinfoKraft.h"
#include "ui_0128_TTreTverrKapSnittView.h"

namespace sectioncalc {

namespace {

constexpr int kHelpText = 1636;
constexpr int kHelpContext = 0x20080;
constexpr int kGrid = 2002;
constexpr int kDurationColumn = 7;

// (grid column, text id of the column, short text id, unit id or 0, spread column).
struct Column {
    int column;
    unsigned text, shortText, unit;
    int spread;
};
constexpr Column kColumns[] = {
    {1, 1236, 1238, 1239, 0}, {2, 1240, 1242, 1243, 2}, {3, 1244, 1246, 1247, 1},
    {4, 1248, 1250, 1251, 4}, {5, 1252, 1254, 1255, 3}, {6, 1256, 1258, 1259, 5},
    {7, 1260, 1262, 0, 6},    {8, 1268, 1270, 0, 7},    {9, 1272, 1274, 1275, 8},
};

}  // namespace

CTTreTverrKapSnittView::CTTreTverrKapSnittView(CPxtDocument* document, QWidget* parent)
    : CPxtAlfaFormView(kTemplateId, parent), m_ui(std::make_unique<Ui::TTreTverrKapSnittView>()) {
    setObjectName("lastView");
    m_ui->setupUi(GetForm());
    SetFormTextId(kHelpText);
    SetHelpId(kHelpContext);
    SetHelpDescriptor(std::make_unique<CTreTverrTegneinfoKraft>());
    SetDocument(document);
}

CTTreTverrKapSnittView::~CTTreTverrKapSnittView() {
    GetFormData().DetachControls();
}

void CTTreTverrKapSnittView::OnInitialUpdate() {
    // Bound before the base update, which fills the grid.
    if (GetDocument() != nullptr)
        m_info.BindRecord(AsTreTverrAnalVxRec(GetDocument()->GetRunRecord()));
    CPxtAlfaFormView::OnInitialUpdate();
}

CSpreadControl* CTTreTverrKapSnittView::GetGrid() const {
    return CSpreadControlWnd::GridOf(
        const_cast<CTTreTverrKapSnittView*>(this)->GetFormData().FindSpreadControl(kGrid));
}

void CTTreTverrKapSnittView::FillControls() {
    CSpreadControl* grid = GetGrid();
    if (grid == nullptr || m_info.GetMainSource() == nullptr) return;
    for (const Column& c : kColumns) grid->SetColumnSource(c.column, c.text, c.spread);
    grid->SetSpreadInfo(&m_info);
    grid->SetFont("", 8, 0, false, false, false, false);
    grid->SetColumnWidth(-1, 8.17);
    grid->SetColumnWidth(kDurationColumn, 10.17);
    grid->SetRowHeight(0, 21);
    grid->SetCellTextFromResource(1234, 0, 0);  // "Tilf."
    for (const Column& c : kColumns) {
        if (c.unit != 0)
            grid->SetCellTextFromTwoResources(c.shortText, c.unit, c.column, 0);
        else
            grid->SetCellTextFromResource(c.shortText, c.column, 0);
    }
    // The duration class: chosen from its drop-down list (not typed), stored as the item's
    // number.
    grid->SetColumnProperty18(SS_CELL_LIST, kDurationColumn, true);
    grid->SetColumnUnfiltered(kDurationColumn, true);
    grid->ClearColumnList(kDurationColumn);
    for (int code = 0; code < 5; ++code)
        grid->AddColumnListItemFromResource(kDurationColumn, code,
                                            1263 + static_cast<unsigned>(code));
    grid->ApplyColumnList(kDurationColumn);
    grid->SetColumnBool(kDurationColumn, true);
}

void RegisterTTreTverrKapSnittView() {
    CVxViewClass::Register("CTTreTverrKapSnittView", [](CPxtDocument* doc) -> QWidget* {
        return new CTTreTverrKapSnittView(doc);
    });
}

}  // namespace sectioncalc
