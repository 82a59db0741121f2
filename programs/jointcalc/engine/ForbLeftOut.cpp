#include "ForbLeftOut.h"

#include <algorithm>
#include <cstddef>

#include "EnkMiddel.h"
#include "TreForFellResult.h"
#include "TreForStavElem.h"
#include "TreForbGeomRec.h"
#include "TreForbindelVxRec.h"
#include "TreTverrBerRec.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxRecordList.h"
#include "platform/format.h"
#include "platform/strings.h"

namespace jointcalc {

namespace Forb {

namespace {

// "Ikke alle midlene du har valgt (N.x = %d, N.y = %d: %d midler) kan stå i rutenettet ..." and
// "Utelatt fra rutenettet du har valgt (N.x = %d, N.y = %d: %d midler) ...".
constexpr unsigned kTextMessageHeading = 22641, kTextNoteHeading = 22642;
// A direction typed beyond what fits: with the spacing the typed number gets, or with room for
// one only.
constexpr unsigned kTextTooManyAlong = 22643, kTextTooManyAcross = 22644;
constexpr unsigned kTextOnlyOneAlong = 22645, kTextOnlyOneAcross = 22646;
// "%d av %d midler er med i beregningen." and "... og %d posisjoner til."
constexpr unsigned kTextCounted = 22647, kTextMore = 22648;
// The places: a whole column, a whole row, positions of a column.
constexpr unsigned kTextWholeColumn = 22649, kTextColumn = 22650, kTextWholeRow = 22651,
                   kTextRow = 22652, kTextColumnRow = 22653, kTextColumnRows = 22654;
// "%s (avstand %s) er %s mm, krav %s mm": the symbol, what the distance is taken to, the distance
// and the one required; "%s (avstand %s): står %s mm utenfor delen, krav %s mm" for a position
// beyond the member's edge or end.
constexpr unsigned kTextBroken = 22655, kTextBrokenOutside = 22662;
// The distances: the symbols of the results form and what each is taken to.
constexpr unsigned kSymbols[6] = {1318, 1322, 1326, 1398, 1402, 1406};
constexpr unsigned kTakenTo[6] = {22656, 22657, 22658, 22659, 22660, 22661};
// "til", between the ends of a range.
constexpr unsigned kTextTo = 22663;

std::string Mm(double value) {
    return CountrySettings().FormatDouble(value, "%.1f", false, 1);
}

// The distances as kinds, to tell whether two positions break the same ones.
std::vector<int> KindsOf(const std::vector<ForbBrokenDistance>& broken) {
    std::vector<int> kinds;
    for (const ForbBrokenDistance& b : broken) kinds.push_back(b.distance);
    return kinds;
}

// A run of the positions [first, last] of one column (rows first..last), the distances they break
// taken with their smallest and largest distance.
ForbLeftOutRun RunOf(const std::vector<std::vector<ForbBrokenDistance>>& broken, int column,
                     int rows, int first, int last) {
    ForbLeftOutRun run;
    run.column = column;
    run.row = first;
    run.lastRow = last;
    run.broken = broken[static_cast<std::size_t>(column * rows + first)];
    run.largestHave.resize(run.broken.size());
    for (std::size_t k = 0; k < run.broken.size(); ++k) run.largestHave[k] = run.broken[k].have;
    for (int j = first + 1; j <= last; ++j) {
        const auto& at = broken[static_cast<std::size_t>(column * rows + j)];
        for (std::size_t k = 0; k < run.broken.size() && k < at.size(); ++k) {
            run.broken[k].have = std::min(run.broken[k].have, at[k].have);
            run.largestHave[k] = std::max(run.largestHave[k], at[k].have);
        }
    }
    return run;
}

std::string PlaceOf(const ForbLeftOut& l, const ForbLeftOutRun& run) {
    switch (run.kind) {
        case ForbLeftOutRun::kWholeColumn:
            return l.rows > 1 ? VxFormat(LoadString(kTextWholeColumn), run.column + 1)
                              : VxFormat(LoadString(kTextColumn), run.column + 1);
        case ForbLeftOutRun::kWholeRow:
            return l.columns > 1 ? VxFormat(LoadString(kTextWholeRow), run.row + 1)
                                 : VxFormat(LoadString(kTextRow), run.row + 1);
        case ForbLeftOutRun::kPositions:
            break;
    }
    if (run.lastRow > run.row)
        return VxFormat(LoadString(kTextColumnRows), run.column + 1, run.row + 1, run.lastRow + 1);
    return VxFormat(LoadString(kTextColumnRow), run.column + 1, run.row + 1);
}

std::string LineOf(const ForbLeftOut& l, const ForbLeftOutRun& run) {
    std::string line = PlaceOf(l, run) + ": ";
    for (std::size_t k = 0; k < run.broken.size(); ++k) {
        const ForbBrokenDistance& b = run.broken[k];
        const int d = std::clamp(b.distance, 0, 5);
        if (k > 0) line += "; ";
        // The distances of the run's positions, the smallest to the largest; a run with a
        // position beyond the line (a distance below 0) is told by how far the farthest stands
        // outside the member.
        const bool outside = b.have < 0.0;
        std::string have = Mm(outside ? -b.have : b.have);
        if (!outside && Mm(run.largestHave[k]) != have)
            have += " " + LoadString(kTextTo) + " " + Mm(run.largestHave[k]);
        line += VxFormat(LoadString(outside ? kTextBrokenOutside : kTextBroken),
                         LoadString(kSymbols[d]), LoadString(kTakenTo[d]), have, Mm(b.required));
    }
    return line + ".";
}

// A number typed beyond what fits keeps the grid as long as the rectangle: the spacing the typed
// number would get over that length, and the one required.
void NoteTypedBeyondGrid(const ForbGrid& grid, double sx, double sy, ForbLeftOut& out) {
    if (out.typedColumns > grid.nx) {
        out.requiredSpacingAlong = sx;
        if (grid.nx > 1) out.typedSpacingAlong = (grid.x1 - grid.x0) / (out.typedColumns - 1);
    }
    if (out.typedRows > grid.ny) {
        out.requiredSpacingAcross = sy;
        if (grid.ny > 1) out.typedSpacingAcross = (grid.y1 - grid.y0) / (out.typedRows - 1);
    }
}

// The distances each position left out breaks (empty for a counted one); counts both kinds.
std::vector<std::vector<ForbBrokenDistance>> BrokenAtEachPosition(
    const ForbPlacementMember& m1, const ForbPlacementMember& m2, const ForbGrid& grid,
    const std::vector<ForbPosition>& positions, ForbLeftOut& out) {
    std::vector<std::vector<ForbBrokenDistance>> broken(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (positions[i].fits) {
            ++out.counted;
            continue;
        }
        ++out.leftOutPositions;
        broken[i] = BrokenDistances(m1, m2, grid, positions[i].x, positions[i].y);
    }
    return broken;
}

// Runs of neighbouring rows of a column whose positions are left out breaking the same distances;
// a run over every row of its column is the whole column.
std::vector<ForbLeftOutRun> ColumnRuns(const std::vector<ForbPosition>& positions,
                                       const std::vector<std::vector<ForbBrokenDistance>>& broken,
                                       int columns, int rows) {
    const auto isOut = [&](std::size_t at) { return !positions[at].fits; };
    std::vector<ForbLeftOutRun> runs;
    for (int i = 0; i < columns; ++i) {
        int j = 0;
        while (j < rows) {
            const std::size_t at = static_cast<std::size_t>(i * rows + j);
            if (!isOut(at)) {
                ++j;
                continue;
            }
            int last = j;
            while (last + 1 < rows && isOut(at + static_cast<std::size_t>(last + 1 - j)) &&
                   KindsOf(broken[at + static_cast<std::size_t>(last + 1 - j)]) ==
                       KindsOf(broken[at]))
                ++last;
            ForbLeftOutRun run = RunOf(broken, i, rows, j, last);
            if (j == 0 && last == rows - 1) run.kind = ForbLeftOutRun::kWholeColumn;
            runs.push_back(std::move(run));
            j = last + 1;
        }
    }
    return runs;
}

// A row whose every position is a run of its own breaking the same distances is named once: the
// whole rows, their single-position runs marked as named by the row (column -1).
std::vector<ForbLeftOutRun> WholeRows(std::vector<ForbLeftOutRun>& runs, int columns, int rows) {
    std::vector<ForbLeftOutRun> wholeRows;
    if (columns <= 1) return wholeRows;
    for (int j = 0; j < rows; ++j) {
        std::vector<std::size_t> ofRow;
        for (std::size_t r = 0; r < runs.size(); ++r)
            if (runs[r].kind == ForbLeftOutRun::kPositions && runs[r].row == j &&
                runs[r].lastRow == j)
                ofRow.push_back(r);
        if (static_cast<int>(ofRow.size()) != columns) continue;
        const std::vector<int> kinds = KindsOf(runs[ofRow.front()].broken);
        bool same = true;
        for (std::size_t r : ofRow) same = same && KindsOf(runs[r].broken) == kinds;
        if (!same) continue;
        ForbLeftOutRun row = runs[ofRow.front()];
        row.kind = ForbLeftOutRun::kWholeRow;
        for (std::size_t r : ofRow)
            for (std::size_t k = 0; k < row.broken.size(); ++k) {
                row.broken[k].have = std::min(row.broken[k].have, runs[r].broken[k].have);
                row.largestHave[k] = std::max(row.largestHave[k], runs[r].largestHave[k]);
            }
        wholeRows.push_back(std::move(row));
        for (std::size_t r : ofRow) runs[r].column = -1;
    }
    return wholeRows;
}

}  // namespace

ForbLeftOut FindLeftOut(const ForbPlacementMember& m1, const ForbPlacementMember& m2,
                        const ForbGrid& grid, int pattern, int typedColumns, int typedRows,
                        const std::vector<ForbPosition>& positions) {
    ForbLeftOut out;
    out.typedColumns = typedColumns;
    out.typedRows = typedRows;
    out.columns = grid.nx;
    out.rows = grid.ny;
    double sx = 0.0, sy = 0.0;
    GridSpacings(grid, pattern, m2.angle, sx, sy);
    NoteTypedBeyondGrid(grid, sx, sy, out);

    const auto broken = BrokenAtEachPosition(m1, m2, grid, positions, out);
    if (out.leftOutPositions == 0) return out;

    const int rows = std::max(1, grid.ny);
    const int columns = static_cast<int>(positions.size()) / rows;
    std::vector<ForbLeftOutRun> runs = ColumnRuns(positions, broken, columns, rows);
    const std::vector<ForbLeftOutRun> wholeRows = WholeRows(runs, columns, rows);
    // Whole columns first, then whole rows, then the runs of single columns not named by a row.
    for (const ForbLeftOutRun& run : runs)
        if (run.kind == ForbLeftOutRun::kWholeColumn) out.runs.push_back(run);
    for (const ForbLeftOutRun& run : wholeRows) out.runs.push_back(run);
    for (const ForbLeftOutRun& run : runs)
        if (run.kind == ForbLeftOutRun::kPositions && run.column >= 0) out.runs.push_back(run);
    return out;
}

ForbLeftOut FindLeftOut(CTreForStavElem* member1, CTreForStavElem* member2,
                        CTreForbGeomRec* geometry, CTreForFellResult* results) {
    if (member1 == nullptr || member2 == nullptr || geometry == nullptr || results == nullptr)
        return {};
    std::vector<ForbPosition> positions;
    if (CVxRecordList* list = results->GetPositions())
        for (int i = 0; i < list->GetCount(); ++i)
            if (auto* p = dynamic_cast<CEnkMiddel*>(list->GetAt(i))) {
                const CVxPoint at = p->GetPosition();
                positions.push_back({at.x, at.y, p->Fits()});
            }
    return FindLeftOut(PlacementMember(member1), PlacementMember(member2), ReadGrid(results),
                       geometry->GetInt(FGEOM_PATTERN), geometry->GetInt(FGEOM_COLUMNS),
                       geometry->GetInt(FGEOM_ROWS), positions);
}

ForbLeftOut FindLeftOut(CTreForbindelVxRec& run) {
    CVxRecord* settings = run.GetCalculationSettings();
    if (settings == nullptr || settings->GetInt(TVERRBER_CHOOSE) != 0) return {};
    return FindLeftOut(run.GetMember(0), run.GetMember(1), run.GetFastenerGeometry(),
                       run.GetCommonResults());
}

std::vector<std::string> LeftOutLines(const ForbLeftOut& l) {
    std::vector<std::string> lines;
    if (l.typedColumns > l.columns)
        lines.push_back(l.columns > 1 ? VxFormat(LoadString(kTextTooManyAlong), l.typedColumns,
                                                 Mm(l.typedSpacingAlong),
                                                 Mm(l.requiredSpacingAlong), l.columns)
                                      : VxFormat(LoadString(kTextOnlyOneAlong), l.typedColumns,
                                                 Mm(l.requiredSpacingAlong)));
    if (l.typedRows > l.rows)
        lines.push_back(l.rows > 1 ? VxFormat(LoadString(kTextTooManyAcross), l.typedRows,
                                              Mm(l.typedSpacingAcross), Mm(l.requiredSpacingAcross),
                                              l.rows)
                                   : VxFormat(LoadString(kTextOnlyOneAcross), l.typedRows,
                                              Mm(l.requiredSpacingAcross)));
    int named = 0;
    int positionsNamed = 0;
    for (const ForbLeftOutRun& run : l.runs) {
        if (named == kMostRunsNamed) break;
        lines.push_back(LineOf(l, run));
        ++named;
        if (run.kind == ForbLeftOutRun::kWholeColumn)
            positionsNamed += l.rows;
        else if (run.kind == ForbLeftOutRun::kWholeRow)
            positionsNamed += l.columns;
        else
            positionsNamed += run.lastRow - run.row + 1;
    }
    if (positionsNamed < l.leftOutPositions)
        lines.push_back(VxFormat(LoadString(kTextMore), l.leftOutPositions - positionsNamed));
    lines.push_back(VxFormat(LoadString(kTextCounted), l.counted, l.Typed()));
    return lines;
}

namespace {

std::string WithLines(std::string heading, const ForbLeftOut& l) {
    for (const std::string& line : LeftOutLines(l)) heading += "\n" + line;
    return heading;
}

}  // namespace

std::string LeftOutMessage(const ForbLeftOut& l) {
    return WithLines(
        VxFormat(LoadString(kTextMessageHeading), l.typedColumns, l.typedRows, l.Typed()), l);
}

std::string LeftOutNote(const ForbLeftOut& l) {
    return WithLines(VxFormat(LoadString(kTextNoteHeading), l.typedColumns, l.typedRows, l.Typed()),
                     l);
}

}  // namespace Forb

}  // namespace jointcalc
