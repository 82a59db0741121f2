// The result summary "Resultater" (132): one read-only row per load set with the utilisations to
// 6.23, 6.24, 6.35, 6.17/6.19, 6.18/6.20 and shear with torsion; opening a row shows that load
// set's results. New and delete are not offered.
#pragma once

#include <memory>

#include "programs/sectioncalc/engine/TResTreTverrSnittInfo.h"
#include "timber/program/qt/TreProgResultListView.h"

namespace Ui {
class TResTreTverrSnittView;
}

namespace sectioncalc {

class CTResTreTverrSnittView : public CTreProgResultListView {
public:
    static constexpr int kTemplateId = 132;
    explicit CTResTreTverrSnittView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CTResTreTverrSnittView() override;

    CVxSpreadInfo* GetSpreadInfo() const override { return &m_info; }
    void OnInitialUpdate() override;
    void FillControls() override;

private:
    std::unique_ptr<Ui::TResTreTverrSnittView> m_ui;
    mutable CTResTreTverrSnittInfo m_info;
};

void RegisterTResTreTverrSnittView();

}  // namespace sectioncalc
