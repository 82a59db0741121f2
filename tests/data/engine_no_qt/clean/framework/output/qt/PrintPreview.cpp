// A window part of the output: built into the output's Qt library.
#include <QWidget>

#include "platform/qt/dc_qt.h"
