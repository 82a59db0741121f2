/*
 * Answers colour lookups from one replaceable function held for the whole program, falling back to
 * a fixed table while that function is empty.
 */
#include "timber/ProLibDrawColours.h"

#include <utility>

namespace {

// A function-local static is built on first use, so a source can be installed even during static
// initialisation.
std::function<unsigned(int)>& Source() {
    static std::function<unsigned(int)> source;
    return source;
}

}  // namespace

unsigned ProLibDefaultDrawColour(int index) {
    switch (index) {
        case kColourDimensionLines:
        case kColourDimensionText:
        case kColourSectionLines:
        case kColourOutline:
            return 0x000000;
        case kColourTimber:
            return 0x80FFFF;  // 255, 255, 128
        case kColourShadow:
            return 0xC0C0C0;
        default:
            return 0x000000;
    }
}

unsigned ProLibDrawColour(int index) {
    return Source() ? Source()(index) : ProLibDefaultDrawColour(index);
}

void SetProLibDrawColourSource(std::function<unsigned(int)> source) {
    // An empty function brings the defaults back.
    Source() = std::move(source);
}
