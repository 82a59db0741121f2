// beamcalc's main window in the timber model ("Didarevez"), offscreen in a temporary home, as the
// user reaches the timber input: the forms the model tree and the data commands show for the
// material, a load case and a combination, a new section from "Nytt tverrsnitt", factors typed
// into the entry grid of every combination in the form pane, a renamed load case's caption in
// the tree, and the geometry form's table commands while the table windows are hidden.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <string>
#include <typeinfo>
#include <vector>

#include "beam/ui/qt/BeamInputViews.h"
#include "beam/ui/qt/GenGeomListView.h"
#include "beam/ui/qt/GenMatKBAlfaView.h"
#include "beam/ui/qt/KombKBAlfaView.h"
#include "beam/ui/qt/LastKBAlfaView.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxRecordList.h"
#include "framework/ui/SpreadSheet.h"
#include "framework/ui/VxCommandIds.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/TreGeomKBRec.h"
#include "programs/beamcalc/ui/RodOvoviLoadViews.h"
#include "programs/beamcalc/ui/RodOvoviMaterView.h"
#include "programs/beamcalc/ui/TimberInputViews.h"
#include "programs/beamcalc/ui/tests/BeamcalcAppFixture.h"
#include "statics/EnkKombVxRec.h"
#include "statics/KombVxRec.h"
#include "statics/LastKBRec.h"
#include "statics/StaticsRun.h"
#include "statics/TGeomVxRec.h"
#include "timber/C_Rekt_Tre_Profil.h"
#include "timber/ProLibProfil.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/TreMaterVxRec.h"
#include "timber/TreProfilKjoringRec.h"
#include "timber/qt/TreGeomValgPanel.h"
#include "timber/qt/TreGeomValgTreeCtrl.h"
#include "timber/qt/Tre_Rekt_InputDialog.h"
#include "timber/qt/VxProLibProfilDoc.h"

namespace {

using tabletest::OnModal;

class TimberWindowTest : public beamcalctest::BeamcalcAcceptanceTest {
protected:
    void TearDown() override {
        if (m_app != nullptr) {
            // A name editor a new item opened in the tree is closed first (the windows go next).
            if (Frame() != nullptr)
                for (auto* edit : Frame()->GetTreeView()->findChildren<QLineEdit*>())
                    if (edit->isVisible()) QTest::keyClick(edit, Qt::Key_Escape);
        }
        ExitUnasked();
        BeamcalcAcceptanceTest::TearDown();
    }

    // The program started with the test table, a new document of the model (the dialog's button
    // "statics" or "timber") in its window.
    void Start(const char* modelButton = "timber") {
        m_app = std::make_unique<CVxDidArevezApp>();
        ASSERT_TRUE(m_app->Start(Exe(), {}, false));
        m_app->GetMainFrame()->resize(1400, 950);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_app->GetMainFrame()));
        NewDocument(modelButton);
    }

    // The run-time type of the form in the form pane, for messages.
    std::string PaneForm() const {
        QWidget* form = Frame()->GetFormPaneView();
        return form != nullptr ? typeid(*form).name() : std::string("(none)");
    }

    template <class View>
    View* Pane() const {
        return dynamic_cast<View*>(Frame()->GetFormPaneView());
    }
};

// ---- the forms of the timber input ----

TEST_F(TimberWindowTest, MaterialCommandAndTreeItemShowTheTimberMaterialForm) {
    Start();
    ASSERT_TRUE(Command(kCmdMaterial));
    auto* form = Pane<CRodOvoviMaterView>();
    ASSERT_NE(form, nullptr) << PaneForm();
    // It shows the first material and its kinds.
    EXPECT_EQ(formdriving::Control<QComboBox>(form, "timberMaterialCombo")->currentText(),
              "Konstruksjonsvirke");
    ChooseItem(form, "timberMaterialCombo", "Limtre");
    EXPECT_EQ(Beam()->GetMaterial()->GetInt(TREMAT_KIND), 2);

    ASSERT_TRUE(ClickTreeItem("Dimensjonering av rodovovie"));
    EXPECT_EQ(Pane<CRodOvoviMaterView>(), nullptr);
    ASSERT_TRUE(ClickTreeItem("Materialdata"));
    EXPECT_NE(Pane<CRodOvoviMaterView>(), nullptr) << PaneForm();
    // The command's check follows the item.
    CVxCmdUI ui;
    ui.id = kCmdMaterial;
    ASSERT_TRUE(Frame()->OnUpdateCommand(ui));
    EXPECT_TRUE(ui.enabled);
    EXPECT_TRUE(ui.checked.value_or(false));

    // The item copies and pastes the timber material: copied as glulam, pasted back over
    // structural timber.
    CVxCmdUI copy;
    copy.id = kCmdEditCopy;
    ASSERT_TRUE(Frame()->GetTreeView()->OnUpdateCommand(copy));
    EXPECT_TRUE(copy.enabled);
    ASSERT_TRUE(TreeCommand(kCmdEditCopy));
    ASSERT_TRUE(ClickTreeItem("Materialdata"));
    ChooseItem(Pane<CRodOvoviMaterView>(), "timberMaterialCombo", "Konstruksjonsvirke");
    ASSERT_EQ(Beam()->GetMaterial()->GetInt(TREMAT_KIND), 0);
    ASSERT_TRUE(TreeCommand(kCmdEditPaste));
    EXPECT_EQ(Beam()->GetMaterial()->GetInt(TREMAT_KIND), 2);
}

TEST_F(TimberWindowTest, StaticsModelKeepsTheContinuousBeamsMaterialForm) {
    Start("statics");
    ASSERT_TRUE(Command(kCmdMaterial));
    EXPECT_EQ(Pane<CRodOvoviMaterView>(), nullptr);
    EXPECT_NE(Pane<CGenMatKBAlfaView>(), nullptr) << PaneForm();
}

// The load case and combination items show the timber forms in the timber model, the
// continuous beam's in the statics model.
TEST_F(TimberWindowTest, LoadCaseAndCombinationItemsShowTheTimberForms) {
    Start();
    DrawSpans({4000});  // one span of 4 m
    ASSERT_TRUE(TreeCommand(kCmdNewLoadCase));
    CVxRecord* loadCase = Beam()->LoadCases()->GetAt(Beam()->LoadCases()->GetCount() - 1);
    ASSERT_TRUE(Frame()->SelectDataGroup(loadCase, 0));
    QApplication::processEvents();
    auto* form = Pane<CLastTreBjeAlfaView>();
    ASSERT_NE(form, nullptr) << PaneForm();
    ChooseItem(form, "loadDurationClassCombo", "C Korttids");
    EXPECT_EQ(loadCase->GetInt(LASTKB_DURATION), 3);

    ASSERT_TRUE(TreeCommand(kCmdNewCombination));
    CVxRecord* combination = Beam()->Combinations()->GetAt(Beam()->Combinations()->GetCount() - 1);
    ASSERT_TRUE(Frame()->SelectDataGroup(combination, 0));
    QApplication::processEvents();
    EXPECT_NE(Pane<CKombRodOvoviAlfaView>(), nullptr) << PaneForm();
}

TEST_F(TimberWindowTest, StaticsModelKeepsTheContinuousBeamsLoadForms) {
    Start("statics");
    DrawSpans({4000});  // one span of 4 m
    ASSERT_TRUE(TreeCommand(kCmdNewLoadCase));
    CVxRecord* loadCase = Beam()->LoadCases()->GetAt(Beam()->LoadCases()->GetCount() - 1);
    ASSERT_TRUE(Frame()->SelectDataGroup(loadCase, 0));
    QApplication::processEvents();
    EXPECT_NE(Pane<CLastKBAlfaView>(), nullptr) << PaneForm();
    EXPECT_EQ(Pane<CLastTreBjeAlfaView>(), nullptr);

    ASSERT_TRUE(TreeCommand(kCmdNewCombination));
    CVxRecord* combination = Beam()->Combinations()->GetAt(Beam()->Combinations()->GetCount() - 1);
    ASSERT_TRUE(Frame()->SelectDataGroup(combination, 0));
    QApplication::processEvents();
    EXPECT_NE(Pane<CKombKBAlfaView>(), nullptr) << PaneForm();
    EXPECT_EQ(Pane<CKombRodOvoviAlfaView>(), nullptr);
}

// "Nytt tverrsnitt" in the tree and New on the section list ask for the kind in the section-kind
// dialog. The continuous beam's kinds have no class in the timber model: they make a timber
// section, shown on the timber geometry form, whose profile gives it its type. "Generelt
// tverrsnitt" makes a general section; "Avbryt" makes nothing.
TEST_F(TimberWindowTest, NewSectionIsATimberSection) {
    Start();
    const int before = Beam()->Geometries()->GetCount();
    ASSERT_TRUE(NewSection(kRectangularBeam));
    ASSERT_EQ(Beam()->Geometries()->GetCount(), before + 1);
    CVxRecord* made = Beam()->Geometries()->GetAt(before);
    EXPECT_NE(DynamicDowncast<CTreGeomKBRec>(made), nullptr);
    EXPECT_EQ(made->GetInt(TGEOM_TYPE), CTreGeomKBRec::kSectionType);
    EXPECT_NE(Pane<CTreGeometriKBView>(), nullptr) << PaneForm();
    ASSERT_TRUE(NewSection(nullptr));
    EXPECT_EQ(Beam()->Geometries()->GetCount(), before + 1);

    // The section list's form: its New asks too.
    ASSERT_TRUE(Command(kCmdSections));
    auto* list = Pane<CGenGeomListView>();
    ASSERT_NE(list, nullptr) << PaneForm();
    AnswerSectionKind([list] { list->InsertRecord(); }, nullptr);
    EXPECT_EQ(Beam()->Geometries()->GetCount(), before + 1);
    AnswerSectionKind([list] { list->InsertRecord(); }, kGeneralSection);
    QApplication::processEvents();
    ASSERT_EQ(Beam()->Geometries()->GetCount(), before + 2);
    CVxRecord* general = Beam()->Geometries()->GetAt(before + 1);
    EXPECT_EQ(DynamicDowncast<CTreGeomKBRec>(general), nullptr);
    EXPECT_EQ(general->GetInt(TGEOM_TYPE), 0);
    EXPECT_EQ(Beam()->Geometries()->GetNewSectionKind(), -1);
    for (const auto& call : m_boxes.Calls()) ADD_FAILURE() << "a message: " << call.text;
}

// ---- typing into the form pane ----

// Two combinations made with "Ny kombinasjon", each filled in the form pane's entry grid as the
// user types it: every typed factor lands in its combination.
TEST_F(TimberWindowTest, FactorsTypedForEveryCombinationLand) {
    Start();
    DrawSpans({4000});  // one span of 4 m
    for (const char* name : {"G", "Q"}) {
        ASSERT_TRUE(TreeCommand(kCmdNewLoadCase));
        CVxRecord* loadCase = Beam()->LoadCases()->GetAt(Beam()->LoadCases()->GetCount() - 1);
        loadCase->ChangeString(name, VXC_VALIDATE | VXC_AFTER, nullptr, LAST_NAME);
    }
    struct Entry {
        const char* loadCase;
        const char* gammaMax;
        const char* gammaMin;
    };
    const std::vector<std::vector<Entry>> combinations = {
        {{"G", "1.35", "1.00"}, {"Q", "1.50", "0.00"}},
        {{"G", "1.20", "0.90"}, {"Q", "1.00", "0.00"}},
        {{"Q", "0.90", "0.00"}},
    };
    for (std::size_t k = 0; k < combinations.size(); ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(TreeCommand(kCmdNewCombination));
        CVxRecord* combination = Beam()->Combinations()->GetAt(static_cast<int>(k));
        ASSERT_NE(combination, nullptr);
        ASSERT_TRUE(Frame()->SelectDataGroup(combination, 0));
        QApplication::processEvents();
        auto* form = Pane<CKombRodOvoviAlfaView>();
        ASSERT_NE(form, nullptr) << PaneForm();
        CSpreadControl* grid = form->GetEntryGrid();
        ASSERT_NE(grid, nullptr);
        for (std::size_t i = 0; i < combinations[k].size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            const Entry& e = combinations[k][i];
            TypeCell(grid, 1, row, e.loadCase);
            TypeCell(grid, 3, row, e.gammaMax);
            TypeCell(grid, 4, row, e.gammaMin);
            EXPECT_EQ(CellText(grid, 1, row), e.loadCase) << row;
            EXPECT_EQ(CellText(grid, 3, row), e.gammaMax) << row;
            EXPECT_EQ(CellText(grid, 4, row), e.gammaMin) << row;
        }
        auto* entries = DynamicDowncast<CKombVxRec>(combination);
        ASSERT_NE(entries, nullptr);
        ASSERT_EQ(entries->GetEntries()->GetCount(), static_cast<int>(combinations[k].size()));
        for (std::size_t i = 0; i < combinations[k].size(); ++i) {
            CVxRecord* entry = entries->GetEntries()->GetAt(static_cast<int>(i));
            EXPECT_FLOAT_EQ(entry->GetFloat(ENK_GAMMA_MAX), std::stof(combinations[k][i].gammaMax))
                << i;
            EXPECT_FLOAT_EQ(entry->GetFloat(ENK_GAMMA_MIN), std::stof(combinations[k][i].gammaMin))
                << i;
        }
    }
}

// A load case renamed on its form or in the tree: the tree's caption and the case's name follow
// at once.
TEST_F(TimberWindowTest, RenamedLoadCaseShowsItsNameInTheTree) {
    Start();
    DrawSpans({4000});  // one span of 4 m
    ASSERT_TRUE(TreeCommand(kCmdNewLoadCase));
    CVxRecord* loadCase = Beam()->LoadCases()->GetAt(Beam()->LoadCases()->GetCount() - 1);
    EXPECT_TRUE(TreeHas("Navn på lasttilfelle"));
    ASSERT_TRUE(Frame()->SelectDataGroup(loadCase, 0));
    QApplication::processEvents();
    TypeField(Frame()->GetFormPaneView(), "nameEdit", "Snø");
    EXPECT_EQ(loadCase->GetText(LAST_NAME), "Snø");
    EXPECT_TRUE(TreeHas("Snø"));
    EXPECT_FALSE(TreeHas("Navn på lasttilfelle"));

    // Undo gives the old name back, in the tree too.
    ASSERT_TRUE(Command(kCmdEditUndo));
    EXPECT_EQ(loadCase->GetText(LAST_NAME), "Navn på lasttilfelle");
    EXPECT_TRUE(TreeHas("Navn på lasttilfelle"));
    EXPECT_FALSE(TreeHas("Snø"));

    // A name typed in the tree's editor is the case's name.
    ASSERT_TRUE(TreeCommand(kCmdNewLoadCase));
    ASSERT_TRUE(NameNewTreeItem("Vind"));
    EXPECT_EQ(Beam()->LoadCases()->GetAt(Beam()->LoadCases()->GetCount() - 1)->GetText(LAST_NAME),
              "Vind");
    EXPECT_TRUE(TreeHas("Vind"));
}

// ---- the geometry form's table commands ----

QTreeWidgetItem* ProfilItem(QTreeWidget* tree, const QString& text) {
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it)
        if ((*it)->text(0) == text) return *it;
    return nullptr;
}

bool Enabled(CTreGeometriKBView* view, unsigned id) {
    CVxCmdUI ui;
    ui.id = id;
    return view->OnUpdateCommand(ui) && ui.enabled;
}

// Types into a field of a dialog and leaves it with Tab.
void TypeInto(QWidget* dialog, const char* name, const char* text) {
    auto* field = formdriving::Control<QLineEdit>(dialog, name);
    ASSERT_NE(field, nullptr) << name;
    QApplication::setActiveWindow(dialog);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

// A user table opened beside the program while its windows stay hidden, as beamcalc keeps them:
// 26223 edits the chosen profile in its input dialog and 26222 makes a new one there, and after
// OK the profile is set on the geometry at once, one undo action of the document each; Cancel
// sets nothing. 26224 (removal from a table the user does not see) waits for the windows. While
// the windows show, an edit goes to the table's window and the geometry keeps its profile.
TEST_F(TimberWindowTest, TableCommandsSetTheProfilWhileTheTableWindowsAreHidden) {
    Start();
    const std::string path = Path("egne.tpr");
    tabletest::WriteTable(path, 1,
                          {{"//OPS/NOR/TIM/R/EGENK0", "60x200", 0.200, 0.060},
                           {"//OPS/NOR/TIM/R/EGENK0", "60x240", 0.240, 0.060}});
    ASSERT_TRUE(NewSection(kRectangularBeam));
    auto* view = Pane<CTreGeometriKBView>();
    ASSERT_NE(view, nullptr) << PaneForm();
    CTreGeomValgPanel* panel = view->GetPanel();
    ASSERT_NE(panel, nullptr);
    CVxDidArevezDoc* doc = Doc();
    CDidArevezVxRec* beam = Beam();
    auto geometry = [beam] {
        return DynamicDowncast<CTreGeomKBRec>(
            beam->Geometries()->GetAt(beam->Geometries()->GetCount() - 1));
    };
    m_dialogs.QueueFile(path);
    ASSERT_TRUE(Command(kCmdOpenTable));
    CVxTreProfilDoc* table = nullptr;
    for (CVxTreProfilDoc* open : m_app->Tables().GetTableDocuments())
        if (open->GetTableRun()->IsUserTable()) table = open;
    ASSERT_NE(table, nullptr);
    ASSERT_NE(panel->FindBranch(table), nullptr);
    // The table opened from the menu came to the front with the table windows shown; they are
    // hidden again with the switch.
    ASSERT_FALSE(m_app->Tables().AreTableWindowsHidden());
    ASSERT_TRUE(Command(kCmdShowTables));
    ASSERT_TRUE(m_app->Tables().AreTableWindowsHidden());

    QTreeWidgetItem* item = ProfilItem(panel->GetTree(), "60x240");
    ASSERT_NE(item, nullptr);
    panel->GetTree()->setCurrentItem(item);
    auto* list = dynamic_cast<CProLibProfilTabell*>(panel->GetChosenProfil()->GetOwnerList());
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(Enabled(view, kCmdNewTableProfil));
    EXPECT_TRUE(Enabled(view, kCmdEditTableProfil));
    EXPECT_FALSE(Enabled(view, kCmdRemoveTableProfil));

    // 26223: the height changed in the dialog, then the edited profile on the geometry.
    int actions = doc->GetUndoList().GetUndoCount();
    int dialogs = 0;
    OnModal<CTre_Rekt_InputDialog>([&](CTre_Rekt_InputDialog* d) {
        ++dialogs;
        TypeInto(d, "height", "0.26");
        tabletest::ClickOk(d);
    });
    ASSERT_TRUE(view->OnCommand(kCmdEditTableProfil));
    QApplication::processEvents();
    EXPECT_EQ(dialogs, 1);
    ASSERT_NE(geometry()->GetProfil(), nullptr);
    EXPECT_EQ(geometry()->GetProfil()->GetText(PROFIL_NAME), "60x240");
    EXPECT_FLOAT_EQ(geometry()->GetProfil()->GetFloat(REKT_H), 0.26f);
    EXPECT_EQ(doc->GetUndoList().GetUndoCount(), actions + 1);
    EXPECT_EQ(doc->GetUndoList().GetUndoLabel(), 27446u);

    // 26222: a new profile in the chosen profile's table, named and sized in the dialog.
    item = ProfilItem(panel->GetTree(), "60x200");
    ASSERT_NE(item, nullptr);
    panel->GetTree()->setCurrentItem(item);
    actions = doc->GetUndoList().GetUndoCount();
    OnModal<CTre_Rekt_InputDialog>([&](CTre_Rekt_InputDialog* d) {
        ++dialogs;
        TypeInto(d, "name", "60x300");
        TypeInto(d, "height", "0.3");
        TypeInto(d, "width", "0.06");
        tabletest::ClickOk(d);
    });
    ASSERT_TRUE(view->OnCommand(kCmdNewTableProfil));
    QApplication::processEvents();
    EXPECT_EQ(dialogs, 2);
    ASSERT_EQ(list->GetCount(), 3);
    ASSERT_NE(geometry()->GetProfil(), nullptr);
    EXPECT_EQ(geometry()->GetProfil()->GetText(PROFIL_NAME), "60x300");
    EXPECT_FLOAT_EQ(geometry()->GetProfil()->GetFloat(REKT_H), 0.3f);
    EXPECT_EQ(doc->GetUndoList().GetUndoCount(), actions + 1);
    // One Undo of the document takes the geometry back to the edited profile.
    ASSERT_TRUE(Command(kCmdEditUndo));
    EXPECT_EQ(geometry()->GetProfil()->GetText(PROFIL_NAME), "60x240");

    // Cancel: the new profile leaves the table again and nothing is set.
    actions = doc->GetUndoList().GetUndoCount();
    OnModal<CTre_Rekt_InputDialog>([&](CTre_Rekt_InputDialog* d) {
        ++dialogs;
        tabletest::ClickCancel(d);
    });
    ASSERT_TRUE(view->OnCommand(kCmdNewTableProfil));
    QApplication::processEvents();
    EXPECT_EQ(dialogs, 3);
    EXPECT_EQ(list->GetCount(), 3);
    EXPECT_EQ(geometry()->GetProfil()->GetText(PROFIL_NAME), "60x240");
    EXPECT_EQ(doc->GetUndoList().GetUndoCount(), actions);

    // The windows shown: the edit goes to the table's window; the geometry is left alone.
    m_app->Tables().SetTableWindowsHidden(false);
    QApplication::processEvents();
    item = ProfilItem(panel->GetTree(), "60x200");
    ASSERT_NE(item, nullptr);
    panel->GetTree()->setCurrentItem(item);
    EXPECT_TRUE(Enabled(view, kCmdRemoveTableProfil));
    ASSERT_TRUE(view->OnCommand(kCmdEditTableProfil));
    QApplication::processEvents();
    EXPECT_EQ(dialogs, 3);
    EXPECT_EQ(geometry()->GetProfil()->GetText(PROFIL_NAME), "60x240");
    EXPECT_EQ(doc->GetUndoList().GetUndoCount(), actions);
    for (const auto& call : m_boxes.Calls()) ADD_FAILURE() << "a message: " << call.text;
}

}  // namespace
