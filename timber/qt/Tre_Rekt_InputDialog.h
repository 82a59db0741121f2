// The input dialog of a new user-defined rectangular section (428 "Firkant-profil"): name, h and
// b bound to the profile, and the section's sketch drawn from the values as they are typed.
#pragma once

#include <memory>
#include <string>

#include "framework/ui/qt/shell/VxDialog.h"
#include "timber/ProLibProfil.h"

namespace Ui {
class Tre_Rekt_InputDialog;
}

class CTreProfilInfo_REKT;

class CTre_Rekt_InputDialog : public CVxDialog, public IProLibProfilDialog {
public:
    static constexpr int kTemplateId = 428;
    CTre_Rekt_InputDialog(CProLibProfil* profil, CPxtDocument* document, QWidget* parent);
    ~CTre_Rekt_InputDialog() override;

    int DoModal() override { return CVxDialog::DoModal(); }

    // The values the sketch shows: what the fields hold now, typed or stored (m; 0 for a field
    // that does not read as a number).
    float GetSketchHeight() const { return m_h; }
    float GetSketchWidth() const { return m_b; }
    const std::string& GetSketchName() const { return m_name; }
    // How many times the sketch was painted.
    int GetPaintCount() const { return m_paints; }

    // Installs the makers of the rectangular section's dialogs.
    static void Install();

protected:
    bool OnInitDialog() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The members from the fields, then the sketch repainted.
    void TakeTypedValues();

    std::unique_ptr<Ui::Tre_Rekt_InputDialog> m_ui;
    CProLibProfil* m_profil;
    std::unique_ptr<CTreProfilInfo_REKT> m_info;
    float m_h = 0.0f;
    float m_b = 0.0f;
    std::string m_name;
    int m_paints = 0;
};
