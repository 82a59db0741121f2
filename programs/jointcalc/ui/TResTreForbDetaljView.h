// The results of one load case (193), the form of each child of "Kapasitetsutnyttelser": the
// largest number of fasteners needed, the largest utilisation, the splitting utilisation and, for
// each of the six capacities, the formula (its text and icon), the utilisation by it and the
// capacity per fastener. Choosing another load case in the model tree shows that one; the
// overview shows the utilisation list. New and delete are not offered.
#pragma once

#include <memory>

#include "programs/jointcalc/engine/ForbBindings.h"
#include "timber/program/qt/TreProgResultItemView.h"

namespace Ui {
class TResTreForbDetaljView;
}

namespace jointcalc {

class CTResTreForbDetaljView : public CTreProgResultItemView {
public:
    static constexpr int kTemplateId = 193;
    // The formula column of capacity 0 in the binding (capacity i: + 3i).
    static constexpr int kFirstFormulaSpread = 11;
    explicit CTResTreForbDetaljView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CTResTreForbDetaljView() override;

    CVxSpreadInfo* GetSpreadInfo() const override { return &m_info; }
    void OnInitialUpdate() override;
    void FillControls() override;
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

protected:
    // The load cases' results (list 822).
    CVxRecordList* GetResultList() const override;
    bool BindResult(CVxRecord* result) override;
    void OnResultShown() override;

private:
    std::unique_ptr<Ui::TResTreForbDetaljView> m_ui;
    mutable CTTreTverrResSnittInfo m_info;
};

void RegisterTResTreForbDetaljView();

}  // namespace jointcalc
