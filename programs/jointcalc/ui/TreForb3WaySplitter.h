// The document frame of jointcalc: the model tree, the form pane and the lower pane, with the data
// commands (32800 materials, 32802 geometry, 32805 force sets), the result command 32824
// (utilisations) and the print-content command 26001. The cross-section program's detail and
// strength commands (32843, 32844) have no group in a connection and are not offered.
#pragma once

#include "timber/program/qt/TreProg3WaySplitter.h"

namespace jointcalc {

class CTreForb3WaySplitter : public CTreProg3WaySplitter {
public:
    CTreForb3WaySplitter(CVxMDIFrameWnd* mainFrame, CPxtDocument* document);
    // A new frame of the document shown active in the main window; null when it failed.
    static CTreForb3WaySplitter* Open(CVxMDIFrameWnd* mainFrame, CPxtDocument* document);
};

}  // namespace jointcalc
