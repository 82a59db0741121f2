// The result grid of the design strengths "Dimensjonerende fastheter" (501): per load set f_m,y,d,
// f_m,z,d, f_t,0,d, f_c,0,d, f_v,d and E_d for its load-duration class.
#pragma once

#include <memory>

#include "framework/ui/qt/forms/PxtAlfaFormView.h"
#include "programs/sectioncalc/engine/TResTreTverrSnittInfo.h"

namespace Ui {
class TFasTreTverrSnittView;
}

namespace sectioncalc {

class CTFasTreTverrSnittView : public CPxtAlfaFormView {
public:
    static constexpr int kTemplateId = 501;
    explicit CTFasTreTverrSnittView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CTFasTreTverrSnittView() override;

    CVxSpreadInfo* GetSpreadInfo() const override { return &m_info; }
    void OnInitialUpdate() override;
    void FillControls() override;
    // The grid is a read-only list grid.
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

private:
    std::unique_ptr<Ui::TFasTreTverrSnittView> m_ui;
    mutable CTFasTreTverrSnittInfo m_info;
};

void RegisterTFasTreTverrSnittView();

}  // namespace sectioncalc
