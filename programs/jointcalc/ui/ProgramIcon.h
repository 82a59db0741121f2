// The icon of jointcalc: two crossing timber members joined by a grid of fasteners, drawn at any
// size.
#pragma once

#include <QIcon>
#include <QImage>

namespace jointcalc {

QImage ProgramIconImage(int size);
QIcon ProgramIcon();

}  // namespace jointcalc
