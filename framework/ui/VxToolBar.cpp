#include "framework/ui/VxToolBar.h"

CVxToolBar::CVxToolBar(const QString& title, int id, QWidget* parent) : QToolBar(title, parent) {
    setObjectName("toolBar");
    setProperty("vxId", id);
    setMovable(false);
}
