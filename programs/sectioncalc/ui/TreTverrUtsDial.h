// The print-content dialog of sectioncalc (130 "Utskrift", command 26001): the report's seven
// blocks under "Tretverrsnitt" as check boxes, with the presets full, small and none.
#pragma once

#include "timber/program/qt/TreProgUtsDial.h"

namespace sectioncalc {

class CVxTreTverrDoc;

class CTreTverrUtsDial : public CTreProgUtsDial {
public:
    CTreTverrUtsDial(CVxTreTverrDoc& document, QWidget* parent);
    // Command 26001: runs the dialog modally on the document; true for OK.
    static bool Run(CVxTreTverrDoc& document);
};

}  // namespace sectioncalc
