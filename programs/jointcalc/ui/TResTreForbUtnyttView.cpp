/*
 * Fills the grid of utilisations from m_info, one column per capacity formula and one for the
 * largest. Two more bindings, m_results and m_node, supply no cells: their columns have this view
 * as destination, so that changes arrive as messages. OnInitialUpdate binds all three to the
 * document's run before it calls the base, and FillControls does nothing without a grid or a
 * source in m_info.
 */
#include "programs/jointcalc/ui/TResTreForbUtnyttView.h"

#include "framework/data/PxtDocument.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/VxWndDestination.h"
#include "framework/ui/qt/grid/SpreadControlWnd.h"
#include "framework/ui/qt/shell/VxViewClass.h"
#include "programs/jointcalc/engine/ForbDataGroups.h"
#include "programs/jointcalc/engine/TreForbTegneInfo.h"
#include "programs/jointcalc/engine/TreForbindelVxRec.h"
#include "ui_0132_TResTreForbUtnyttView.h"

namespace jointcalc {

namespace {

constexpr int kHelpText = 1637;
// The form's number is added to the base, so 132 gives 0x20084 and the help context follows
// kTemplateId.
constexpr int kHelpContext = 0x20000 + CTResTreForbUtnyttView::kTemplateId;
constexpr unsigned kRowHeader = 1234;
constexpr int kFormulas = 6;
// The largest utilisation: grid column 7, spread 8, header "Fd/FRd.min", explanation 1800.
constexpr int kLargestColumn = 7, kLargestSpread = 8;
constexpr unsigned kLargestHeader = 1802, kLargestText = 1800;
// "Formel 1" (1698) and its explanation "Utnyttelse etter denne formel" (1776), four apart.
constexpr unsigned kFirstFormulaHeader = 1698, kFirstFormulaText = 1776, kFormulaStep = 4;

}  // namespace

CTResTreForbUtnyttView::CTResTreForbUtnyttView(CPxtDocument* document, QWidget* parent)
    : CTreProgResultListView(kTemplateId, parent),
      m_ui(std::make_unique<Ui::TResTreForbUtnyttView>()) {
    setObjectName("utnyttelseView");
    m_ui->setupUi(GetForm());
    SetFormTextId(kHelpText);
    SetHelpId(kHelpContext);
    SetHelpDescriptor(std::make_unique<CTreForbTegneInfoKraft>());
    SetDocument(document);
}

CTResTreForbUtnyttView::~CTResTreForbUtnyttView() {
    // The bindings are members and go before the base class does, so the controls are detached
    // first.
    GetFormData().DetachControls();
}

void CTResTreForbUtnyttView::OnInitialUpdate() {
    CTreForbindelVxRec* run =
        GetDocument() != nullptr ? AsTreForbindelVxRec(GetDocument()->GetRunRecord()) : nullptr;
    m_info.BindRecord(run);
    // Every change of a load case's results or of the node reaches the view as a message.
    if (m_results.BindRecord(run)) {
        m_results.MapColumn(0, VX_ALL_COLUMNS);
        m_results.SetColumnDestination(0, std::make_unique<CVxWndDestination>(this, 0));
    }
    // This binding takes its record in the constructor, so its main source, not a returned bool,
    // tells whether there is anything to map.
    m_node = std::make_unique<CForbKnutInfo>(run);
    if (m_node->GetMainSource() != nullptr) {
        m_node->MapColumn(0, VX_ALL_COLUMNS);
        m_node->SetColumnDestination(0, std::make_unique<CVxWndDestination>(this, 0));
    }
    // The base comes last, with the bindings in place, because FillControls gives up when m_info
    // has no source.
    CTreProgResultListView::OnInitialUpdate();
}

CSpreadControl* CTResTreForbUtnyttView::GetGrid() const {
    return CSpreadControlWnd::GridOf(GetListControl());
}

void CTResTreForbUtnyttView::FillControls() {
    CSpreadControl* grid = GetGrid();
    if (grid == nullptr || m_info.GetMainSource() == nullptr) return;
    // Grid column and spread column are the same number here. For i = 5, column 6 shows spread 6
    // with explanation 1796, and the loop below gives it header 1718.
    for (int i = 0; i < kFormulas; ++i)
        grid->SetColumnSource(1 + i, kFirstFormulaText + kFormulaStep * static_cast<unsigned>(i),
                              1 + i);
    // Here the numbers part: column 7 reads spread 8, and spread 7 is not shown in the grid.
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

void RegisterTResTreForbUtnyttView() {
    CVxViewClass::Register(kViewUtilisations, [](CPxtDocument* doc) -> QWidget* {
        return new CTResTreForbUtnyttView(doc);
    });
}

}  // namespace jointcalc
