// Broken: an engine file includes a Qt back-end header of the platform.
#include "platform/dc_qt.h"
