/*
 * Climbs from the window itself through its parents and returns the first that is a
 * CVxDataGroupFrame.
 */
#include "framework/ui/qt/forms/VxDataGroupFrame.h"

#include <QWidget>

CVxDataGroupFrame* FindDataGroupFrame(const QWidget* window) {
    for (const QWidget* w = window; w != nullptr; w = w->parentWidget()) {
        if (auto* frame = dynamic_cast<CVxDataGroupFrame*>(const_cast<QWidget*>(w))) return frame;
    }
    return nullptr;
}
