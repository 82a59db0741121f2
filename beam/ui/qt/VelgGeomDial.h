// The section-kind dialog (227 "Velg tverrsnittstype"): the kind a new cross-section geometry of
// the beam gets, one of five buttons: "&Dekke" (3), "&Rektangulær bjelke" (5), "&T-bjelke" (6),
// "&Vilkårlig tverrsnitt" (7) and "&Generelt tverrsnitt" (0). The program type of the beam says
// which are offered: 0 only the general section, 1 the three beam kinds, 2 only the slab, any
// other all five. OK makes the chosen kind the list's new-section kind; "Avbryt" changes nothing.
#pragma once

#include <optional>

#include "beam/ui/qt/BjelkeDialog.h"

class CTverrGeomKBList;
class QRadioButton;

class CVelgGeomDial : public CBjelkeDialog {
public:
    static constexpr int kTemplateId = 227;

    // Opens on the initial kind's button; a kind without a button opens on the general section.
    CVelgGeomDial(CTverrGeomKBList& sections, int initialKind, QWidget* parent = nullptr);

    // Enables the buttons the program type offers and checks the initial kind's.
    bool OnInitDialog() override;
    // The kind of the button chosen (after OK: the kind written).
    int GetChosenKind() const;
    void accept() override;

    // The button of a kind (0, 3, 5, 6, 7); 0 for any other kind.
    static int ButtonOfKind(int kind);
    // Whether the program type offers the button.
    static bool IsOffered(int button, int programType);

private:
    QRadioButton* Button(int id) const;

    CTverrGeomKBList& m_sections;
    int m_initialKind;
};

// The chooser of the new sections' kind in the beam's windows: the dialog run modally over the
// active window on the section list; the kind chosen, nullopt on "Avbryt".
std::optional<int> RunSectionKindDialog(CTverrGeomKBList& sections, int initialKind);
