// The mouse tool of the result diagrams: a press on a result diagram shows the section-force
// values of the section point nearest to the press, through the view when it is a section-value
// host; then the plain tool's press.
#pragma once

#include "framework/output/qt/VxDrawTool.h"

class CMinMaxTool : public CVxDrawTool {
public:
    void OnLButtonDown(unsigned flags, const POINT& point) override;
};
