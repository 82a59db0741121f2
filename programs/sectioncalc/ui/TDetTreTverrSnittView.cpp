/*
 * Shows the detailed results of the current run in grid 2068. The form's controls are made in the
 * constructor, and the grid itself in answer to the control-creation message. OnInitialUpdate
 * binds the run to m_info, and FillControls then connects the grid's columns to it.
 */
#include "programs/sectioncalc/ui/TDetTreTverrSnittView.h"

#include "framework/data/PxtDocument.h"
#include "framework/data/VxMessageIds.h"
#include "framework/ui/qt/grid/SpreadControlWnd.h"
#include "framework/ui/qt/shell/VxViewClass.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/ui/ResultGridSetup.h"
#include "programs/sectioncalc/ui/TreTverrTegneinfoKraft.h"
#include "ui_0502_TDetTreTverrSnittView.h"

namespace sectioncalc {

CTDetTreTverrSnittView::CTDetTreTverrSnittView(CPxtDocument* document, QWidget* parent)
    : CPxtAlfaFormView(kTemplateId, parent), m_ui(std::make_unique<Ui::TDetTreTverrSnittView>()) {
    setObjectName("detaljerView");
    m_ui->setupUi(GetForm());
    SetFormTextId(1638);
    SetHelpId(0x201F6);
    SetHelpDescriptor(std::make_unique<CTreTverrTegneinfoKraft>());
    SetDocument(document);
}

// The controls are detached here because m_info and m_ui are destroyed right after this body, and
// attached controls must not refer to them any longer.
CTDetTreTverrSnittView::~CTDetTreTverrSnittView() {
    GetFormData().DetachControls();
}

void CTDetTreTverrSnittView::OnInitialUpdate() {
    // Binding comes before the base class's update, since FillControls does nothing while m_info
    // has no main source.
    if (GetDocument() != nullptr)
        m_info.BindRecord(AsTreTverrAnalVxRec(GetDocument()->GetRunRecord()));
    CPxtAlfaFormView::OnInitialUpdate();
}

void CTDetTreTverrSnittView::FillControls() {
    CSpreadControl* grid = CSpreadControlWnd::GridOf(GetFormData().FindSpreadControl(2068));
    if (grid == nullptr || m_info.GetMainSource() == nullptr) return;
    // Each entry is grid column, text id and spread column. The last six columns interleave two
    // runs of spread columns, 4 to 6 and 1 to 3: column 5 reads 4 with its header from string
    // 1322, and column 6 reads 1. Changing the order on screen means changing the first number
    // only.
    SetupResultGrid(*grid, m_info,
                    {{1, 1344, 7},
                     {2, 1348, 8},
                     {3, 1352, 9},
                     {4, 1356, -1},
                     {5, 1320, 4},
                     {6, 1332, 1},
                     {7, 1324, 5},
                     {8, 1336, 2},
                     {9, 1328, 6},
                     {10, 1340, 3}});
}

LRESULT CTDetTreTverrSnittView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    // CreateResultGrid gives 0 for another control's id, and the message then goes on to the base
    // class.
    if (message == WM_VX_CREATECONTROL)
        if (LRESULT made = CreateResultGrid(*this, 2068, wParam)) return made;
    return CPxtAlfaFormView::OnMessage(message, wParam, lParam);
}

void RegisterTDetTreTverrSnittView() {
    CVxViewClass::Register("CTDetTreTverrSnittView", [](CPxtDocument* doc) -> QWidget* {
        return new CTDetTreTverrSnittView(doc);
    });
}

}  // namespace sectioncalc
