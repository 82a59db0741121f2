// The utilisation table of the timber beam (form 508, grid 2161): per span "UtnMy" (6.35), "nmyz'"
// (6.17 / 6.19), "nmzy'" (6.18 / 6.20) and "v'" for an ultimate combination (its group 6) or the
// largest over all of them (the run record's group 5).
#pragma once

#include <memory>

#include "programs/beamcalc/ui/results/TreStavResultView.h"

namespace Ui {
class TResTreBjeSnittView;
}

class CTResTreBjeSnittView : public CTreStavResultView {
public:
    static constexpr int kTemplateId = 508;
    explicit CTResTreBjeSnittView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CTResTreBjeSnittView() override;

private:
    std::unique_ptr<Ui::TResTreBjeSnittView> m_ui;
};
