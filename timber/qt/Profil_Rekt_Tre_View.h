// The form of one rectangular section (426): name, h and b, and the constants surface, area, Iy,
// Iz, Wy and Wz. Name, h and b may be edited while the table may be modified; the constants only
// while the table is editable.
#pragma once

#include <memory>

#include "timber/TreProfilInfo_REKT.h"
#include "timber/qt/ProLibProfilView.h"

namespace Ui {
class Profil_Rekt_Tre_View;
}

class CProfil_Rekt_Tre_View : public CProLibProfilView {
public:
    static constexpr int kTemplateId = 426;
    explicit CProfil_Rekt_Tre_View(CPxtDocument* document, QWidget* parent = nullptr);
    ~CProfil_Rekt_Tre_View() override;

    CVxSpreadInfo* GetSpreadInfo() const override { return &m_info; }
    void FillControls() override;
    int SetDataGroup(CVxChangeView* group) override;
    void UpdateReadOnly() override;

private:
    std::unique_ptr<Ui::Profil_Rekt_Tre_View> m_ui;
    mutable CTreProfilInfo_REKT m_info;
};
