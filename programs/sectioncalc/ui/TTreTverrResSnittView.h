// All results of one load set (193): its forces, the section utilisations and the member's
// design strengths, buckling and lateral-buckling values, in read-only fields grouped in frames.
// Choosing another result in the model tree shows that one; the overview shows the list of
// results. New and delete are not offered; "Vis Teori" stays disabled (no help file).
#pragma once

#include <memory>

#include "programs/sectioncalc/engine/TTreTverrResSnittInfo.h"
#include "timber/program/qt/TreProgResultItemView.h"

namespace Ui {
class TTreTverrResSnittView;
}

namespace sectioncalc {

class CTTreTverrResSnittView : public CTreProgResultItemView {
public:
    static constexpr int kTemplateId = 193;
    explicit CTTreTverrResSnittView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CTTreTverrResSnittView() override;

    CVxSpreadInfo* GetSpreadInfo() const override { return &m_info; }
    void FillControls() override;

protected:
    // The section results.
    CVxRecordList* GetResultList() const override;
    bool BindResult(CVxRecord* sectionResult) override;

private:
    std::unique_ptr<Ui::TTreTverrResSnittView> m_ui;
    mutable CTTreTverrResSnittInfo m_info;
};

void RegisterTTreTverrResSnittView();

}  // namespace sectioncalc
