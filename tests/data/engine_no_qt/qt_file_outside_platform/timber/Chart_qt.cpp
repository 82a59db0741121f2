// Broken: a *_qt file outside the platform is an engine file like any other.
#include <QPainter>
