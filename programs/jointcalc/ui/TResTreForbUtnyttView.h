// The utilisation list "Kapasitetsutnyttelser" (132): the grid 2066 with one row per load case,
// the utilisation by each of the six capacity formulas ("Formel 1" to "Formel 6", Fd/FRd) and the
// largest (Fd/FRd.min). The values show only while the design is valid. New and delete (26042,
// 26044) are not offered: the rows follow the force sets.
#pragma once

#include <memory>

#include "framework/ui/PxtAlfaFormView.h"
#include "programs/jointcalc/engine/ForbBindings.h"

namespace Ui {
class TResTreForbUtnyttView;
}

class CSpreadControl;

namespace jointcalc {

class CTResTreForbUtnyttView : public CPxtAlfaFormView {
public:
    static constexpr int kTemplateId = 132;
    explicit CTResTreForbUtnyttView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CTResTreForbUtnyttView() override;

    CVxSpreadInfo* GetSpreadInfo() const override { return &m_info; }
    void OnInitialUpdate() override;
    void FillControls() override;
    CSpreadControl* GetGrid() const;
    bool OnUpdateCommand(CVxCmdUI& ui) override;
    bool OnCommand(unsigned id) override;

private:
    std::unique_ptr<Ui::TResTreForbUtnyttView> m_ui;
    mutable CTResTreTverrSnittInfo m_info;
};

void RegisterTResTreForbUtnyttView();

}  // namespace jointcalc
