// A test of the Qt back end.
#include <QImage>

#include "platform/qt/dc_qt.h"
