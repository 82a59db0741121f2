// A test of the Qt back end.
#include <QImage>

#include "platform/dc_qt.h"
