#include "programs/jointcalc/ui/TTreTverrKapSnittView.h"

#include "framework/data/PxtDocument.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/SpreadControlWnd.h"
#include "framework/ui/VxViewClass.h"
#include "programs/jointcalc/engine/ForbDataGroups.h"
#include "programs/jointcalc/engine/TreForbTegneInfo.h"
#include "programs/jointcalc/engine/TreForbindelVxRec.h"
#include "ui_0128_TTreTverrKapSnittView.h"

namespace jointcalc {

namespace {

constexpr int kHelpText = 1636;
constexpr int kHelpContext = 0x20000 + CTTreTverrKapSnittView::kTemplateId;
constexpr int kGrid = 2002;
constexpr int kDurationColumn = 3;
constexpr unsigned kRowHeader = 1234, kFirstDuration = 1263;

// (grid column, explanation text, header, unit or 0, spread column).
struct Column {
    int column;
    unsigned text, header, unit;
    int spread;
};
constexpr Column kColumns[] = {
    {1, 1236, 1238, 1239, 0},
    {2, 1240, 1242, 1243, 1},
    {3, 1260, 1262, 0, 2},
};

}  // namespace

CTTreTverrKapSnittView::CTTreTverrKapSnittView(CPxtDocument* document, QWidget* parent)
    : CPxtAlfaFormView(kTemplateId, parent), m_ui(std::make_unique<Ui::TTreTverrKapSnittView>()) {
    setObjectName("kraftView");
    m_ui->setupUi(GetForm());
    SetFormTextId(kHelpText);
    SetHelpId(kHelpContext);
    // The force sketch of the connection comes with the connection's sketches; the plain
    // sketch holds its place.
    SetHelpDescriptor(std::make_unique<CTreForbTegneInfoKraft>());
    SetDocument(document);
}

CTTreTverrKapSnittView::~CTTreTverrKapSnittView() {
    GetFormData().DetachControls();
}

void CTTreTverrKapSnittView::OnInitialUpdate() {
    // Bound before the base update, which fills the grid.
    if (GetDocument() != nullptr)
        m_info.BindRecord(AsTreForbindelVxRec(GetDocument()->GetRunRecord()));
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
    grid->SetCellTextFromResource(kRowHeader, 0, 0);
    for (const Column& c : kColumns) {
        if (c.unit != 0)
            grid->SetCellTextFromTwoResources(c.header, c.unit, c.column, 0);
        else
            grid->SetCellTextFromResource(c.header, c.column, 0);
    }
    // The duration class: chosen from its list, stored as the item's number.
    grid->SetColumnUnfiltered(kDurationColumn, true);
    grid->ClearColumnList(kDurationColumn);
    for (int code = 0; code < 5; ++code)
        grid->AddColumnListItemFromResource(kDurationColumn, code,
                                            kFirstDuration + static_cast<unsigned>(code));
    grid->ApplyColumnList(kDurationColumn);
    grid->SetColumnBool(kDurationColumn, true);
}

void RegisterTTreTverrKapSnittView() {
    CVxViewClass::Register(kViewForceSets, [](CPxtDocument* doc) -> QWidget* {
        return new CTTreTverrKapSnittView(doc);
    });
}

}  // namespace jointcalc
