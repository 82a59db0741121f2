#include "programs/jointcalc/ui/TResTreForbFellView.h"

#include <utility>

#include "framework/data/PxtDocument.h"
#include "framework/ui/VxViewClass.h"
#include "programs/jointcalc/engine/ForbDataGroups.h"
#include "programs/jointcalc/engine/TreForbTegneInfo.h"
#include "programs/jointcalc/engine/TreForbindelVxRec.h"
#include "programs/jointcalc/ui/ForbFormulaFields.h"
#include "ui_0501_TResTreForbFellView.h"

namespace jointcalc {

namespace {

constexpr int kHelpText = 1638;
constexpr int kFormulas = 6;
// Capacity i: Fv.Rk in 1752 + 4i (spread 32 + 3i), Tau.eff in 1840 + 4i (spread 33 + 3i).
constexpr int kFirstCapacity = 1752, kFirstRope = 1840, kControlStep = 4;

// (field, spread column) of the form.
constexpr std::pair<int, int> kFields[] = {
    {1304, 0},  {1308, 1},  {1316, 2},  {1320, 3},  {1324, 4},  {1388, 5},  {1392, 6},  {1396, 7},
    {1400, 8},  {1404, 9},  {1328, 10}, {1332, 11}, {1868, 12}, {1872, 13}, {1336, 14}, {1340, 15},
    {1344, 16}, {1348, 17}, {1352, 18}, {1360, 19}, {1356, 20}, {1808, 22}, {1812, 23}, {1816, 24},
    {1820, 25}, {1824, 26}, {1828, 27}, {1832, 28}, {1836, 29}, {1876, 30},
};

}  // namespace

CTResTreForbFellView::CTResTreForbFellView(CPxtDocument* document, QWidget* parent)
    : CPxtAlfaFormView(kTemplateId, parent), m_ui(std::make_unique<Ui::TResTreForbFellView>()) {
    setObjectName("fellesResultatView");
    m_ui->setupUi(GetForm());
    SetFormTextId(kHelpText);
    SetHelpDescriptor(std::make_unique<CTreForbTegneInfoKraft>());
    SetDocument(document);
}

CTResTreForbFellView::~CTResTreForbFellView() {
    GetFormData().DetachControls();
}

void CTResTreForbFellView::OnInitialUpdate() {
    if (GetDocument() != nullptr)
        m_info.BindRecord(AsTreForbindelVxRec(GetDocument()->GetRunRecord()));
    CPxtAlfaFormView::OnInitialUpdate();
    ShowFormulas(GetForm(), m_info, kFirstFormulaSpread, kCapacityOffset);
}

void CTResTreForbFellView::FillControls() {
    if (m_info.GetMainSource() == nullptr) return;
    for (const auto& [id, spread] : kFields) GetFormData().AttachControl(id, &m_info, spread);
    for (int i = 0; i < kFormulas; ++i) {
        GetFormData().AttachControl(kFirstCapacity + kControlStep * i, &m_info,
                                    kFirstFormulaSpread + 1 + 3 * i);
        GetFormData().AttachControl(kFirstRope + kControlStep * i, &m_info,
                                    kFirstFormulaSpread + 2 + 3 * i);
    }
}

LRESULT CTResTreForbFellView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CPxtAlfaFormView::OnMessage(message, wParam, lParam);
    if (FormulasMayHaveChanged(message) && m_info.GetMainSource() != nullptr)
        ShowFormulas(GetForm(), m_info, kFirstFormulaSpread, kCapacityOffset);
    return result;
}

void RegisterTResTreForbFellView() {
    CVxViewClass::Register(kViewCommonResults, [](CPxtDocument* doc) -> QWidget* {
        return new CTResTreForbFellView(doc);
    });
}

}  // namespace jointcalc
