// An editable combo box whose list is always shown.
#pragma once

#include "framework/ui/qt/controls/EditComboBox.h"

class CSimpleComboBox : public CEditComboBox {
public:
    using CEditComboBox::CEditComboBox;
};
