// Broken: a Qt back end in the platform core's folder instead of platform/qt/.
#include <QPrinter>
