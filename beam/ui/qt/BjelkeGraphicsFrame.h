// The base frame of the beam's drawings (the beam editor's frame, the result-curve frame): a
// drawing frame that keeps the current tool's id and puts a tool into its view.
#pragma once

#include "framework/output/qt/DrawMDIChildWnd.h"

class CVxDrawTool;

class CBjelkeGraphicsFrame : public CDrawMDIChildWnd {
public:
    using CDrawMDIChildWnd::CDrawMDIChildWnd;

    // The view takes the tool (it owns it) and the frame remembers its id.
    void SetTool(CVxDrawTool* tool, int id);
    int GetToolId() const { return m_nToolId; }

private:
    int m_nToolId = 0;
};
