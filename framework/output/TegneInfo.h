// The sketch descriptor of a form or dialog: what the docking help pane shows while the form is in
// use. It knows the text of the whole form, the focused field (and a finer sub-id inside it, such
// as a grid column) and, in the program layers' descriptors, draws the sketch, tagging each drawn
// part with the field it explains so that the focused field's part is drawn highlighted.
//
// The descriptor itself needs no toolkit: the pane fills its rows' texts from the ids here, and
// draws the sketch through a drawing on its window whenever that window paints.
#pragma once

#include "platform/gdi.h"
#include "platform/object.h"

class CTegneInfo;
class CVxDocument;
class CVxDrawing;
class QWidget;

// The pane that shows a descriptor, as the descriptor sees it.
class CTegneInfoPane {
public:
    // The descriptor is going away: the pane forgets it when it is its current one.
    virtual void ForgetDescriptor(const CTegneInfo* descriptor) = 0;

protected:
    ~CTegneInfoPane() = default;
};

class CTegneInfo : public CObject {
    VX_DECLARE_DYNAMIC(CTegneInfo)

public:
    CTegneInfo() = default;
    // A descriptor the pane shows makes the pane forget it.
    ~CTegneInfo() override;
    CTegneInfo(const CTegneInfo&) = delete;
    CTegneInfo& operator=(const CTegneInfo&) = delete;

    // The string id of the focused field's line: the sub-id, or the field id without a sub-id.
    int GetFieldTextId() const { return m_subId == -1 ? m_fieldId : m_subId; }
    // Draws the sketch into the window through the drawing; nothing in the framework's descriptor.
    // The drawing's device is the window (its resolution is the window's size in pixels).
    virtual void DrawSketch(QWidget* window, CVxDrawing& drawing);

    // Called by a sketch before and after each part it draws. The current field's part starts the
    // highlight (pen of width 2 and text in the highlight colour); a call with `keep` false ends a
    // running highlight, restoring pen and text colour. A negative element id (the end of a part)
    // never starts one. Other calls change nothing.
    void HighlightElement(CVxDrawing& drawing, int elementId, int subId, bool keep);

    int m_formTextId = 0;
    int m_fieldId = 0;
    int m_subId = -1;
    CTegneInfoPane* m_pHelpPane = nullptr;
    CVxDocument* m_pDocument = nullptr;
    bool m_bHighlighting = false;
    // The application's highlight colour; the pane sets it when it shows the descriptor.
    COLORREF m_highlightColour = 0x0000FF;
};
