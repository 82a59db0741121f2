// Broken: an engine file includes a Qt back-end header of the platform.
#include "platform/qt/dc_qt.h"
