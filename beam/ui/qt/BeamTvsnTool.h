// The standard cross-section: a click on a span gives its member the default section.
#pragma once

#include "framework/output/qt/VxDrawTool.h"

class CBeamTvsnTool : public CVxDrawTool {
public:
    explicit CBeamTvsnTool(int mode = 0) : m_nMode(mode) {}
    void OnLButtonDown(unsigned flags, const POINT& point) override;
    bool SetCursor(const POINT& point) override;

private:
    int m_nMode;
};
