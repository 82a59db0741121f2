// The string ids of demo.
#pragma once

inline constexpr unsigned kTextTitle = 200;
constexpr unsigned kGreetings[2] = {100, 200};
