#include "ForbDrawColours.h"

#include <array>

namespace jointcalc {

namespace {

constexpr std::array<COLORREF, kForbColourCount> kDefaults{
    RGB(192, 192, 192),  // 0 "Grid-linjer"
    RGB(255, 255, 128),  // 1 "Tre"
    RGB(192, 192, 192),  // 2 "Skygge"
    RGB(0, 0, 128),      // 3 "Lastflater"
    RGB(128, 0, 128),    // 4 "Krefter"
    RGB(128, 64, 0),     // 5 "Forbindere"
    RGB(128, 64, 0),     // 6 "Metall"
    RGB(0, 0, 0),        // 7 "Omriss"
    RGB(128, 128, 128),  // 8 "Hjelpelinjer"
    RGB(255, 128, 128),  // 9 "Overskridelser"
    RGB(0, 0, 0),        // 10 "Målelinje-streker"
    RGB(0, 0, 0),        // 11 "Målelinje-tekst"
    RGB(128, 128, 128),  // 12 "Aksekors-streker"
    RGB(128, 128, 128),  // 13 "Aksekors-tekst"
    RGB(255, 0, 0),      // 14 "Uthevet tegneobjekt"
    RGB(255, 0, 0),      // 15 "Kritisk bruddlinje"
    RGB(255, 255, 128),  // 16 "Vindu med hjelpe-informasjon"
    RGB(255, 255, 128),  // 17 "Felter med resultater"
};

const CForbDrawColours* g_colours = nullptr;

}  // namespace

COLORREF CForbDefaultColours::GetColour(int index) const {
    return index >= 0 && index < kForbColourCount ? kDefaults[static_cast<std::size_t>(index)] : 0;
}

const CForbDrawColours& ForbDrawColours() {
    static const CForbDefaultColours defaults;
    return g_colours != nullptr ? *g_colours : defaults;
}

void SetForbDrawColours(const CForbDrawColours* colours) {
    g_colours = colours;
}

}  // namespace jointcalc
