// The help descriptor of the cross-section forms: it draws the force sketch of the program into
// the help pane, the part of the focused field (a column of the load-set grid or a result field)
// highlighted.
#pragma once

#include "framework/output/TegneInfo.h"
#include "programs/sectioncalc/engine/TreTverrKraftSketch.h"

namespace sectioncalc {

class CTreTverrTegneinfoKraft : public CTegneInfo {
    VX_DECLARE_DYNAMIC(CTreTverrTegneinfoKraft)

public:
    CTreTverrTegneinfoKraft();
    // The sketch fitted to the window's shape.
    void DrawSketch(QWidget* window, CVxDrawing& drawing) override;
    // The same for a window of the size (pixels).
    void DrawInView(CVxDrawing& drawing, int windowWidth, int windowHeight);

private:
    CTreTverrKraftSketch m_sketch;
};

}  // namespace sectioncalc
