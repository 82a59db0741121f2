/*
 * Connects the force sketch to the help descriptor: sizes go down to the sketch, and its highlight
 * requests come back up.
 */
#include "programs/sectioncalc/ui/TreTverrTegneinfoKraft.h"

#include <QWidget>

namespace sectioncalc {

VX_IMPLEMENT_DYNAMIC(CTreTverrTegneinfoKraft, CTegneInfo)

CTreTverrTegneinfoKraft::CTreTverrTegneinfoKraft() {
    // The callback holds this object's address, so a copied sketch would still highlight through
    // the original.
    m_sketch.highlight = [this](CVxDrawing& drawing, int field, int sub, bool keep) {
        HighlightElement(drawing, field, sub, keep);
    };
}

void CTreTverrTegneinfoKraft::DrawSketch(QWidget* window, CVxDrawing& drawing) {
    if (window != nullptr) DrawInView(drawing, window->width(), window->height());
}

void CTreTverrTegneinfoKraft::DrawInView(CVxDrawing& drawing, int windowWidth, int windowHeight) {
    m_sketch.DrawInView(drawing, windowWidth, windowHeight);
}

}  // namespace sectioncalc
