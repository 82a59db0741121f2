// Broken: only framework/output keeps its Qt parts in a qt folder.
#include <QWidget>
