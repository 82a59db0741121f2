#include "platform/gdi.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>

RECT NormalizedRect(const RECT& r) {
    return RECT{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                std::max(r.top, r.bottom)};
}

bool IsRectEmpty(const RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

RECT InflatedRect(const RECT& r, int dx, int dy) {
    return RECT{r.left - dx, r.top - dy, r.right + dx, r.bottom + dy};
}

RECT UnionedRect(const RECT& a, const RECT& b) {
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    std::int64_t number = a;
    std::int64_t divisor = c;
    if (divisor < 0) {
        number = -number;
        divisor = -divisor;
    }
    const std::int64_t product = number * b;
    // Halves go away from zero: add half the divisor to a positive product, subtract it from a
    // negative one, then truncate.
    const std::int64_t result =
        product >= 0 ? (product + divisor / 2) / divisor : (product - divisor / 2) / divisor;
    if (result > INT_MAX || result < -INT_MAX) return -1;
    return static_cast<int>(result);
}

namespace {

std::array<COLORREF, COLOR_SYSCOLORCOUNT>& SysColours() {
    // The classic desktop scheme.
    static std::array<COLORREF, COLOR_SYSCOLORCOUNT> colours = {
        RGB(192, 192, 192),  // COLOR_SCROLLBAR
        RGB(0, 128, 128),    // COLOR_BACKGROUND
        RGB(0, 0, 128),      // COLOR_ACTIVECAPTION
        RGB(128, 128, 128),  // COLOR_INACTIVECAPTION
        RGB(192, 192, 192),  // COLOR_MENU
        RGB(255, 255, 255),  // COLOR_WINDOW
        RGB(0, 0, 0),        // COLOR_WINDOWFRAME
        RGB(0, 0, 0),        // COLOR_MENUTEXT
        RGB(0, 0, 0),        // COLOR_WINDOWTEXT
        RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
        RGB(192, 192, 192),  // COLOR_ACTIVEBORDER
        RGB(192, 192, 192),  // COLOR_INACTIVEBORDER
        RGB(128, 128, 128),  // COLOR_APPWORKSPACE
        RGB(0, 0, 128),      // COLOR_HIGHLIGHT
        RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
        RGB(192, 192, 192),  // COLOR_BTNFACE
        RGB(128, 128, 128),  // COLOR_BTNSHADOW
        RGB(128, 128, 128),  // COLOR_GRAYTEXT
        RGB(0, 0, 0),        // COLOR_BTNTEXT
        RGB(192, 192, 192),  // COLOR_INACTIVECAPTIONTEXT
        RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    };
    return colours;
}

}  // namespace

COLORREF GetSysColor(int index) {
    if (index < 0 || index >= COLOR_SYSCOLORCOUNT) return 0;
    return SysColours()[static_cast<std::size_t>(index)];
}

void SetSysColor(int index, COLORREF colour) {
    if (index < 0 || index >= COLOR_SYSCOLORCOUNT) return;
    SysColours()[static_cast<std::size_t>(index)] = colour & 0x00FFFFFFu;
}

int NearestIntHalfUp(double v) {
    const double r = std::floor(v + 0.5);
    if (!(r > double(INT_MIN))) return INT_MIN;
    if (!(r < double(INT_MAX))) return INT_MAX;
    return static_cast<int>(r);
}

int NearestIntHalfAway(double v) {
    const double r = std::round(v);
    if (!(r > double(INT_MIN))) return INT_MIN;
    if (!(r < double(INT_MAX))) return INT_MAX;
    return static_cast<int>(r);
}
