// The pictures of the commands the timber programs share (a new section of the user's), then the
// shell's; null for a command without one.
#pragma once

#include <QIcon>

QIcon TimberCommandIcon(unsigned id);
