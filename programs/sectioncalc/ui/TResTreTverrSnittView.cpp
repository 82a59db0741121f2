/*
 * Shows the utilisations of the current run, one row per load set, in the list control that the
 * base view provides. The initial update binds the run to m_info before the base class does its
 * part, and FillControls later lays out the columns from that source.
 */
#include "programs/sectioncalc/ui/TResTreTverrSnittView.h"

#include "framework/data/PxtDocument.h"
#include "framework/ui/qt/grid/SpreadControlWnd.h"
#include "framework/ui/qt/shell/VxViewClass.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/ui/ResultGridSetup.h"
#include "programs/sectioncalc/ui/TreTverrTegneinfoKraft.h"
#include "ui_0132_TResTreTverrSnittView.h"

namespace sectioncalc {

CTResTreTverrSnittView::CTResTreTverrSnittView(CPxtDocument* document, QWidget* parent)
    : CTreProgResultListView(kTemplateId, parent),
      m_ui(std::make_unique<Ui::TResTreTverrSnittView>()) {
    setObjectName("resultatView");
    m_ui->setupUi(GetForm());
    SetFormTextId(1637);
    SetHelpId(0x20084);
    SetHelpDescriptor(std::make_unique<CTreTverrTegneinfoKraft>());
    SetDocument(document);
}

// Detaches the controls before the members they may refer to are destroyed.
CTResTreTverrSnittView::~CTResTreTverrSnittView() {
    GetFormData().DetachControls();
}

void CTResTreTverrSnittView::OnInitialUpdate() {
    // BindRecord is called even without a document, then with a null run, so the binding always
    // matches what the document holds at this moment.
    CTreTverrAnalVxRec* run =
        GetDocument() != nullptr ? AsTreTverrAnalVxRec(GetDocument()->GetRunRecord()) : nullptr;
    m_info.BindRecord(run);
    CTreProgResultListView::OnInitialUpdate();
}

void CTResTreTverrSnittView::FillControls() {
    CSpreadControl* grid = CSpreadControlWnd::GridOf(GetListControl());
    if (grid == nullptr || m_info.GetMainSource() == nullptr) return;
    // Spread columns count from 0 here, so grid column n reads spread column n - 1: column 4 reads
    // 3, with its header from string 1462. No entry sets a unit.
    SetupResultGrid(
        *grid, m_info,
        {{1, 1344, 0}, {2, 1348, 1}, {3, 1352, 2}, {4, 1460, 3}, {5, 1464, 4}, {6, 1412, 5}});
}

void RegisterTResTreTverrSnittView() {
    CVxViewClass::Register("CTResTreTverrSnittView", [](CPxtDocument* doc) -> QWidget* {
        return new CTResTreTverrSnittView(doc);
    });
}

}  // namespace sectioncalc
