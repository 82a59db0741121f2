// The form "Geometri" (121): the chosen section's name, the member length and the three buckling
// checks with their lengths (each length editable only while its check is set), and the
// profile-choice panel with its toolbar. It owns the force sketch shown in the help pane.
#pragma once

#include <memory>

#include "framework/ui/qt/forms/PxtAlfaFormView.h"
#include "programs/sectioncalc/engine/TreGeomVxInfo.h"

class CTreGeomValgPanel;
class CTreGeomValgTreeCtrl;

namespace Ui {
class TreGeometriView;
}

namespace sectioncalc {

class CTreGeometriView : public CPxtAlfaFormView {
public:
    static constexpr int kTemplateId = 121;
    explicit CTreGeometriView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CTreGeometriView() override;

    CVxSpreadInfo* GetSpreadInfo() const override { return &m_info; }
    void FillControls() override;
    CTreGeomValgPanel* GetPanel() const { return m_panel.get(); }
    // Each length field enabled while its check is set.
    void UpdateEnableStates();

    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(CVxCmdUI& ui) override;

private:
    std::unique_ptr<Ui::TreGeometriView> m_ui;
    mutable CTreGeomVxInfo m_info;
    CTreGeomValgTreeCtrl* m_tree = nullptr;
    std::unique_ptr<CTreGeomValgPanel> m_panel;
};

// Registers the view under its class name.
void RegisterTreGeometriView();

}  // namespace sectioncalc
