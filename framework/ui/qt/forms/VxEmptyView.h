// The placeholder form of both right-hand panes of the three-pane frame, shown until a data group
// supplies a view (template 459).
#pragma once

#include "framework/ui/qt/forms/PxtAlfaFormView.h"

class CVxEmptyView : public CPxtAlfaFormView {
public:
    static constexpr int kTemplateId = 459;

    explicit CVxEmptyView(QWidget* parent = nullptr);

    // Registers the view class under its name, and under "CEmptyView", the name the programs'
    // data groups give the empty pane.
    static void RegisterViewClass();
};
