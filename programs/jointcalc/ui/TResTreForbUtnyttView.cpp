#include "programs/jointcalc/ui/TResTreForbUtnyttView.h"

#include "framework/data/PxtDocument.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/SpreadControlWnd.h"
#include "framework/ui/VxCmdTarget.h"
#include "framework/ui/VxViewClass.h"
#include "programs/jointcalc/engine/ForbDataGroups.h"
#include "programs/jointcalc/engine/TreForbTegneInfo.h"
#include "programs/jointcalc/engine/TreForbindelVxRec.h"
#include "ui_0132_TResTreForbUtnyttView.h"

namespace jointcalc {

namespace {

constexpr int kHelpText = 1637;
constexpr int kHelpContext = 0x20000 + CTResTreForbUtnyttView::kTemplateId;
constexpr int kGrid = 2066;
constexpr unsigned kRowHeader = 1234;
constexpr int kFormulas = 6;
// The largest utilisation: grid column 7, spread 8, header "Fd/FRd.min", explanation 1800.
constexpr int kLargestColumn = 7, kLargestSpread = 8;
constexpr unsigned kLargestHeader = 1802, kLargestText = 1800;
// "Formel 1" (1698) and its explanation "Utnyttelse etter denne formel" (1776), four apart.
constexpr unsigned kFirstFormulaHeader = 1698, kFirstFormulaText = 1776, kFormulaStep = 4;
constexpr unsigned kCmdNewObject = 26042, kCmdDeleteObject = 26044;

}  // namespace

CTResTreForbUtnyttView::CTResTreForbUtnyttView(CPxtDocument* document, QWidget* parent)
    : CPxtAlfaFormView(kTemplateId, parent), m_ui(std::make_unique<Ui::TResTreForbUtnyttView>()) {
    setObjectName("utnyttelseView");
    m_ui->setupUi(GetForm());
    SetFormTextId(kHelpText);
    SetHelpId(kHelpContext);
    SetHelpDescriptor(std::make_unique<CTreForbTegneInfoKraft>());
    SetDocument(document);
}

CTResTreForbUtnyttView::~CTResTreForbUtnyttView() {
    GetFormData().DetachControls();
}

void CTResTreForbUtnyttView::OnInitialUpdate() {
    if (GetDocument() != nullptr)
        m_info.BindRecord(AsTreForbindelVxRec(GetDocument()->GetRunRecord()));
    CPxtAlfaFormView::OnInitialUpdate();
}

CSpreadControl* CTResTreForbUtnyttView::GetGrid() const {
    return CSpreadControlWnd::GridOf(
        const_cast<CTResTreForbUtnyttView*>(this)->GetFormData().FindSpreadControl(kGrid));
}

void CTResTreForbUtnyttView::FillControls() {
    CSpreadControl* grid = GetGrid();
    if (grid == nullptr || m_info.GetMainSource() == nullptr) return;
    for (int i = 0; i < kFormulas; ++i)
        grid->SetColumnSource(1 + i, kFirstFormulaText + kFormulaStep * static_cast<unsigned>(i),
                              1 + i);
    grid->SetColumnSource(kLargestColumn, kLargestText, kLargestSpread);
    grid->SetSpreadInfo(&m_info);
    grid->SetFont("", 8, 0, false, false, false, false);
    grid->SetColumnWidth(-1, 8.17);
    grid->SetColumnWidth(0, 12.5);
    grid->SetRowHeight(0, 21);
    grid->SetCellTextFromResource(kRowHeader, 0, 0);
    for (int i = 0; i < kFormulas; ++i)
        grid->SetCellTextFromResource(kFirstFormulaHeader + kFormulaStep * static_cast<unsigned>(i),
                                      1 + i, 0);
    grid->SetCellTextFromResource(kLargestHeader, kLargestColumn, 0);
}

bool CTResTreForbUtnyttView::OnUpdateCommand(CVxCmdUI& ui) {
    if (ui.id == kCmdNewObject || ui.id == kCmdDeleteObject) {
        ui.Enable(false);
        return true;
    }
    return CPxtAlfaFormView::OnUpdateCommand(ui);
}

bool CTResTreForbUtnyttView::OnCommand(unsigned id) {
    if (id == kCmdNewObject || id == kCmdDeleteObject) return true;
    return CPxtAlfaFormView::OnCommand(id);
}

void RegisterTResTreForbUtnyttView() {
    CVxViewClass::Register(kViewUtilisations, [](CPxtDocument* doc) -> QWidget* {
        return new CTResTreForbUtnyttView(doc);
    });
}

}  // namespace jointcalc
