#include "framework/ui/qt/draw/TimberColours.h"

namespace {

// A colour written as 0xRRGGBB, as the element table gives it, in the program's 0x00BBGGRR.
constexpr unsigned FromRgb(unsigned rgb) {
    return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

}  // namespace

const std::array<unsigned, kTimberColourCount>& TimberDefaultColours() {
    static constexpr std::array<unsigned, kTimberColourCount> kColours{
        FromRgb(0xC0C0C0),  // Grid-linjer
        FromRgb(0xC0C0C0),  // Hjelpelinjer
        FromRgb(0x000000),  // Målelinje-streker
        FromRgb(0x000000),  // Målelinje-tekst
        FromRgb(0x808080),  // Aksekors-streker
        FromRgb(0x808080),  // Aksekors-tekst
        FromRgb(0xFF0000),  // Koordinat-punkter
        FromRgb(0x000000),  // Koordinat-tekst
        FromRgb(0x000000),  // Streker i tverrsnitts-omriss
        FromRgb(0x808080),  // Felt i dekke/bjelke
        FromRgb(0xC0C0C0),  // Opplegg
        FromRgb(0x800080),  // Punktlast
        FromRgb(0x800080),  // Momentlast
        FromRgb(0x800080),  // Jevn last
        FromRgb(0x800080),  // Trapeslast
        FromRgb(0x804000),  // Armeringsjern
        FromRgb(0x804000),  // Armeringstekst
        FromRgb(0x0000FF),  // Kapasitet
        FromRgb(0xFF0000),  // Nødvendig kapasitet
        FromRgb(0xFF8080),  // Overskridelser
        FromRgb(0xFF0000),  // Max. opptredende kraft/forskyvning
        FromRgb(0x0000FF),  // Min. opptredende kraft/forskyvning
        FromRgb(0x804000),  // Annen tekst
        FromRgb(0xFF0000),  // Markert tegneobjekt
        FromRgb(0xFFFF80),  // Vindu med hjelpeinformasjon
        FromRgb(0xFFFF80),  // Felter med resultater
        FromRgb(0xFFFF80),  // Tre
        FromRgb(0xC0C0C0),  // Skygge
        FromRgb(0x000000),  // Omriss
    };
    return kColours;
}
