#include "beam/ui/qt/VelgGeomDial.h"

#include <QApplication>
#include <QRadioButton>
#include <array>

#include "framework/data/PxtDocument.h"
#include "platform/messagebox.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/TverrGeomKBList.h"
#include "ui_0227_VelgGeomDial.h"

namespace {

struct KindButton {
    int button;
    int kind;
};
// In the order the dialog shows them.
constexpr std::array<KindButton, 5> kButtons = {{
    {2048, 3},  // "&Dekke"
    {2049, 5},  // "&Rektangulær bjelke"
    {2050, 6},  // "&T-bjelke"
    {2051, 7},  // "&Vilkårlig tverrsnitt"
    {2052, 0},  // "&Generelt tverrsnitt"
}};
constexpr int kGeneralButton = 2052;
// The program types that offer only some of the kinds; any other type offers all five.
constexpr int kStatics = 0;
constexpr int kBeams = 1;
constexpr int kSlab = 2;

}  // namespace

CVelgGeomDial::CVelgGeomDial(CTverrGeomKBList& sections, int initialKind, QWidget* parent)
    : CBjelkeDialog(kTemplateId, false, parent), m_sections(sections), m_initialKind(initialKind) {
    Ui::VelgGeomDial().setupUi(this);
    SetDocument(sections.GetDocument());
}

int CVelgGeomDial::ButtonOfKind(int kind) {
    for (const KindButton& b : kButtons)
        if (b.kind == kind) return b.button;
    return kGeneralButton;
}

bool CVelgGeomDial::IsOffered(int button, int programType) {
    switch (programType) {
        case kStatics:
            return button == kGeneralButton;
        case kBeams:
            return button == 2049 || button == 2050 || button == 2051;
        case kSlab:
            return button == 2048;
        default:
            return true;
    }
}

QRadioButton* CVelgGeomDial::Button(int id) const {
    return qobject_cast<QRadioButton*>(GetDlgItem(id));
}

bool CVelgGeomDial::OnInitDialog() {
    if (!CBjelkeDialog::OnInitDialog()) return false;
    const CStatBjelkVxRec* run = GetBeamRun();
    const int programType = run != nullptr ? run->GetProgramType() : -1;
    QRadioButton* first = nullptr;
    for (const KindButton& b : kButtons) {
        QRadioButton* button = Button(b.button);
        if (button == nullptr) continue;
        button->setEnabled(IsOffered(b.button, programType));
        if (first == nullptr && button->isEnabled()) first = button;
    }
    // The initial kind's button, unless the program does not offer it: then the first one offered,
    // so that OK never answers a kind the program has no room for.
    QRadioButton* initial = Button(ButtonOfKind(m_initialKind));
    if (initial != nullptr && !initial->isEnabled()) initial = first;
    if (initial != nullptr) initial->setChecked(true);
    return true;
}

int CVelgGeomDial::GetChosenKind() const {
    for (const KindButton& b : kButtons) {
        const QRadioButton* button = Button(b.button);
        if (button != nullptr && button->isChecked()) return b.kind;
    }
    return 0;
}

void CVelgGeomDial::accept() {
    CBjelkeDialog::accept();
    if (result() == QDialog::Accepted) m_sections.SetNewSectionKind(GetChosenKind());
}

std::optional<int> RunSectionKindDialog(CTverrGeomKBList& sections, int initialKind) {
    CVelgGeomDial dialog(sections, initialKind, QApplication::activeWindow());
    if (dialog.DoModal() != IDOK) return std::nullopt;
    return dialog.GetChosenKind();
}
