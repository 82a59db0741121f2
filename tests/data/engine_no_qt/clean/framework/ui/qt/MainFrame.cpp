// A window of the user interface: built into the user interface's Qt library.
#include <QMainWindow>

#include "platform/dc_qt.h"
