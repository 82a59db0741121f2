#include "framework/output/TegneInfo.h"

#include "framework/output/VxDrawing.h"

VX_IMPLEMENT_DYNAMIC(CTegneInfo, CObject)

namespace {
constexpr int kHighlightPenWidth = 2;
}  // namespace

CTegneInfo::~CTegneInfo() {
    if (m_pHelpPane != nullptr) m_pHelpPane->ForgetDescriptor(this);
}

void CTegneInfo::DrawSketch(QWidget* window, CVxDrawing& drawing) {
    (void)window, (void)drawing;
}

void CTegneInfo::HighlightElement(CVxDrawing& drawing, int elementId, int subId, bool keep) {
    if (m_bHighlighting) {
        if (keep) return;
        drawing.RestorePen();
        drawing.RestoreTextColor();
        m_bHighlighting = false;
        return;
    }
    // The end of a part (-1, -1) never starts a highlight, whatever field is focused.
    if (elementId < 0) return;
    const bool current = (elementId == m_fieldId && (subId < 0 || subId == m_subId)) ||
                         (m_fieldId == m_subId && subId == m_fieldId);
    if (!current) return;
    drawing.SelectPen(PS_SOLID, kHighlightPenWidth, m_highlightColour, true);
    drawing.SetTextColor(m_highlightColour, true);
    m_bHighlighting = true;
}
