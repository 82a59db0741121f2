// The default drawing colours of the timber programs: 29 elements named by the consecutive strings
// from "Grid-linjer" (5088) to "Omriss" (5116), as 0x00BBGGRR. The beam program and the timber
// programs share this one table.
#pragma once

#include <array>

constexpr unsigned kTimberFirstColourName = 5088;
constexpr int kTimberColourCount = 29;

// The defaults in element order.
const std::array<unsigned, kTimberColourCount>& TimberDefaultColours();
