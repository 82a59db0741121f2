// A beam model: plain C++. A comment naming <QPainter> or dc_qt.h is no include.
#include <vector>
