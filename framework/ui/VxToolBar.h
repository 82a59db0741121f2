// The framework's toolbar: command buttons, and data-aware controls placed on the bar, whose
// queries (committed, validating, cell states) the bar answers as their host.
#pragma once

#include <QToolBar>

#include "framework/ui/VxHost.h"

class CVxToolBar : public QToolBar, public CVxHost {
public:
    CVxToolBar(const QString& title, int id, QWidget* parent = nullptr);
};
