/*
 * Puts the texts of a form and its current field into widgets and marks that field's element in a
 * sketch. HighlightElement is called around the drawing of an element: one call switches pen and
 * text colour, a later one restores them, with m_bHighlighting carrying the state between.
 */
#include "framework/ui/TegneInfo.h"

#include <QLabel>

#include "framework/output/VxDrawing.h"
#include "framework/ui/HelpDockingWnd.h"
#include "framework/ui/VxWinApp.h"
#include "platform/strings.h"

VX_IMPLEMENT_DYNAMIC(CTegneInfo, CObject)

namespace {
constexpr int kHighlightPenWidth = 2;

void SetWindowText(QWidget* window, int id) {
    // An id of 0 or below clears the text.
    const QString text =
        id > 0 ? QString::fromStdString(LoadString(static_cast<unsigned>(id))) : QString();
    if (auto* label = qobject_cast<QLabel*>(window))
        label->setText(text);
    else if (window != nullptr)
        window->setWindowTitle(text);
}
}  // namespace

CTegneInfo::~CTegneInfo() {
    if (m_pHelpPane != nullptr) m_pHelpPane->ForgetDescriptor(this);
}

void CTegneInfo::ShowFormText(QWidget* window) {
    SetWindowText(window, m_formTextId);
}

void CTegneInfo::ShowFieldText(QWidget* window) {
    SetWindowText(window, m_subId == -1 ? m_fieldId : m_subId);
}

void CTegneInfo::DrawSketch(QWidget* window, CVxDrawing& drawing) {
    (void)window, (void)drawing;
}

void CTegneInfo::HighlightElement(CVxDrawing& drawing, int elementId, int subId, bool keep) {
    // While highlighting, the ids are ignored: keep leaves the colours on, otherwise both are
    // restored.
    if (m_bHighlighting) {
        if (keep) return;
        drawing.RestorePen();
        drawing.RestoreTextColor();
        m_bHighlighting = false;
        return;
    }
    // With field 7 and sub 2, (7, -1) and (7, 2) match but (7, 3) does not.
    const bool current = (elementId == m_fieldId && (subId < 0 || subId == m_subId)) ||
                         (m_fieldId == m_subId && subId == m_fieldId);
    if (!current) return;
    const CVxWinApp* app = CVxWinApp::Get();
    // COLORREF holds red in the low byte, so the fallback is red.
    const COLORREF colour = app != nullptr ? app->GetHighlightColour() : 0x0000FF;
    drawing.SelectPen(PS_SOLID, kHighlightPenWidth, colour, true);
    drawing.SetTextColor(colour, true);
    m_bHighlighting = true;
}
