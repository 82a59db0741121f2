// A window of the user interface: built into the user interface's Qt library.
#include <QMainWindow>

#include "platform/qt/dc_qt.h"
