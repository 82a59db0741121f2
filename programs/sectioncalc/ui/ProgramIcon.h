// The icon of sectioncalc: a timber cross-section with its axes and a bending arrow, drawn at
// any size.
#pragma once

#include <QIcon>
#include <QImage>

namespace sectioncalc {

QImage ProgramIconImage(int size);
QIcon ProgramIcon();

}  // namespace sectioncalc
