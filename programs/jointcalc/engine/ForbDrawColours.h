// The colours the connection drawing takes from the application's table of 18 drawing colours
// (names 15000-15017). The engine asks through this interface only, so the same drawing runs in
// the program, in its printouts and in the tests; the program's application sets its own table.
#pragma once

#include "platform/gdi.h"

namespace jointcalc {

// Entries of the table that the connection drawing reads.
enum ForbColourIndex : int {
    kColourTimber = 1,           // "Tre": fill of the members
    kColourShadow = 2,           // "Skygge": member 2
    kColourForces = 4,           // "Krefter": force arrow
    kColourFasteners = 5,        // "Forbindere": fasteners, grid, positions
    kColourOutline = 7,          // "Omriss": member 1
    kColourGuides = 8,           // "Hjelpelinjer": fill of a panel's or steel plate's section
    kColourDimensionLines = 10,  // "Målelinje-streker"
    kColourDimensionText = 11,   // "Målelinje-tekst"
    kForbColourCount = 18,
};

class CForbDrawColours {
public:
    virtual ~CForbDrawColours() = default;
    // The colour of the table entry; an index outside the table gives black.
    virtual COLORREF GetColour(int index) const = 0;
};

// The program's default colours of the 18 entries.
class CForbDefaultColours : public CForbDrawColours {
public:
    COLORREF GetColour(int index) const override;
};

// The colours the drawing uses: the table set last, else the defaults. The caller keeps the set
// table alive until it sets another or null.
const CForbDrawColours& ForbDrawColours();
void SetForbDrawColours(const CForbDrawColours* colours);

}  // namespace jointcalc
