// A support of one type: a click on a support gives it the type, a click elsewhere on the
// positive axis adds a support there.
#pragma once

#include "framework/output/qt/VxDrawTool.h"

class CBeamDrawTool : public CVxDrawTool {
public:
    explicit CBeamDrawTool(int supportType) : m_nType(supportType) {}
    void OnLButtonDown(unsigned flags, const POINT& point) override;
    bool SetCursor(const POINT& point) override;
    int GetSupportType() const { return m_nType; }

private:
    int m_nType;
};
