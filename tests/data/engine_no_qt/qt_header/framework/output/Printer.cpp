// Broken: the output library reaches for a Qt header.
#include <QPrinter>
