// Broken: the toolkit-free user interface reaches for a Qt header outside its qt/ folder.
#include <QTreeWidget>
