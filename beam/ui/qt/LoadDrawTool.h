// A load of one type (0 uniform, 1 point, 2 moment): a click on a load gives it the type, a
// click elsewhere over the loads or on the beam adds one at the point's x along the beam.
#pragma once

#include "framework/output/qt/VxDrawTool.h"

class CLoadDrawObject;
class CLoadFigure;

class CLoadDrawTool : public CVxDrawTool {
public:
    explicit CLoadDrawTool(int loadType) : m_nType(loadType) {}
    void OnLButtonDown(unsigned flags, const POINT& point) override;
    bool SetCursor(const POINT& point) override;
    int GetLoadType() const { return m_nType; }

protected:
    // The load figure the tool puts loads in (under the mouse, or above the beam under it) when
    // it takes edits; null otherwise.
    CLoadFigure* ActiveLoadFigure() const;
    // The x along the beam of a point over the loads or the beam.
    float BeamX(const POINT& point) const;
    // The load drawn at the point when the mouse is over the loads; null otherwise.
    CLoadDrawObject* LoadAt(CLoadFigure& figure, const POINT& point) const;

    int m_nType;
};
