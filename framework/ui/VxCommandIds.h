// The command ids of the three programs by name: the ids that menus, toolbars, pop-up menus and
// the routing chain (CVxCmdTarget) pass around. The values are fixed: the saved toolbar state and
// the status-bar prompts and tool tips (the string whose id equals the command) are keyed by them.
// A range whose commands are handled by their place in it (recent files, recent tables, the window
// list, the tree keys, the editor's support and load tools) is named by its first and last command.
#pragma once

#include <cstddef>

enum : unsigned {
    // ---- Shell: the file commands of the application, the main frame and the document ----
    kCmdFileNew = 57600,
    kCmdFileOpen = 57601,
    kCmdFileClose = 57602,
    kCmdFileSave = 57603,
    kCmdFileSaveAs = 57604,
    kCmdFilePageSetup = 57605,    // "Utskriftsformat..."
    kCmdFilePrint = 57607,        // with the print dialog
    kCmdFilePrintDirect = 57608,  // the toolbar's print, without asking
    kCmdFilePrintPreview = 57609,
    kCmdFileSendMail = 57612,
    kCmdFirstRecentFile = 57616,  // the four recent files, 57616-57619
    kCmdLastRecentFile = 57619,
    kCmdAppAbout = 57664,
    kCmdAppExit = 57665,
    kCmdDocumentInfo = 26000,
    kCmdPrintContents = 26001,  // "Innhold utskrift...": the program's print-content dialog
    kCmdCompanyData = 26005,    // "Firmaopplysninger..."
    kCmdCalculate = 26080,

    // ---- Edit: clipboard, undo and redo, for the focused control, view or document ----
    kCmdEditCopy = 57634,
    kCmdEditCut = 57635,
    kCmdEditPaste = 57637,
    kCmdEditUndo = 57643,
    kCmdEditRedo = 57644,

    // ---- View: the main frame's bars and help pane, and the drawing colours ----
    kCmdViewToolBar = 59392,
    kCmdViewStatusBar = 59393,
    kCmdViewHelpPane = 26020,
    kCmdGraphicsColours = 26074,

    // ---- Window: the MDI arrangement and the list of open windows ----
    kCmdWindowNew = 57648,
    kCmdWindowArrangeIcons = 57649,
    kCmdWindowCascade = 57650,
    kCmdWindowTileAcross = 57651,
    kCmdWindowTileDown = 57652,
    kCmdFirstWindowListEntry = 0xFF00,  // the nine entries of the window list, 0xFF00-0xFF08
    kCmdLastWindowListEntry = 0xFF08,
    kCmdMoreWindows = 0xFF09,  // "Flere vinduer..."

    // ---- Help: the program's help file, the product family's and the about box ----
    kCmdHelpIndex = 26048,
    kCmdHelpUsing = 26050,
    kCmdHelpFamilyOverview = 26051,  // "Oversikt over K-VERK"
    kCmdHelp = 57666,
    kCmdContextHelp = 57669,

    // ---- Tree and grid: grid rows, the tree's keys, the forms' record navigation ----
    kCmdDeleteRows = 26016,
    kCmdInsertRow = 26017,
    kCmdChangeLimits = 26018,
    kCmdTreePageUp = 26032,  // the keys PgUp, PgDown, End, Home, Left, Up, Right, Down in the tree
    kCmdTreePageDown = 26033,
    kCmdTreeEnd = 26034,
    kCmdTreeHome = 26035,
    kCmdTreeLeft = 26036,
    kCmdTreeUp = 26037,
    kCmdTreeRight = 26038,
    kCmdTreeDown = 26039,
    kCmdGoToPrevious = 26040,
    kCmdShowOverview = 26041,
    kCmdInsertRecord = 26042,
    kCmdEditRecord = 26043,
    kCmdCutRecord = 26044,
    kCmdGoToNext = 26045,
    kCmdUseObject = 26046,  // "Velg dette tverrsnitt": the chosen object (a profile) on the record

    // ---- Drawing and output: the drawing frame's bars and aids, zoom, figure objects ----
    kCmdDrawProperties = 26019,  // the properties of the figure's object
    kCmdDrawToolBar = 26064,     // "Vis verktøyfelt"
    kCmdDrawToolLine = 26065,    // "Vis verktøylinje"
    kCmdDrawStatusBar = 26066,
    kCmdDrawRulers = 26067,
    kCmdDrawCrosshair = 26068,
    kCmdDrawGrid = 26069,
    kCmdDrawSnapToGrid = 26070,  // "Bruk grid"
    kCmdZoomIn = 26071,
    kCmdZoomOut = 26072,
    kCmdDrawOptions = 26073,
    kCmdDrawChosenItem = 26075,  // does nothing; shown as the chosen radio item

    // ---- Beam: the continuous beam's model, data and result commands, tree and editor ----
    kCmdModelStatics = 32784,
    kCmdNewSection = 32793,
    kCmdNewColumn = 32794,
    kCmdNewLoadCase = 32795,
    kCmdNewCombination = 32796,
    kCmdDeleteDataGroup = 32797,
    kCmdMaterial = 32800,
    kCmdMainGeometry = 32801,
    kCmdSections = 32802,
    kCmdColumns = 32803,
    kCmdLoadCases = 32805,
    kCmdCombinations = 32806,
    kCmdSectionDivision = 32811,
    kCmdSectionForceSummary = 32824,
    kCmdDeflections = 32828,
    kCmdSupportForces = 32829,
    kCmdMomentShear = 32830,
    kCmdAnnexDefault = 32835,
    kCmdAnnexNorwegian = 32836,
    kCmdToolSelect = 2016,  // the beam editor's tools: "Redigeringsmodus" (a graph's min/max tool)
    kCmdToolCantilever = 2017,  // the support tools, 2017-2022
    kCmdToolFreeSupport = 2018,
    kCmdToolFixedSupport = 2019,
    kCmdToolColumnBelow = 2020,
    kCmdToolColumnAbove = 2021,
    kCmdToolColumnBelowAndAbove = 2022,
    kCmdToolSection = 2023,    // "Standard tverrsnitt"
    kCmdToolPointLoad = 2028,  // the load tools, 2028-2031
    kCmdToolMomentLoad = 2029,
    kCmdToolUniformLoad = 2030,
    kCmdToolTrapezoidLoad = 2031,
    kCmdDesignSummary = 31003,  // beamcalc: "Sammendrag dimensjonering"
    kCmdModelTimber = 31004,    // beamcalc: "Didarevez" in the "Modell" menu

    // ---- Timber programs: the cross-section tables, and jointcalc's and sectioncalc's frame ----
    kCmdNewTable = 26200,
    kCmdOpenTable = 26201,
    kCmdCloseTable = 26202,
    kCmdOpenTableText = 26203,  // "Åpne ASCII..."
    kCmdSaveTable = 26204,
    kCmdSaveTableAs = 26205,
    kCmdSaveTableAsText = 26206,
    kCmdReadTableText = 26207,  // "Les inn ASCII i denne..."
    kCmdShowTables = 26208,     // "Tverrsnittstabeller": the table windows shown or hidden
    kCmdAllowEditing = 26210,
    kCmdNewProfilList = 26215,
    kCmdNewUserProfil = 26216,
    kCmdFirstRecentTable = 26217,  // the four user tables used last, 26217-26220
    kCmdLastRecentTable = 26220,
    kCmdOpenExistingProfil = 26221,
    kCmdNewTableProfil = 26222,
    kCmdEditTableProfil = 26223,
    kCmdRemoveTableProfil = 26224,
    kCmdTreProgAnnexDefault = 32845,
    kCmdTreProgAnnexNorwegian = 32847,
    // The data and result commands take the beam's ids.
    kCmdTreProgMaterial = kCmdMaterial,
    kCmdTreProgGeometry = kCmdSections,
    kCmdTreProgLoadSets = kCmdLoadCases,  // a joint's force sets
    kCmdTreProgUtilisations = kCmdSectionForceSummary,

    // ---- jointcalc: the chosen profile on the second part ----
    kCmdUseProfilForPart2 = 32848,

    // ---- sectioncalc: the member results' details and design strengths ----
    kCmdDetails = 32843,
    kCmdStrengths = 32844,
};

namespace vx_command_ids {

// A run of command ids; a single command is a run of one.
struct Range {
    unsigned first;
    unsigned last;
};

constexpr Range One(unsigned id) {
    return {id, id};
}

constexpr bool Overlap(Range a, Range b) {
    return a.first <= b.last && b.first <= a.last;
}

// True when no two runs of the two lists together share an id.
template <std::size_t N, std::size_t M>
constexpr bool Disjoint(const Range (&a)[N], const Range (&b)[M]) {
    for (std::size_t i = 0; i < N + M; ++i) {
        for (std::size_t j = i + 1; j < N + M; ++j) {
            if (Overlap(i < N ? a[i] : b[i - N], j < N ? a[j] : b[j - N])) return false;
        }
    }
    return true;
}

// The commands every program routes: shell, edit, view, window, help, tree and grid, tables.
inline constexpr Range kShared[] = {
    One(kCmdFileNew),
    One(kCmdFileOpen),
    One(kCmdFileClose),
    One(kCmdFileSave),
    One(kCmdFileSaveAs),
    One(kCmdFilePageSetup),
    One(kCmdFilePrint),
    One(kCmdFilePrintDirect),
    One(kCmdFilePrintPreview),
    One(kCmdFileSendMail),
    {kCmdFirstRecentFile, kCmdLastRecentFile},
    One(kCmdAppAbout),
    One(kCmdAppExit),
    One(kCmdDocumentInfo),
    One(kCmdPrintContents),
    One(kCmdCompanyData),
    One(kCmdCalculate),
    One(kCmdEditCopy),
    One(kCmdEditCut),
    One(kCmdEditPaste),
    One(kCmdEditUndo),
    One(kCmdEditRedo),
    One(kCmdViewToolBar),
    One(kCmdViewStatusBar),
    One(kCmdViewHelpPane),
    One(kCmdGraphicsColours),
    One(kCmdWindowNew),
    One(kCmdWindowArrangeIcons),
    One(kCmdWindowCascade),
    One(kCmdWindowTileAcross),
    One(kCmdWindowTileDown),
    {kCmdFirstWindowListEntry, kCmdLastWindowListEntry},
    One(kCmdMoreWindows),
    One(kCmdHelpIndex),
    One(kCmdHelpUsing),
    One(kCmdHelpFamilyOverview),
    One(kCmdHelp),
    One(kCmdContextHelp),
    One(kCmdDeleteRows),
    One(kCmdInsertRow),
    One(kCmdChangeLimits),
    {kCmdTreePageUp, kCmdTreeDown},
    One(kCmdGoToPrevious),
    One(kCmdShowOverview),
    One(kCmdInsertRecord),
    One(kCmdEditRecord),
    One(kCmdCutRecord),
    One(kCmdGoToNext),
    One(kCmdUseObject),
    One(kCmdNewTable),
    One(kCmdOpenTable),
    One(kCmdCloseTable),
    One(kCmdOpenTableText),
    One(kCmdSaveTable),
    One(kCmdSaveTableAs),
    One(kCmdSaveTableAsText),
    One(kCmdReadTableText),
    One(kCmdShowTables),
    One(kCmdAllowEditing),
    One(kCmdNewProfilList),
    One(kCmdNewUserProfil),
    {kCmdFirstRecentTable, kCmdLastRecentTable},
    One(kCmdOpenExistingProfil),
    One(kCmdNewTableProfil),
    One(kCmdEditTableProfil),
    One(kCmdRemoveTableProfil),
};

// beamcalc's own: the drawing's and the beam's.
inline constexpr Range kBeamcalc[] = {
    One(kCmdDrawProperties),
    One(kCmdDrawToolBar),
    One(kCmdDrawToolLine),
    One(kCmdDrawStatusBar),
    One(kCmdDrawRulers),
    One(kCmdDrawCrosshair),
    One(kCmdDrawGrid),
    One(kCmdDrawSnapToGrid),
    One(kCmdZoomIn),
    One(kCmdZoomOut),
    One(kCmdDrawOptions),
    One(kCmdDrawChosenItem),
    One(kCmdModelStatics),
    {kCmdToolSelect, kCmdToolSection},
    {kCmdToolPointLoad, kCmdToolTrapezoidLoad},
    One(kCmdNewSection),
    One(kCmdNewColumn),
    One(kCmdNewLoadCase),
    One(kCmdNewCombination),
    One(kCmdDeleteDataGroup),
    One(kCmdMaterial),
    One(kCmdMainGeometry),
    One(kCmdSections),
    One(kCmdColumns),
    One(kCmdLoadCases),
    One(kCmdCombinations),
    One(kCmdSectionDivision),
    One(kCmdSectionForceSummary),
    One(kCmdDeflections),
    One(kCmdSupportForces),
    One(kCmdMomentShear),
    One(kCmdAnnexDefault),
    One(kCmdAnnexNorwegian),
    One(kCmdDesignSummary),
    One(kCmdModelTimber),
};

// jointcalc's and sectioncalc's own.
inline constexpr Range kTreProg[] = {
    One(kCmdTreProgAnnexDefault), One(kCmdTreProgAnnexNorwegian),
    One(kCmdTreProgMaterial),     One(kCmdTreProgGeometry),
    One(kCmdTreProgLoadSets),     One(kCmdTreProgUtilisations),
    One(kCmdUseProfilForPart2),   One(kCmdDetails),
    One(kCmdStrengths),
};

// The routing hands a command to the first target that takes its id: within one program no two
// commands, and no command and a range, may share an id.
static_assert(Disjoint(kShared, kBeamcalc), "two beamcalc commands share an id");
static_assert(Disjoint(kShared, kTreProg), "two jointcalc or sectioncalc commands share an id");

}  // namespace vx_command_ids
