// The input limits and result formats that every timber program gives the timber record types
// alike. Each function re-declares the columns of one record type (with RedeclareInt and
// RedeclareFloat); a program's run record calls it from its type-column declaration and keeps
// only its own entries itself. Forces in kN and kNm, lengths in mm, strengths in MPa.
#pragma once

#include <cstdint>

class CVxDataExchange;

// 742, timber material: kind (the record-type column), strength class, service class (a new
// material offers service class 3, index 2), gamma 1 and gamma 2, and the characteristic values
// of the class, shown but never limited. `strengthClassDefault` is the strength-class index a new
// material starts at.
void DeclareTreMaterLimits(CVxDataExchange& dx, int strengthClassDefault);
// 746, EN 1995 material: k_sys.
void DeclareTreMatEuroLimits(CVxDataExchange& dx);
// 747, structural timber: the mean density, shown but never limited.
void DeclareTreMatEUKonstrLimits(CVxDataExchange& dx);
// 790, section check input: the section forces from column 3 to `lastForceColumn`, within the
// user's limits only; a later force column keeps its plain declaration.
void DeclareTreKapTverrLimits(CVxDataExchange& dx, int lastForceColumn);
// 791, member check input: load-duration class, Leff/L and zg.
void DeclareTreKapStavLimits(CVxDataExchange& dx);

// Result columns `first` to `last`: no limits, shown only while the document's status has the
// bits of `status`; `flags` marks utilisations.
void DeclareTreResultColumns(CVxDataExchange& dx, int first, int last, std::uint16_t flags,
                             std::uint16_t status, const char* format);
// 792, section check result: the utilisations of the general form.
void DeclareTreKapTverrResultLimits(CVxDataExchange& dx, std::uint16_t status);
// 793, member check result: design strengths, buckling values and utilisations.
void DeclareTreKapStavResultLimits(CVxDataExchange& dx, std::uint16_t status);
// 795, EN 1995 member check result: shear with torsion, relative slenderness, buckling factors
// and capacities, and the utilisations of 6.17 to 6.20.
void DeclareTreEuroStavResultLimits(CVxDataExchange& dx, std::uint16_t status);
