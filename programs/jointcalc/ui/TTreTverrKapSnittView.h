// The form "Lastvirkninger" (128): the grid 2002 of the connection's force sets, one row per load
// case: the force Fd on member 1 (kN), its direction alpha (degrees) and the load-duration class
// as a list. The help pane shows the form's help text.
#pragma once

#include <memory>

#include "framework/ui/PxtAlfaFormView.h"
#include "programs/jointcalc/engine/ForbBindings.h"

namespace Ui {
class TTreTverrKapSnittView;
}

class CSpreadControl;

namespace jointcalc {

class CTTreTverrKapSnittView : public CPxtAlfaFormView {
public:
    static constexpr int kTemplateId = 128;
    explicit CTTreTverrKapSnittView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CTTreTverrKapSnittView() override;

    CVxSpreadInfo* GetSpreadInfo() const override { return &m_info; }
    // Binds the grid's columns to the force sets.
    void OnInitialUpdate() override;
    void FillControls() override;
    CSpreadControl* GetGrid() const;

private:
    std::unique_ptr<Ui::TTreTverrKapSnittView> m_ui;
    mutable CTTreTverrKapSnittInfo m_info;
};

void RegisterTTreTverrKapSnittView();

}  // namespace jointcalc
