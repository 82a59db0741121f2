// The detail table of the timber beam (form 512, grid 2167): per span the utilisations with the
// lateral-buckling values "Sig.m.crit", "Lambda.rel,m" and "kLT" for an ultimate combination (its
// group 7).
#pragma once

#include <memory>

#include "programs/beamcalc/ui/results/TreStavResultView.h"

namespace Ui {
class TDetTreBjeSnittView;
}

class CTDetTreBjeSnittView : public CTreStavResultView {
public:
    static constexpr int kTemplateId = 512;
    explicit CTDetTreBjeSnittView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CTDetTreBjeSnittView() override;

private:
    std::unique_ptr<Ui::TDetTreBjeSnittView> m_ui;
};
