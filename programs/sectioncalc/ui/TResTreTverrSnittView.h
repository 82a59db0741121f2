// The result summary "Resultater" (132): one read-only row per load set with the utilisations to
// 6.23, 6.24, 6.35, 6.17/6.19, 6.18/6.20 and shear with torsion; opening a row shows that load
// set's results. New and delete are not offered.
#pragma once

#include <memory>

#include "framework/ui/ObjectListView.h"
#include "programs/sectioncalc/engine/TResTreTverrSnittInfo.h"

namespace Ui {
class TResTreTverrSnittView;
}

namespace sectioncalc {

class CTResTreTverrSnittView : public CObjectListView {
public:
    static constexpr int kTemplateId = 132;
    explicit CTResTreTverrSnittView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CTResTreTverrSnittView() override;

    int GetListControlId() const override { return 2066; }
    std::unique_ptr<CSpreadControl> MakeListControl(CSpreadSheet* sheet) override;
    CVxSpreadInfo* GetSpreadInfo() const override { return &m_info; }
    void OnInitialUpdate() override;
    void FillControls() override;
    // New (26042) and delete (26044) are disabled.
    void OnUpdateNavigateCommand(CVxCmdUI& ui) override;

private:
    std::unique_ptr<Ui::TResTreTverrSnittView> m_ui;
    mutable CTResTreTverrSnittInfo m_info;
};

void RegisterTResTreTverrSnittView();

}  // namespace sectioncalc
