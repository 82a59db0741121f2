// The result grid of the details "Detaljer" (502): per load set the buckling utilisations,
// slendernesses and buckling factors; the column "UtnMz" has a header only.
#pragma once

#include <memory>

#include "framework/ui/qt/forms/PxtAlfaFormView.h"
#include "programs/sectioncalc/engine/TResTreTverrSnittInfo.h"

namespace Ui {
class TDetTreTverrSnittView;
}

namespace sectioncalc {

class CTDetTreTverrSnittView : public CPxtAlfaFormView {
public:
    static constexpr int kTemplateId = 502;
    explicit CTDetTreTverrSnittView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CTDetTreTverrSnittView() override;

    CVxSpreadInfo* GetSpreadInfo() const override { return &m_info; }
    void OnInitialUpdate() override;
    void FillControls() override;
    // The grid is a read-only list grid.
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

private:
    std::unique_ptr<Ui::TDetTreTverrSnittView> m_ui;
    mutable CTDetTreTverrSnittInfo m_info;
};

void RegisterTDetTreTverrSnittView();

}  // namespace sectioncalc
