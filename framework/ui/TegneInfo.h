// The sketch descriptor of a form or dialog: what the docking help pane shows while the form is in
// use. It knows the text of the whole form, the focused field (and a finer sub-id inside it, such
// as a grid column) and, in the program layers' descriptors, draws the sketch, tagging each drawn
// part with the field it explains so that the focused field's part is drawn highlighted.
#pragma once

#include "platform/object.h"

class CHelpDockingWnd;
class CVxDocument;
class CVxDrawing;
class QWidget;

class CTegneInfo : public CObject {
    VX_DECLARE_DYNAMIC(CTegneInfo)

public:
    CTegneInfo() = default;
    // A descriptor the pane shows makes the pane forget it.
    ~CTegneInfo() override;
    CTegneInfo(const CTegneInfo&) = delete;
    CTegneInfo& operator=(const CTegneInfo&) = delete;

    // The window's text becomes the string of the form text id.
    virtual void ShowFormText(QWidget* window);
    // The window's text becomes the string of the sub-id, or of the field id without a sub-id.
    virtual void ShowFieldText(QWidget* window);
    // Draws the sketch into the window through the drawing; nothing in the framework's descriptor.
    virtual void DrawSketch(QWidget* window, CVxDrawing& drawing);

    // Called by a sketch before and after each part it draws. The current field's part starts the
    // highlight (pen of width 2 and text in the highlight colour); a call with `keep` false ends a
    // running highlight, restoring pen and text colour. Other calls change nothing.
    void HighlightElement(CVxDrawing& drawing, int elementId, int subId, bool keep);

    int m_formTextId = 0;
    int m_fieldId = 0;
    int m_subId = -1;
    CHelpDockingWnd* m_pHelpPane = nullptr;
    CVxDocument* m_pDocument = nullptr;
    bool m_bHighlighting = false;
};
