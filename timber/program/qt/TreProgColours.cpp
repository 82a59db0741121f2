#include "timber/program/qt/TreProgColours.h"

namespace {
constexpr unsigned Rgb(unsigned r, unsigned g, unsigned b) {
    return r | (g << 8) | (b << 16);
}
}  // namespace

const std::array<unsigned, kTreProgColourCount>& TreProgDefaultColours() {
    static constexpr std::array<unsigned, kTreProgColourCount> colours = {
        Rgb(192, 192, 192),  // Grid-linjer
        Rgb(255, 255, 128),  // Tre
        Rgb(192, 192, 192),  // Skygge
        Rgb(0, 0, 128),      // Lastflater
        Rgb(128, 0, 128),    // Krefter
        Rgb(128, 64, 0),     // Forbindere
        Rgb(128, 64, 0),     // Metall
        Rgb(0, 0, 0),        // Omriss
        Rgb(128, 128, 128),  // Hjelpelinjer
        Rgb(255, 128, 128),  // Overskridelser
        Rgb(0, 0, 0),        // Målelinje-streker
        Rgb(0, 0, 0),        // Målelinje-tekst
        Rgb(128, 128, 128),  // Aksekors-streker
        Rgb(128, 128, 128),  // Aksekors-tekst
        Rgb(255, 0, 0),      // Uthevet tegneobjekt
        Rgb(255, 0, 0),      // Kritisk bruddlinje
        Rgb(255, 255, 128),  // Vindu med hjelpe-informasjon
        Rgb(255, 255, 128),  // Felter med resultater
    };
    return colours;
}

unsigned TreProgDefaultColourAt(int index) {
    if (index < 0 || index >= kTreProgColourCount) return 0;
    return TreProgDefaultColours()[static_cast<std::size_t>(index)];
}
