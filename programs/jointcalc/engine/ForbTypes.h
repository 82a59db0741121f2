// Common vocabulary of the connection engine: fastener kinds, member material kinds, nail
// profiles, the "does not apply" marker and the message ids the formulas stop with.
// Units throughout the engine formulas: mm, N, N/mm2, N*mm, kg/m3; angles in radians unless a
// name says degrees.
#pragma once

#include <limits>

#include "timber/TreNasjonalDefault.h"

namespace jointcalc {

namespace Forb {

// Fastener kind (geometry column 9, material column 3).
enum FastenerKind : int {
    kUndefinedFastener = 0,
    kNails = 1,
    kBolts = 2,
    kScrews = 3,
    kDowels = 4,
    kStaples = 5,
};

// Material kind of a connected member (material column 3): the timber material kinds.
using MemberKind = CTreNasjonalDefault::MaterialKind;
using enum CTreNasjonalDefault::MaterialKind;

// Shank profile of a nail (geometry column 16).
enum NailProfile : int {
    kProfileUndefined = 0,
    kRoundSmooth = 1,
    kRoundThreaded = 2,
    kSquareSmooth = 3,
    kSquareThreaded = 4,
    kProfiled = 5,
};

// The largest finite single-precision value: a failure mode, rope part or utilisation that does
// not apply.
inline constexpr double kFmax = std::numeric_limits<float>::max();

// A count from a real number: its integer part; 0 for NaN and what is below 1, the largest int
// for what lies beyond it (values from files and pastes may be anything).
inline int TruncatedCount(double value) {
    if (!(value >= 1.0)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

// Timber in the sense of the nailing and splitting rules (8.3.1.2, 8.1.4): solid timber,
// hardwood, glulam and LVL.
constexpr bool IsTimberOrLvl(int kind) {
    return kind >= kSolidSoftwood && kind <= kLvl;
}
// Panels in the sense of the spacing rules: LVL, plywood, hardboard, particleboard, OSB.
constexpr bool IsPanelKind(int kind) {
    return kind >= kLvl && kind <= kOsb;
}
// Kinds a nail, staple or screw point may not end in: LVL, the panels and steel.
constexpr bool IsPointForbiddenKind(int kind) {
    return kind >= kLvl && kind <= kSteelPlate;
}

// The largest diameters the kinds' rules cover, mm: nails EN 1995-1-1 8.3.1.1 (5), bolts
// 8.5.1.1 (2).
inline constexpr double kNailMaxDiameter = 8.0;
inline constexpr double kBoltMaxDiameter = 30.0;

// Message ids (string table).
enum MessageId : unsigned {
    kMsgPenetrationNails = 22424,     // "For liten inntrengning. Kfr. punkt 8.3.1.2"
    kMsgResidualWidth = 22425,        // "For liten restbredde i midtstykket ..."
    kMsgPredrillingRequired = 22426,  // "Her kreves forborrede hull!"
    // "Her kreves forborrede hull! Del %d er %s mm tykk, ...": a timber member thinner than
    // (8.18) asks, named with the thickness it needs
    kMsgPredrillingThickness = 22730,
    kMsgNailProfile = 22428,   // "Du må velge et spikerprofil."
    kMsgPointInPanel = 22429,  // "Et forbindelsesmiddel kan ikke ha spissen i et platemateriale."
    kMsgSteelWithoutHoles = 22430,    // "En stålplate uten forborrede hull ødelegger spissen!"
    kMsgServiceClass = 22431,         // "Du har valgt et tremateriale som ikke kan brukes ..."
    kMsgProtruding = 22432,           // "Utstikkende spiker, skruer osv. er ikke tillatt."
    kMsgTwoSidedSingleShear = 22433,  // "Tosidig spikring er bare aktuelt i dobbeltsnittede ..."
    kMsgPanelInMember2 = 22439,  // "I enkeltsnittet forbindelse må platematerialet være i del 1."
    kMsgStaplesOneSided = 22440,     // "Kramper fra en side kan ikke brukes i dobbeltsnittet ..."
    kMsgPenetrationStaples = 22441,  // "For liten inntrengning. Kfr. punkt 8.4 (3)"
    kMsgCrownWidth = 22442,          // "For liten krampebredde. Kfr. punkt 8.4 (3)"
    kMsgWasherDiameter = 22443,      // "For liten skivediameter. Kfr. punkt 10.4.3"
    kMsgZeroDimension = 22447,       // "Noen mål (Dimensjon, lengde, hodediameter osv.) er 0"
    kMsgScrewCoreOrThread = 22448,  // "Kjernediametern kan ikke være større enn dimensjonen, ..."
    kMsgTwoSidedScrew = 22449,   // "Tosidig skruing kan kun benyttes for dimensjon opp til 6 mm."
    kMsgNailTooThick = 22455,    // nail rules end at d = 8 mm (EN 1995-1-1 8.3.1.1 (5))
    kMsgBoltTooThick = 22456,    // bolt rules end at d = 30 mm (EN 1995-1-1 8.5.1.1 (2))
    kMsgNoFastenerKind = 22457,  // "Du må velge type forbindelsesmiddel ..."
    kMsgZeroCapacity = 22458,    // "Forbindelsesmiddelets kapasitet er 0. ..."
    // The design driver's own.
    kMsgChooseShearType = 22427,     // "Du må velge enkeltsnittet eller dobbeltsnittet ..."
    kMsgRequiredDoesNotFit = 22435,  // "Nødvending antall midler rommes ikke."
    kMsgUserPlacedNone = 22437,      // "Du har ikke plassert noen midler, men lar ikke ..."
    kMsgNothingFits = 22438,         // "Du har valgt en geometri som gjør at ingen midler ..."
    kMsgPlacedNoneFits = 22716,      // none of the user's fasteners fits with the diameter
    kMsgInvalidGeometry = 22444,     // "Ugyldige geometridata (f.eks. er det ikke valgt ...)"
    kMsgObliqueUneven = 22445,       // "Skrå distribusjon er ugunstig med valgt geometri."
    kMsgPanelsInBoth = 22446,        // "Du kan ikke ha platematerialer i begge delene."
};

// Shows the text of the id with a stop icon and answers 0, the engine's failure result.
int StopWith(unsigned messageId);

// One connected member as the formulas see it: its material kind, characteristic density rho_k
// (0 for hardboard, particleboard, OSB and steel), thickness in mm and fc,90,k (washers of bolts).
struct ForbMember {
    int kind = kSolidSoftwood;
    double rho = 0.0;
    double t = 0.0;
    double fc90 = 0.0;
};

}  // namespace Forb

}  // namespace jointcalc
