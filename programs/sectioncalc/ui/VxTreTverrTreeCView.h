// The model tree view of sectioncalc: the timber programs' tree view building the cross-section
// document's model tree.
#pragma once

#include "timber/program/qt/TreProgTreeCView.h"

namespace sectioncalc {

class CVxTreTverrTreeCView : public CTreProgTreeCView {
public:
    CVxTreTverrTreeCView(CPxtDocument* document, CVxTreeFrame* frame, QWidget* parent = nullptr);
};

}  // namespace sectioncalc
