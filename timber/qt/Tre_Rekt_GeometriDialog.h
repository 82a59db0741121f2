// The section constants of a rectangular section (427 "Tverrsnittskonstanter for <name>"): h, b,
// surface, area and the second moments and section moduli of one profile, with the section's
// explanatory sketch in the help pane.
#pragma once

#include <memory>

#include "framework/ui/qt/shell/VxDialog.h"
#include "timber/ProLibProfil.h"

namespace Ui {
class Tre_Rekt_GeometriDialog;
}

class CTreProfilInfo_REKT;

class CTre_Rekt_GeometriDialog : public CVxDialog, public IProLibProfilDialog {
public:
    static constexpr int kTemplateId = 427;
    // Bound to the profile; without one, to the document's first profile (as the profile form).
    CTre_Rekt_GeometriDialog(CProLibProfil* profil, CPxtDocument* document, QWidget* parent);
    ~CTre_Rekt_GeometriDialog() override;

    int DoModal() override { return CVxDialog::DoModal(); }
    CTreProfilInfo_REKT* GetInfo() const { return m_info.get(); }

    // Installs the maker of the rectangular section's geometry dialog.
    static void Install();

protected:
    bool OnInitDialog() override;

private:
    std::unique_ptr<Ui::Tre_Rekt_GeometriDialog> m_ui;
    CProLibProfil* m_profil;
    std::unique_ptr<CTreProfilInfo_REKT> m_info;
};
