// Broken: a text id constant whose text is in no table.
#pragma once

inline constexpr unsigned kTextGone = 4343;
