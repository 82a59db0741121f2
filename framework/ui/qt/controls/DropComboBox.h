// An editable combo box whose list drops down.
#pragma once

#include "framework/ui/qt/controls/EditComboBox.h"

class CDropComboBox : public CEditComboBox {
public:
    using CEditComboBox::CEditComboBox;
};
