// The displacement table (form 213): grid 2003 lists every span with its deflection from the
// permanent loads and its largest and smallest deflection, of one serviceability combination or
// of the extremes over all of them; 1141 says which.
#pragma once

#include <memory>

#include "framework/ui/qt/forms/PxtAlfaFormView.h"
#include "statics/BeamResultInfos.h"

namespace Ui {
class ForskyFeltKBAlfaView;
}

class CSpreadControl;

class CForskyFeltKBAlfaView : public CPxtAlfaFormView {
public:
    static constexpr int kTemplateId = 213;
    explicit CForskyFeltKBAlfaView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CForskyFeltKBAlfaView() override;

    CVxSpreadInfo* GetSpreadInfo() const override { return &m_spans; }
    CSpreadControl* GetGrid() const;
    void FillControls() override;
    // A combination binds its displacements, the member list the serviceability extremes.
    int SetDataGroup(CVxChangeView* group) override;
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

private:
    void Bind(CVxRecord* combination, const std::string& caption);

    std::unique_ptr<Ui::ForskyFeltKBAlfaView> m_ui;
    mutable CForskyFeltKBInfo m_spans;
    CVxRecord* m_pCombination = nullptr;
    bool m_bGridSetUp = false;
};
