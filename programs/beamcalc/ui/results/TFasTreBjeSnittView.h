// The design-strength table of the timber beam (form 510, grid 2163): per span f.m,y,d, f.m,z,d,
// f.t,0,d, f.c,0,d, f.v,d and Ed (MPa) for an ultimate combination (its group 8).
#pragma once

#include <memory>

#include "programs/beamcalc/ui/results/TreStavResultView.h"

namespace Ui {
class TFasTreBjeSnittView;
}

class CTFasTreBjeSnittView : public CTreStavResultView {
public:
    static constexpr int kTemplateId = 510;
    explicit CTFasTreBjeSnittView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CTFasTreBjeSnittView() override;

private:
    std::unique_ptr<Ui::TFasTreBjeSnittView> m_ui;
};
