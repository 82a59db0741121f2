// The device context over Qt: one of the platform's own Qt back ends.
#include "platform/dc_qt.h"

#include <QPainter>
