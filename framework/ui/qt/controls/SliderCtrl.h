// A slider of a template: no binding of its own; it takes part in routing and help as any control.
#pragma once

#include "framework/ui/qt/controls/VxDataControl.h"

class CSliderCtrl : public CVxDataControl {
public:
    using CVxDataControl::CVxDataControl;
};
