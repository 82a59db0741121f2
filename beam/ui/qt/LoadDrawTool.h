// A load of one type (0 uniform, 1 point, 2 moment): a click on a load gives it the type, a
// click elsewhere adds one at the point.
#pragma once

#include "framework/output/qt/VxDrawTool.h"

class CLoadFigure;

class CLoadDrawTool : public CVxDrawTool {
public:
    explicit CLoadDrawTool(int loadType) : m_nType(loadType) {}
    void OnLButtonDown(unsigned flags, const POINT& point) override;
    bool SetCursor(const POINT& point) override;
    int GetLoadType() const { return m_nType; }

protected:
    // The load figure under the mouse when it takes edits; null otherwise.
    CLoadFigure* ActiveLoadFigure() const;

    int m_nType;
};
