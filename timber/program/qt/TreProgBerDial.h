// The calculation dialog of the timber programs of one member or one joint (131 "Beregning"): one
// check box (1632, its text the program's string 1632) bound to the program's calculation
// settings. Its value is held back until OK, which commits it; Cancel keeps the stored option.
#pragma once

#include <memory>

#include "framework/ui/qt/shell/VxDialog.h"

class CPxtDocument;
class CVxSpreadInfo;

namespace Ui {
class TreProgBerDial;
}

class CTreProgBerDial : public CVxDialog {
public:
    static constexpr int kTemplateId = 131;
    static constexpr int kOption = 1632;

    // `binding`: spread column 0 is the option's column of the settings record.
    CTreProgBerDial(CPxtDocument* document, std::unique_ptr<CVxSpreadInfo> binding,
                    QWidget* parent);
    ~CTreProgBerDial() override;

    // Commits the held-back value; a value the record refuses keeps the dialog open.
    void accept() override;

protected:
    bool OnInitDialog() override;

private:
    std::unique_ptr<Ui::TreProgBerDial> m_ui;
    std::unique_ptr<CVxSpreadInfo> m_binding;
};
