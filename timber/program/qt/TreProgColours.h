// The default drawing colours of the programs of one member or one joint (the cross-section and
// the connection program): 18 entries named by the consecutive strings from "Grid-linjer" (15000)
// to "Felter med resultater" (15017), as 0x00BBGGRR.
#pragma once

#include <array>

inline constexpr unsigned kTreProgFirstColourName = 15000;
inline constexpr int kTreProgColourCount = 18;

const std::array<unsigned, kTreProgColourCount>& TreProgDefaultColours();
// The entry at the index; 0 outside the table.
unsigned TreProgDefaultColourAt(int index);
