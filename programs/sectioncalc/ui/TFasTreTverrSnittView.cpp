/*
 * Shows the design strengths of the current run in grid 2067. The view answers the creation
 * message for that grid itself, binds the run to m_info at the initial update, and fills the
 * columns from it. Without a document the record stays unbound and the grid is left without
 * columns.
 */
#include "programs/sectioncalc/ui/TFasTreTverrSnittView.h"

#include "framework/data/PxtDocument.h"
#include "framework/data/VxMessageIds.h"
#include "framework/ui/qt/grid/SpreadControlWnd.h"
#include "framework/ui/qt/shell/VxViewClass.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/ui/ResultGridSetup.h"
#include "programs/sectioncalc/ui/TreTverrTegneinfoKraft.h"
#include "ui_0501_TFasTreTverrSnittView.h"

namespace sectioncalc {

CTFasTreTverrSnittView::CTFasTreTverrSnittView(CPxtDocument* document, QWidget* parent)
    : CPxtAlfaFormView(kTemplateId, parent), m_ui(std::make_unique<Ui::TFasTreTverrSnittView>()) {
    setObjectName("fastheterView");
    m_ui->setupUi(GetForm());
    SetFormTextId(1640);
    SetHelpId(0x201F5);
    SetHelpDescriptor(std::make_unique<CTreTverrTegneinfoKraft>());
    SetDocument(document);
}

// Detaching has to happen in this body, while the form's controls and m_info both still exist.
CTFasTreTverrSnittView::~CTFasTreTverrSnittView() {
    GetFormData().DetachControls();
}

void CTFasTreTverrSnittView::OnInitialUpdate() {
    // The run is bound first, because the main source that FillControls tests for comes from this
    // record.
    if (GetDocument() != nullptr)
        m_info.BindRecord(AsTreTverrAnalVxRec(GetDocument()->GetRunRecord()));
    CPxtAlfaFormView::OnInitialUpdate();
}

void CTFasTreTverrSnittView::FillControls() {
    CSpreadControl* grid = CSpreadControlWnd::GridOf(GetFormData().FindSpreadControl(2067));
    if (grid == nullptr || m_info.GetMainSource() == nullptr) return;
    // The spread columns follow the grid columns one to one, while the text ids do not rise with
    // them: column 3 has 1364, below the 1372 of column 1. With the unit flag set, column 3 takes
    // its header from strings 1366 and 1367.
    SetupResultGrid(*grid, m_info,
                    {{1, 1372, 1, true},
                     {2, 1376, 2, true},
                     {3, 1364, 3, true},
                     {4, 1368, 4, true},
                     {5, 1380, 5, true},
                     {6, 1384, 6, true}});
}

LRESULT CTFasTreTverrSnittView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    // Only a nonzero answer ends the handling here; a creation message for another control falls
    // through to the base class below.
    if (message == WM_VX_CREATECONTROL)
        if (LRESULT made = CreateResultGrid(*this, 2067, wParam)) return made;
    return CPxtAlfaFormView::OnMessage(message, wParam, lParam);
}

// The view is registered under its class name with a function that makes it for a given document.
void RegisterTFasTreTverrSnittView() {
    CVxViewClass::Register("CTFasTreTverrSnittView", [](CPxtDocument* doc) -> QWidget* {
        return new CTFasTreTverrSnittView(doc);
    });
}

}  // namespace sectioncalc
