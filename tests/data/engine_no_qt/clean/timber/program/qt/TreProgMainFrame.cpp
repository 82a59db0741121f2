// The timber programs' shell on Qt: exempt, in a Qt folder of its own below timber.
#include <QMainWindow>
