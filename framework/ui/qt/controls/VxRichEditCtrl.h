// A rich text field of a template, wrapped like the other controls; it has no binding.
#pragma once

#include "framework/ui/qt/controls/VxDataControl.h"

class QTextEdit;

class CVxRichEditCtrl : public CVxDataControl {
public:
    CVxRichEditCtrl(QWidget* parent, int id);
    QTextEdit* GetTextEdit() const;
};
