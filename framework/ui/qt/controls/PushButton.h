// A push button of a template taking part in binding and help only: its clicks are not data.
#pragma once

#include "framework/ui/qt/controls/VxButton.h"

class CPushButton : public CVxButton {
public:
    using CVxButton::CVxButton;
};
