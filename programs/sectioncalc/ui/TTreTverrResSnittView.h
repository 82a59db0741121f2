// All results of one load set (193): its forces, the section utilisations and the member's
// design strengths, buckling and lateral-buckling values, in read-only fields grouped in frames.
// Choosing another result in the model tree shows that one; the overview shows the list of
// results. New and delete are not offered; "Vis Teori" stays disabled (no help file).
#pragma once

#include <memory>

#include "framework/ui/ObjectItemView.h"
#include "programs/sectioncalc/engine/TTreTverrResSnittInfo.h"

namespace Ui {
class TTreTverrResSnittView;
}

namespace sectioncalc {

class CTTreTverrResSnittView : public CObjectItemView {
public:
    static constexpr int kTemplateId = 193;
    explicit CTTreTverrResSnittView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CTTreTverrResSnittView() override;

    CVxSpreadInfo* GetSpreadInfo() const override { return &m_info; }
    // Binds the fields to a section result (null: the first one).
    void ShowResult(CVxRecord* sectionResult);
    void FillControls() override;
    int SetDataGroup(CVxChangeView* group) override;
    void OnUpdateNavigateCommand(CVxCmdUI& ui) override;
    void ShowOverview() override;

private:
    std::unique_ptr<Ui::TTreTverrResSnittView> m_ui;
    mutable CTTreTverrResSnittInfo m_info;
};

void RegisterTTreTverrResSnittView();

}  // namespace sectioncalc
