// The drawing colours the section drawings use, as 0x00BBGGRR, by their index in the timber
// programs' colour table. The windowed programs point the source at their application's table
// (which the user may change); without one the defaults of the table are used.
#pragma once

#include <functional>

enum ProLibColourIndex : int {
    kColourDimensionLines = 2,  // "Målelinje-streker"
    kColourDimensionText = 3,   // "Målelinje-tekst"
    kColourSectionLines = 8,    // "Streker i tverrsnitts-omriss"
    kColourTimber = 26,         // "Tre"
    kColourShadow = 27,         // "Skygge"
    kColourOutline = 28,        // "Omriss"
};

// The colour of the index: the installed source's, else the default.
unsigned ProLibDrawColour(int index);
// The default of the index (black outside the table).
unsigned ProLibDefaultDrawColour(int index);
void SetProLibDrawColourSource(std::function<unsigned(int)> source);
