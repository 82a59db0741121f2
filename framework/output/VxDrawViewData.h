// The saved settings of one kind of drawing view. The application keeps one per kind, keyed by the
// resource id of the view's document template, for as long as it runs (never written to disk), so
// a second view of that kind opens with the zoom, grid, snap, crosshair and bars of the last one.
#pragma once

#include "platform/object.h"

class CVxDrawViewData : public CObject {
    VX_DECLARE_DYNAMIC(CVxDrawViewData)

public:
    float m_fZoom = 1.0f;
    float m_fGridSpacing = 100.0f;
    bool m_bSnap = true;
    bool m_bGridVisible = false;
    bool m_bCrosshair = false;
    bool m_bFrameToolBar = true;
    bool m_bMainToolBar = true;
    bool m_bStatusBar = true;
    bool m_bRulers = true;
};
