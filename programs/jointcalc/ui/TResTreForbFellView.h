// The common results "Felles resultater" (501): the least spacings of both members, the placing
// and number of the fasteners, the intermediate values and, for each of the six capacities, the
// formula (its text and icon), the capacity per fastener Fv.Rk and the rope effect Tau.eff. The
// values show only while the design is valid.
#pragma once

#include <memory>

#include "framework/ui/qt/forms/PxtAlfaFormView.h"
#include "programs/jointcalc/engine/ForbBindings.h"

namespace Ui {
class TResTreForbFellView;
}

namespace jointcalc {

class CTResTreForbFellView : public CPxtAlfaFormView {
public:
    static constexpr int kTemplateId = 501;
    // The formula column of capacity 0 in the binding (capacity i: + 3i).
    static constexpr int kFirstFormulaSpread = 31;
    explicit CTResTreForbFellView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CTResTreForbFellView() override;

    CVxSpreadInfo* GetSpreadInfo() const override { return &m_info; }
    void OnInitialUpdate() override;
    void FillControls() override;
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

private:
    // The note below "Antall": what Maks.N counts and whether the program chose N.x and N.y.
    void ShowCountNote();
    // The note below the capacities: F_v,Rk used, k_mod and F_v,Rd of every load case.
    void ShowCapacityNote();

    std::unique_ptr<Ui::TResTreForbFellView> m_ui;
    mutable CTResTreForbFellInfo m_info;
};

void RegisterTResTreForbFellView();

}  // namespace jointcalc
