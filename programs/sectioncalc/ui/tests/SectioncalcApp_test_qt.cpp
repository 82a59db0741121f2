// sectioncalc's application started offscreen in a temporary home with a timber table beside the
// program, driven as a user would: a new document's model tree, the annex commands with and
// without a document, the result commands, the calculation dialog, the print-content dialog, and
// the geometry form's commands that change a user table.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <filesystem>
#include <fstream>
#include <functional>

#include "framework/data/VxChangeView.h"
#include "framework/data/VxIniFile.h"
#include "framework/program/qt/VxProgramMainFrame.h"
#include "framework/ui/TreeItemRef.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/C3WaySplitterFrame.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIChildWnd.h"
#include "framework/ui/qt/shell/VxToolBar.h"
#include "framework/ui/qt/shell/VxViewClass.h"
#include "framework/ui/qt/tree/TreeViewEx.h"
#include "platform/commondialog.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "platform/tests/settings_sandbox.h"
#include "programs/sectioncalc/engine/TreTveGeomRec.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/engine/TreTverrBerRec.h"
#include "programs/sectioncalc/engine/VxTreTverrDoc.h"
#include "programs/sectioncalc/ui/TreGeometriView.h"
#include "programs/sectioncalc/ui/TreTverr3WaySplitter.h"
#include "programs/sectioncalc/ui/TreTverrBerDial.h"
#include "programs/sectioncalc/ui/TreTverrUtsDial.h"
#include "programs/sectioncalc/ui/VxTreTverrApp.h"
#include "programs/sectioncalc/ui/tests/SectioncalcAppFixture.h"
#include "statics/TGeomVxRec.h"
#include "timber/ProLibProfil.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/program/qt/tests/TreProgAppFixture.h"
#include "timber/qt/TreGeomValgPanel.h"
#include "timber/qt/TreGeomValgTreeCtrl.h"
#include "timber/qt/tests/TableAppFixture.h"
#include "timber/qt/tests/TableMenuChecks.h"
#include "timber/qt/tests/TableWindowChecks.h"

namespace sectioncalc {
namespace {

using tabletest::OnModal;

TEST_F(SectioncalcAppTest, StartsWithItsMenusToolbarAndHelpPane) {
    CVxTreTverrApp& app = Start();
    CVxMDIFrameWnd* frame = app.GetMainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(MenuTitles(), (QStringList{"&Fil", "&Rediger", "&Data", "R&esultater", "E&urocode",
                                         "&Vis", "V&indu", "&Hjelp"}));
    // The main toolbar: the shell's buttons around the program's data and result buttons.
    const std::vector<unsigned> mainButtons = CVxProgramMainFrame::MainToolBarButtons(
        {kCmdTreProgMaterial, kCmdTreProgGeometry, kCmdNewUserProfil, kCmdTreProgLoadSets},
        {kCmdTreProgUtilisations});
    EXPECT_EQ(ToolBarIds(), QList<unsigned>(mainButtons.begin(), mainButtons.end()));
    EXPECT_EQ(frame->GetToolBar()->windowTitle(), "Standard");
    ASSERT_NE(frame->GetHelpPane(), nullptr);
    EXPECT_EQ(frame->GetHelpPane()->windowTitle(), "Hjelpeinfo");
    EXPECT_EQ(frame->windowTitle(), "K-VERK Tretverrsnitt");
    EXPECT_EQ(app.GetModule(), 26);
    EXPECT_EQ(app.GetStandard(), 2);
    EXPECT_EQ(app.GetFlags(), 4);
    EXPECT_EQ(app.GetColourTable().size(), 18u);
    EXPECT_EQ(app.GetFirstColourNameId(), 15000u);
    EXPECT_EQ(app.GetClipboardFormats().size(), 3u);
    // The standard table was opened at the start, its windows hidden.
    EXPECT_EQ(app.Tables().GetTableDocuments().size(), 1u);
    EXPECT_TRUE(app.Tables().AreTableWindowsHidden());
    EXPECT_TRUE(m_boxes.Calls().empty());
}

// The cross-section tables are worked on from the File menu: every table command is there and
// does what it says; a table window's Save As is the table's own and it has no printout.
TEST_F(SectioncalcAppTest, TheFileMenuCarriesEveryTableCommand) {
    auto& app = Start();
    tablemenutest::CheckTableMenu(*app.GetMainFrame(), app.Tables(), m_boxes, m_dialogs, Root());
}

// A table opened from the menu comes to the front over the maximised document, the Window menu
// brings forward and marks the window chosen there, and a new window of a table shows its tree.
TEST_F(SectioncalcAppTest, TableWindowsComeForwardAndEachShowsItsTable) {
    auto& app = Start();
    tablewindowtest::CheckTableWindows(*app.GetMainFrame(), app.Tables(), m_dialogs, Root(),
                                       [this]() -> CVxMDIChildWnd* {
                                           NewDocument();
                                           return Frame();
                                       });
}

TEST_F(SectioncalcAppTest, ANewDocumentShowsTheModelTree) {
    Start();
    CVxTreTverrDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    CTreeViewEx* tree = Tree();
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(Captions(tree->topLevelItem(0)),
              (QStringList{"Tretverrsnitt", "  Materialdata", "  Geometri", "  Lastvirkninger",
                           "  Resultater"}));
    EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
    // Images: root 1/2, material 10/11, the geometry by its section type (3 x type - 70: 17 for
    // the rectangular type 29), load sets 25/26, results 28/29.
    int image = 0, selected = 0;
    tree->GetItemImages(tree->GetRootTreeItem(), image, selected);
    EXPECT_EQ(selected, 2);
    struct Expected {
        int row, selected;
    };
    for (const Expected& e :
         {Expected{0, 11},
          Expected{1, 3 * doc->GetRun()->GetFirstGeometry()->GetInt(TGEOM_TYPE) - 70},
          Expected{2, 26}, Expected{3, 29}}) {
        tree->GetItemImages(CVxTreeWidget::HandleOf(tree->topLevelItem(0)->child(e.row)), image,
                            selected);
        EXPECT_EQ(selected, e.selected) << e.row;
    }
    // No load set: the load-set group is not done, nor are the results.
    tree->GetItemImages(CVxTreeWidget::HandleOf(tree->topLevelItem(0)->child(2)), image, selected);
    EXPECT_EQ(image, 25);

    // A load set entered: its results get an item "Snitkrefter: 1" under "Resultater".
    CTreTverrAnalVxRec* run = doc->GetRun();
    run->GetLoadSetList()->AddTail(nullptr, 0, nullptr);
    QApplication::processEvents();
    QTreeWidgetItem* results = tree->topLevelItem(0)->child(3);
    ASSERT_EQ(results->childCount(), 1);
    EXPECT_EQ(results->child(0)->text(0), "Snitkrefter: 1");
    tree->GetItemImages(CVxTreeWidget::HandleOf(tree->topLevelItem(0)->child(2)), image, selected);
    EXPECT_EQ(image, 24);  // the load sets are done
}

TEST_F(SectioncalcAppTest, AnnexCommandsWithoutADocumentChangeOnlyTheApplication) {
    CVxTreTverrApp& app = Start();
    EXPECT_EQ(app.GetAnnex(), 1);
    EXPECT_TRUE(Update(kCmdTreProgAnnexNorwegian).checked.value_or(false));
    EXPECT_FALSE(Update(kCmdTreProgAnnexDefault).checked.value_or(true));
    EXPECT_TRUE(Update(kCmdTreProgAnnexDefault).enabled);
    Run(kCmdTreProgAnnexDefault);
    EXPECT_EQ(app.GetAnnex(), 0);
    EXPECT_TRUE(Update(kCmdTreProgAnnexDefault).checked.value_or(false));
    EXPECT_FALSE(Update(kCmdTreProgAnnexNorwegian).checked.value_or(true));
    // A new document starts Norwegian; the commands then show the document's annex.
    CVxTreTverrDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetRun()->GetNationalAnnex(), 1);
    EXPECT_TRUE(Update(kCmdTreProgAnnexNorwegian).checked.value_or(false));
}

TEST_F(SectioncalcAppTest, AnnexCommandsWithADocumentAreOneUndoableWrite) {
    CVxTreTverrApp& app = Start();
    CVxTreTverrDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    CTreTverrAnalVxRec* run = doc->GetRun();
    ASSERT_EQ(run->GetNationalAnnex(), 1);
    EXPECT_FALSE(doc->IsModified());
    Run(kCmdTreProgAnnexDefault);
    EXPECT_EQ(app.GetAnnex(), 0);
    EXPECT_EQ(run->GetNationalAnnex(), 0);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->GetUndoList().GetUndoCount(), 1);
    EXPECT_EQ(doc->GetUndoMenuText(), "Angre " + LoadString(27446) + "\tCtrl+Z");
    EXPECT_TRUE(Update(kCmdTreProgAnnexDefault).checked.value_or(false));
    Run(kCmdEditUndo);
    EXPECT_EQ(run->GetNationalAnnex(), 1);
    EXPECT_TRUE(Update(kCmdTreProgAnnexNorwegian).checked.value_or(false));
}

TEST_F(SectioncalcAppTest, ResultCommandsShowTheMemberResultGroups) {
    Start();
    // Stand-in views for the forms, so that the panes show which class a group names.
    for (const char* name : {"CTResTreTverrSnittView", "CTDetTreTverrSnittView",
                             "CTFasTreTverrSnittView", "CTTreTverrKapSnittView"})
        CVxViewClass::Register(name, [](CPxtDocument*) { return new QWidget; });
    CVxTreTverrDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    CTreTverr3WaySplitter* frame = Frame();
    ASSERT_NE(frame, nullptr);
    CVxRecordList* memberResults = doc->GetRun()->GetMemberResultList();
    struct Case {
        unsigned id;
        CVxDataSource* source;
        int group;
        const char* view;
    };
    const Case cases[] = {
        {kCmdDetails, memberResults, 1, "CTDetTreTverrSnittView"},
        {kCmdStrengths, memberResults, 2, "CTFasTreTverrSnittView"},
        {kCmdTreProgLoadSets, doc->GetRun()->GetLoadSetList(), 0, "CTTreTverrKapSnittView"},
        {kCmdTreProgUtilisations, doc->GetRun()->GetSectionResultList(), 0,
         "CTResTreTverrSnittView"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Update(c.id).enabled) << c.id;
        Run(c.id);
        QApplication::processEvents();
        CVxChangeView* group = c.source->GetChangeView(c.group, true);
        ASSERT_NE(group, nullptr) << c.id;
        EXPECT_EQ(frame->GetShownGroup(), group) << c.id;
        EXPECT_EQ(CVxViewClass::GetClassName(frame->GetFormPaneView()), c.view) << c.id;
        EXPECT_TRUE(Update(c.id).checked.value_or(false)) << c.id;
    }
    // The load-set and summary commands select their items in the tree.
    EXPECT_EQ(frame->GetTreeView()->GetSelectedItem().GetText(), "Resultater");
    EXPECT_FALSE(Update(kCmdDetails).checked.value_or(true));
    for (const char* name : {"CTResTreTverrSnittView", "CTDetTreTverrSnittView",
                             "CTFasTreTverrSnittView", "CTTreTverrKapSnittView"})
        CVxViewClass::Register(name, {});
}

TEST_F(SectioncalcAppTest, TheFileMenusDocumentCommandsWaitForADocument) {
    Start();
    EXPECT_EQ(DocumentCommandsShown(), DocumentFileCommandStates(false, false));
    CVxTreTverrDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(DocumentCommandsShown(), DocumentFileCommandStates(true, doc->IsModified()));
    // The last document closed, they wait again.
    EXPECT_TRUE(Run(kCmdFileClose));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(DocumentCommandsShown(), DocumentFileCommandStates(false, false));
}

TEST_F(SectioncalcAppTest, WithoutADocumentTheDataCommandsAreDisabled) {
    Start();
    for (unsigned id : {kCmdTreProgMaterial, kCmdTreProgGeometry, kCmdTreProgLoadSets,
                        kCmdTreProgUtilisations, kCmdDetails, kCmdStrengths, kCmdPrintContents})
        EXPECT_FALSE(Update(id).enabled) << id;
}

TEST_F(SectioncalcAppTest, CancelInTheCalculationDialogKeepsTheStoredOption) {
    Start();
    CVxTreTverrDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    CVxRecord* options = doc->GetRun()->GetCalculationOptions();
    ASSERT_EQ(options->GetInt(TVERRBER_INCREASE), 0);
    bool heldBack = false;
    QString text;
    OnModal<CTreTverrBerDial>([&](CTreTverrBerDial* dialog) {
        auto* box = formdriving::Control<QCheckBox>(dialog, "option");
        ASSERT_NE(box, nullptr);
        text = box->text();
        box->click();
        heldBack = box->isChecked() && options->GetInt(TVERRBER_INCREASE) == 0;
        tabletest::ClickCancel(dialog);
    });
    EXPECT_FALSE(CTreTverrBerDial::Ask(*doc));
    EXPECT_EQ(text, "Øke tverrsnittet ved behov");
    EXPECT_TRUE(heldBack);
    EXPECT_EQ(options->GetInt(TVERRBER_INCREASE), 0);

    OnModal<CTreTverrBerDial>([&](CTreTverrBerDial* dialog) {
        formdriving::Control<QCheckBox>(dialog, "option")->click();
        tabletest::ClickOk(dialog);
    });
    EXPECT_TRUE(CTreTverrBerDial::Ask(*doc));
    EXPECT_EQ(options->GetInt(TVERRBER_INCREASE), 1);
    // Reopened, the box shows the stored option.
    bool shown = false;
    OnModal<CTreTverrBerDial>([&](CTreTverrBerDial* dialog) {
        shown = formdriving::IsChecked(dialog, "option");
        tabletest::ClickCancel(dialog);
    });
    CTreTverrBerDial::Ask(*doc);
    EXPECT_TRUE(shown);
}

using treprogtest::Boxes;
using treprogtest::Flags;

TEST_F(SectioncalcAppTest, PrintContentPresetsAreOneUndoActionOnOk) {
    Start();
    CVxTreTverrDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    CVxRecord* options = doc->GetRun()->GetPrintSettings();
    ASSERT_EQ(Flags(options), (std::vector<int>{1, 1, 1, 1, 1, 1, 1}));
    const std::map<std::string, bool> all = {{"Materialdata", true},
                                             {"Geometri", true},
                                             {"Tverrsnittskonstanter", true},
                                             {"Lastvirkninger", true},
                                             {"Resultater", true},
                                             {"Detaljer", true},
                                             {"Dimensjonerende fastheter", true}};
    std::map<std::string, bool> shown, small, none;
    QStringList captions;
    bool untouched = false;
    bool foundConstants = false;
    OnModal<CTreTverrUtsDial>([&](CTreTverrUtsDial* dialog) {
        CTreProgUtsTree* tree = dialog->GetTree();
        for (HTREEITEM item : tree->AllItems())
            captions << QString::fromStdString(tree->GetItemText(item));
        shown = Boxes(tree);
        // "Tverrsnittskonstanter" is found below "Geometri", not among the root's children.
        CTreeItemRef constants;
        foundConstants = FindItemByTextId(*tree, constants, 1193) &&
                         constants.GetText() == "Tverrsnittskonstanter" &&
                         constants.GetParent().GetText() == "Geometri";
        tabletest::Click(dialog, "none");
        none = Boxes(tree);
        tabletest::Click(dialog, "small");
        small = Boxes(tree);
        untouched = Flags(options) == std::vector<int>{1, 1, 1, 1, 1, 1, 1};
        tabletest::ClickOk(dialog);
    });
    EXPECT_TRUE(CTreTverrUtsDial::Run(*doc));
    EXPECT_EQ(captions, (QStringList{"Tretverrsnitt", "Materialdata", "Geometri",
                                     "Tverrsnittskonstanter", "Lastvirkninger", "Resultater",
                                     "Detaljer", "Dimensjonerende fastheter"}));
    EXPECT_EQ(shown, all);
    EXPECT_TRUE(foundConstants);
    for (const auto& [caption, on] : none) EXPECT_FALSE(on) << caption;
    EXPECT_EQ(small, (std::map<std::string, bool>{{"Materialdata", true},
                                                  {"Geometri", true},
                                                  {"Tverrsnittskonstanter", false},
                                                  {"Lastvirkninger", true},
                                                  {"Resultater", true},
                                                  {"Detaljer", false},
                                                  {"Dimensjonerende fastheter", false}}));
    EXPECT_TRUE(untouched);
    EXPECT_EQ(Flags(options), (std::vector<int>{1, 1, 0, 1, 1, 0, 0}));
    EXPECT_EQ(doc->GetUndoList().GetUndoCount(), 1);
    EXPECT_EQ(doc->GetUndoMenuText(), "Angre " + LoadString(27443) + "\tCtrl+Z");
    Run(kCmdEditUndo);
    EXPECT_EQ(Flags(options), (std::vector<int>{1, 1, 1, 1, 1, 1, 1}));

    // "&Full utskrift" after "&Ingen utskrift", then Cancel: nothing written.
    OnModal<CTreTverrUtsDial>([&](CTreTverrUtsDial* dialog) {
        tabletest::Click(dialog, "none");
        tabletest::ClickCancel(dialog);
    });
    EXPECT_FALSE(CTreTverrUtsDial::Run(*doc));
    EXPECT_EQ(Flags(options), (std::vector<int>{1, 1, 1, 1, 1, 1, 1}));
}

// The profile-choice tree's item of the text.
QTreeWidgetItem* FindItem(QTreeWidget* tree, const QString& text) {
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it)
        if ((*it)->text(0) == text) return *it;
    return nullptr;
}

bool Enabled(CTreGeometriView* view, unsigned id) {
    CVxCmdUI ui;
    ui.id = id;
    return view->OnUpdateCommand(ui) && ui.enabled;
}

// A newcomer to the tables: the table windows are hidden at the start, so "Ny tverrsnittstabell"
// waits for them; the switch that shows them stands first in the same menu, and after it a new
// table is made and shown. A text file of another kind, opened as a table, is refused with the
// format message and is listed nowhere.
TEST_F(SectioncalcAppTest, ANewcomerShowsTheTableWindowsMakesATableAndIsToldOfAJunkFile) {
    CVxTreTverrApp& app = Start();
    CVxMDIFrameWnd& main = *app.GetMainFrame();
    ASSERT_TRUE(app.Tables().AreTableWindowsHidden());
    std::vector<ShownCommand> shown = SubmenuCommands(main, "&Fil", "T&verrsnittstabeller");
    ASSERT_GE(shown.size(), 5u);
    EXPECT_EQ(std::vector<ShownCommand>(shown.begin(), shown.begin() + 5),
              (std::vector<ShownCommand>{{"&Tverrsnittstabeller", true, false},
                                         {"-"},
                                         {"&Ny tverrsnittstabell", false, false},
                                         {"&Åpne...", true, false},
                                         {"Åpne AS&CII...", true, false}}));

    // The switch, clicked in its menu, shows the table windows; now a table can be made.
    ClickInSubmenu(main, "&Fil", "T&verrsnittstabeller", "&Tverrsnittstabeller");
    EXPECT_FALSE(app.Tables().AreTableWindowsHidden());
    shown = SubmenuCommands(main, "&Fil", "T&verrsnittstabeller");
    ASSERT_GE(shown.size(), 5u);
    EXPECT_TRUE(shown[0].checked);
    EXPECT_TRUE(shown[2].enabled);
    ClickInSubmenu(main, "&Fil", "T&verrsnittstabeller", "&Ny tverrsnittstabell");
    ASSERT_EQ(app.Tables().GetTableDocuments().size(), 2u);
    CVxTreProfilDoc* made = app.Tables().GetTableDocuments().back();
    EXPECT_EQ(made->GetTableRun()->GetStatus(), 1);
    bool visible = false;
    for (CVxMDIChildWnd* child : main.GetChildren())
        if (child->GetDocument() == made && child->isVisible()) visible = true;
    EXPECT_TRUE(visible);

    // A project's geometry form lists the open tables.
    ASSERT_NE(NewDocument(), nullptr);
    Run(kCmdTreProgGeometry);
    QApplication::processEvents();
    auto* view = dynamic_cast<CTreGeometriView*>(Frame()->GetFormPaneView());
    ASSERT_NE(view, nullptr);
    const int branches = view->GetPanel()->GetRoot()->childCount();
    EXPECT_EQ(branches, 2);

    // "Åpne ASCII..." on a text file that holds no profile line, and on table files one of whose
    // profiles has a height of no section (0, and 198 m): each is told as a file of a wrong
    // format, and no table is opened or listed.
    const struct {
        const char* name;
        const char* text;
    } refused[] = {
        {"notater.sd", "Handleliste\r\n2 brett 48x198, 3 m\r\n\r\nRing Per; han har bil\r\n"},
        {"egne.sd",
         "//OPS/NOR/TIM/R/EGENK0;0;'48x148';'';'';'';0;0.148;0.048\r\n"
         "//OPS/NOR/TIM/R/EGENK0;0;'48x198';'';'';'';0;0;0.048\r\n"},
        // A height given in mm: 198 m, above the 3 m a table takes.
        {"millimeter.sd",
         "//OPS/NOR/TIM/R/EGENK0;0;'48x148';'';'';'';0;0.148;0.048\r\n"
         "//OPS/NOR/TIM/R/EGENK0;0;'48x198';'';'';'';0;198;0.048\r\n"},
    };
    const std::size_t children = main.GetChildren().size();
    for (const auto& file : refused) {
        const std::string path = Root() + "/" + file.name;
        std::ofstream(path, std::ios::binary) << file.text;
        const std::size_t told = m_boxes.Calls().size();
        m_dialogs.QueueFile(path);
        ClickInSubmenu(main, "&Fil", "T&verrsnittstabeller", "\u00c5pne AS&CII...");
        ASSERT_EQ(m_boxes.Calls().size(), told + 1) << file.name;
        EXPECT_EQ(m_boxes.Calls().back().text,
                  "Feil har oppstått ved serialisering.\nUgyldig fil format.")
            << file.name;
        EXPECT_EQ(app.Tables().GetTableDocuments().size(), 2u) << file.name;
        EXPECT_EQ(main.GetChildren().size(), children) << file.name;
        EXPECT_EQ(view->GetPanel()->GetRoot()->childCount(), branches) << file.name;
    }
}

// The geometry form's table commands on a user table opened with 26201: offered only while the
// table windows are shown; a new profile and an edited one are set on the geometry (one undo
// action of the project, the new profile one of the table), a removed one leaves the table but
// the geometry keeps the project's copy of it.
TEST_F(SectioncalcAppTest, TableCommandsChangeTheUserTableAndSetTheProfil) {
    Start();
    const std::string path = Root() + "/egne.tpr";
    tabletest::WriteTable(path, 1,
                          {{"//OPS/NOR/TIM/R/EGENK0", "60x200", 0.200, 0.060},
                           {"//OPS/NOR/TIM/R/EGENK0", "60x240", 0.240, 0.060}});
    CVxTreTverrDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    CTreTverr3WaySplitter* frame = Frame();
    Run(kCmdTreProgGeometry);
    QApplication::processEvents();
    auto* view = dynamic_cast<CTreGeometriView*>(frame->GetFormPaneView());
    ASSERT_NE(view, nullptr);
    CTreGeomValgPanel* panel = view->GetPanel();
    ASSERT_NE(panel, nullptr);

    m_dialogs.QueueFile(path);
    Run(kCmdOpenTable);
    QApplication::processEvents();
    CVxTreProfilDoc* table = nullptr;
    for (CVxTreProfilDoc* open : m_app->Tables().GetTableDocuments())
        if (open->GetTableRun()->IsUserTable()) table = open;
    ASSERT_NE(table, nullptr);
    ASSERT_NE(panel->FindBranch(table), nullptr);
    QTreeWidgetItem* item = FindItem(panel->GetTree(), "60x240");
    ASSERT_NE(item, nullptr);
    panel->GetTree()->setCurrentItem(item);
    ASSERT_NE(panel->GetChosenProfil(), nullptr);
    auto* list = dynamic_cast<CProLibProfilTabell*>(panel->GetChosenProfil()->GetOwnerList());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetCount(), 2);

    // The table opened from the menu came to the front with the table windows shown; hidden
    // again (as at the start), the table commands are not offered.
    ASSERT_FALSE(m_app->Tables().AreTableWindowsHidden());
    Run(kCmdShowTables);
    ASSERT_TRUE(m_app->Tables().AreTableWindowsHidden());
    for (unsigned id : {kCmdNewTableProfil, kCmdEditTableProfil, kCmdRemoveTableProfil})
        EXPECT_FALSE(Enabled(view, id)) << id;
    const std::string before = doc->GetRun()->GetFirstGeometry()->GetText(TGEOM_NAME);
    const int unchanged = doc->GetUndoList().GetUndoCount();
    ASSERT_TRUE(view->OnCommand(kCmdEditTableProfil));
    EXPECT_EQ(doc->GetRun()->GetFirstGeometry()->GetText(TGEOM_NAME), before);
    EXPECT_EQ(doc->GetUndoList().GetUndoCount(), unchanged);
    m_app->Tables().SetTableWindowsHidden(false);
    QApplication::processEvents();
    for (unsigned id : {kCmdNewTableProfil, kCmdEditTableProfil, kCmdRemoveTableProfil})
        EXPECT_TRUE(Enabled(view, id)) << id;

    // 26223: the profile shown in its table, then set on the geometry as one action.
    const int actions = doc->GetUndoList().GetUndoCount();
    const int tableActions = table->GetUndoList().GetUndoCount();
    ASSERT_TRUE(view->OnCommand(kCmdEditTableProfil));
    QApplication::processEvents();
    EXPECT_EQ(doc->GetRun()->GetFirstGeometry()->GetText(TGEOM_NAME), "60x240");
    EXPECT_EQ(doc->GetUndoList().GetUndoCount(), actions + 1);
    EXPECT_EQ(doc->GetUndoList().GetUndoLabel(), 27446u);
    EXPECT_EQ(table->GetUndoList().GetUndoCount(), tableActions);
    EXPECT_EQ(list->GetCount(), 2);

    // 26222: a new profile in the chosen profile's table ("Sett inn" of the table), then set.
    item = FindItem(panel->GetTree(), "60x200");
    ASSERT_NE(item, nullptr);
    panel->GetTree()->setCurrentItem(item);
    ASSERT_TRUE(view->OnCommand(kCmdNewTableProfil));
    QApplication::processEvents();
    ASSERT_EQ(list->GetCount(), 3);
    auto* made = dynamic_cast<CProLibProfil*>(list->GetAt(2));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(table->GetUndoList().GetUndoCount(), tableActions + 1);
    EXPECT_EQ(table->GetUndoList().GetUndoLabel(), 27440u);
    CProLibProfil* linked = doc->GetRun()->GetFirstGeometry()->GetProfil();
    ASSERT_NE(linked, nullptr);
    EXPECT_NE(linked, made);  // the project's own copy
    EXPECT_NE(linked->IsSameProfil(made), 0);
    EXPECT_EQ(linked->GetOrigin(), made->GetTableKey());  // and it remembers that table
    EXPECT_EQ(doc->GetUndoList().GetUndoCount(), actions + 2);
    // The rebuilt branch holds the new profile, and it is the chosen item.
    ASSERT_NE(panel->GetTree()->currentItem(), nullptr);
    EXPECT_EQ(panel->GetChosenProfil(), made);
    // The project's Undo puts the edited profile back on the geometry; the table keeps the new
    // profile.
    doc->OnEditUndo();
    QApplication::processEvents();
    EXPECT_EQ(doc->GetRun()->GetFirstGeometry()->GetText(TGEOM_NAME), "60x240");
    EXPECT_EQ(list->GetCount(), 3);

    // 26224: the geometry's profile removed from the table ("Slett" of the table); the project
    // is not changed and still has its copy, so its input stays complete.
    item = FindItem(panel->GetTree(), "60x240");
    ASSERT_NE(item, nullptr);
    panel->GetTree()->setCurrentItem(item);
    const int kept = doc->GetUndoList().GetUndoCount();
    ASSERT_TRUE(view->OnCommand(kCmdRemoveTableProfil));
    QApplication::processEvents();
    EXPECT_EQ(list->GetCount(), 2);
    EXPECT_EQ(list->FindByName("60x240"), nullptr);
    EXPECT_EQ(table->GetUndoList().GetUndoLabel(), 27441u);
    EXPECT_EQ(FindItem(panel->GetTree(), "60x240"), nullptr);
    EXPECT_EQ(panel->GetChosenProfil(), nullptr);
    EXPECT_EQ(doc->GetUndoList().GetUndoCount(), kept);
    EXPECT_EQ(doc->GetRun()->GetFirstGeometry()->GetText(TGEOM_NAME), "60x240");
    ASSERT_NE(doc->GetRun()->GetFirstGeometry()->GetProfil(), nullptr);
    EXPECT_EQ(doc->GetRun()->GetFirstGeometry()->CheckSection(), 0);
    // The table's Undo brings the profile back into the table.
    table->OnEditUndo();
    EXPECT_EQ(list->GetCount(), 3);
    EXPECT_NE(list->FindByName("60x240"), nullptr);
    EXPECT_TRUE(m_boxes.Calls().empty());
}

}  // namespace
}  // namespace sectioncalc
