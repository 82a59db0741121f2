// The sample of a report font: "AaBbCc123" centred on one line in the font and its colour on
// white, as the page-setup dialog shows it.
#pragma once

#include <QPixmap>
#include <QSize>

#include "framework/output/VxSideOppsettInfo.h"

QPixmap DrawReportFontSample(const VxReportFont& font, QSize size);
