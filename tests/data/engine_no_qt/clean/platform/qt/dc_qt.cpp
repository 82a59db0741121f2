// The device context over Qt: one of the platform's own Qt back ends.
#include "platform/qt/dc_qt.h"

#include <QPainter>
