// The utilisation list "Kapasitetsutnyttelser" (132): the grid 2066 with one row per load case,
// the utilisation by each of the six capacity formulas ("Formel 1" to "Formel 6", Fd/FRd) and the
// largest (Fd/FRd.min). The values show only while the design is valid. Previous and next move
// through the load cases, edit opens the current load case's result form (193); new and delete
// are not offered: the rows follow the force sets. The view also listens to the load-case results
// and to the connection node, so that its buttons follow a new design.
#pragma once

#include <memory>

#include "programs/jointcalc/engine/ForbBindings.h"
#include "programs/jointcalc/engine/ForbKnutInfo.h"
#include "timber/program/qt/TreProgResultListView.h"

namespace Ui {
class TResTreForbUtnyttView;
}

class CSpreadControl;

namespace jointcalc {

class CTResTreForbUtnyttView : public CTreProgResultListView {
public:
    static constexpr int kTemplateId = 132;
    explicit CTResTreForbUtnyttView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CTResTreForbUtnyttView() override;

    CVxSpreadInfo* GetSpreadInfo() const override { return &m_info; }
    void OnInitialUpdate() override;
    void FillControls() override;
    CSpreadControl* GetGrid() const;
    const CTTreTverrResSnittInfo& GetResultInfo() const { return m_results; }
    const CForbKnutInfo* GetNodeInfo() const { return m_node.get(); }

private:
    std::unique_ptr<Ui::TResTreForbUtnyttView> m_ui;
    mutable CTResTreTverrSnittInfo m_info;
    CTTreTverrResSnittInfo m_results;
    std::unique_ptr<CForbKnutInfo> m_node;
};

void RegisterTResTreForbUtnyttView();

}  // namespace jointcalc
