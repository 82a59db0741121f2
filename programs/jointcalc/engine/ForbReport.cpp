/*
 * Builds the printed report of a connection design: WriteReport opens a print file in memory and
 * calls one print function for each block the print settings ask for. A print function binds info
 * objects to the run record, adds groups or a table whose rows or columns name spread columns of
 * the binding, and ends them with PrintGroups or PrintTables; if a binding fails, it returns
 * before writing anything. The result blocks share a headingPending flag, so the first one printed
 * writes their common heading. They are filled in only while the document holds valid design
 * results.
 */
#include "ForbReport.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "ForbBindings.h"
#include "ForbCapacityUsed.h"
#include "ForbLeftOut.h"
#include "ForbTypes.h"
#include "TreForFellResult.h"
#include "TreForbGeomRec.h"
#include "TreForbMatRec.h"
#include "TreForbindelVxRec.h"
#include "TreFrbStavList.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxApp.h"
#include "framework/output/PxtPrintFile.h"
#include "platform/format.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "timber/TreMaterVxRec.h"

namespace jointcalc {

using namespace Forb;

namespace {

// Headings and titles.
constexpr unsigned kTextMaterials = 1000, kTextMaterialPart1 = 1001, kTextFastenerMaterial = 1003,
                   kTextGeometry = 1152, kTextGeometryDrawing = 1153, kTextGeometryPart1 = 1164,
                   kTextFastenerGeometry = 1166, kTextForceSets = 1232, kTextRowHeader = 1234,
                   kTextResults = 1300, kTextCommonResults = 1299, kTextDetailedResults = 1301,
                   kTextUtilisations = 1302;
// The formula id of a capacity slot that holds no formula ("Dette feltet er ikke i bruk").
constexpr int kNoFormula = 22570;
constexpr int kCapacities = 6;
// Record column of the first slot's formula id. The slots lie three columns apart, so the six ids
// stand in columns 38, 41, 44, 47, 50 and 53.
constexpr int kFirstFormulaColumn = 38;
// Numbered title and a row-number column.
constexpr int kTableFlags = 3;
// A group's title as a numbered heading, listed on the contents page.
constexpr int kNumberedTitle = 1;

// Does nothing when the application has no shell, so writing a report does not depend on a status
// line being there.
void ShowStatus(unsigned textId) {
    if (CVxAppShell* shell = VxApp().shell) shell->SetStatusText(textId);
}

// One row of a group: spread column, label, symbol, unit (0: none) and the first text of its
// value list (0: the value itself).
struct Row {
    int spread;
    // Ids left out of an initializer stay 0: {0, 21732} is a bare label, and {6, 1132, 1134, 1135}
    // has a symbol and a unit but prints the value itself.
    unsigned label, symbol = 0, unit = 0, values = 0;
};

// Appends to a group that AddGroup has opened, in the order given. Repeated calls with the same
// group number extend it, which is how the callers slip in rows that depend on the kind.
void AddRows(CVxPrintFile& pf, int group, std::initializer_list<Row> rows) {
    for (const Row& r : rows)
        pf.AddGroupColumn(group, r.spread, r.label, r.symbol, r.unit, r.values, nullptr);
}

// The first text of the strength-class list of a material kind; 0 for the steel plate.
unsigned ClassValues(int kind) {
    // The numbers are the member material kinds of CreateMemberMaterial, from 0 structural timber
    // to 7 OSB. A kind added there needs its case here, or its class prints as a bare number.
    switch (kind) {
        case 0:
            return 22512;
        case 1:
            return 22524;
        case 2:
            return 22536;
        case 3:
            return 22593;
        case 4:
            return 22595;
        case 5:
            return 22605;
        case 6:
            return 22601;
        case 7:
            return 22598;
        default:
            return 0;
    }
}

// Structural timber, hardwood and glulam. LVL, kind 3, is not among them; PrintSplitting, which
// has to include it, asks IsTimberOrLvl instead.
bool IsTimberKind(int kind) {
    return kind >= 0 && kind <= 2;
}

constexpr int kSteelPlate = 8;
// A column of the material record itself, used to test whether there is a density; the row that
// prints it takes spread column kMatDensity of the info object.
constexpr int kMaterialDensityColumn = 18;

// Spread columns of CTreTverrMatInfo.
constexpr int kMatKind = 0, kMatClass = 1, kMatService = 2, kMatGamma = 3, kMatFt0 = 6,
              kMatFt90 = 7, kMatFc0 = 8, kMatFc90 = 9, kMatDensity = 15;

// Adds one member's group but does not print it: the caller keeps info alive and calls PrintGroups
// once both members are queued. The part, 0 or 1, only picks the title, 1001 or 1002.
void QueueMemberMaterial(CVxPrintFile& pf, CTreTverrMatInfo& info, CTreMaterVxRec& material,
                         int part) {
    const int kind = material.GetInt(TREMAT_KIND);
    const int group =
        pf.AddGroup(&info, kTextMaterialPart1 + static_cast<unsigned>(part), 1, 0, 0, 0, 0, 0);
    AddRows(pf, group, {{kMatKind, 22480, 22482, 22483, 22484}});
    // The class row differs by kind: structural timber and hardwood share label texts but not the
    // value list, glulam has its own texts, and LVL and the panels take a label without symbol or
    // unit. Plywood, kind 4, thus gets label 1116 with values from 22595. A steel plate gets no
    // class row.
    if (kind == 0 || kind == 1)
        AddRows(pf, group, {{kMatClass, 22508, 22510, 22511, ClassValues(kind)}});
    else if (kind == 2)
        AddRows(pf, group, {{kMatClass, 22532, 22534, 22535, ClassValues(kind)}});
    else if (kind != kSteelPlate)
        AddRows(pf, group, {{kMatClass, 1116, 0, 0, ClassValues(kind)}});
    AddRows(pf, group, {{kMatService, 1036, 1038, 1039, 1040}, {kMatGamma, 1044, 1046, 1047}});
    // LVL, panels and steel plates skip these four rows and go straight on to the density.
    if (IsTimberKind(kind))
        AddRows(pf, group,
                {{kMatFt0, 1060, 1062, 1063},
                 {kMatFt90, 1064, 1066, 1067},
                 {kMatFc0, 1068, 1070, 1071},
                 {kMatFc90, 1072, 1074, 1075}});
    // A density of 0 means none is given, and the row is left out.
    if (material.GetFloat(kMaterialDensityColumn) > 0.0f)
        AddRows(pf, group, {{kMatDensity, 1096, 1098, 1099}});
}

}  // namespace

void PrintMaterials(CVxPrintFile& pf, CTreForbindelVxRec& run) {
    CTreTverrMatInfo part1(0), part2(1);
    CTreForbFMatInfo fastener;
    // All three are bound before the heading is written, so a failure leaves out the whole block
    // and no heading without content.
    if (!part1.BindRecord(&run) || !part2.BindRecord(&run) || !fastener.BindRecord(&run)) return;
    pf.WriteHeadingId(kTextMaterials, 0);
    pf.WriteLineFeeds(1);
    QueueMemberMaterial(pf, part1, *run.GetMaterial(0), 0);
    QueueMemberMaterial(pf, part2, *run.GetMaterial(1), 1);
    pf.PrintGroups();

    const int kind = fastener.GetMappedKind();
    const int group = pf.AddGroup(&fastener, kTextFastenerMaterial, 1, 0, 0, 0, 0, 0);
    AddRows(pf, group,
            {{0, 1112, 1114, 1115, 22550},
             {1, 1116, 1118, 1119, 22608},
             {2, 1120, 1122, 1123},
             {3, 1048, 1050, 1051},
             {4, 1124, 1126, 1127}});
    // The kinds build on the five rows above: bolts and dowels stop there, staples add columns 5
    // and 6, nails 5, 6 and 7, and screws 5, 6, 10 and 7, in that printed order.
    if (kind == kNails || kind == kStaples || kind == kScrews)
        AddRows(pf, group, {{5, 1128, 1130, 1131}, {6, 1132, 1134, 1135}});
    if (kind == kScrews) AddRows(pf, group, {{10, 1140, 1145, 1146}});
    if (kind == kNails || kind == kScrews) AddRows(pf, group, {{7, 1136, 1138, 1139}});
    pf.PrintGroups();
}

// Prints both members' geometry, then the fastener's, and last the drawing if asked for. As in
// PrintMaterials, one failed binding drops the whole block, the drawing included.
void PrintGeometry(CVxPrintFile& pf, CTreForbindelVxRec& run, bool drawing) {
    CTreGeomVxInfo part1(0), part2(1);
    CTreForbFGeoInfo fastener;
    if (!part1.BindRecord(&run) || !part2.BindRecord(&run) || !fastener.BindRecord(&run)) return;
    pf.WriteHeadingId(kTextGeometry, 0);
    pf.WriteLineFeeds(1);
    for (CTreGeomVxInfo* info : {&part1, &part2}) {
        const int part = info->GetPart();
        // Part 2's labels follow part 1's at 16 further.
        const unsigned shift = 16u * static_cast<unsigned>(part);
        const int group =
            pf.AddGroup(info, kTextGeometryPart1 + static_cast<unsigned>(part), 1, 0, 0, 0, 0, 0);
        // A panel or plate takes no profile of the tables: no name.
        if (IsTimberKind(run.GetMaterialKind(part))) AddRows(pf, group, {{0, 21732}});
        // Part 0 uses texts 1200 to 1215 and part 1 those from 1216 to 1231: for part 1 the row of
        // spread column 3 takes 1216, 1218 and 1219.
        AddRows(pf, group,
                {{3, 1200 + shift, 1202 + shift, 1203 + shift},
                 {4, 1204 + shift, 1206 + shift, 1207 + shift},
                 {5, 1208 + shift, 1210 + shift, 1211 + shift}});
        // Only the second member has this row, so its texts are not shifted. The group is extended
        // in three calls to keep it ahead of spread column 6.
        if (part == 1) AddRows(pf, group, {{7, 1160, 1162, 1163}});
        AddRows(pf, group, {{6, 1212 + shift, 1214 + shift, 1215 + shift}});
    }
    pf.PrintGroups();

    const int kind = fastener.GetMappedKind();
    const int group = pf.AddGroup(&fastener, kTextFastenerGeometry, 1, 0, 0, 0, 0, 0);
    AddRows(pf, group,
            {{0, 1172, 1174, 0, 1175},
             {1, 1112, 1114, 1115, 22550},
             {2, 1180, 1182, 1183, 22550},
             {3, 1184, 1186, 1187},
             {4, 1188, 1190, 1191},
             {5, 1192, 1194, 1195},
             {6, 1276, 1278, 1279, 1280}});
    // The test kind > 0 shuts out a mapped kind that names no fastener, which would otherwise pass
    // as "not bolts".
    if (kind != kBolts && kind > 0) AddRows(pf, group, {{7, 1196, 1198, 1199}});
    // Dowels have no case because column 7 above is their last row.
    switch (kind) {
        case kNails:
            AddRows(pf, group,
                    {{8, 1480, 1482, 1483, 22560},
                     {9, 1484, 1486, 1487},
                     {10, 1488, 1490, 1491},
                     {11, 1492, 1494, 1495}});
            break;
        case kStaples:
            AddRows(pf, group, {{12, 1496, 1498, 1499}, {13, 1500, 1502, 1503}});
            break;
        case kBolts:
            AddRows(pf, group, {{14, 1504, 1506, 1507}});
            break;
        case kScrews:
            AddRows(pf, group, {{15, 1508, 1510, 1511}, {16, 1512, 1514, 1515}});
            break;
        default:
            break;
    }
    pf.PrintGroups();

    if (!drawing) return;
    // The cast gives null both for a missing list and for one of another class; the drawing
    // heading is written only after this test, so it cannot stand without a drawing.
    auto* members = dynamic_cast<CTreFrbStavList*>(run.GetMemberList());
    if (members == nullptr) return;
    pf.WriteHeadingId(kTextGeometryDrawing, 1);
    pf.WriteLineFeeds(1);
    members->Print(pf, kDrawGeometry, nullptr);
}

// Writes no heading of its own: the table title, numbered through kTableFlags, takes that place.
void PrintForceSets(CVxPrintFile& pf, CTreForbindelVxRec& run) {
    CTTreTverrKapSnittInfo info;
    if (!info.BindRecord(&run)) return;
    const int table = pf.AddTable(&info, kTextForceSets, 0, kTextRowHeader, 0, 0, kTableFlags);
    pf.AddTableColumn(table, 0, 1236, 1238, 1239, 0, false, 0, 0);
    pf.AddTableColumn(table, 1, 1240, 1242, 1243, 0, false, 0, 0);
    pf.AddTableColumn(table, 2, 1260, 1262, 0, 0, false, 1263, 0);
    pf.PrintTables();
}

namespace {

// The flag belongs to WriteReport and is handed from block to block. Call this only once the
// block's bindings have succeeded; a block that gives up earlier then leaves the heading to the
// next one.
void ResultsHeadingOnce(CVxPrintFile& pf, bool& headingPending) {
    if (headingPending) pf.WriteHeadingId(kTextResults, 0);
    headingPending = false;
}

// Takes a slot from 0 to kCapacities - 1 and does not check it; slot 2 reads column 38 + 6 = 44.
int FormulaOf(CTreForFellResult& common, int capacity) {
    return common.GetInt(kFirstFormulaColumn + 3 * capacity);
}

// "Forbindelsesområdet i større målestokk".
constexpr unsigned kTextJointAreaEnlarged = 22670;

// "Kapasiteten er overskredet" and "Dimensjonerende bruddform: %s".
constexpr unsigned kTextCapacityExceeded = 22413, kTextGoverningMode = 22627;

// What the screen says of the design below the counts: the capacity exceeded (on the mark
// colour, as the over-utilised values are) and the failure mode that governs.
void WriteVerdict(CVxPrintFile& pf, CTreForFellResult& common) {
    // A utilisation of exactly 1.0 still counts as within the capacity.
    const bool exceeded = common.GetFloat(FELL_MAX_UTIL) > 1.0f;
    const std::string governing = GoverningText(common, FindGoverning(common));
    // Leaves before the spacing below is written, so a design with nothing to report gets no gap.
    if (!exceeded && governing.empty()) return;
    pf.WriteBlankLines(5);
    pf.SelectReportFont(9);
    if (exceeded) {
        pf.WriteMarkedText(LoadString(kTextCapacityExceeded));
        pf.WriteLineFeeds(1);
    }
    if (!governing.empty()) {
        pf.WriteText(VxFormat(LoadString(kTextGoverningMode), governing));
        pf.WriteLineFeeds(1);
    }
}

// Lines longer than a column is wide, wrapped between words.
void WriteWrapped(CVxPrintFile& pf, const std::vector<std::string>& lines) {
    pf.WriteBlankLines(5);
    pf.SelectReportFont(9);
    pf.SetWrapMode(2);
    for (const std::string& line : lines) {
        pf.WriteText(line);
        pf.WriteLineFeeds(1);
    }
    // Wrapping is a state of the print file, so it is switched off again for the blocks printed
    // after this one.
    pf.SetWrapMode(0);
}

}  // namespace

// Prints the figures, the counts, the verdict, what was left out, each capacity in use and the
// capacity the design used, in that order. Every PrintGroups call comes before the free text that
// follows it, so that the text lands below the rows it explains.
void PrintCommonResults(CVxPrintFile& pf, CTreForbindelVxRec& run, bool& headingPending) {
    CTResTreForbFellInfo info;
    CTreForFellResult* common = run.GetCommonResults();
    if (!info.BindRecord(&run) || common == nullptr) return;
    // Kept aside because ResultsHeadingOnce clears the flag; the extra line feed belongs only
    // right under a heading written here.
    const bool wasPending = headingPending;
    ResultsHeadingOnce(pf, headingPending);
    if (wasPending) pf.WriteLineFeeds(1);
    if (auto* members = dynamic_cast<CTreFrbStavList*>(run.GetMemberList())) {
        members->Print(pf, kDrawResults, nullptr);
        // An overlap too small to read the positions in that figure is shown again, enlarged.
        if (members->NeedsJointArea()) {
            pf.WriteLineFeeds(1);
            pf.WriteCaption(LoadString(kTextJointAreaEnlarged));
            members->Print(pf, kDrawJointArea, nullptr);
        }
    }

    // A numbered heading: the contents page lists it.
    int group = pf.AddGroup(&info, kTextCommonResults, 1, 0, 0, 0, 0, kNumberedTitle);
    AddRows(pf, group,
            {{18, 1352, 1354, 1355},
             {20, 1356, 1358, 1359},
             {19, 1360, 1362, 1363},
             {29, 1836, 1838, 1839},
             {30, 1876, 1878, 1879}});
    pf.PrintGroups();
    WriteVerdict(pf, *common);
    // What the design left out of the layout the user typed, below the counts it explains.
    // Its lines are longer than a column is wide: they wrap between words.
    if (const ForbLeftOut leftOut = FindLeftOut(run); leftOut.Any()) {
        const std::string note = LeftOutNote(leftOut);
        std::vector<std::string> lines;
        // Splits the note at its line breaks. For "a\nb", of size 3, the first pass takes "a" and
        // sets from to 2; the second finds no break, so min gives end 3, takes "b" and sets from
        // to 4, which ends the loop. Using <= lets a note that ends in a break give a last empty
        // line.
        for (std::size_t from = 0; from <= note.size();) {
            const std::size_t end = std::min(note.find('\n', from), note.size());
            lines.emplace_back(std::string_view(note).substr(from, end - from));
            from = end + 1;
        }
        WriteWrapped(pf, lines);
    }
    for (int i = 0; i < kCapacities; ++i) {
        const int formula = FormulaOf(*common, i);
        // The comparison is <= and not ==, so a slot whose id is still 0 is skipped as well.
        if (formula <= kNoFormula) continue;
        const unsigned step = 4u * static_cast<unsigned>(i);
        // The formula id serves directly as the text id of the group's title. Each slot is printed
        // as a group of its own.
        group = pf.AddGroup(&info, static_cast<unsigned>(formula), 2, 0, 0, 0, 0, 0);
        // Slot 2 takes spread columns 38 and 39, with texts 1760, 1762, 1763 and 1848, 1850, 1851.
        // These are columns of the info object: spread column 38 is not the record column
        // kFirstFormulaColumn, though the number is the same.
        AddRows(pf, group,
                {{32 + 3 * i, 1752 + step, 1754 + step, 1755 + step},
                 {33 + 3 * i, 1840 + step, 1842 + step, 1843 + step}});
        pf.PrintGroups();
    }
    // The capacity the design used, below the modes it comes from: F_v,Rk, k_mod and F_v,Rd.
    if (const std::vector<std::string> used = CapacityUsedLines(run); !used.empty())
        WriteWrapped(pf, used);
}

// Most values come through the info object; the common results are read directly only for the two
// counts that decide whether the grid's corner points are shown.
void PrintDetailedResults(CVxPrintFile& pf, CTreForbindelVxRec& run, bool& headingPending) {
    CTResTreForbFellInfo info;
    CTreForFellResult* common = run.GetCommonResults();
    if (!info.BindRecord(&run) || common == nullptr) return;
    ResultsHeadingOnce(pf, headingPending);
    const int group = pf.AddGroup(&info, kTextDetailedResults, 1, 0, 0, 0, 0, kNumberedTitle);
    AddRows(pf, group,
            {{0, 1304, 1306, 1307},
             {1, 1308, 1310, 1311},
             {2, 1316, 1318, 1319},
             {3, 1320, 1322, 1323},
             {4, 1324, 1326, 1327},
             {5, 1388, 1390, 1391},
             {6, 1392, 1394, 1395},
             {7, 1396, 1398, 1399},
             {8, 1400, 1402, 1403},
             {9, 1404, 1406, 1407}});
    // When the program spread fewer fasteners over the grid than fit in it, the grid's first and
    // last points may hold none: X1, Y1, Xn and Yn would name fasteners that are not there. The
    // drawing above shows where they stand.
    const bool gridIsFasteners = common->GetInt(FELL_USED) >= common->GetInt(FELL_FITTING);
    if (gridIsFasteners) AddRows(pf, group, {{10, 1328, 1330, 1331}, {11, 1332, 1334, 1335}});
    // Printed in either case and placed between the first and the last point, which is why the
    // condition is tested twice.
    AddRows(pf, group, {{14, 1336, 1338, 1339}, {15, 1340, 1342, 1343}});
    if (gridIsFasteners) AddRows(pf, group, {{12, 1868, 1870, 1871}, {13, 1872, 1874, 1875}});
    AddRows(pf, group,
            {{16, 1344, 1346, 1347},
             {17, 1348, 1350, 1351},
             {22, 1808, 1810, 1811},
             {23, 1812, 1814, 1815},
             {24, 1816, 1818, 1819},
             {25, 1820, 1822, 1823},
             {26, 1824, 1826, 1827},
             {27, 1828, 1830},
             {28, 1832, 1834, 1835}});
    pf.PrintGroups();
}

// Prints the table of utilisations and then the splitting table below it, under the same results
// heading.
void PrintUtilisations(CVxPrintFile& pf, CTreForbindelVxRec& run, bool& headingPending) {
    CTResTreTverrSnittInfo info;
    CTreForFellResult* common = run.GetCommonResults();
    if (!info.BindRecord(&run) || common == nullptr) return;
    ResultsHeadingOnce(pf, headingPending);
    const int table = pf.AddTable(&info, kTextUtilisations, 1, kTextRowHeader, 0, 0, kTableFlags);
    pf.AddTableColumn(table, 0, 1864, 1866, 0, 0, false, 0, 0);
    // Unlike PrintCommonResults, this adds a column for every slot, also one marked kNoFormula,
    // whose header is then the text saying the field is not in use. Slot i goes to spread column 1
    // + i, so slot 5 takes column 6 with texts 1718 and 1798, and columns 7 and 8 follow.
    for (int i = 0; i < kCapacities; ++i) {
        const unsigned step = 4u * static_cast<unsigned>(i);
        pf.AddTableColumn(table, 1 + i, static_cast<unsigned>(FormulaOf(*common, i)), 1698 + step,
                          1778 + step, 0, false, 0, 0);
    }
    pf.AddTableColumn(table, 7, 1804, 1806, 1807, 0, false, 0, 0);
    pf.AddTableColumn(table, 8, 1800, 1802, 0, 0, false, 0, 0);
    pf.PrintTables();
    PrintSplitting(pf, run);
}

// Takes no headingPending: PrintUtilisations calls it after the results heading has been dealt
// with. A failed binding here drops only this table.
void PrintSplitting(CVxPrintFile& pf, CTreForbindelVxRec& run) {
    CTTreTverrResSnittInfo info;
    if (!info.BindRecord(&run)) return;
    // Spread columns of the binding: he,1 5, he,2 6, F90,Rk 7 and 8, F90,Rd 9 and 10; the
    // splitting utilisation 2.
    constexpr int kSpreadHe = 5, kSpreadRk = 7, kSpreadRd = 9, kSpreadUtilisation = 2;
    constexpr unsigned kTextSplitting = 22731, kTextHe = 22732, kTextRk = 22736, kTextRd = 22740;
    constexpr unsigned kUnitMm = 1307, kUnitN = 1755;
    const int table = pf.AddTable(&info, kTextSplitting, 1, kTextRowHeader, 0, 0, kTableFlags);
    // Only a timber member is checked: a panel's or a steel plate's columns would read "****".
    for (int part = 0; part < 2; ++part) {
        // The two members' columns are neighbours in the binding and their texts lie 2 apart. For
        // part 1 this gives spread columns 6, 8 and 10 with text pairs starting at 22734, 22738
        // and 22742.
        if (!IsTimberOrLvl(run.GetMaterialKind(part))) continue;
        const unsigned shift = 2u * static_cast<unsigned>(part);
        pf.AddTableColumn(table, kSpreadHe + part, kTextHe + shift, kTextHe + shift + 1, kUnitMm, 0,
                          false, 0, 0);
        pf.AddTableColumn(table, kSpreadRk + part, kTextRk + shift, kTextRk + shift + 1, kUnitN, 0,
                          false, 0, 0);
        pf.AddTableColumn(table, kSpreadRd + part, kTextRd + shift, kTextRd + shift + 1, kUnitN, 0,
                          false, 0, 0);
    }
    // Added whatever the members are made of, with the same label and symbol as the first column
    // in PrintUtilisations.
    pf.AddTableColumn(table, kSpreadUtilisation, 1864, 1866, 0, 0, false, 0, 0);
    pf.PrintTables();
}

// Answers a print file the caller owns, or null after a message box when the file cannot be
// opened. The blocks come in a fixed order, and the status line names each stage before it starts.
std::unique_ptr<CPxtPrintFile> WriteReport(CTreForbindelVxRec& run) {
    CVxRecord* settings = run.GetPrintSettings();
    // Without print settings every block counts as switched off, and the answer is a file with no
    // blocks in it.
    const auto on = [settings](int block) {
        return settings != nullptr && settings->GetInt(block) != 0;
    };

    auto pf = std::make_unique<CPxtPrintFile>(&run);
    if (!pf->Open(nullptr, VXPF_MEMORY)) {
        VxMessageBox(LoadString(kTextPrintFileFailed), MB_OK | MB_ICONSTOP);
        return nullptr;
    }
    if (on(kReportMaterials)) {
        ShowStatus(kTextPrintingMaterials);
        PrintMaterials(*pf, run);
    }
    if (on(kReportGeometry)) {
        ShowStatus(kTextPrintingGeometry);
        // The drawing setting has an effect only when the geometry block itself is switched on.
        PrintGeometry(*pf, run, on(kReportGeometryDrawing));
    }
    if (on(kReportForceSets)) {
        ShowStatus(kTextPrintingForces);
        PrintForceSets(*pf, run);
    }
    ShowStatus(kTextPrintingResults);
    CPxtDocument* document = run.GetDocument();
    bool headingPending = true;
    // A missing document is treated like outdated results. This branch returns the file early,
    // with any input blocks already printed, so that no old numbers reach the report.
    if (document == nullptr || !document->AreDesignResultsValid()) {
        // No design since the last change of the input: every result layout asked for has its
        // heading, and under it that it was not calculated.
        for (const auto& [block, heading] : {std::pair{kReportCommonResults, kTextCommonResults},
                                             {kReportDetailedResults, kTextDetailedResults},
                                             {kReportUtilisations, kTextUtilisations}}) {
            if (!on(block)) continue;
            ResultsHeadingOnce(*pf, headingPending);
            pf->WriteHeadingId(heading, 1);
            pf->WriteNotCalculated();
        }
        return pf;
    }
    // Order matters here: the first of these blocks to print writes the shared heading and clears
    // the flag for the others.
    if (on(kReportCommonResults)) PrintCommonResults(*pf, run, headingPending);
    if (on(kReportDetailedResults)) PrintDetailedResults(*pf, run, headingPending);
    if (on(kReportUtilisations)) PrintUtilisations(*pf, run, headingPending);
    return pf;
}

}  // namespace jointcalc
