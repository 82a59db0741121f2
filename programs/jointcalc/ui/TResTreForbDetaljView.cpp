/*
 * Shows the results of one load case by binding m_info to the run record together with one result
 * record and attaching the form's controls to its spread columns. GetResultList and BindResult
 * serve FillControls here and are also the base view's overrides. The formula texts and icons are
 * not attached controls, so ShowFormulas sets them again after the initial update, after another
 * result is shown and after messages that may have changed them.
 */
#include "programs/jointcalc/ui/TResTreForbDetaljView.h"

#include <utility>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxRecordList.h"
#include "framework/ui/qt/shell/VxViewClass.h"
#include "programs/jointcalc/engine/ForbDataGroups.h"
#include "programs/jointcalc/engine/TreForbTegneInfo.h"
#include "programs/jointcalc/engine/TreForbindelVxRec.h"
#include "programs/jointcalc/ui/ForbFormulaFields.h"
#include "ui_0193_TResTreForbDetaljView.h"

namespace jointcalc {

namespace {

constexpr int kHelpText = 1638;
constexpr int kFormulas = 6;
// Capacity i: the utilisation in 1776 + 4i (spread 12 + 3i), Fv.Rk in 1752 + 4i (13 + 3i).
constexpr int kFirstUtilisation = 1776, kFirstCapacity = 1752, kControlStep = 4;

// (field, spread column): the largest number needed, the largest utilisation, the splitting
// utilisation, he of each member and its F90,Rk.
constexpr std::pair<int, int> kFields[] = {{1804, 0},  {1800, 1},  {1864, 2}, {22732, 5},
                                           {22734, 6}, {22736, 7}, {22738, 8}};

// Gives null without a document; GetResultList tests for that, while BindResult passes it on to
// the binding.
CTreForbindelVxRec* RunOf(CPxtDocument* doc) {
    return doc != nullptr ? AsTreForbindelVxRec(doc->GetRunRecord()) : nullptr;
}

}  // namespace

CTResTreForbDetaljView::CTResTreForbDetaljView(CPxtDocument* document, QWidget* parent)
    : CTreProgResultItemView(kTemplateId, parent),
      m_ui(std::make_unique<Ui::TResTreForbDetaljView>()) {
    setObjectName("lasttilfelleResultatView");
    m_ui->setupUi(GetForm());
    SetFormTextId(kHelpText);
    SetHelpDescriptor(std::make_unique<CTreForbTegneInfoKraft>());
    SetDocument(document);
}

CTResTreForbDetaljView::~CTResTreForbDetaljView() {
    // The attached controls point at m_info, which is destroyed before the base class, so they
    // must be let go while it still exists.
    GetFormData().DetachControls();
}

CVxRecordList* CTResTreForbDetaljView::GetResultList() const {
    CTreForbindelVxRec* run = RunOf(GetDocument());
    return run != nullptr ? run->GetLoadCaseResults() : nullptr;
}

bool CTResTreForbDetaljView::BindResult(CVxRecord* result) {
    return m_info.BindRecord(RunOf(GetDocument()), result);
}

void CTResTreForbDetaljView::OnResultShown() {
    CTreProgResultItemView::OnResultShown();
    ShowFormulas(GetForm(), m_info, kFirstFormulaSpread);
}

void CTResTreForbDetaljView::OnInitialUpdate() {
    CTreProgResultItemView::OnInitialUpdate();
    ShowFormulas(GetForm(), m_info, kFirstFormulaSpread);
}

void CTResTreForbDetaljView::FillControls() {
    // The first load case until the tree names one; the list itself while there is none.
    CVxRecordList* results = GetResultList();
    // Without a run or a first result, BindResult is still tried with null; only a failed binding
    // leaves the controls unattached.
    if (!BindResult(results != nullptr ? results->GetHead() : nullptr)) return;
    for (const auto& [id, spread] : kFields) GetFormData().AttachControl(id, &m_info, spread);
    // Each capacity takes three spread columns. For i = 2, control 1784 gets spread 18 and control
    // 1760 gets spread 19; spread 17, the formula itself, is left to ShowFormulas.
    for (int i = 0; i < kFormulas; ++i) {
        GetFormData().AttachControl(kFirstUtilisation + kControlStep * i, &m_info,
                                    kFirstFormulaSpread + 1 + 3 * i);
        GetFormData().AttachControl(kFirstCapacity + kControlStep * i, &m_info,
                                    kFirstFormulaSpread + 2 + 3 * i);
    }
}

LRESULT CTResTreForbDetaljView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    // The base handles the message first, so the formulas are read after its work, and its answer
    // is returned unchanged.
    const LRESULT result = CTreProgResultItemView::OnMessage(message, wParam, lParam);
    if (FormulasMayHaveChanged(message) && m_info.GetMainSource() != nullptr)
        ShowFormulas(GetForm(), m_info, kFirstFormulaSpread);
    return result;
}

void RegisterTResTreForbDetaljView() {
    CVxViewClass::Register(kViewLoadCaseResult, [](CPxtDocument* doc) -> QWidget* {
        return new CTResTreForbDetaljView(doc);
    });
}

}  // namespace jointcalc
