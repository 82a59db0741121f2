// What the placement left out of a layout the user typed (the numbers N.x and N.y, the program not
// choosing them): the columns or rows typed beyond what fits in a direction, and the positions of
// the laid-out grid that break a required distance, each with the distance it has and the one
// required. The design is calculated with the positions that fit; the design tells the user what
// it left out when it lays the grid out, and the results form and the printout tell it again while
// the design is valid. Lengths in mm; grid columns run along member 1, rows across it, both
// counted from 1 in the texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ForbPlacement.h"

namespace jointcalc {

class CTreForbGeomRec;
class CTreForbindelVxRec;
class CTreForFellResult;
class CTreForStavElem;

namespace Forb {

// Neighbouring positions of one grid column (or a whole row) that break the same distances.
struct ForbLeftOutRun {
    enum Kind { kPositions, kWholeColumn, kWholeRow };
    Kind kind = kPositions;
    int column = 0;   // 0-based; the column of kPositions and kWholeColumn
    int row = 0;      // 0-based; the first row of kPositions, the row of kWholeRow
    int lastRow = 0;  // the last row of kPositions
    // The distances broken, each with the smallest distance a position of the run has.
    std::vector<ForbBrokenDistance> broken;
    std::vector<double> largestHave;  // the largest, beside each of `broken`
};

struct ForbLeftOut {
    int typedColumns = 0;  // N.x typed
    int typedRows = 0;     // N.y typed
    int columns = 0;       // columns of the grid laid out
    int rows = 0;          // rows of the grid laid out
    // In a direction where more were typed than fit: the spacing the typed number would have
    // over the grid's length and the spacing required (0 in a direction that fits).
    double typedSpacingAlong = 0.0;
    double requiredSpacingAlong = 0.0;
    double typedSpacingAcross = 0.0;
    double requiredSpacingAcross = 0.0;
    std::vector<ForbLeftOutRun> runs;  // column by column, whole columns and rows first
    int leftOutPositions = 0;          // positions of the grid that break a distance
    int counted = 0;                   // positions that fit: the fasteners the design counts

    bool Any() const { return leftOutPositions > 0 || typedColumns > columns || typedRows > rows; }
    // The count typed; numbers read from a file may multiply beyond the range of int.
    std::int64_t Typed() const { return std::int64_t(typedColumns) * typedRows; }
};

// The positions the grid lost against the numbers typed: `grid` is the grid laid out with the
// members' required distances, `positions` its positions column by column, as PlaceFasteners
// gives them.
ForbLeftOut FindLeftOut(const ForbPlacementMember& m1, const ForbPlacementMember& m2,
                        const ForbGrid& grid, int pattern, int typedColumns, int typedRows,
                        const std::vector<ForbPosition>& positions);

// The same on the records: the members, the fastener geometry (the numbers typed, the pattern)
// and the common results (the grid and its position list, as the placement wrote them). Nothing
// is left out (Any() false) without them.
ForbLeftOut FindLeftOut(CTreForStavElem* member1, CTreForStavElem* member2,
                        CTreForbGeomRec* geometry, CTreForFellResult* results);
// On the run record's members and records; nothing is left out while the program chooses the
// layout (the calculation setting "Beregne antall middel og plassering").
ForbLeftOut FindLeftOut(CTreForbindelVxRec& run);

// One line for each direction typed beyond what fits and for each run of positions (at most
// kMostRunsNamed, then how many more positions), then the number counted of the number typed.
inline constexpr int kMostRunsNamed = 12;
std::vector<std::string> LeftOutLines(const ForbLeftOut& leftOut);

// The message the design shows when it lays the grid out, and the note of the results form and
// the printout: a heading line and the lines above, one a line.
std::string LeftOutMessage(const ForbLeftOut& leftOut);
std::string LeftOutNote(const ForbLeftOut& leftOut);

}  // namespace Forb

}  // namespace jointcalc
