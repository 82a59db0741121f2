// The model tree view of jointcalc: the timber programs' tree view building the connection
// document's model tree.
#pragma once

#include "timber/program/qt/TreProgTreeCView.h"

namespace jointcalc {

class CVxTreForbiTreeCView : public CTreProgTreeCView {
public:
    CVxTreForbiTreeCView(CPxtDocument* document, CVxTreeFrame* frame, QWidget* parent = nullptr);
};

}  // namespace jointcalc
