/*
 * Prints the load sets and result tables of a run, or titles marked as not calculated in place of
 * results. Each table printer binds a local spread info to the run, writes nothing if that fails,
 * and passes a list of columns to PrintTable. The result parts share the caller's headingPending
 * flag, so the results heading is written by whichever part comes first; the summary uses that
 * heading as its own table title whatever the flag says, and therefore belongs before the others.
 */
#include "programs/sectioncalc/engine/TreTverrPrint.h"

#include <initializer_list>

#include "framework/output/VxPrintFile.h"
#include "programs/sectioncalc/engine/TResTreTverrSnittInfo.h"
#include "programs/sectioncalc/engine/TTreTverrKapSnittInfo.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"

namespace sectioncalc {

namespace {

constexpr unsigned kTextLoadSets = 1232;
constexpr unsigned kTextRowHeader = 1234;
constexpr unsigned kTextResults = 1300;
constexpr unsigned kTextBuckling = 1303;
constexpr unsigned kTextInteraction = 1299;
constexpr unsigned kTextStrengths = 1302;
constexpr unsigned kTextFirstDuration = 1263;
// Numbered title and a row-number column.
constexpr int kTableFlags = 3;

// One column: spread column, long text (the explanation), short text, unit (0: none) and the
// first text of its value list (0: the value itself).
struct Column {
    int spread;
    // The defaults let a row end early: {7, 1268, 1270} has neither unit nor value list. A value
    // list without a unit needs an explicit 0 in between, as in the load sets' column 6.
    unsigned text, symbol, unit = 0, values = 0;
};

void PrintTable(CVxPrintFile& pf, CVxSpreadInfo& info, unsigned title, int level,
                std::initializer_list<Column> columns) {
    const int table = pf.AddTable(&info, title, level, kTextRowHeader, 0, 0, kTableFlags);
    // Columns are added in list order, which need not be spread order: the load sets place spread
    // column 2 before 1.
    for (const Column& c : columns)
        pf.AddTableColumn(table, c.spread, c.text, c.symbol, c.unit, 0, false, c.values, 0);
    // The table was given the address of the caller's local info, so it is printed before that
    // goes out of scope.
    pf.PrintTables();
}

// A table's title at its level with "Ikke beregnet" under it.
void PrintTitleNotCalculated(CVxPrintFile& pf, unsigned title, int level) {
    pf.WriteHeadingId(title, level);
    pf.WriteNotCalculated();
}

}  // namespace

void PrintLoadSets(CVxPrintFile& pf, CTreTverrAnalVxRec* run) {
    CTTreTverrKapSnittInfo info;
    if (!info.BindRecord(run)) return;
    PrintTable(pf, info, kTextLoadSets, 0,
               {{0, 1236, 1238, 1239},
                {2, 1240, 1242, 1243},
                {1, 1244, 1246, 1247},
                {4, 1248, 1250, 1251},
                {3, 1252, 1254, 1255},
                {5, 1256, 1258, 1259},
                {6, 1260, 1262, 0, kTextFirstDuration},
                {7, 1268, 1270},
                {8, 1272, 1274, 1275}});
}

// The flag is cleared in either case, so a second call writes nothing.
void PrintResultsHeadingOnce(CVxPrintFile& pf, bool& headingPending) {
    if (headingPending) pf.WriteHeadingId(kTextResults, 0);
    headingPending = false;
}

void PrintSummary(CVxPrintFile& pf, CTreTverrAnalVxRec* run, bool& headingPending) {
    CTResTreTverrSnittInfo info;
    // A failed bind leaves the flag alone, so a later part can still write the heading.
    if (!info.BindRecord(run)) return;
    PrintTable(pf, info, kTextResults, 0,
               {{0, 1344, 1346},
                {1, 1348, 1350},
                {2, 1352, 1354},
                {3, 1460, 1462},
                {4, 1464, 1466},
                {5, 1412, 1414}});
    headingPending = false;
}

void PrintDetails(CVxPrintFile& pf, CTreTverrAnalVxRec* run, bool& headingPending) {
    CTDetTreTverrSnittInfo info;
    if (!info.BindRecord(run)) return;
    // Comes after the bind, so a failed one leaves no heading with nothing below it.
    PrintResultsHeadingOnce(pf, headingPending);
    PrintTable(pf, info, kTextBuckling, 1,
               {{4, 1320, 1322},
                {10, 1428, 1430},
                {12, 1444, 1446},
                {1, 1332, 1334},
                {7, 1344, 1346},
                {5, 1324, 1326},
                {11, 1432, 1434},
                {13, 1448, 1450},
                {2, 1336, 1338},
                {8, 1348, 1350}});
    // Both tables read the same binding, each taking its own part of the columns.
    PrintTable(pf, info, kTextInteraction, 1,
               {{18, 1460, 1462},
                {19, 1464, 1466},
                {20, 1412, 1414},
                {16, 1452, 1454, 1455},
                {6, 1328, 1330},
                {3, 1340, 1342},
                {9, 1352, 1354}});
}

void PrintStrengths(CVxPrintFile& pf, CTreTverrAnalVxRec* run, bool& headingPending) {
    CTFasTreTverrSnittInfo info;
    if (!info.BindRecord(run)) return;
    PrintResultsHeadingOnce(pf, headingPending);
    PrintTable(pf, info, kTextStrengths, 1,
               {{1, 1372, 1374, 1375},
                {2, 1376, 1378, 1379},
                {3, 1364, 1366, 1367},
                {4, 1368, 1370, 1371},
                {5, 1380, 1382, 1383},
                {6, 1384, 1386, 1387}});
}

// With the heading already written this prints nothing at all, unlike the two functions below,
// which write their own titles regardless.
void PrintSummaryNotCalculated(CVxPrintFile& pf, bool& headingPending) {
    // The summary's table carries the heading "Resultater" as its title.
    if (headingPending) PrintTitleNotCalculated(pf, kTextResults, 0);
    headingPending = false;
}

void PrintDetailsNotCalculated(CVxPrintFile& pf, bool& headingPending) {
    PrintResultsHeadingOnce(pf, headingPending);
    PrintTitleNotCalculated(pf, kTextBuckling, 1);
    PrintTitleNotCalculated(pf, kTextInteraction, 1);
}

void PrintStrengthsNotCalculated(CVxPrintFile& pf, bool& headingPending) {
    PrintResultsHeadingOnce(pf, headingPending);
    PrintTitleNotCalculated(pf, kTextStrengths, 1);
}

}  // namespace sectioncalc
