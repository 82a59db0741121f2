// beamcalc's main window with more than one document window, offscreen in a temporary home, as
// the user works in one of them while another waits beside it: the dialogs of the work come and
// go (the main window active again after each, as the window system makes it), and the clicks,
// the typed keys and the form's commands act in the window they were given in. Nothing is
// applied to, or typed into, the other document.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <string>

#include "framework/data/VxRecordList.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/forms/ListOrItemView.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/TreGeomKBRec.h"
#include "programs/beamcalc/ui/TimberInputViews.h"
#include "programs/beamcalc/ui/tests/BeamcalcAppFixture.h"
#include "timber/ProLibProfil.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/qt/ProLibProfil3WaySplitter.h"
#include "timber/qt/Profil_Rekt_Tre_View.h"
#include "timber/qt/TreGeomValgPanel.h"
#include "timber/qt/TreGeomValgTreeCtrl.h"
#include "timber/qt/TreTabellDlg.h"
#include "timber/qt/VxTreProfilTreeCView.h"

namespace {

class DocumentWindowsTest : public beamcalctest::BeamcalcAcceptanceTest {
protected:
    void TearDown() override {
        ExitUnasked();
        BeamcalcAcceptanceTest::TearDown();
    }

    CVxMDIChildWnd* ActiveWindow() const { return m_app->GetMainFrame()->GetActiveChild(); }
    // Whether the focus is in the window (a field or pane of it).
    static bool HasFocusIn(const QWidget* window) {
        const QWidget* focus = QApplication::focusWidget();
        return focus != nullptr && window->isAncestorOf(focus);
    }
    // Clicks the button of the command on a form's toolbar.
    static void ClickBarButton(QToolBar* bar, unsigned id) {
        for (QAction* action : bar->actions()) {
            if (action->property("vxId").toUInt() != id) continue;
            ASSERT_TRUE(action->isEnabled()) << id;
            QTest::mouseClick(bar->widgetForAction(action), Qt::LeftButton);
            QApplication::processEvents();
            return;
        }
        ADD_FAILURE() << "no button of command " << id;
    }
};

// A beam document, then a new cross-section table in a window of its own. In the table's window
// the user makes a new list of sections (answering its dialog), clicks the list in the table's
// tree, adds a section with the list form's "Ny", clicks the section's name field and types its
// name. The table's window stays in front through all of it, the typed name is the section's,
// and the beam document has nothing to undo and nothing to save.
TEST_F(DocumentWindowsTest, ClicksAndKeysInATableWindowStayInIt) {
    ASSERT_TRUE(StartProgram());
    NewDocument("timber");
    CVxDidArevezDoc* beam = Doc();
    CVxMDIChildWnd* beamWindow = Frame();
    beam->SetModifiedFlag(false);
    const int beamActions = beam->GetUndoList().GetUndoCount();
    ASSERT_TRUE(Command(kCmdShowTables));
    ASSERT_TRUE(Command(kCmdNewTable));
    auto* window = dynamic_cast<CProLibProfil3WaySplitter*>(ActiveWindow());
    ASSERT_NE(window, nullptr);
    CVxTreProfilDoc* table = dynamic_cast<CVxTreProfilDoc*>(window->GetDocument());
    ASSERT_NE(table, nullptr);

    tabletest::OnModal<CTreTabellDlg>([](CTreTabellDlg* dialog) { tabletest::ClickOk(dialog); });
    ASSERT_TRUE(Command(kCmdNewProfilList));
    ReturnToMainWindow();
    EXPECT_EQ(ActiveWindow(), window);
    EXPECT_TRUE(HasFocusIn(window));
    CProLibProfilTabell* list = table->GetTreRun()->FindTableByKind(5);  // sawn, as preset
    ASSERT_NE(list, nullptr);

    CVxTreProfilTreeCView* tree = window->GetTableTree();
    const CTreeItemRef listItem = tree->FindItem(list->GetOwnerRecord()->GetChangeView(0, true));
    ASSERT_FALSE(listItem.IsNull());
    ClickTreeItem(tree, CVxTreeWidget::ItemOf(listItem.GetHandle()));
    EXPECT_EQ(ActiveWindow(), window);
    auto* listForm = dynamic_cast<CListOrItemView*>(window->GetFormPaneView());
    ASSERT_NE(listForm, nullptr);
    ClickBarButton(listForm->GetNavigateBar(), kCmdInsertRecord);
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(ActiveWindow(), window);

    auto* profilForm = dynamic_cast<CProfil_Rekt_Tre_View*>(window->GetFormPaneView());
    ASSERT_NE(profilForm, nullptr);
    auto* name = formdriving::Control<QLineEdit>(profilForm, "profileNameEdit");
    ASSERT_NE(name, nullptr);
    QTest::mouseClick(name, Qt::LeftButton);
    EXPECT_EQ(ActiveWindow(), window);
    EXPECT_EQ(QApplication::focusWidget(), name);
    name->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "60x250");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();

    EXPECT_EQ(list->GetAt(0)->GetText(PROFIL_NAME), "60x250");
    EXPECT_EQ(ActiveWindow(), window);
    EXPECT_TRUE(HasFocusIn(window));
    EXPECT_FALSE(HasFocusIn(beamWindow));
    EXPECT_EQ(beam->GetUndoList().GetUndoCount(), beamActions);
    EXPECT_FALSE(beam->IsModified());
}

// Two beam documents: the first shows its main geometry with the beam editor in its graphic
// pane. In the second the user makes a section (its kind asked in a dialog), picks a profile in
// the section form's choice tree, presses the form's "Velg dette tverrsnitt" and then Undo with
// its key. The second document's window stays in front with the focus in it, its section takes
// the profile and gives it back with Undo, and the first document is left as it was.
TEST_F(DocumentWindowsTest, AFormsApplyAndTheKeysActInTheirOwnDocument) {
    ASSERT_TRUE(StartProgram());
    NewDocument("timber");
    CVxDidArevezDoc* first = Doc();
    ASSERT_NE(Editor(), nullptr);
    first->SetModifiedFlag(false);
    const int firstActions = first->GetUndoList().GetUndoCount();
    NewDocument("timber");
    CVxDidArevezDoc* second = Doc();
    CVxMDIChildWnd* window = Frame();
    ASSERT_NE(second, first);

    ASSERT_TRUE(NewSection(kRectangularBeam));
    ReturnToMainWindow();
    EXPECT_EQ(ActiveWindow(), window);
    EXPECT_TRUE(HasFocusIn(window));
    auto* form = dynamic_cast<CTreGeometriKBView*>(Frame()->GetFormPaneView());
    ASSERT_NE(form, nullptr);
    // The section as it stands: a profile of another section type puts a record of that type
    // in its place.
    CVxRecordList* sections = second->GetRun()->Geometries();
    auto profilName = [sections] {
        auto* section = DynamicDowncast<CTreGeomKBRec>(sections->GetAt(sections->GetCount() - 1));
        return section != nullptr && section->GetProfil() != nullptr
                   ? section->GetProfil()->GetText(PROFIL_NAME)
                   : std::string();
    };
    ASSERT_EQ(profilName(), "");

    CTreGeomValgPanel* panel = form->GetPanel();
    QTreeWidgetItem* profil = nullptr;
    for (QTreeWidgetItemIterator it(panel->GetTree()); *it != nullptr; ++it)
        if ((*it)->text(0) == "45x195") profil = *it;
    ASSERT_NE(profil, nullptr);
    ClickTreeItem(panel->GetTree(), profil);
    ClickBarButton(panel->GetToolBar(), kCmdUseObject);
    EXPECT_EQ(ActiveWindow(), window);
    EXPECT_TRUE(HasFocusIn(window));
    EXPECT_EQ(profilName(), "45x195");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(profilName(), "");
    EXPECT_EQ(ActiveWindow(), window);
    EXPECT_EQ(first->GetUndoList().GetUndoCount(), firstActions);
    EXPECT_FALSE(first->IsModified());
}

// Two beam documents, the user working in the second: the cross-section tables' windows shown
// and hidden again with "Tverrsnittstabeller" bring the user back to the second document, where
// the keys go on.
TEST_F(DocumentWindowsTest, HidingTheTableWindowsGoesBackToTheDocumentWorkedIn) {
    ASSERT_TRUE(StartProgram());
    NewDocument("timber");
    CVxMDIChildWnd* first = Frame();
    NewDocument("timber");
    CVxMDIChildWnd* second = Frame();
    ASSERT_NE(second, first);
    ASSERT_TRUE(Command(kCmdShowTables));
    ASSERT_NE(dynamic_cast<CProLibProfil3WaySplitter*>(ActiveWindow()), nullptr);
    ASSERT_TRUE(Command(kCmdShowTables));
    EXPECT_EQ(ActiveWindow(), second);
    EXPECT_TRUE(HasFocusIn(second));
}

// Two windows on one document, both showing a new section's form: the user types a name for the
// section in the first window's form, opens the second window, gives Undo there and clicks the
// section in the second window's tree. The name field of each window shows the section's name
// as the document holds it after the undo, the default name again, and the typed name again after
// a Redo.
TEST_F(DocumentWindowsTest, AnUndoShowsInTheFormsOfBothWindowsOfTheDocument) {
    ASSERT_TRUE(StartProgram());
    NewDocument("timber");
    ASSERT_TRUE(NewSection(kRectangularBeam));
    ReturnToMainWindow();
    CVxMDIChildWnd* first = Frame();
    auto* firstForm = dynamic_cast<CTreGeometriKBView*>(Frame()->GetFormPaneView());
    ASSERT_NE(firstForm, nullptr);
    CVxRecordList* sections = Beam()->Geometries();
    CVxRecord* section = sections->GetAt(sections->GetCount() - 1);
    const std::string defaultName = section->GetText(TGEOM_NAME);
    ASSERT_EQ(defaultName, "Navn på tverrsnittsgeometri");
    auto* firstName = formdriving::Control<QLineEdit>(firstForm, "profileNameEdit");
    ASSERT_NE(firstName, nullptr);
    TypeField(firstForm, "profileNameEdit", "-0");
    ASSERT_EQ(section->GetText(TGEOM_NAME), "-0");

    ASSERT_TRUE(Command(kCmdWindowNew));
    CVxMDIChildWnd* second = Frame();
    ASSERT_NE(second, first);
    ASSERT_TRUE(Command(kCmdEditUndo));
    EXPECT_EQ(section->GetText(TGEOM_NAME), defaultName);
    ASSERT_TRUE(ClickTreeItem(defaultName));
    auto* secondForm = dynamic_cast<CTreGeometriKBView*>(Frame()->GetFormPaneView());
    ASSERT_NE(secondForm, nullptr);
    ASSERT_NE(secondForm, firstForm);
    EXPECT_EQ(formdriving::Control<QLineEdit>(secondForm, "profileNameEdit")->text().toStdString(),
              defaultName);
    EXPECT_EQ(firstName->text().toStdString(), defaultName);

    ASSERT_TRUE(Command(kCmdEditRedo));
    EXPECT_EQ(section->GetText(TGEOM_NAME), "-0");
    EXPECT_EQ(formdriving::Control<QLineEdit>(secondForm, "profileNameEdit")->text().toStdString(),
              "-0");
    EXPECT_EQ(firstName->text().toStdString(), "-0");
}

}  // namespace
