// The panes of a table window: the profile form (426) and the table's list form (425) with the
// fields they let the user edit by what the table allows, the profile drawn in the graphic pane
// and drawn again when h is edited, and the pane of a project's section geometry that draws the
// geometry's new profile.
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>

#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/grid/SpreadSheetModel.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/tests/FormDriving.h"
#include "timber/ProLibProfil.h"
#include "timber/qt/ProLibGrafView.h"
#include "timber/qt/Profil_Rekt_Tre_ListView.h"
#include "timber/qt/Profil_Rekt_Tre_View.h"
#include "timber/qt/TreGeomValgTreeCtrl.h"
#include "timber/qt/TreTabellDlg.h"
#include "timber/qt/VxTreProfilTreeCView.h"
#include "timber/qt/tests/TableAppFixture.h"
#include "timber/qt/tests/TableMenuChecks.h"
#include "timber/tests/timber_check_model.h"

namespace {

using namespace tabletest;

QLineEdit* Field(QWidget* view, const char* name) {
    return Control<QLineEdit>(view, name);
}

class TableViewsTest : public TableAppTest {
protected:
    // The standard table open, with its frame.
    CProLibProfil3WaySplitter* OpenStandard() {
        Start();
        WriteStandard();
        doc = OpenTable(Standard());
        return doc != nullptr ? FrameOf(doc) : nullptr;
    }
    // A new user section made with the table windows shown, in a new untitled table, with the
    // table's frame; the program's window in front, as the user sees it, so that Tab leaves a
    // field.
    CProLibProfil3WaySplitter* MakeUserSectionInShownTables() {
        Start();
        Tables().SetTableWindowsHidden(false);
        OnModal<CTreTabellDlg>([](CTreTabellDlg* d) { ClickOk(d); });
        if (!m_app->OnCommand(kCmdNewUserProfil)) return nullptr;
        QApplication::processEvents();
        if (Tables().GetTableDocuments().size() != 1u) return nullptr;
        doc = Tables().GetTableDocuments().front();
        CProLibProfil3WaySplitter* frame = FrameOf(doc);
        if (frame == nullptr) return nullptr;
        frame->window()->activateWindow();
        QApplication::setActiveWindow(frame->window());
        return frame;
    }
    // The user table of the new user section, holding it alone; null otherwise.
    CProLibProfilTabell* UserTableWithOneSection() const {
        CProLibProfilTabell* list = doc != nullptr ? doc->GetTreRun()->FindTableByKind(5) : nullptr;
        return list != nullptr && list->GetCount() == 1 ? list : nullptr;
    }
    // See the tests that call it.
    void CheckAnUndoLeavesNoFormOnTheSection(bool groupClicked);
    CVxTreProfilDoc* doc = nullptr;
};

TEST_F(TableViewsTest, ProfilFormFieldsFollowWhatTheTableAllows) {
    CProLibProfil3WaySplitter* frame = OpenStandard();
    ASSERT_NE(frame, nullptr);
    const CTreeItemRef sawn = frame->GetTableTree()->GetRootItem().GetChild().GetChild();
    const CTreeItemRef first = sawn.GetChild();
    first.Select();
    QApplication::processEvents();
    auto* form = dynamic_cast<CProfil_Rekt_Tre_View*>(frame->GetFormPaneView());
    ASSERT_NE(form, nullptr);
    auto* graf = dynamic_cast<CProLibGrafView*>(frame->GetGraphicPane());
    ASSERT_NE(graf, nullptr);
    ASSERT_NE(graf->GetProfil(), nullptr);
    EXPECT_EQ(graf->GetProfil()->GetText(PROFIL_NAME), "48x98");
    // The shown profile: 48 x 98, A = 0.048 x 0.098 = 4.704e-3.
    EXPECT_EQ(Field(form, "profileNameEdit")->text(), "48x98");
    EXPECT_EQ(Field(form, "areaEdit")->text(), "4,704e-03");
    // A standard table: nothing may be edited.
    for (const char* name :
         {"profileNameEdit", "heightEdit", "widthEdit", "surfaceAreaEdit", "areaEdit",
          "secondMomentYEdit", "secondMomentZEdit", "sectionModulusYEdit", "sectionModulusZEdit"})
        EXPECT_TRUE(Field(form, name)->isReadOnly()) << name;
    CVxCmdUI insert;
    insert.id = kCmdInsertRecord;
    form->OnUpdateNavigateCommand(insert);
    EXPECT_FALSE(insert.enabled);

    // Editing allowed: an edited table; name, h and b and the constants may be edited.
    box.QueueAnswer(IDOK);
    ASSERT_TRUE(frame->OnCommand(kCmdAllowEditing));
    QApplication::processEvents();
    for (const char* name :
         {"profileNameEdit", "heightEdit", "widthEdit", "surfaceAreaEdit", "areaEdit",
          "secondMomentYEdit", "secondMomentZEdit", "sectionModulusYEdit", "sectionModulusZEdit"})
        EXPECT_FALSE(Field(form, name)->isReadOnly()) << name;

    // Editing h repaints the drawing: 0.2 x 0.048 gives A = 9.6e-3.
    QApplication::processEvents();
    const int paints = graf->GetPaintCount();
    QLineEdit* h = Field(form, "heightEdit");
    h->setFocus();
    h->selectAll();
    QTest::keyClicks(h, "0,2");
    Field(form, "widthEdit")->setFocus();
    QApplication::processEvents();
    auto* profil = graf->GetProfil();
    EXPECT_FLOAT_EQ(profil->GetFloat(REKT_H), 0.2f);
    EXPECT_NEAR(profil->GetFloat(REKT_AREA), 0.0096, 1e-8);
    EXPECT_EQ(Field(form, "areaEdit")->text(), "9,600e-03");
    EXPECT_GT(graf->GetPaintCount(), paints);
}

// A constant typed over in the profile form, with editing allowed and the decimal comma, shows
// the mantissa digits that read back as the number stored, beyond the three of its "%.3e"
// format; the constants the program derived from h and b keep that format. 48 x 98: Iz = 0.098 x
// 0.048^3 / 12 = 9.03168e-7.
TEST_F(TableViewsTest, TypedConstantShowsTheNumberItHolds) {
    CProLibProfil3WaySplitter* frame = OpenStandard();
    ASSERT_NE(frame, nullptr);
    frame->GetTableTree()->GetRootItem().GetChild().GetChild().GetChild().Select();
    QApplication::processEvents();
    box.QueueAnswer(IDOK);
    ASSERT_TRUE(frame->OnCommand(kCmdAllowEditing));
    QApplication::processEvents();
    auto* form = dynamic_cast<CProfil_Rekt_Tre_View*>(frame->GetFormPaneView());
    ASSERT_NE(form, nullptr);
    auto* graf = dynamic_cast<CProLibGrafView*>(frame->GetGraphicPane());
    ASSERT_NE(graf, nullptr);
    CProLibProfil* profil = graf->GetProfil();
    ASSERT_NE(profil, nullptr);
    ASSERT_EQ(profil->GetText(PROFIL_NAME), "48x98");

    const struct {
        const char* field;
        int column;
        const char* typed;
        float stored;
        const char* shown;
    } cases[] = {
        {"areaEdit", REKT_AREA, "10.101", 10.101f, "1,0101e+01"},
        {"areaEdit", REKT_AREA, "0,0123457", 0.0123457f, "1,23457e-02"},
        {"areaEdit", REKT_AREA, "0,0047", 0.0047f, "4,700e-03"},
        {"secondMomentYEdit", REKT_IY, "1,23456e-05", 1.23456e-5f, "1,23456e-05"},
        {"sectionModulusZEdit", REKT_WZ, "3,1e-5", 3.1e-5f, "3,100e-05"},
    };
    for (const auto& c : cases) {
        const std::size_t told = box.Calls().size();
        formdriving::TypeInto(form, c.field, c.typed);
        EXPECT_EQ(box.Calls().size(), told) << c.typed;
        EXPECT_EQ(profil->GetFloat(c.column), c.stored) << c.typed;
        EXPECT_EQ(Field(form, c.field)->text().toStdString(), c.shown) << c.typed;
        // What the field shows reads back as the stored float.
        float back = 0.0f;
        EXPECT_EQ(CountrySettings().ParseFloat(Field(form, c.field)->text().toStdString(), back),
                  VXPARSE_OK)
            << c.typed;
        EXPECT_EQ(back, c.stored) << c.typed;
        // Clicked into and left again, the field leaves the number as it is.
        formdriving::TypeInto(form, c.field, Field(form, c.field)->text());
        EXPECT_EQ(profil->GetFloat(c.column), c.stored) << c.typed;
    }
    EXPECT_EQ(Field(form, "secondMomentZEdit")->text().toStdString(), "9,032e-07");
}

TEST_F(TableViewsTest, TableKeyIsReadOnlyInUserAndEditedTables) {
    Start();
    const std::string path = Root() + "/work/mine.tpr";
    WriteTable(
        path, 1,
        {{"//OPS/NOR/TIM/R/EGENK0", "a", 0.1, 0.05}, {"//OPS/NOR/TIM/R/EGENK0", "b", 0.2, 0.05}});
    doc = OpenTable(path);
    ASSERT_NE(doc, nullptr);
    CProLibProfil3WaySplitter* frame = FrameOf(doc);
    ASSERT_NE(frame, nullptr);
    const CTreeItemRef table = frame->GetTableTree()->GetRootItem().GetChild().GetChild();
    ASSERT_EQ(table.GetText(), "Egendefinert konstruksjonsvirke");
    table.Select();
    QApplication::processEvents();
    auto* form = dynamic_cast<CProfil_Rekt_Tre_ListView*>(frame->GetFormPaneView());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Field(form, "tableCodeEdit")->text(), "//OPS/NOR/TIM/R/EGENK0");
    EXPECT_TRUE(Field(form, "tableCodeEdit")->isReadOnly());  // status 1
    EXPECT_FALSE(Field(form, "nameEdit")->isReadOnly());      // the name may be changed
    // The grid: name, h and b of each profile.
    CSpreadSheetView* sheet = nullptr;  // the grid that stands in for the template's table
    for (QTableView* table : form->findChildren<QTableView*>())
        if (auto* grid = dynamic_cast<CSpreadSheetView*>(table)) sheet = grid;
    ASSERT_NE(sheet, nullptr);
    auto cell = [&](int row, int column) {
        return sheet->GetModel()
            ->data(sheet->GetModel()->index(row, column), Qt::DisplayRole)
            .toString();
    };
    EXPECT_EQ(cell(0, 0), "a");
    EXPECT_EQ(cell(1, 0), "b");
    EXPECT_EQ(cell(1, 1), "0,200");
    // h and b stand over their unit, whole: the header row is high enough for both lines.
    QHeaderView* header = sheet->horizontalHeader();
    for (int column : {1, 2}) {
        const QString text =
            sheet->GetModel()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        EXPECT_EQ(text, column == 1 ? "h\nm" : "b\nm") << column;
        EXPECT_GE(header->height(), 2 * header->fontMetrics().height()) << column;
    }
    // Heights typed into the first profile's cell, one after the other: a height in the unit
    // over the column is taken; 198 (millimetres meant: 198 m), 0 and one below 0 are refused
    // with a message, the profile keeps the height before and the cell shows it again. Outside
    // the column's limits the user is asked whether to change them, and answers No.
    auto* first = dynamic_cast<C_Rekt_Tre_Profil*>(doc->GetTreRun()->FindTableByKind(5)->GetAt(0));
    ASSERT_NE(first, nullptr);
    const std::string limits =
        "Grensene for gyldige verdier er 0,000 og 3,000.\n\u00d8nsker du \u00e5 endre grensene?";
    const std::string noSection =
        "H\u00f8yde og bredde m\u00e5 v\u00e6re st\u00f8rre enn 0 og ikke st\u00f8rre enn 3 m.";
    const struct {
        const char* typed;
        float h;            // the profile's height afterwards
        const char* shown;  // the cell afterwards
        std::string told;   // the message, none when empty
    } typed[] = {
        {"0,198", 0.198f, "0,198", ""},  {"198", 0.198f, "0,198", limits},
        {"3", 3.0f, "3,000", ""},        {"3,5", 3.0f, "3,000", limits},
        {"0", 3.0f, "3,000", noSection}, {"-0,2", 3.0f, "3,000", limits},
    };
    for (const auto& c : typed) {
        const std::size_t told = box.Calls().size();
        if (!c.told.empty()) box.QueueAnswer(IDNO);
        formdriving::ClickCell(sheet, 2, 1);
        formdriving::Type(c.typed);
        formdriving::Key(Qt::Key_Tab);
        EXPECT_FLOAT_EQ(first->GetFloat(REKT_H), c.h) << c.typed;
        EXPECT_EQ(cell(0, 1), c.shown) << c.typed;
        ASSERT_EQ(box.Calls().size() - told, c.told.empty() ? 0u : 1u) << c.typed;
        if (!c.told.empty()) {
            EXPECT_EQ(box.Calls().back().text, c.told) << c.typed;
        }
    }
    // Status 2: still read-only.
    doc->GetTreRun()->SetInt(2, PROLIB_STATUS);
    doc->UpdateAllViews(nullptr, 26210, nullptr);
    EXPECT_TRUE(Field(form, "tableCodeEdit")->isReadOnly());
}

// A new user section made with the table windows shown: it is a default section without a name
// in a new untitled table, and the profile form shows it. The user names it, then clicks its
// group in the table's tree: the profile form, still shown, shows the group's first section, and
// a name typed into it is that section's, shown as typed and recorded as one undo action.
TEST_F(TableViewsTest, ProfilFormOfAPickedGroupEditsItsFirstProfile) {
    CProLibProfil3WaySplitter* frame = MakeUserSectionInShownTables();
    ASSERT_NE(frame, nullptr);
    CProLibProfilTabell* list = UserTableWithOneSection();
    ASSERT_NE(list, nullptr);
    CVxRecord* made = list->GetAt(0);
    auto* form = dynamic_cast<CProfil_Rekt_Tre_View*>(frame->GetFormPaneView());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Field(form, "profileNameEdit")->text().toStdString(), "");
    formdriving::TypeInto(form, "profileNameEdit", "a");
    ASSERT_EQ(made->GetText(PROFIL_NAME), "a");

    // The group: the item under the table document's, selected as a click on it selects it.
    CVxTreProfilTreeCView* tree = frame->GetTableTree();
    const CTreeItemRef group = tree->GetRootItem().GetChild();
    ASSERT_FALSE(group.IsDisabled());
    group.Select();
    QApplication::processEvents();
    ASSERT_TRUE(tree->GetSelectedItem() == group);
    ASSERT_EQ(frame->GetFormPaneView(), form);
    EXPECT_EQ(Field(form, "profileNameEdit")->text().toStdString(), "a");

    const int actions = doc->GetUndoList().GetUndoCount();
    formdriving::TypeInto(form, "profileNameEdit", "12a");
    EXPECT_EQ(made->GetText(PROFIL_NAME), "12a");
    EXPECT_EQ(Field(form, "profileNameEdit")->text().toStdString(), "12a");
    EXPECT_EQ(doc->GetUndoList().GetUndoCount(), actions + 1);
}

// The table's list form picked in the tree, then undo until the new user table is gone: the form
// no longer shows the table the undo took away, and takes no name it could only have written into
// a record outside the document.
TEST_F(TableViewsTest, ListFormAfterAnUndoTookItsTableAwayTakesNoName) {
    CProLibProfil3WaySplitter* frame = MakeUserSectionInShownTables();
    ASSERT_NE(frame, nullptr);
    const CTreeItemRef table = frame->GetTableTree()->GetRootItem().GetChild().GetChild();
    ASSERT_FALSE(table.IsDisabled());
    table.Select();
    QApplication::processEvents();
    auto* form = dynamic_cast<CProfil_Rekt_Tre_ListView*>(frame->GetFormPaneView());
    ASSERT_NE(form, nullptr);
    ASSERT_FALSE(Field(form, "nameEdit")->isReadOnly());

    // Undo as the user gives it, until the document holds no user table.
    while (doc->GetTreRun()->FindTableByKind(5) != nullptr && doc->GetUndoList().GetUndoCount() > 0)
        ASSERT_TRUE(Main()->GetRouter().Execute(kCmdEditUndo));
    QApplication::processEvents();
    ASSERT_EQ(doc->GetTreRun()->FindTableByKind(5), nullptr);
    ASSERT_EQ(frame->GetFormPaneView(), form);
    const std::string before = tablemenutest::TextOf(*doc);
    const int actions = doc->GetUndoList().GetUndoCount();

    QLineEdit* name = Field(form, "nameEdit");
    EXPECT_TRUE(name->isReadOnly());
    EXPECT_EQ(name->text().toStdString(), "");
    formdriving::TypeInto(form, "nameEdit", "0.0");
    EXPECT_EQ(name->text().toStdString(), "");
    EXPECT_EQ(tablemenutest::TextOf(*doc), before);
    EXPECT_EQ(doc->GetUndoList().GetUndoCount(), actions);
}

// The new user section undone, the group's item picked (it shows the user table's list form), and
// Undo again, which takes the user table out of the document with the group's item: the list form
// of a table that is gone goes too, so that no name typed reaches a record outside the document.
TEST_F(TableViewsTest, AnUndoThatTookTheGroupsTableAwayLeavesNoListFormToTypeIn) {
    CProLibProfil3WaySplitter* frame = MakeUserSectionInShownTables();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(Main()->GetRouter().Execute(kCmdEditUndo));
    QApplication::processEvents();
    CProLibProfilTabell* list = doc->GetTreRun()->FindTableByKind(5);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetCount(), 0);
    CVxTreProfilTreeCView* tree = frame->GetTableTree();
    const CTreeItemRef group = tree->GetRootItem().GetChild();
    group.Select();
    QApplication::processEvents();
    ASSERT_NE(dynamic_cast<CProfil_Rekt_Tre_ListView*>(frame->GetFormPaneView()), nullptr);

    ASSERT_TRUE(Main()->GetRouter().Execute(kCmdEditUndo));
    QApplication::processEvents();
    ASSERT_EQ(doc->GetTreRun()->FindTableByKind(5), nullptr);
    ASSERT_EQ(doc->GetUndoList().GetUndoCount(), 0);
    EXPECT_TRUE(tree->GetSelectedItem() == tree->GetRootItem());
    EXPECT_EQ(dynamic_cast<CProfil_Rekt_Tre_ListView*>(frame->GetFormPaneView()), nullptr);
    const std::string before = tablemenutest::TextOf(*doc);
    if (QWidget* form = frame->GetFormPaneView();
        form != nullptr && form->findChild<QLineEdit*>("nameEdit") != nullptr)
        formdriving::TypeInto(form, "nameEdit", "11.827");
    EXPECT_EQ(tablemenutest::TextOf(*doc), before);
    EXPECT_EQ(doc->GetUndoList().GetUndoCount(), 0);
}

// A new user section's form shown, then an item above it picked in the table's tree (the
// profile form stays) and Undo given, which takes the section out of the table: the form follows
// what the clicked item holds now. Redo brings the section back, and its item shows it again.
void TableViewsTest::CheckAnUndoLeavesNoFormOnTheSection(bool groupClicked) {
    CProLibProfil3WaySplitter* frame = MakeUserSectionInShownTables();
    ASSERT_NE(frame, nullptr);
    CProLibProfilTabell* list = UserTableWithOneSection();
    ASSERT_NE(list, nullptr);
    CVxRecord* made = list->GetAt(0);
    ASSERT_NE(dynamic_cast<CProfil_Rekt_Tre_View*>(frame->GetFormPaneView()), nullptr);
    CVxTreProfilTreeCView* tree = frame->GetTableTree();
    const CTreeItemRef root = tree->GetRootItem();
    const CTreeItemRef clicked = groupClicked ? root.GetChild() : root;
    // Selected as a click on it selects it (the group's item has no text to click on).
    clicked.Select();
    QApplication::processEvents();
    ASSERT_TRUE(tree->GetSelectedItem() == clicked);
    ASSERT_NE(dynamic_cast<CProfil_Rekt_Tre_View*>(frame->GetFormPaneView()), nullptr);

    ASSERT_TRUE(Main()->GetRouter().Execute(kCmdEditUndo));
    QApplication::processEvents();
    ASSERT_EQ(list->GetCount(), 0);
    auto* form = dynamic_cast<CProfil_Rekt_Tre_View*>(frame->GetFormPaneView());
    // The table's own item has no form: the window shows none. The group's item hands the form
    // the group, which has no section left: the form shows none and takes no typing.
    ASSERT_EQ(form != nullptr, groupClicked);
    if (form != nullptr) {
        EXPECT_EQ(form->GetSpreadInfo()->GetMainSource(), nullptr);
        QLineEdit* name = Field(form, "profileNameEdit");
        EXPECT_TRUE(name->isReadOnly());
        const std::string before = tablemenutest::TextOf(*doc);
        formdriving::TypeInto(form, "profileNameEdit", "-0");
        EXPECT_EQ(name->text().toStdString(), "");
        EXPECT_EQ(tablemenutest::TextOf(*doc), before);
    }

    ASSERT_TRUE(Main()->GetRouter().Execute(kCmdEditRedo));
    QApplication::processEvents();
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(list->GetAt(0), made);
    const CTreeItemRef section = root.GetChild().GetChild().GetChild();
    ASSERT_FALSE(section.IsNull());
    section.Select();
    QApplication::processEvents();
    form = dynamic_cast<CProfil_Rekt_Tre_View*>(frame->GetFormPaneView());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetSpreadInfo()->GetMainSource(), made);
    EXPECT_FALSE(Field(form, "profileNameEdit")->isReadOnly());
}

TEST_F(TableViewsTest, AnUndoThatTookTheShownSectionAwayLeavesTheTablesItemWithoutAForm) {
    CheckAnUndoLeavesNoFormOnTheSection(false);
}

TEST_F(TableViewsTest, AnUndoThatTookTheShownSectionAwayLeavesTheGroupsFormOnNoSection) {
    CheckAnUndoLeavesNoFormOnTheSection(true);
}

// The table's grid takes typing only where the table may be modified, so that what the window
// shows can always be saved: in a standard table a typed name goes nowhere and leaves nothing to
// save; with editing allowed the name typed into a cell and not yet left is read before the save,
// which writes it.
TEST_F(TableViewsTest, TableGridTakesTypingOnlyWhereItCanBeSaved) {
    CProLibProfil3WaySplitter* frame = OpenStandard();
    ASSERT_NE(frame, nullptr);
    Main()->ActivateDocument(doc);
    QApplication::processEvents();
    const CTreeItemRef glue =
        frame->GetTableTree()->GetRootItem().GetChild().GetChild().GetNextSibling();
    ASSERT_EQ(glue.GetText(), "Standard tverrsnitt av limtre");
    glue.Select();
    QApplication::processEvents();
    auto* form = dynamic_cast<CProfil_Rekt_Tre_ListView*>(frame->GetFormPaneView());
    ASSERT_NE(form, nullptr);
    CSpreadSheetView* grid = formdriving::Grid(form);
    ASSERT_NE(grid, nullptr);
    auto* profil = dynamic_cast<CProLibProfil*>(glue.GetChild().GetChangeView()->GetDataSource());
    ASSERT_NE(profil, nullptr);
    const std::string fileBefore = tablemenutest::FileText(Standard());

    // In the standard table no cell editor opens: F2, then the text selected and deleted, leaves
    // the cell showing what the table holds.
    formdriving::ClickCell(grid, 1, 1);
    formdriving::Key(Qt::Key_F2);
    EXPECT_EQ(grid->findChild<QLineEdit*>(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    formdriving::Key(Qt::Key_Delete);
    formdriving::Key(Qt::Key_Tab);
    EXPECT_EQ(formdriving::Cell(grid, 1, 1).toStdString(), "90x225");
    EXPECT_EQ(profil->GetText(PROFIL_NAME), "90x225");
    EXPECT_FALSE(doc->IsModified());

    const struct {
        const char* what;
        bool allowEditing;
        const char* typed;
        const char* stored;  // the profile's name afterwards, in the document and in its file
    } cases[] = {
        {"standard table", false, "0", "90x225"},
        {"editing allowed", true, "90x226", "90x226"},
    };
    for (const auto& c : cases) {
        if (c.allowEditing) {
            box.QueueAnswer(IDOK);
            ASSERT_TRUE(frame->OnCommand(kCmdAllowEditing)) << c.what;
            ASSERT_TRUE(doc->DoSave(doc->GetPathName())) << c.what;  // the edited table saved
            QApplication::processEvents();
        }
        formdriving::ClickCell(grid, 1, 1);
        formdriving::Type(c.typed);
        // Ctrl+S's command, given while the cell holds the typed text.
        Main()->GetRouter().Execute(kCmdFileSave);
        QApplication::processEvents();
        EXPECT_EQ(profil->GetText(PROFIL_NAME), c.stored) << c.what;
        EXPECT_EQ(formdriving::Cell(grid, 1, 1).toStdString(), c.stored) << c.what;
        EXPECT_FALSE(doc->IsModified()) << c.what;
        CVxTreProfilDoc reread;
        ASSERT_TRUE(reread.OnOpenDocument(Standard())) << c.what;
        EXPECT_EQ(tablemenutest::TextOf(reread), tablemenutest::TextOf(*doc)) << c.what;
        if (!c.allowEditing) {
            EXPECT_EQ(tablemenutest::FileText(Standard()), fileBefore);
        }
    }
}

// A project's section geometry in its pane: the geometry's profile is drawn, and a new profile
// linked into column 9 is drawn in its place.
TEST_F(TableViewsTest, GeometryPaneDrawsTheNewProfile) {
    CheckModel m({{0.195, 0.045}, {0.220, 0.045}});
    CProLibBibGrafView view(&m.doc);
    view.resize(200, 200);
    view.show();
    view.ShowDataGroup(m.geometry->GetChangeView(0, false));
    ASSERT_NE(view.GetProfil(), nullptr);
    EXPECT_EQ(view.GetProfil()->GetText(PROFIL_NAME), "45x195");
    QApplication::processEvents();
    const int paints = view.GetPaintCount();
    EXPECT_GT(paints, 0);
    ASSERT_TRUE(m.geometry->SetProfil(m.TableProfil(1)));
    QApplication::processEvents();
    ASSERT_NE(view.GetProfil(), nullptr);
    EXPECT_EQ(view.GetProfil()->GetText(PROFIL_NAME), "45x220");
    EXPECT_GT(view.GetPaintCount(), paints);
}

// The section chooser of the projects: a right press with the focus shows menu 371; without the
// focus it does not.
TEST_F(TableViewsTest, SectionChooserOpensItsMenuOnARightPress) {
    Start();
    CTreGeomValgTreeCtrl tree(Main());
    tree.resize(200, 200);
    tree.show();
    QStringList shown;
    tree.showMenu = [&](QMenu& menu, const QPoint&) {
        for (QAction* action : menu.actions()) shown << action->text();
        return true;
    };
    QTest::mouseClick(tree.viewport(), Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_TRUE(shown.isEmpty());
    tree.setFocus();
    QApplication::setActiveWindow(Main());
    QApplication::processEvents();
    if (!tree.hasFocus()) GTEST_SKIP() << "the offscreen platform gave no focus";
    QTest::mouseClick(tree.viewport(), Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_EQ(shown, (QStringList{"Nytt vilkårlig &tverrsnitt", "&Nytt tverrsnitt i ",
                                  "&Endre dette tverrsnitt", "Fjern dette tverrsnitt",
                                  "&Åpne eksisterende tverrsnitt", "&Velg dette tverrsnitt"}));
}

}  // namespace
