// jointcalc's application started offscreen in a temporary home with a timber table beside the
// program, driven as a user would: the main window, a new document's model tree and its result
// children, the annex commands with and without a document, the data commands, the calculation
// dialog and the print-content dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QTreeWidgetItem>
#include <filesystem>
#include <functional>
#include <map>

#include "framework/data/VxChangeView.h"
#include "framework/program/qt/VxProgramMainFrame.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/C3WaySplitterFrame.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIChildWnd.h"
#include "framework/ui/qt/shell/VxToolBar.h"
#include "framework/ui/qt/shell/VxViewClass.h"
#include "framework/ui/qt/tests/FormDriving.h"
#include "framework/ui/qt/tree/TreeViewEx.h"
#include "platform/commondialog.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "platform/tests/settings_sandbox.h"
#include "programs/jointcalc/engine/ForbDataGroups.h"
#include "programs/jointcalc/engine/ForbKrefterRec.h"
#include "programs/jointcalc/engine/TreForbMatRec.h"
#include "programs/jointcalc/engine/TreForbindelVxRec.h"
#include "programs/jointcalc/engine/TreTverrBerRec.h"
#include "programs/jointcalc/engine/VxTreForbiDoc.h"
#include "programs/jointcalc/ui/TreForb3WaySplitter.h"
#include "programs/jointcalc/ui/TreForbBerDial.h"
#include "programs/jointcalc/ui/TreForbUtsDial.h"
#include "programs/jointcalc/ui/VxTreForbiApp.h"
#include "programs/jointcalc/ui/tests/JointcalcAppFixture.h"
#include "timber/TreMaterVxRec.h"
#include "timber/qt/tests/TableAppFixture.h"
#include "timber/qt/tests/TableMenuChecks.h"
#include "timber/qt/tests/TableWindowChecks.h"

namespace jointcalc {
namespace {

// Everything here is checked before any document exists, so these are the values the application
// sets up by itself. The last check, an empty record of message boxes, shows that starting with
// the table beside the program raised no complaint.
TEST_F(JointcalcAppTest, StartsWithItsMenusToolbarAndHelpPane) {
    CVxTreForbiApp& app = Start();
    CVxMDIFrameWnd* frame = app.GetMainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(MenuTitles(), (QStringList{"&Fil", "&Rediger", "&Data", "R&esultater", "E&urocode",
                                         "&Vis", "V&indu", "&Hjelp"}));
    // The main toolbar: the shell's buttons around the program's data and result buttons.
    const std::vector<unsigned> mainButtons = CVxProgramMainFrame::MainToolBarButtons(
        {kCmdTreProgMaterial, kCmdTreProgGeometry, kCmdTreProgLoadSets}, {kCmdTreProgUtilisations});
    // Both sides are lists, so the order of the buttons counts as well as their presence. The
    // expected list comes from the shell's own builder, which is given the program's three data
    // commands and its one result command; a change to the shell's common buttons therefore needs
    // no change here.
    EXPECT_EQ(ToolBarIds(), QList<unsigned>(mainButtons.begin(), mainButtons.end()));
    EXPECT_EQ(frame->GetToolBar()->windowTitle(), "Standard");
    ASSERT_NE(frame->GetHelpPane(), nullptr);
    EXPECT_EQ(frame->windowTitle(), "K-VERK Treforbindelse");
    EXPECT_EQ(app.GetModule(), 28);
    EXPECT_EQ(app.GetStandard(), 2);
    EXPECT_EQ(app.GetFlags(), 4);
    EXPECT_EQ(app.GetProgramType(), 0);
    EXPECT_EQ(app.GetColourTable().size(), 18u);
    EXPECT_EQ(app.GetFirstColourNameId(), 15000u);
    EXPECT_EQ(app.GetClipboardFormatNames(),
              (std::vector<std::string>{"PXTW Varevuzevedore Materialdata",
                                        "PXTW Varevuzevedore En geometri",
                                        "PXTW Varevuzevedore Snittkrefter"}));
    EXPECT_EQ(app.GetClipboardFormats().size(), 3u);
    // The fixture's table holds three profiles of two kinds, sawn and glulam, yet it counts as one
    // table document.
    EXPECT_EQ(app.Tables().GetTableDocuments().size(), 1u);
    EXPECT_TRUE(m_boxes.Calls().empty());
}

// The cross-section tables are worked on from the File menu: every table command is there and
// does what it says; a table window's Save As is the table's own and it has no printout.
TEST_F(JointcalcAppTest, TheFileMenuCarriesEveryTableCommand) {
    auto& app = Start();
    tablemenutest::CheckTableMenu(*app.GetMainFrame(), app.Tables(), m_boxes, m_dialogs, Root());
}

// A table opened from the menu comes to the front over the maximised document, the Window menu
// brings forward and marks the window chosen there, and a new window of a table shows its tree.
TEST_F(JointcalcAppTest, TableWindowsComeForwardAndEachShowsItsTable) {
    auto& app = Start();
    tablewindowtest::CheckTableWindows(*app.GetMainFrame(), app.Tables(), m_dialogs, Root(),
                                       [this]() -> CVxMDIChildWnd* {
                                           // The shared check knows nothing of this program's
                                           // documents, so it gets this callback to open one and
                                           // hand back its window. The order matters: Frame()
                                           // gives the active frame, which is the new document's
                                           // only after NewDocument().
                                           NewDocument();
                                           return Frame();
                                       });
}

// Follows the model tree from an empty connection to one with force sets. The force sets are
// changed through the record list and not through the tree, so the children seen afterwards show
// that the tree follows the data by itself.
TEST_F(JointcalcAppTest, ANewDocumentShowsFiveGroupsAndResultChildrenFollowTheForceSets) {
    Start();
    CVxTreForbiDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    CTreeViewEx* tree = Tree();
    ASSERT_NE(tree, nullptr);
    // The later checks reach the run's item as topLevelItem(0) and the groups as its children,
    // which relies on this single root.
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(Captions(tree->topLevelItem(0)),
              (QStringList{"Varevuzevedore", "  Materialdata", "  Geometri", "  Lastvirkninger",
                           "  Felles resultater", "  Kapasitetsutnyttelser"}));
    // GetItemImages fills two numbers, but just the selected image is compared; the other variable
    // is there to satisfy the call.
    int image = 0, selected = 0;
    tree->GetItemImages(tree->GetRootTreeItem(), image, selected);
    EXPECT_EQ(selected, 2);
    // The numbers stand in the order of the group captions above: Materialdata 11, Geometri 14,
    // Lastvirkninger 26, and 29 for both result groups, which share an image.
    const int expected[] = {11, 14, 26, 29, 29};
    for (int row = 0; row < 5; ++row) {
        tree->GetItemImages(CVxTreeWidget::HandleOf(tree->topLevelItem(0)->child(row)), image,
                            selected);
        EXPECT_EQ(selected, expected[row]) << row;
    }

    // Each force set inserted brings its result record, and the tree a child for it.
    CVxRecordList* forces = doc->GetRun()->GetForceSets();
    // No record is handed over in either call, yet two results and two tree children are expected
    // below. The events are then processed so that pending tree updates are done before the tree
    // is read.
    forces->AddTail(nullptr, 0, nullptr);
    forces->AddTail(nullptr, 0, nullptr);
    QApplication::processEvents();
    // Row 4 is the fifth group, Kapasitetsutnyttelser. The pointer is used again after the removal
    // below, so the test relies on the tree changing this item's children while keeping the item
    // itself; rebuilding the whole group would leave the pointer dangling.
    QTreeWidgetItem* utilisations = tree->topLevelItem(0)->child(4);
    ASSERT_EQ(utilisations->childCount(), 2);
    EXPECT_EQ(utilisations->child(0)->text(0), "Snittkrefter: 1");
    EXPECT_EQ(utilisations->child(1)->text(0), "Snittkrefter: 2");
    EXPECT_EQ(doc->GetRun()->GetLoadCaseResults()->GetCount(), 2);
    // Removing the first takes its result and one child away.
    forces->RemoveAt(0, 0, nullptr);
    QApplication::processEvents();
    // With two sets numbered 1 and 2 and the first removed, the one left reads 1. The number in
    // the caption is thus the set's place in the list and moves up when an earlier set goes.
    ASSERT_EQ(utilisations->childCount(), 1);
    EXPECT_EQ(utilisations->child(0)->text(0), "Snittkrefter: 1");
}

// The run record's item names no form: selecting it leaves each window's form pane as it was.
// Two windows on one document may then show different forms under the same item, each reading
// as stored, and the material form shown in both reads the same in both.
TEST_F(JointcalcAppTest, TheRunItemKeepsEachWindowsFormAndBothWindowsReadTheStoredValue) {
    using namespace formdriving;
    Start();
    CVxTreForbiDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    // The first frame has to be fetched before the new window is opened, because Frame() follows
    // the active window and gives the second one afterwards. The checks below make sure that the
    // two differ and share one document.
    CTreForb3WaySplitter* first = Frame();
    ASSERT_NE(first, nullptr);
    Run(kCmdWindowNew);
    QApplication::processEvents();
    CTreForb3WaySplitter* second = Frame();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    ASSERT_EQ(second->GetDocument(), doc);
    // Clicks an item as the mouse would. Scrolling comes first because the click goes to a point
    // in the viewport, and an item outside it has no point there to hit. The viewport is the
    // target since it is the widget that receives an item view's mouse events.
    const auto click = [](CTreForb3WaySplitter* frame, QTreeWidgetItem* item) {
        CTreeViewEx* tree = frame->GetTreeView();
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(item).center());
        QApplication::processEvents();
    };
    const auto root = [](CTreForb3WaySplitter* frame) {
        return frame->GetTreeView()->topLevelItem(0);
    };
    const auto materials = [&](CTreForb3WaySplitter* frame) { return root(frame)->child(0); };
    // Forms are told apart by the class name they are registered under, so the test needs no form
    // type and can also recognise the empty view.
    const auto shown = [](CTreForb3WaySplitter* frame) {
        return CVxViewClass::GetClassName(frame->GetFormPaneView());
    };
    // Reads the text in the edit field and not the record, so that the comparisons are about what
    // each window displays.
    const auto factorShown = [](CTreForb3WaySplitter* frame) {
        return EditText(frame->GetFormPaneView(), "connectionMaterialFactorEdit");
    };

    // The second window: the material form, a factor typed, then the run's item.
    click(second, materials(second));
    ASSERT_EQ(shown(second), kViewMaterial);
    // The value is in the record while the form is still open, without any save step. It is
    // compared with 1.4f because the record is read as a float, and 1.4 has no exact binary form.
    TypeInto(second->GetFormPaneView(), "connectionMaterialFactorEdit", "1.4");
    EXPECT_FLOAT_EQ(doc->GetRun()->GetFastenerMaterial()->GetFloat(FMAT_GAMMA_M), 1.4f);
    click(second, root(second));
    // The current item and the title prove that the click reached the run's item. Without them a
    // click that missed would also leave the material form in place, and the next check would pass
    // for the wrong reason.
    EXPECT_EQ(second->GetTreeView()->currentItem(), root(second));
    EXPECT_TRUE(second->windowTitle().endsWith(" - Varevuzevedore"));
    ASSERT_EQ(shown(second), kViewMaterial);
    EXPECT_EQ(factorShown(second).replace(',', '.').toDouble(), 1.4);

    // The first window has shown no form under the run's item.
    EXPECT_EQ(first->GetTreeView()->currentItem(), root(first));
    EXPECT_EQ(shown(first), "CVxEmptyView");

    // Its material form reads the factor as the second window shows it.
    click(first, materials(first));
    ASSERT_EQ(shown(first), kViewMaterial);
    // The raw texts are compared first, so the two windows must agree on the formatting too; the
    // next line then ties that text to the number typed.
    EXPECT_EQ(factorShown(first), factorShown(second));
    EXPECT_EQ(factorShown(first).replace(',', '.').toDouble(), 1.4);
}

// With no document the annex commands act on the application's setting, and their check marks show
// it. A document made afterwards still begins with annex 1 although the application was just set
// to 0, and the check mark then follows the document.
TEST_F(JointcalcAppTest, AnnexCommandsWithoutADocumentChangeOnlyTheApplication) {
    CVxTreForbiApp& app = Start();
    EXPECT_EQ(app.GetAnnex(), 1);
    // The check state is optional. Each fallback is the value that fails its expectation, false
    // under EXPECT_TRUE and true under EXPECT_FALSE, so a command that reports no check state
    // cannot pass unnoticed.
    EXPECT_TRUE(Update(kCmdTreProgAnnexNorwegian).checked.value_or(false));
    EXPECT_FALSE(Update(kCmdTreProgAnnexDefault).checked.value_or(true));
    Run(kCmdTreProgAnnexDefault);
    EXPECT_EQ(app.GetAnnex(), 0);
    EXPECT_TRUE(Update(kCmdTreProgAnnexDefault).checked.value_or(false));
    CVxTreForbiDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetRun()->GetNationalAnnex(), 1);
    EXPECT_TRUE(Update(kCmdTreProgAnnexNorwegian).checked.value_or(false));
}

// With a document open the same command writes to several places: the application's setting, the
// run record and the material record of each of the two parts. The test follows the value to each
// of them and then takes the document's share back with a single undo.
TEST_F(JointcalcAppTest, AnnexCommandsWithADocumentAreOneUndoableWriteReachingBothMaterials) {
    CVxTreForbiApp& app = Start();
    CVxTreForbiDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    CTreForbindelVxRec* run = doc->GetRun();
    const auto materialAnnex = [run](int part) {
        return run->GetMaterial(part)->GetInt(TREMAT_ANNEX);
    };
    ASSERT_EQ(run->GetNationalAnnex(), 1);
    ASSERT_EQ(materialAnnex(0), 1);
    Run(kCmdTreProgAnnexDefault);
    EXPECT_EQ(app.GetAnnex(), 0);
    EXPECT_EQ(run->GetNationalAnnex(), 0);
    EXPECT_EQ(materialAnnex(0), 0);
    EXPECT_EQ(materialAnnex(1), 0);
    // Three records went from 1 to 0, the run and two materials, but the undo list counts one
    // action. Were they written as separate actions, the one undo below would leave the materials
    // and the run with different annexes.
    EXPECT_EQ(doc->GetUndoList().GetUndoCount(), 1);
    // The menu text is built from the name of the write action, text 27446, and the shortcut
    // follows after a tab, as menus expect.
    EXPECT_EQ(doc->GetUndoMenuText(), "Angre " + LoadString(27446) + "\tCtrl+Z");
    Run(kCmdEditUndo);
    EXPECT_EQ(run->GetNationalAnnex(), 1);
    EXPECT_EQ(materialAnnex(0), 1);
    EXPECT_EQ(materialAnnex(1), 1);
    EXPECT_TRUE(Update(kCmdTreProgAnnexNorwegian).checked.value_or(false));
}

TEST_F(JointcalcAppTest, DataCommandsShowTheirGroupsInThePanes) {
    Start();
    const char* forms[] = {kViewMaterial, kViewGeometry, kViewForceSets, kViewUtilisations};
    // Plain widgets are registered under the names of the four forms, so the test is about which
    // form a command asks for and not about what the forms contain. This is done before the
    // document is made, so its window already finds them.
    for (const char* name : forms)
        CVxViewClass::Register(name, [](CPxtDocument*) { return new QWidget; });
    CVxTreForbiDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    CTreForb3WaySplitter* frame = Frame();
    ASSERT_NE(frame, nullptr);
    CTreForbindelVxRec* run = doc->GetRun();
    // One row for each data command: the list it should show, the form's name and the caption of
    // the tree item. The sources are pointers into the document's run record, so the table can be
    // filled only once the document exists.
    struct Case {
        unsigned id;
        CVxDataSource* source;
        const char* view;
        const char* item;
    };
    const Case cases[] = {
        {kCmdTreProgMaterial, run->GetMaterialList(), kViewMaterial, "Materialdata"},
        {kCmdTreProgGeometry, run->GetMemberList(), kViewGeometry, "Geometri"},
        {kCmdTreProgLoadSets, run->GetForceSets(), kViewForceSets, "Lastvirkninger"},
        {kCmdTreProgUtilisations, run->GetLoadCaseResults(), kViewUtilisations,
         "Kapasitetsutnyttelser"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Update(c.id).enabled) << c.id;
        Run(c.id);
        QApplication::processEvents();
        // The shown group is compared with the change view that the source itself gives, which
        // ties the frame to this document's list. The checks after it cover the form pane, the
        // tree's selection and the command's check mark, which must all have moved together.
        EXPECT_EQ(frame->GetShownGroup(), c.source->GetChangeView(0, true)) << c.id;
        EXPECT_EQ(CVxViewClass::GetClassName(frame->GetFormPaneView()), c.view) << c.id;
        EXPECT_EQ(frame->GetTreeView()->GetSelectedItem().GetText(), c.item) << c.id;
        EXPECT_TRUE(Update(c.id).checked.value_or(false)) << c.id;
    }
    // The cross-section program's detail and strength commands have no group here.
    for (unsigned id : {kCmdDetails, kCmdStrengths}) EXPECT_FALSE(Update(id).enabled) << id;
    // The view registry is reached through static calls and so outlives the test. An empty factory
    // takes the place of each plain one, so that a later test in the same process does not get
    // these widgets.
    for (const char* name : forms) CVxViewClass::Register(name, {});
}

// Compares the states of the file commands at three moments: before a document, with one open, and
// after it is closed. The closing part matters because a state that was merely switched on by the
// first document would pass the earlier checks.
TEST_F(JointcalcAppTest, TheFileMenusDocumentCommandsWaitForADocument) {
    Start();
    EXPECT_EQ(DocumentCommandsShown(), DocumentFileCommandStates(false, false));
    CVxTreForbiDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    // The modified flag is asked of the document, so the test does not depend on whether a new one
    // counts as changed.
    EXPECT_EQ(DocumentCommandsShown(), DocumentFileCommandStates(true, doc->IsModified()));
    // The last document closed, they wait again.
    EXPECT_TRUE(Run(kCmdFileClose));
    // Qt holds back objects released with deleteLater until control returns to the event loop,
    // which does not happen inside a test body. Sending the DeferredDelete events by hand finishes
    // the closing before the states are read. The document pointer is not used from here on.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(DocumentCommandsShown(), DocumentFileCommandStates(false, false));
}

TEST_F(JointcalcAppTest, WithoutADocumentTheDataCommandsAreDisabled) {
    Start();
    // The print-content command is in the list with the data commands because its settings, too,
    // are kept in the document's run record.
    for (unsigned id : {kCmdTreProgMaterial, kCmdTreProgGeometry, kCmdTreProgLoadSets,
                        kCmdTreProgUtilisations, kCmdPrintContents})
        EXPECT_FALSE(Update(id).enabled) << id;
}

TEST_F(JointcalcAppTest, TheCalculationDialogAsksOnlyAfterTheInputCheckPasses) {
    Start();
    CVxTreForbiDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    // A new connection fails the check (no sizes, no fastener, no force set): the messages are
    // shown, the dialog does not open.
    bool asking = false, openedWhileAsking = false;
    // The script waits for the next calculation dialog, whenever that opens. The flag asking is
    // true only around AskCalculationSettings, so openedWhileAsking can become true only if that
    // very call opened the dialog. Cancelling also closes it, so a dialog that should not have
    // opened does not block the test.
    OnModal<CTreForbBerDial>([&](CTreForbBerDial* dialog) {
        openedWhileAsking = asking;
        tabletest::ClickCancel(dialog);
    });
    asking = true;
    EXPECT_FALSE(doc->AskCalculationSettings());
    asking = false;
    // This is an ASSERT because back() on an empty list of calls is undefined; the last box shown
    // must then carry text 1651.
    ASSERT_FALSE(m_boxes.Calls().empty());
    EXPECT_EQ(m_boxes.Calls().back().text, LoadString(1651));
    // The waiting script is spent on a dialog opened afterwards.
    EXPECT_FALSE(CTreForbBerDial::Ask(*doc));
    EXPECT_FALSE(openedWhileAsking);

    CVxRecord* settings = doc->GetRun()->GetCalculationSettings();
    ASSERT_EQ(settings->GetInt(TVERRBER_CHOOSE), 0);
    QString text;
    bool heldBack = false;
    // The dialog is modal, so this script runs inside the Ask call below. It stores what it sees
    // in local variables, and these are checked after the dialog has closed.
    OnModal<CTreForbBerDial>([&](CTreForbBerDial* dialog) {
        auto* box = formdriving::Control<QCheckBox>(dialog, "option");
        ASSERT_NE(box, nullptr);
        text = box->text();
        box->click();
        // Read between the click and OK: the box is on while the record still holds 0. A dialog
        // that wrote at once would already give 1 here; the 1 is expected only after OK.
        heldBack = box->isChecked() && settings->GetInt(TVERRBER_CHOOSE) == 0;
        tabletest::ClickOk(dialog);
    });
    // Ask opens the dialog directly, without the input check, which is why it works on a
    // connection that has just failed that check.
    EXPECT_TRUE(CTreForbBerDial::Ask(*doc));
    EXPECT_EQ(text, "Beregne antall middel og plassering");
    EXPECT_TRUE(heldBack);
    EXPECT_EQ(settings->GetInt(TVERRBER_CHOOSE), 1);
}

using treprogtest::Boxes;
using treprogtest::Flags;

// The print settings hold seven flags, one for each block in the dialog's tree. The test reads the
// boxes after each preset, accepts the second one with OK and then looks at the flags stored in
// the record.
TEST_F(JointcalcAppTest, PrintContentOffersTheConnectionBlocksWithTheirPresets) {
    Start();
    CVxTreForbiDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    CVxRecord* settings = doc->GetRun()->GetPrintSettings();
    ASSERT_EQ(Flags(settings), (std::vector<int>{1, 1, 1, 1, 1, 1, 1}));
    QStringList captions;
    std::map<std::string, bool> small, none;
    OnModal<CTreForbUtsDial>([&](CTreForbUtsDial* dialog) {
        CTreProgUtsTree* tree = dialog->GetTree();
        for (HTREEITEM item : tree->AllItems())
            captions << QString::fromStdString(tree->GetItemText(item));
        // The presets are clicked in this order on purpose of the result: \"none\" clears the
        // boxes, so the five that are on after \"small\" were switched on by it, and OK then
        // stores the state of \"small\".
        tabletest::Click(dialog, "none");
        none = Boxes(tree);
        tabletest::Click(dialog, "small");
        small = Boxes(tree);
        tabletest::ClickOk(dialog);
    });
    // The command returns only when the modal dialog has closed, so the script has to be set
    // before it, and the captions and box states are filled in by the time they are compared.
    Run(kCmdPrintContents);
    EXPECT_EQ(captions, (QStringList{"Varevuzevedore", "Materialdata", "Geometri",
                                     "Geometri grafisk", "Lastvirkninger", "Felles resultater",
                                     "Detaljerte felles resultater", "Kapasitetsutnyttelser"}));
    for (const auto& [caption, on] : none) EXPECT_FALSE(on) << caption;
    // Eight captions were listed but seven boxes are expected: the root, Varevuzevedore, has none.
    // A map is ordered by caption, so the order of the blocks does not matter here.
    EXPECT_EQ(small, (std::map<std::string, bool>{{"Materialdata", true},
                                                  {"Geometri", true},
                                                  {"Geometri grafisk", true},
                                                  {"Lastvirkninger", true},
                                                  {"Felles resultater", true},
                                                  {"Detaljerte felles resultater", false},
                                                  {"Kapasitetsutnyttelser", false}}));
    // The flags follow the order of the blocks in the tree, so the two zeros are Detaljerte felles
    // resultater and Kapasitetsutnyttelser, the blocks that \"small\" leaves out. Both changes
    // make one undo action, and a single undo brings back the seven ones.
    EXPECT_EQ(Flags(settings), (std::vector<int>{1, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(doc->GetUndoList().GetUndoCount(), 1);
    Run(kCmdEditUndo);
    EXPECT_EQ(Flags(settings), (std::vector<int>{1, 1, 1, 1, 1, 1, 1}));
}

}  // namespace
}  // namespace jointcalc
