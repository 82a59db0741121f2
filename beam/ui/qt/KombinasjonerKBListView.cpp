#include "beam/ui/qt/KombinasjonerKBListView.h"

#include <QPushButton>

#include "beam/ui/qt/BeamInputViews.h"
#include "beam/ui/qt/KombGenererDial.h"
#include "framework/data/PxtDocument.h"
#include "framework/ui/SpreadControl.h"
#include "ui_0178_KombinasjonerKBListView.h"

CKombinasjonerKBListView::CKombinasjonerKBListView(CPxtDocument* document, QWidget* parent)
    : CBeamListView(kTemplateId, 0x20018, 1883, m_info, 1160, parent) {
    setObjectName("kombinasjonerKBListView");
    Ui::KombinasjonerKBListView().setupUi(GetForm());
    if (QPushButton* button = FormButton(kGenerateButton))
        connect(button, &QPushButton::clicked, this, [this] { GenerateCombinations(); });
    SetDocument(document);
}

CKombinasjonerKBListView::~CKombinasjonerKBListView() {
    GetFormData().DetachControls();
}

void CKombinasjonerKBListView::OnInitialUpdate() {
    CBeamListView::OnInitialUpdate();
    GetFormData().SetFlag(VX_FORM_SINGLEGRID, false);
    if (CSpreadControl* grid = GetListGrid()) grid->SetFillHost(false);
    GetFormData().SetFlag(VX_FORM_STRETCHHEIGHT, true);
}

bool CKombinasjonerKBListView::UnderResultGroup() const {
    const int index = const_cast<CKombinasjonerKBListView*>(this)->GetDataGroupIndex();
    return index == 1 || index == 2;
}

void CKombinasjonerKBListView::OnUpdateNavigateCommand(CVxCmdUI& ui) {
    if ((ui.id == kCmdInsertRecord || ui.id == kCmdCutRecord) && UnderResultGroup()) {
        ui.Enable(false);
        return;
    }
    CBeamListView::OnUpdateNavigateCommand(ui);
}

void CKombinasjonerKBListView::InsertRecord() {
    if (!UnderResultGroup()) CBeamListView::InsertRecord();
}

void CKombinasjonerKBListView::CutRecord() {
    if (!UnderResultGroup()) CBeamListView::CutRecord();
}

void CKombinasjonerKBListView::GenerateCombinations() {
    if (GetDocument() == nullptr) return;
    const GenerateCombinationsHook& generate = GetGenerateCombinationsHook();
    if (generate) {
        generate(*GetDocument());
        return;
    }
    CKombGenererDial dialog(this);
    dialog.SetDocument(GetDocument());
    dialog.DoModal();
}
