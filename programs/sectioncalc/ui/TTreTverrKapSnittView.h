// The form "Lastvirkninger" (128): the grid 2002 of the load sets, one row per load set: N, then
// My before Mz and Vy before Vz, Mx, the load-duration class as a list, Leff/L and zg. It owns
// the force sketch shown in the help pane and paints nothing itself.
#pragma once

#include <memory>

#include "framework/ui/PxtAlfaFormView.h"
#include "programs/sectioncalc/engine/TTreTverrKapSnittInfo.h"

namespace Ui {
class TTreTverrKapSnittView;
}

class CSpreadControl;

namespace sectioncalc {

class CTTreTverrKapSnittView : public CPxtAlfaFormView {
public:
    static constexpr int kTemplateId = 128;
    explicit CTTreTverrKapSnittView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CTTreTverrKapSnittView() override;

    CVxSpreadInfo* GetSpreadInfo() const override { return &m_info; }
    // Binds the grid's columns to the load sets.
    void OnInitialUpdate() override;
    void FillControls() override;
    CSpreadControl* GetGrid() const;

private:
    std::unique_ptr<Ui::TTreTverrKapSnittView> m_ui;
    mutable CTTreTverrKapSnittInfo m_info;
};

void RegisterTTreTverrKapSnittView();

}  // namespace sectioncalc
