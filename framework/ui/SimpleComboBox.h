// An editable combo box whose list is always shown.
#pragma once

#include "framework/ui/EditComboBox.h"

class CSimpleComboBox : public CEditComboBox {
public:
    using CEditComboBox::CEditComboBox;
};
