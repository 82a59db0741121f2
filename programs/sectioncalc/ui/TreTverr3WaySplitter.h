// The document frame of sectioncalc: the model tree, the form pane and the lower pane, with the
// data commands (32800 material, 32802 geometry, 32805 load sets), the result commands (32824
// utilisations, 32843 details, 32844 design strengths) and the print-content command 26001.
#pragma once

#include "framework/ui/VxCommandIds.h"
#include "timber/program/qt/TreProg3WaySplitter.h"

namespace sectioncalc {

// The result commands of the member's results, beside the shared commands.
class CTreTverr3WaySplitter : public CTreProg3WaySplitter {
public:
    CTreTverr3WaySplitter(CVxMDIFrameWnd* mainFrame, CPxtDocument* document);
    // A new frame of the document shown active in the main window; null when it failed.
    static CTreTverr3WaySplitter* Open(CVxMDIFrameWnd* mainFrame, CPxtDocument* document);
};

}  // namespace sectioncalc
