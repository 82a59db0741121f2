// The connection's forms in the running application (offscreen): the geometry form's part states
// per material kind, its fastener fields per kind, the two meanings of 0x8066, a geometry pasted
// across fastener kinds, and the acceptance run of the nailed right-angle joint on the real main
// window: typed and chosen in the forms and the force-set grid by keys and clicks, calculated,
// shown in the tree, printed to a PDF (every page checked), saved, reopened and changed; and what
// its result views, drawing and printout show after a typed change until the next calculation.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "framework/data/VxChangeView.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxUndoList.h"
#include "framework/output/PxtPrintFile.h"
#include "framework/output/qt/tests/PrintoutChecks.h"
#include "framework/output/tests/RecordingDrawing.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/controls/VxComboBox.h"
#include "framework/ui/qt/forms/VxFormView.h"
#include "framework/ui/qt/grid/SpreadSheetModel.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxQtIntlSource.h"
#include "framework/ui/qt/shell/VxViewClass.h"
#include "framework/ui/qt/tests/DialogsWhile.h"
#include "framework/ui/qt/tests/FormDriving.h"
#include "framework/ui/qt/tests/MenuStates.h"
#include "framework/ui/qt/tests/SavePointSteps.h"
#include "framework/ui/qt/tests/ShownBoxes.h"
#include "framework/ui/qt/tests/TypedCommandSteps.h"
#include "platform/clipboard.h"
#include "platform/format.h"
#include "platform/strings.h"
#include "programs/jointcalc/engine/ConnectionModel.h"
#include "programs/jointcalc/engine/ForbDataGroups.h"
#include "programs/jointcalc/engine/ForbDrawColours.h"
#include "programs/jointcalc/engine/ForbKrefterRec.h"
#include "programs/jointcalc/engine/ForbTypes.h"
#include "programs/jointcalc/engine/ForbinKnuteElem.h"
#include "programs/jointcalc/engine/ForbinKnute_2skjElem.h"
#include "programs/jointcalc/engine/TreForFellResult.h"
#include "programs/jointcalc/engine/TreForStavElem.h"
#include "programs/jointcalc/engine/TreForbGeomRec.h"
#include "programs/jointcalc/engine/TreForbMatRec.h"
#include "programs/jointcalc/engine/TreForbindResult.h"
#include "programs/jointcalc/engine/TreForbindelVxRec.h"
#include "programs/jointcalc/engine/TreFrbStavList.h"
#include "programs/jointcalc/engine/TreTveGeomRec.h"
#include "programs/jointcalc/engine/TreTverrBerRec.h"
#include "programs/jointcalc/ui/ForbFormulaFields.h"
#include "programs/jointcalc/ui/TResTreForbDetaljView.h"
#include "programs/jointcalc/ui/TResTreForbFellView.h"
#include "programs/jointcalc/ui/TResTreForbUtnyttView.h"
#include "programs/jointcalc/ui/TTreTverrKapSnittView.h"
#include "programs/jointcalc/ui/TreForbBerDial.h"
#include "programs/jointcalc/ui/TreForbGeometriView.h"
#include "programs/jointcalc/ui/TreForbMatView.h"
#include "programs/jointcalc/ui/TreForbUtsDial.h"
#include "programs/jointcalc/ui/graf/TreforbBasGrafView.h"
#include "programs/jointcalc/ui/tests/JointcalcAppFixture.h"
#include "timber/ProLibGeomVxRec.h"
#include "timber/ProLibProfil.h"
#include "timber/TreMaterVxRec.h"
#include "timber/program/qt/TreProgUtsDial.h"
#include "timber/program/qt/tests/TreProgFormChecks.h"
#include "timber/qt/TreGeomValgPanel.h"
#include "timber/qt/TreGeomValgTreeCtrl.h"

namespace jointcalc {
namespace {

using namespace Forb;
using formdriving::Control;
constexpr std::uint32_t kEdit = ConnectionModel::kEdit;

// The name of a control of the failure mode in the slot (0 to 5) on the result
// forms, as their templates give it: ModeControl(2, "Formula") is "mode3Formula".
std::string ModeControl(int slot, const char* part) {
    return "mode" + std::to_string(slot + 1) + part;
}

class JointcalcFormsTest : public JointcalcAppTest {
protected:
    JointcalcFormsTest() = default;
    explicit JointcalcFormsTest(treprogtest::TableRows standard)
        : JointcalcAppTest(std::move(standard)) {}
    // The form the command shows in the form pane, as the form class `Form` (null otherwise).
    template <class Form>
    Form* OpenForm(unsigned command) {
        Run(command);
        QApplication::processEvents();
        return dynamic_cast<Form*>(Frame()->GetFormPaneView());
    }
    CTreGeometriView* GeometryForm() { return OpenForm<CTreGeometriView>(kCmdTreProgGeometry); }
    // Shown unless it or a holder up to the form is hidden.
    static bool Shown(QWidget* form, const char* name) {
        QWidget* w = Control(form, name);
        if (w == nullptr) return false;
        for (; w != nullptr && w != form; w = w->parentWidget())
            if (w->isHidden()) return false;
        return true;
    }
    // Clicks the button of the choice panel's bar with the command.
    static bool ClickBar(CTreGeomValgPanel* panel, unsigned id) {
        for (QAction* a : panel->GetToolBar()->actions())
            if (a->property("vxId").toUInt() == id) {
                a->trigger();
                return true;
            }
        return false;
    }
    static bool Writable(QWidget* form, const char* name) {
        auto* edit = Control<QLineEdit>(form, name);
        return edit != nullptr && !edit->isReadOnly();
    }
    // The material kind of a part written as the material form writes it.
    void SetMaterialKind(CTreForbindelVxRec* run, int part, int kind) {
        run->GetMaterial(part)->ChangeInt(kind, kEdit, nullptr, TREMAT_KIND);
        QApplication::processEvents();
    }
    void SetFastenerKind(CTreForbindelVxRec* run, int kind) {
        run->GetFastenerMaterial()->ChangeInt(kind, kEdit, nullptr, FMAT_KIND);
        QApplication::processEvents();
    }
    // The nailed right-angle joint typed into a new document through its forms as a user does:
    // C24 in service class 1 for both parts, nails f_u,k 600 and gamma 1.3 (material form);
    // 45x210 on part 1 and 45x150 on part 2 from the choice panel, overhangs 0.5 m, angle 90,
    // d 4, l 90, head 10, square smooth, "Ortogonal, parallelt del 1" (geometry form); 5 kN at 0
    // (B) and -4 kN at 180 (P) in the force-set grid's empty last row. The new document's run.
    CTreForbindelVxRec* EnterNailedJointByForms() {
        return EnterJointByForms(
            {.materialChoices = {{"part1StrengthClassCombo", "C24"},
                                 {"part1ServiceClassCombo", "1"},
                                 {"part2StrengthClassCombo", "C24"},
                                 {"part2ServiceClassCombo", "1"},
                                 {"fastenerKindCombo", "Spiker"}},
             .materialTyped = {{"tensileStrengthEdit", "600"},
                               {"connectionMaterialFactorEdit", "1.3"}},
             .profiles = {{"45x210", kCmdUseObject}, {"45x150", kCmdUseProfilForPart2}},
             .geometryTyped = {{"part1OverhangEdit", "0.5"},
                               {"part2OverhangEdit", "0.5"},
                               {"part2AngleEdit", "90"},
                               {"fastenerDiameterEdit", "4"},
                               {"fastenerLengthEdit", "90"},
                               {"headDiameterEdit", "10"}},
             .geometryChoices = {{"nailShankCombo", "Firkant glatt"},
                                 {"distributionCombo", "Ortogonal, parallelt del 1"}},
             .forces = {{"5", "0", "B Halvårs"}, {"-4", "180", "P Permanent"}}});
    }
    // A joint as a user enters it in a new document: the material form's lists chosen and its
    // fields typed, the profiles put on the parts from the geometry form's choice panel (by the
    // command of its bar), the geometry form's fields typed and its lists chosen, and one row of
    // the force-set grid per force (force, direction, load-duration class). The new document's
    // run; null when a form did not open.
    struct JointByForms {
        using Entries = std::vector<std::pair<const char*, const char*>>;
        Entries materialChoices, materialTyped;
        std::vector<std::pair<const char*, unsigned>> profiles;
        Entries geometryTyped, geometryChoices;
        std::vector<std::tuple<const char*, const char*, const char*>> forces;
    };
    CTreForbindelVxRec* EnterJointByForms(const JointByForms& joint) {
        using namespace formdriving;
        CVxTreForbiDoc* doc = NewActiveDocument();
        if (doc == nullptr) return nullptr;
        auto* materialForm = OpenForm<CTreTverrMatView>(kCmdTreProgMaterial);
        if (materialForm == nullptr) return nullptr;
        QWidget* m = materialForm->GetForm();
        for (const auto& [name, text] : joint.materialChoices)
            Choose(m, name, QString::fromUtf8(text));
        for (const auto& [name, text] : joint.materialTyped) TypeInto(m, name, text);
        CTreGeometriView* form = GeometryForm();
        if (form == nullptr) return nullptr;
        QWidget* g = form->GetForm();
        CTreGeomValgPanel* panel = form->GetPanel();
        for (const auto& [profile, command] : joint.profiles) {
            panel->GetTree()->setCurrentItem(FindItem(panel->GetTree(), profile));
            ClickBar(panel, command);
        }
        QApplication::processEvents();
        for (const auto& [name, text] : joint.geometryTyped) TypeInto(g, name, text);
        for (const auto& [name, text] : joint.geometryChoices)
            Choose(g, name, QString::fromUtf8(text));
        auto* forceForm = OpenForm<CTTreTverrKapSnittView>(kCmdTreProgLoadSets);
        if (forceForm == nullptr) return nullptr;
        CSpreadSheetView* sheet = Grid(forceForm);
        int row = 1;
        for (const auto& [force, direction, duration] : joint.forces) {
            TypeRow(sheet, row, 1, {force, direction});
            ChooseInCell(sheet, 3, row++, QString::fromUtf8(duration));
        }
        return doc->GetRun();
    }
    // File New, with the main window active.
    CVxTreForbiDoc* NewActiveDocument() {
        CVxTreForbiDoc* doc = NewDocument();
        m_app->GetMainFrame()->activateWindow();
        QApplication::setActiveWindow(m_app->GetMainFrame());
        QApplication::processEvents();
        return doc;
    }
    // Runs the calculation command with "Beregne antall middel og plassering" clicked to `choose`
    // in its dialog, which is left with OK.
    bool CalculateChoosing(bool choose) {
        OnModal<CTreForbBerDial>([choose](CTreForbBerDial* dialog) {
            auto* box = Control<QCheckBox>(dialog, "option");
            if (box != nullptr && box->isChecked() != choose) box->click();
            tabletest::ClickOk(dialog);
        });
        const bool ran = Run(kCmdCalculate);
        QApplication::processEvents();
        return ran;
    }
    // The document printed to `pdf` with the print contents of `button` ("full" for "&Full
    // utskrift", "small" for "&Liten utskrift") chosen in "Utskrift", and checked clean as `name`:
    // pages, no word over another, the connection's two figures at least. False when it did not
    // print.
    bool PrintCleanWithContents(CPxtDocument* doc, const char* button, const std::string& pdf,
                                const std::string& name) {
        OnModal<CTreForbUtsDial>([button](CTreForbUtsDial* dialog) {
            tabletest::Click(dialog, button);
            tabletest::ClickOk(dialog);
        });
        Run(kCmdPrintContents);
        treprogtest::QueuePrintToPdf(m_dialogs, pdf);
        CVxMDIFrameWnd* main = m_app->GetMainFrame();
        if (!main->PrintDocument(doc)) return false;
        EXPECT_GE(printouttest::ExpectCleanPrintout(pdf, name, *main, doc, 2), 1) << name;
        return true;
    }
    static QTreeWidgetItem* FindItem(QTreeWidget* tree, const QString& text) {
        for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it)
            if ((*it)->text(0) == text) return *it;
        return nullptr;
    }
};

// The formula icons: drawn for 250-272 only, each its own picture.
TEST(ForbFormulaIcons, OnlyTheFormulaIconsAreDrawnEachItsOwn) {
    const struct {
        int id;
        bool drawn;
    } cases[] = {{0, false},  {249, false}, {250, true},  {251, true},
                 {256, true}, {272, true},  {273, false}, {22576, false}};
    for (const auto& c : cases) {
        const QPixmap icon = FormulaIcon(c.id);
        EXPECT_EQ(!icon.isNull(), c.drawn) << c.id;
        if (c.drawn) {
            EXPECT_EQ(icon.width(), kFormulaIconSize) << c.id;
        }
    }
    std::vector<QImage> seen;
    for (int id = 250; id <= 272; ++id) {
        const QImage image = FormulaIcon(id).toImage();
        for (std::size_t k = 0; k < seen.size(); ++k)
            EXPECT_NE(image, seen[k]) << id << " looks like " << 250 + k;
        seen.push_back(image);
    }
}

TEST_F(JointcalcFormsTest, PartStatesFollowTheMaterialKinds) {
    Start();
    CVxTreForbiDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    CTreGeometriView* form = GeometryForm();
    ASSERT_NE(form, nullptr);
    QWidget* f = form->GetForm();
    CTreForbindelVxRec* run = doc->GetRun();
    // Both parts timber: sizes from the tables, names shown, the choice tree shown.
    for (const char* name :
         {"part1WidthEdit", "part1ThicknessEdit", "part2WidthEdit", "part2ThicknessEdit"})
        EXPECT_FALSE(Writable(f, name)) << name;
    EXPECT_TRUE(Shown(f, "part1ProfileEdit"));
    EXPECT_TRUE(Shown(f, "part2ProfileEdit"));
    EXPECT_TRUE(Shown(f, "profilValg"));

    // A profile on part 1, then a steel plate as part 1: sizes typed in, no name, no link.
    CTreGeomValgPanel* panel = form->GetPanel();
    ASSERT_NE(panel, nullptr);
    QTreeWidgetItem* item = FindItem(panel->GetTree(), "45x210");
    ASSERT_NE(item, nullptr);
    panel->GetTree()->setCurrentItem(item);
    ASSERT_TRUE(form->OnCommand(kCmdUseObject));
    ASSERT_NE(run->GetSection(0)->GetLink(PROLIBGEOM_PROFIL), nullptr);
    EXPECT_FLOAT_EQ(run->GetSection(0)->GetFloat(FGEO_WIDTH), 0.21f);
    SetMaterialKind(run, 0, kSteelPlate);
    EXPECT_EQ(form->GetPartKind(0), kSteelPlate);
    EXPECT_TRUE(Writable(f, "part1WidthEdit"));
    EXPECT_TRUE(Writable(f, "part1ThicknessEdit"));
    EXPECT_FALSE(Shown(f, "part1ProfileEdit"));
    ASSERT_NE(f->findChild<QWidget*>("part1ProfileLabel"), nullptr);
    EXPECT_TRUE(Control<QWidget>(f, "part1ProfileLabel")->isHidden());
    EXPECT_FALSE(Control<QWidget>(f, "part2ProfileLabel")->isHidden());
    EXPECT_EQ(run->GetSection(0)->GetLink(PROLIBGEOM_PROFIL), nullptr);
    EXPECT_FALSE(Writable(f, "part2WidthEdit"));
    EXPECT_TRUE(Shown(f, "profilValg"));
    // 26046 is for a timber part 1 only; 32848 puts the profile on part 2.
    CVxCmdUI use;
    use.id = kCmdUseObject;
    ASSERT_TRUE(form->OnUpdateCommand(use));
    EXPECT_FALSE(use.enabled);
    ASSERT_TRUE(form->OnCommand(kCmdUseProfilForPart2));
    EXPECT_FLOAT_EQ(run->GetSection(1)->GetFloat(FGEO_WIDTH), 0.21f);
    EXPECT_EQ(run->GetSection(0)->GetLink(PROLIBGEOM_PROFIL), nullptr);

    // Part 2 a panel too: no timber part, no choice tree.
    SetMaterialKind(run, 1, kOsb);
    EXPECT_FALSE(Shown(f, "profilValg"));
    EXPECT_TRUE(Writable(f, "part2WidthEdit"));
}

// A force beyond its limits (1234.5 kN over 5 kN; at most 1000) typed into the force-set grid
// and not left, then Fil > Skriv ut with the program's own message boxes: the print asks what
// leaving the cell asks, the limits and whether to change them; answered Nei, nothing is printed
// and the text stays in the cell, so that the print given again asks again. Given up with
// Escape, the cell shows the stored 5.00 and the print prints it.
TEST_F(JointcalcFormsTest, AForceBeyondItsLimitsStopsThePrintAndIsAskedForAgain) {
    using namespace formdriving;
    Start();
    CVxTreForbiDoc* doc = NewActiveDocument();
    ASSERT_NE(doc, nullptr);
    auto* forceForm = OpenForm<CTTreTverrKapSnittView>(kCmdTreProgLoadSets);
    ASSERT_NE(forceForm, nullptr);
    CSpreadSheetView* sheet = Grid(forceForm);
    ASSERT_NE(sheet, nullptr);
    TypeRow(sheet, 1, 1, {"5", "0"});
    CVxRecord* set = doc->GetRun()->GetForceSets()->GetAt(0);
    ASSERT_FLOAT_EQ(set->GetFloat(FKRAFT_FORCE), 5.0f);
    const int actions = doc->GetUndoList().GetUndoCount();
    ClickCell(sheet, 1, 1);
    Type("1234.5");
    CVxMDIFrameWnd* main = m_app->GetMainFrame();
    const std::string pdf = Root() + "/force.pdf";
    const auto printAnsweringNo = [&] {
        CShownBoxes boxes;
        treprogtest::QueuePrintToPdf(m_dialogs, pdf);
        formdriving::AnswerDialogsWhile<QMessageBox>(
            [&] { ClickInMenu(*main, "&Fil", kCmdFilePrint); },
            [](QMessageBox* box) {
                for (QAbstractButton* button : box->buttons())
                    if (button->property("vxId").toInt() == IDNO || box->buttons().size() == 1)
                        QTest::mouseClick(button, Qt::LeftButton);
            });
        main->activateWindow();
        QApplication::setActiveWindow(main);
        QApplication::processEvents();
        return boxes.texts;
    };
    const auto shown = [&] {
        QAbstractItemModel* model = sheet->GetModel();
        return model->data(model->index(0, 0), Qt::DisplayRole).toString().replace(',', '.');
    };
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        const std::vector<std::string> asked = printAnsweringNo();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_TRUE(asked[0].ends_with("\n\u00d8nsker du \u00e5 endre grensene?")) << asked[0];
        EXPECT_FALSE(std::filesystem::exists(pdf));
        EXPECT_FLOAT_EQ(set->GetFloat(FKRAFT_FORCE), 5.0f);
        EXPECT_EQ(doc->GetUndoList().GetUndoCount(), actions);
        EXPECT_EQ(shown(), "1234.5");
    }
    formdriving::Key(Qt::Key_Escape);
    EXPECT_EQ(shown(), "5.00");
    EXPECT_TRUE(printAnsweringNo().empty());
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = printouttest::PdfText(pdf);
    EXPECT_EQ(text.find("1234"), std::string::npos) << text;
    doc->SetModifiedFlag(false);
}

// The choice panel's "use for part 2", given while an overhang typed into the geometry form waits
// in its field, from the panel's bar or from the choice tree's own menu as a user takes it there
// (a right click on 45x150, the menu's entry for part 2 reached with the arrow keys and taken
// with Return): the overhang is read first. 0.7 is stored in an action of its own, then 45x150
// goes on part 2 in the next; "4x" is refused with its message, and the command does not run
// (from the tree no menu comes): part 2 gets no profile, the document and its undo history as
// they were, the text still typed in the field, which keeps the focus.
class UseForPart2Test : public JointcalcFormsTest {
protected:
    // The tree's menu opened by a right press on the item, as the window system gives the press
    // (to the main window, which finds the tree), and its entry for part 2 taken with the keys:
    // how many menus showed.
    int ChooseInTheTreesMenu(CTreGeomValgTreeCtrl* tree, QTreeWidgetItem* item, bool comes) {
        int menus = 0;
        bool done = false;
        QTimer walk;
        walk.setInterval(5);
        QObject::connect(&walk, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr || !menu->isVisible()) return;
            ++menus;
            for (int step = 0; step < menu->actions().size(); ++step) {
                QAction* at = menu->activeAction();
                if (at != nullptr && at->property("vxId").toUInt() == kCmdUseProfilForPart2) {
                    QTest::keyClick(menu, Qt::Key_Return);
                    done = true;
                    return;
                }
                QTest::keyClick(menu, Qt::Key_Down);
            }
            ADD_FAILURE() << "the menu has no entry for part 2 that can be chosen";
            QTest::keyClick(menu, Qt::Key_Escape);
            done = true;
        });
        walk.start();
        QWidget* main = m_app->GetMainFrame();
        tree->scrollToItem(item);
        const QPoint at = tree->viewport()->mapTo(main, tree->visualItemRect(item).center());
        QTest::mouseClick(main->windowHandle(), Qt::RightButton, {}, at);
        // The menu waits for the double-click time before it shows; one that must not come is
        // given that time twice over.
        if (comes)
            EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
        else
            QTest::qWait(2 * QApplication::doubleClickInterval());
        QApplication::processEvents();
        return menus;
    }
};

TEST_F(UseForPart2Test, ReadsTheTypedOverhangFirst) {
    Start();
    const struct {
        bool fromTree;
        const char* typed;
        bool taken;
    } cases[] = {
        {false, "0.7", true}, {false, "4x", false}, {true, "0.7", true}, {true, "4x", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fromTree ? "the tree's menu, " : "the bar, ") + c.typed);
        CVxTreForbiDoc* doc = NewDocument();
        ASSERT_NE(doc, nullptr);
        m_app->GetMainFrame()->activateWindow();
        QApplication::setActiveWindow(m_app->GetMainFrame());
        QApplication::processEvents();
        CTreGeometriView* form = GeometryForm();
        ASSERT_NE(form, nullptr);
        CTreForbindelVxRec* run = doc->GetRun();
        CTreGeomValgPanel* panel = form->GetPanel();
        QTreeWidgetItem* item = FindItem(panel->GetTree(), "45x150");
        ASSERT_NE(item, nullptr);
        // From the bar the profile is picked first; the tree's menu is for the item pressed.
        if (!c.fromTree) panel->GetTree()->setCurrentItem(item);
        QApplication::processEvents();
        auto* overhang = Control<QLineEdit>(form->GetForm(), "part2OverhangEdit");
        ASSERT_NE(overhang, nullptr);
        QTest::mouseClick(overhang, Qt::LeftButton);
        overhang->setFocus();
        QTest::keyClick(overhang, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(overhang, c.typed);
        const std::size_t asked = m_boxes.Calls().size();
        const int actions = doc->GetUndoList().GetUndoCount();
        if (c.fromTree) {
            EXPECT_EQ(ChooseInTheTreesMenu(panel->GetTree(), item, c.taken), c.taken ? 1 : 0);
        } else {
            QAction* part2 = nullptr;
            for (QAction* action : panel->GetToolBar()->actions())
                if (action->property("vxId").toUInt() == kCmdUseProfilForPart2) part2 = action;
            ASSERT_NE(part2, nullptr);
            part2->trigger();
            QApplication::processEvents();
        }
        if (c.taken) {
            EXPECT_EQ(m_boxes.Calls().size(), asked);
            EXPECT_EQ(doc->GetUndoList().GetUndoCount(), actions + 2);
            EXPECT_EQ(panel->GetTree()->currentItem(), item);
            EXPECT_FLOAT_EQ(run->GetSection(1)->GetFloat(FGEO_WIDTH), 0.15f);
        } else {
            ASSERT_EQ(m_boxes.Calls().size(), asked + 1);
            EXPECT_EQ(m_boxes.Calls().back().text,
                      "Kan ikke konvertere \"4x\" til flyttall.\nUlovlig tegn.");
            EXPECT_EQ(doc->GetUndoList().GetUndoCount(), actions);
            EXPECT_FALSE(doc->IsModified());
            EXPECT_EQ(run->GetSection(1)->GetLink(PROLIBGEOM_PROFIL), nullptr);
            EXPECT_EQ(overhang->text(), c.typed);
            EXPECT_EQ(QApplication::focusWidget(), overhang);
            formdriving::Key(Qt::Key_Escape);
        }
        doc->SetModifiedFlag(false);
        Run(kCmdFileClose);
    }
}

// A new user on the geometry form: b and t of a timber part take no typing and say so, a hint
// says that a profile must be picked, a double click puts a profile on part 1 and a right double
// click on part 2, and the standard list offers its one entry for every fastener kind.
TEST_F(JointcalcFormsTest, TheGeometryFormSaysWhereTimberSizesComeFrom) {
    using namespace formdriving;
    Start();
    CVxTreForbiDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    m_app->GetMainFrame()->activateWindow();
    QApplication::setActiveWindow(m_app->GetMainFrame());
    CTreGeometriView* form = GeometryForm();
    ASSERT_NE(form, nullptr);
    QWidget* f = form->GetForm();
    CTreForbindelVxRec* run = doc->GetRun();
    const auto hint = [&](int part) {
        auto* label = f->findChild<QLabel*>("pickHint" + QString::number(part));
        return label != nullptr && label->isVisible();
    };
    EXPECT_TRUE(hint(1));
    EXPECT_TRUE(hint(2));
    // b typed by the user: refused, shown read-only in the read-only colour, with its reason.
    for (const char* name :
         {"part1WidthEdit", "part1ThicknessEdit", "part2WidthEdit", "part2ThicknessEdit"}) {
        auto* edit = Control<QLineEdit>(f, name);
        ASSERT_NE(edit, nullptr) << name;
        EXPECT_TRUE(edit->isReadOnly()) << name;
        EXPECT_NE(edit->palette().color(QPalette::Base), QPalette().color(QPalette::Base)) << name;
        EXPECT_TRUE(edit->toolTip().contains("kommer fra profilen")) << name;
    }
    TypeInto(f, "part1WidthEdit", "0.3");
    EXPECT_FLOAT_EQ(run->GetSection(0)->GetFloat(FGEO_WIDTH), 0.0f);

    // Double clicks in the choice tree as the window system gives them.
    QTreeWidget* tree = form->GetPanel()->GetTree();
    tree->expandAll();
    QApplication::processEvents();
    const auto doubleClick = [&](const QString& text, Qt::MouseButton button) {
        QTreeWidgetItem* item = FindItem(tree, text);
        ASSERT_NE(item, nullptr) << text.toStdString();
        tree->scrollToItem(item);
        const QPoint at = tree->visualItemRect(item).center();
        QTest::mouseClick(tree->viewport(), button, {}, at);
        QTest::mouseDClick(tree->viewport(), button, {}, at);
        QApplication::processEvents();
    };
    doubleClick("45x150", Qt::RightButton);
    EXPECT_FLOAT_EQ(run->GetSection(1)->GetFloat(FGEO_WIDTH), 0.15f);
    EXPECT_FLOAT_EQ(run->GetSection(0)->GetFloat(FGEO_WIDTH), 0.0f);
    EXPECT_TRUE(hint(1));
    EXPECT_FALSE(hint(2));
    doubleClick("45x210", Qt::LeftButton);
    EXPECT_FLOAT_EQ(run->GetSection(0)->GetFloat(FGEO_WIDTH), 0.21f);
    EXPECT_FLOAT_EQ(run->GetSection(1)->GetFloat(FGEO_WIDTH), 0.15f);
    EXPECT_FALSE(hint(1));
    EXPECT_EQ(Control<QLineEdit>(f, "part1WidthEdit")->text().replace(',', '.'), "0.210");
    EXPECT_FALSE(tree->toolTip().isEmpty());

    // A steel plate as part 1: its sizes are typed, no hint, no reason shown.
    SetMaterialKind(run, 0, kSteelPlate);
    EXPECT_FALSE(hint(1));
    EXPECT_TRUE(Control<QLineEdit>(f, "part1WidthEdit")->toolTip().isEmpty());
    TypeInto(f, "part1WidthEdit", "0.3");
    EXPECT_FLOAT_EQ(run->GetSection(0)->GetFloat(FGEO_WIDTH), 0.3f);

    // "Std": only "Udefinert", for bolts too; the list's tooltip says to type d.
    for (int kind : {kNails, kBolts, kScrews, kDowels, kStaples}) {
        SetFastenerKind(run, kind);
        auto* standard = f->findChild<QComboBox*>("fastenerStandardCombo");
        ASSERT_NE(standard, nullptr);
        EXPECT_EQ(standard->count(), 1) << kind;
        EXPECT_EQ(standard->itemText(0), "Udefinert") << kind;
        EXPECT_TRUE(standard->toolTip().contains("diameteren")) << kind;
    }
}

// The sizes of a part taken from a table are locked: the first key typed into b or t answers once
// which field and why (the profile it comes from) and changes nothing; Tab goes through b, t and
// U in the order shown, so that "b Tab t Tab" ends in U and what is typed there is U's.
TEST_F(JointcalcFormsTest, ALockedSizeAnswersAKeyAndTabGoesThroughTheFieldsInTheOrderShown) {
    using namespace formdriving;
    Start();
    CTreForbindelVxRec* run = EnterNailedJointByForms();
    ASSERT_NE(run, nullptr);
    CTreGeometriView* form = GeometryForm();
    ASSERT_NE(form, nullptr);
    QWidget* f = form->GetForm();
    const float width = run->GetSection(0)->GetFloat(FGEO_WIDTH);
    const float thickness = run->GetSection(0)->GetFloat(FGEO_THICKNESS);
    ASSERT_FLOAT_EQ(width, 0.21f);  // 45x210 from the table
    const QString shownWidth = Control<QLineEdit>(f, "part1WidthEdit")->text();

    auto* b = Control<QLineEdit>(f, "part1WidthEdit");
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), b);
    const std::size_t said = m_boxes.Calls().size();
    Type("0.3");
    ASSERT_EQ(m_boxes.Calls().size(), said + 1);  // once, for three keys
    EXPECT_EQ(m_boxes.Calls().back().text,
              "b er låst for del 1: målet kommer fra profilen 45x210 i tabellen. Velg et annet "
              "tverrsnitt i listen til høyre for å endre det.");
    EXPECT_EQ(b->text(), shownWidth);

    // Tab from b: t (locked, answering its own key once), then U, then on in the order shown.
    Key(Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "part1ThicknessEdit");
    Type("0.05");
    ASSERT_EQ(m_boxes.Calls().size(), said + 2);
    EXPECT_EQ(m_boxes.Calls().back().text,
              "t er låst for del 1: målet kommer fra profilen 45x210 i tabellen. Velg et annet "
              "tverrsnitt i listen til høyre for å endre det.");
    Key(Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "part1OverhangEdit");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    Type("0.3");
    Key(Qt::Key_Tab);
    EXPECT_FLOAT_EQ(run->GetMember(0)->GetFloat(FSTAV_OVERHANG), 0.3f);
    EXPECT_FLOAT_EQ(run->GetSection(0)->GetFloat(FGEO_WIDTH), width);
    EXPECT_FLOAT_EQ(run->GetSection(0)->GetFloat(FGEO_THICKNESS), thickness);
    EXPECT_EQ(m_boxes.Calls().size(), said + 2);

    // The whole round from part 1's b: every field shown, in the order of the form.
    const std::vector<std::string> order = {
        "part1WidthEdit",       "part1ThicknessEdit", "part1OverhangEdit",  "part1ObliqueCutCheck",
        "part2ProfileEdit",     "part2WidthEdit",     "part2ThicknessEdit", "part2OverhangEdit",
        "part2ObliqueCutCheck", "part2AngleEdit"};
    QTest::mouseClick(b, Qt::LeftButton);
    std::vector<std::string> visited = {QApplication::focusWidget()->objectName().toStdString()};
    for (std::size_t i = 1; i < order.size(); ++i) {
        Key(Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        visited.push_back(focus != nullptr ? focus->objectName().toStdString() : "(none)");
    }
    EXPECT_EQ(visited, order);
    EXPECT_EQ(m_boxes.Calls().size(), said + 2);
}

TEST_F(JointcalcFormsTest, TheFastenerFieldsFollowTheKind) {
    Start();
    CVxTreForbiDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    CTreGeometriView* form = GeometryForm();
    ASSERT_NE(form, nullptr);
    QWidget* f = form->GetForm();
    CTreForbindelVxRec* run = doc->GetRun();
    const char* const all[] = {"fastenerLengthEdit", "nailShankCombo",     "headDiameterEdit",
                               "twoSidedCheck",      "staggeredCheck",     "crownWidthEdit",
                               "stapleAngleEdit",    "washerDiameterEdit", "threadLengthEdit",
                               "coreDiameterEdit"};
    struct Case {
        int kind;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {kNails,
         {"fastenerLengthEdit", "nailShankCombo", "headDiameterEdit", "twoSidedCheck",
          "staggeredCheck"}},
        {kBolts, {"washerDiameterEdit"}},
        {kScrews,
         {"fastenerLengthEdit", "headDiameterEdit", "twoSidedCheck", "threadLengthEdit",
          "coreDiameterEdit"}},
        {kDowels, {"fastenerLengthEdit"}},
        {kStaples, {"fastenerLengthEdit", "twoSidedCheck", "crownWidthEdit", "stapleAngleEdit"}},
    };
    for (const Case& c : cases) {
        SetFastenerKind(run, c.kind);
        ASSERT_EQ(run->GetFastenerGeometry()->GetInt(FGEOM_KIND), c.kind);
        // The binding moved to the new record and maps the kind's columns only.
        EXPECT_EQ(form->GetFastenerBinding().GetMainSource(), run->GetFastenerGeometry());
        for (const char* control : all) {
            const bool expected =
                std::find(c.shown.begin(), c.shown.end(), control) != c.shown.end();
            EXPECT_EQ(Shown(f, control), expected) << "kind " << c.kind << " control " << control;
        }
        // The label and the unit of a field come and go with it: the length, all but bolts.
        for (const char* name : {"fastenerLengthLabel", "fastenerLengthUnit"}) {
            auto* w = f->findChild<QWidget*>(name);
            ASSERT_NE(w, nullptr) << name;
            EXPECT_EQ(w->isHidden(), c.kind == kBolts) << "kind " << c.kind << " " << name;
        }
    }
    // Nails to bolts: the nail columns are not carried over to the bolt.
    SetFastenerKind(run, kNails);
    run->GetFastenerGeometry()->ChangeFloat(90.0f, kEdit, nullptr, FGEOM_NAIL_LENGTH);
    SetFastenerKind(run, kBolts);
    EXPECT_FLOAT_EQ(run->GetFastenerGeometry()->GetFloat(FGEOM_BOLT_WASHER),
                    0.0f);  // du, not the nail's l
}

TEST_F(JointcalcFormsTest, Message0x8066IsATableOrAMemberKindByWhatItNames) {
    CVxTreForbiApp& app = Start();
    CVxTreForbiDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    CTreGeometriView* form = GeometryForm();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(app.Tables().GetTableDocuments().size(), 1u);
    CPxtDocument* table = app.Tables().GetTableDocuments().front();
    CTreGeomValgPanel* panel = form->GetPanel();
    QTreeWidgetItem* root = panel->GetRoot();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->childCount(), 1);
    // A table changed: wParam 1 as every hint carries, lParam the table. No part changes kind.
    root->setExpanded(false);
    doc->UpdateAllViews(nullptr, WM_VX_TABLECHANGED, table);
    EXPECT_EQ(root->childCount(), 1);
    EXPECT_TRUE(root->isExpanded());
    EXPECT_EQ(form->GetPartKind(0), kSolidSoftwood);
    // A member kind: wParam the part, lParam the kind; the tree is left alone.
    root->setExpanded(false);
    doc->SendToViews(WM_VX_TABLECHANGED, 1, kSteelPlate);
    EXPECT_EQ(form->GetPartKind(0), kSteelPlate);
    EXPECT_FALSE(root->isExpanded());
    EXPECT_TRUE(Writable(form->GetForm(), "part1WidthEdit"));
    // 0x8065 without a table is the drawing's redraw: the remembered choice stays.
    QTreeWidgetItem* item = FindItem(panel->GetTree(), "45x150");
    ASSERT_NE(item, nullptr);
    panel->GetTree()->setCurrentItem(item);
    ASSERT_NE(panel->GetChosenProfil(), nullptr);
    doc->SendToViews(WM_VX_TABLECLOSING, 0, 0);
    EXPECT_NE(panel->GetChosenProfil(), nullptr);
    EXPECT_EQ(root->childCount(), 1);
}

TEST_F(JointcalcFormsTest, AGeometryFromAScrewConnectionKeepsANailedOnesFastener) {
    Start();
    CVxTreForbiDoc* screwed = NewDocument();
    ASSERT_NE(screwed, nullptr);
    CTreForbindelVxRec* from = screwed->GetRun();
    SetFastenerKind(from, kScrews);
    from->GetSection(0)->ChangeFloat(0.3f, kEdit, nullptr, FGEO_WIDTH);
    from->GetMember(1)->ChangeFloat(45.0f, kEdit, nullptr, FSTAV_ANGLE);
    from->GetFastenerGeometry()->ChangeFloat(6.0f, kEdit, nullptr, FGEOM_DIAMETER);
    const std::vector<std::uint8_t> body =
        dynamic_cast<CTreFrbStavList*>(from->GetMemberList())->WriteGeometry();
    ASSERT_FALSE(body.empty());

    CVxTreForbiDoc* nailed = NewDocument();
    ASSERT_NE(nailed, nullptr);
    ASSERT_NE(nailed, screwed);
    CTreForbindelVxRec* to = nailed->GetRun();
    SetFastenerKind(to, kNails);
    to->GetFastenerGeometry()->ChangeFloat(4.0f, kEdit, nullptr, FGEOM_DIAMETER);
    ASSERT_TRUE(dynamic_cast<CTreFrbStavList*>(to->GetMemberList())->PasteGeometry(body));
    EXPECT_FLOAT_EQ(to->GetSection(0)->GetFloat(FGEO_WIDTH), 0.3f);
    EXPECT_FLOAT_EQ(to->GetMember(1)->GetFloat(FSTAV_ANGLE), 45.0f);
    EXPECT_EQ(to->GetFastenerGeometry()->GetInt(FGEOM_KIND), kNails);
    EXPECT_FLOAT_EQ(to->GetFastenerGeometry()->GetFloat(FGEOM_DIAMETER), 4.0f);
}

TEST_F(JointcalcFormsTest, TheMaterialFormFollowsTheKinds) {
    Start();
    CVxTreForbiDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    auto* form = OpenForm<CTreTverrMatView>(kCmdTreProgMaterial);
    ASSERT_NE(form, nullptr);
    QWidget* f = form->GetForm();
    CTreForbindelVxRec* run = doc->GetRun();
    const auto items = [&](const char* name) {
        auto* combo = Control<QComboBox>(f, name);
        return combo != nullptr ? combo->count() : -1;
    };
    // Structural timber: twelve classes C14 to C50, the strengths shown, fc,90,k read-only.
    EXPECT_EQ(items("part1StrengthClassCombo"), 12);
    EXPECT_TRUE(Shown(f, "part1TensionStrengthParallelEdit"));
    EXPECT_FALSE(Writable(f, "part1CompressionStrengthPerpendicularEdit"));
    struct Case {
        int kind;
        int classes;  // -1: the class list hidden
        bool strengths, fc90Writable, density;
    };
    const Case cases[] = {
        {kGlulam, 8, true, false, true},
        {kPlywood, 3, false, true, true},
        {kOsb, 3, false, true, false},
        {kSteelPlate, -1, false, false, false},
    };
    for (const Case& c : cases) {
        // Written as another view or a paste writes it: the record is replaced, the form hears
        // of it (0x8024), moves its binding and fills the class list again.
        SetMaterialKind(run, 0, c.kind);
        EXPECT_EQ(form->GetPartBinding(0).GetMainSource(), run->GetMaterial(0)) << c.kind;
        if (c.classes >= 0) {
            EXPECT_EQ(items("part1StrengthClassCombo"), c.classes) << c.kind;
        }
        EXPECT_EQ(Shown(f, "part1StrengthClassCombo"), c.classes >= 0) << c.kind;
        EXPECT_EQ(Shown(f, "part1TensionStrengthParallelEdit"), c.strengths) << c.kind;
        EXPECT_EQ(Shown(f, "part1CompressionStrengthParallelEdit"), c.strengths) << c.kind;
        // fc,90,k: hidden for the steel plate, else shown and writable for a panel only.
        EXPECT_EQ(Shown(f, "part1CompressionStrengthPerpendicularEdit"), c.classes >= 0) << c.kind;
        if (c.classes >= 0) {
            EXPECT_EQ(Writable(f, "part1CompressionStrengthPerpendicularEdit"), c.fc90Writable)
                << c.kind;
        }
        EXPECT_EQ(Shown(f, "part1DensityEdit"), c.density) << c.kind;
    }
    // Part 2 stays timber meanwhile.
    EXPECT_EQ(items("part2StrengthClassCombo"), 12);

    // Bolts: the eight grades; a grade makes f_u,k read-only.
    SetFastenerKind(run, kBolts);
    EXPECT_EQ(items("fastenerQualityCombo"), 8);
    EXPECT_FALSE(Shown(f, "withdrawalStrengthEdit"));
    run->GetFastenerMaterial()->ChangeInt(4, kEdit, nullptr, FMAT_GRADE);
    form->ApplyStates();
    EXPECT_FALSE(Writable(f, "tensileStrengthEdit"));
    // Nails: "Udefinert" only, f.ax.k and the compute boxes shown.
    SetFastenerKind(run, kNails);
    EXPECT_EQ(items("fastenerQualityCombo"), 1);
    EXPECT_TRUE(Shown(f, "withdrawalStrengthEdit"));
    EXPECT_TRUE(Shown(f, "computeWithdrawalStrengthCheck"));
    EXPECT_FALSE(Shown(f, "fastenerDensityEdit"));
}

// ---- acceptance on the real main window ----

struct Numbers {
    float fvrk, nef;
    int nx, ny, used;
    float u1, u2;
};

Numbers Read(CTreForbindelVxRec* run) {
    CTreForFellResult* r = run->GetCommonResults();
    CVxRecordList* cases = run->GetLoadCaseResults();
    return {r->GetFloat(FELL_FVRK),
            r->GetFloat(FELL_NEF),
            r->GetInt(FELL_NX),
            r->GetInt(FELL_NY),
            r->GetInt(FELL_USED),
            cases->GetAt(0)->GetFloat(FRES_UTILISATION),
            cases->GetAt(1)->GetFloat(FRES_UTILISATION)};
}

void ExpectAcceptanceNumbers(CTreForbindelVxRec* run) {
    const Numbers n = Read(run);
    // fh,k = 0.082 x 350 x 4^-0.3 = 18.935 N/mm2; My,Rk = 0.45 x 600 x 4^2.6 = 9924.8 Nmm;
    // formula (f) of 8.2.2, 1.15 sqrt(2 My,Rk fh,k d) = 1410.05 N, governs.
    EXPECT_NEAR(n.fvrk, 1410.05f, 0.05f);
    EXPECT_EQ(n.nx, 3);
    EXPECT_EQ(n.ny, 9);
    // 7 nails needed without n_ef (1.3 x 4000 / 0.6 / 1410.05 = 6.146), placed on 7 of the 27
    // positions no two in one row along member 1 and 85 mm (> 14d) apart along member 2:
    // n_ef = 7 (EN 1995-1-1 Table 8.1, k_ef = 1).
    EXPECT_EQ(n.used, 7);
    EXPECT_NEAR(n.nef, 7.0f, 5e-4f);
    // 1.3 x 5000 / (7 x 0.8 x 1410.05) = 0.8232; 1.3 x 4000 / (7 x 0.6 x 1410.05) = 0.8781
    // (kmod 0.8 medium-term, 0.6 permanent, service class 1).
    EXPECT_NEAR(n.u1, 0.8232f, 5e-4f);
    EXPECT_NEAR(n.u2, 0.8781f, 5e-4f);
    EXPECT_NEAR(n.u1, 1.3 * 5000 / (7 * 0.8 * 1410.05), 5e-4);
    EXPECT_NEAR(n.u2, 1.3 * 4000 / (7 * 0.6 * 1410.05), 5e-4);
}

// Each part's kind combo holds every kind whole, the longest "Harde plater etter NS-EN 622-2"
// included. With VX_SCREENSHOT_DIR set, the main window with the form is saved there as a picture
// to look at.
// A material factor typed and left with Tab is one action: Edit > Undo, with the focus in the
// field the Tab went to, gives back the factor and the document as it was; a kind picked then
// gives the kind's own factor (EN 1995-1-1 Table 2.3, Norwegian annex: 1.25 for solid timber and
// hardwood).
TEST_F(JointcalcFormsTest, ATypedMaterialFactorIsUndoneWholeByOneUndo) {
    using namespace formdriving;
    CVxTreForbiDoc* doc = StartWithANewDocument();
    ASSERT_NE(doc, nullptr);
    auto* form = OpenForm<CTreTverrMatView>(kCmdTreProgMaterial);
    ASSERT_NE(form, nullptr);
    QWidget* m = form->GetForm();
    CTreForbindelVxRec* run = doc->GetRun();
    ASSERT_FLOAT_EQ(run->GetMaterial(0)->GetFloat(TREMAT_GAMMA_M), 1.25f);
    TypeInto(m, "part1MaterialFactorEdit",
             QString::fromStdString(CountrySettings().FormatDouble(1.3, "%.1f", false, 1)));
    ASSERT_FLOAT_EQ(run->GetMaterial(0)->GetFloat(TREMAT_GAMMA_M), 1.3f);
    ASSERT_TRUE(doc->IsModified());
    ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    EXPECT_TRUE(Run(kCmdEditUndo));
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(run->GetMaterial(0)->GetFloat(TREMAT_GAMMA_M), 1.25f);
    EXPECT_EQ(doc->GetUndoList().GetUndoCount(), 0);
    EXPECT_FALSE(doc->IsModified());
    Choose(m, "part1MaterialKindCombo", "Hardt konstruksjonsvirke");
    EXPECT_FLOAT_EQ(run->GetMaterial(0)->GetFloat(TREMAT_GAMMA_M), 1.25f);
}

// A kind picked for either part puts a new material in its place; the national annex changed
// afterwards gives that material the annex's gamma_M, and the part's field shows it.
TEST_F(JointcalcFormsTest, TheMaterialFactorOfAPartWhoseKindWasPickedFollowsTheAnnex) {
    using namespace formdriving;
    CVxTreForbiDoc* doc = StartWithANewDocument();
    ASSERT_NE(doc, nullptr);
    auto* form = OpenForm<CTreTverrMatView>(kCmdTreProgMaterial);
    ASSERT_NE(form, nullptr);
    QWidget* m = form->GetForm();
    for (const char* kind : {"part1MaterialKindCombo", "part2MaterialKindCombo"})
        Choose(m, kind, "Hardt konstruksjonsvirke");
    ASSERT_TRUE(Run(kCmdTreProgAnnexDefault));
    QApplication::processEvents();
    CTreForbindelVxRec* run = doc->GetRun();
    for (const char* field : {"part1MaterialFactorEdit", "part2MaterialFactorEdit"}) {
        const int part = field[4] - '1';
        ASSERT_FLOAT_EQ(run->GetMaterial(part)->GetFloat(TREMAT_GAMMA_M), 1.3f) << field;
        EXPECT_DOUBLE_EQ(EditText(m, field).replace(',', '.').toDouble(), 1.3)
            << field << " shows " << EditText(m, field).toStdString();
    }
}

// A material copied and pasted over one of another class: the pasted class gives every value
// the clipboard does not carry. C24 (EN 338 Table 1): rho_mean 420 kg/m3, where the C18 it is
// pasted over has 380.
TEST_F(JointcalcFormsTest, APastedMaterialHasTheMeanDensityOfItsClass) {
    using namespace formdriving;
    CVxTreForbiDoc* doc = StartWithANewDocument();
    ASSERT_NE(doc, nullptr);
    auto* form = OpenForm<CTreTverrMatView>(kCmdTreProgMaterial);
    ASSERT_NE(form, nullptr);
    QWidget* m = form->GetForm();
    CTreForbindelVxRec* run = doc->GetRun();
    Choose(m, "part1StrengthClassCombo", "C24");
    ASSERT_FLOAT_EQ(run->GetMaterial(0)->GetFloat(TREMAT_RHOMEAN), 420.0f);
    CTreeViewEx* tree = Tree();
    ASSERT_NE(tree, nullptr);
    tree->setFocus();
    ASSERT_TRUE(Run(kCmdEditCopy));
    Choose(m, "part1StrengthClassCombo", "C18");
    ASSERT_FLOAT_EQ(run->GetMaterial(0)->GetFloat(TREMAT_RHOMEAN), 380.0f);
    tree->setFocus();
    ASSERT_TRUE(Run(kCmdEditPaste));
    QApplication::processEvents();
    CTreMaterVxRec* pasted = run->GetMaterial(0);
    EXPECT_EQ(pasted->GetInt(TREMAT_CLASS), 5);
    EXPECT_FLOAT_EQ(pasted->GetFloat(TREMAT_FMK), 24.0f);
    EXPECT_FLOAT_EQ(pasted->GetFloat(TREMAT_RHOK), 350.0f);
    EXPECT_FLOAT_EQ(pasted->GetFloat(TREMAT_RHOMEAN), 420.0f);
    // One undo gives back the C18.
    ASSERT_TRUE(Run(kCmdEditUndo));
    EXPECT_EQ(run->GetMaterial(0)->GetInt(TREMAT_CLASS), 2);
    EXPECT_FLOAT_EQ(run->GetMaterial(0)->GetFloat(TREMAT_RHOMEAN), 380.0f);
}

TEST_F(JointcalcFormsTest, MaterialKindComboShowsEveryKindWhole) {
    Start();
    ASSERT_NE(NewDocument(), nullptr);
    auto* form = OpenForm<CTreTverrMatView>(kCmdTreProgMaterial);
    ASSERT_NE(form, nullptr);
    for (const char* name : {"part1MaterialKindCombo", "part2MaterialKindCombo"}) {
        auto* combo = Control<QComboBox>(form->GetForm(), name);
        ASSERT_NE(combo, nullptr) << name;
        EXPECT_EQ(combo->count(), 9) << name;
        EXPECT_TRUE(treprogtest::ShowsEveryItemWhole(combo)) << name;
    }
    if (const char* folder = std::getenv("VX_SCREENSHOT_DIR")) {
        m_app->GetMainFrame()->resize(1280, 860);
        Frame()->showMaximized();
        QApplication::processEvents();
        m_app->GetMainFrame()->grab().save(QString(folder) + "/jointcalc-material.png");
    }
}

// The force-set grid's duration column is chosen from its list, never typed: its cells are
// drop-down list cells that take no typing, and the chosen class is stored by its number.
TEST_F(JointcalcFormsTest, TheForceSetDurationCellIsAList) {
    Start();
    CVxTreForbiDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    auto* form = OpenForm<CTTreTverrKapSnittView>(kCmdTreProgLoadSets);
    ASSERT_NE(form, nullptr);
    CVxRecord* set = doc->GetRun()->GetForceSets()->AddNew(true, 0x102000, nullptr);
    ASSERT_NE(set, nullptr);
    set->ChangeFloat(5.0f, kEdit, nullptr, FKRAFT_FORCE);
    ASSERT_EQ(set->GetInt(FKRAFT_DURATION), 0);
    QApplication::processEvents();
    CSpreadSheetView* sheet = nullptr;
    for (QTableView* table : form->findChildren<QTableView*>())
        if (auto* grid = dynamic_cast<CSpreadSheetView*>(table)) sheet = grid;
    ASSERT_NE(sheet, nullptr);
    constexpr int kDuration = 3;
    EXPECT_EQ(sheet->GetCellInt(SSP_CELL_TYPE, kDuration, 1), SS_CELL_LIST);
    EXPECT_EQ(sheet->GetCellInt(SSP_TYPEABLE, kDuration, 1), 0);

    // Chosen as a user chooses it: the cell clicked, its editor opened with F2, the class picked
    // and the cell left with Tab. The sheet's columns are the grid's from column 1 (the row
    // numbers are its header).
    const QModelIndex cell = sheet->GetModel()->index(0, kDuration - 1);
    sheet->scrollTo(cell);
    QTest::mouseClick(sheet->viewport(), Qt::LeftButton, {}, sheet->visualRect(cell).center());
    QApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QApplication::processEvents();
    auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isEditable());
    ASSERT_EQ(list->count(), 5);
    const int halfYear = list->findText("B Halvårs");
    ASSERT_EQ(halfYear, 2);
    list->setCurrentIndex(halfYear);
    QTest::keyClick(list, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(set->GetInt(FKRAFT_DURATION), 2);
}

// Forces typed and pasted into the force-set grid and a factor typed into the material form read
// "2,5" and "2.5" alike; a pasted row of which one cell cannot be read is refused whole, with a
// message naming the row, the column and the text, and the force sets, the saved file and the
// undo history stay as they were.
TEST_F(JointcalcFormsTest, ForcesAndFactorsReadEitherDecimalSeparatorAndABadRowIsRefusedWhole) {
    using namespace formdriving;
    CVxTreForbiDoc* doc = StartWithANewDocument();
    ASSERT_NE(doc, nullptr);
    CMemoryClipboard clipboard;
    CVxClipboard* previous = SetClipboard(&clipboard);
    CVxRecordList* sets = doc->GetRun()->GetForceSets();

    // A factor on the material form, with a comma and with a point.
    auto* materialForm = OpenForm<CTreTverrMatView>(kCmdTreProgMaterial);
    ASSERT_NE(materialForm, nullptr);
    Choose(materialForm->GetForm(), "fastenerKindCombo", "Spiker");
    for (const auto& [typed, value] : {std::pair{"1,25", 1.25f}, {"1.3", 1.3f}}) {
        TypeInto(materialForm->GetForm(), "connectionMaterialFactorEdit", typed);
        EXPECT_FLOAT_EQ(doc->GetRun()->GetFastenerMaterial()->GetFloat(FMAT_GAMMA_M), value)
            << typed;
    }

    // Forces typed, then two rows pasted at the empty row.
    auto* forceForm = OpenForm<CTTreTverrKapSnittView>(kCmdTreProgLoadSets);
    ASSERT_NE(forceForm, nullptr);
    CSpreadSheetView* sheet = Grid(forceForm);
    ASSERT_NE(sheet, nullptr);
    TypeRow(sheet, 1, 1, {"2,5", "0"});
    TypeRow(sheet, 2, 1, {"2.5", "180"});
    const auto paste = [&](int row, const char* text) {
        clipboard.SetText(text);
        ClickCell(sheet, 1, row);
        QAction* command = CellMenuAction(sheet, 1, row, kCmdEditPaste);
        ASSERT_NE(command, nullptr);
        ASSERT_TRUE(command->isEnabled());
        command->trigger();
        sheet->GetPopupMenu()->close();
        QApplication::processEvents();
    };
    ASSERT_NO_FATAL_FAILURE(paste(3, "-1,25\t45.5\tC Korttids\r\n3.75\t90,5\tP Permanent\r\n"));
    ASSERT_EQ(sets->GetCount(), 4);
    const struct {
        float force, direction;
        int duration;
    } expected[] = {{2.5f, 0, 0}, {2.5f, 180, 0}, {-1.25f, 45.5f, 3}, {3.75f, 90.5f, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(sets->GetAt(i)->GetFloat(FKRAFT_FORCE), expected[i].force) << i;
        EXPECT_FLOAT_EQ(sets->GetAt(i)->GetFloat(FKRAFT_DIRECTION), expected[i].direction) << i;
        EXPECT_EQ(sets->GetAt(i)->GetInt(FKRAFT_DURATION), expected[i].duration) << i;
    }
    for (const auto& call : m_boxes.Calls()) ADD_FAILURE() << "a message: " << call.text;

    const std::string before = Root() + "/before.vxs";
    m_dialogs.QueueFile(before);
    Run(kCmdFileSaveAs);
    ASSERT_TRUE(std::filesystem::exists(before));
    const int actions = doc->GetUndoList().GetUndoCount();
    const unsigned label = doc->GetUndoList().GetUndoLabel();
    const std::size_t shown = m_boxes.Calls().size();
    const QString firstShown = Cell(sheet, 1, 1);
    ASSERT_NO_FATAL_FAILURE(paste(1, "7\t10\tP Permanent\r\n8\t9O\tP Permanent\r\n"));
    ASSERT_EQ(m_boxes.Calls().size(), shown + 1);
    EXPECT_EQ(m_boxes.Calls().back().text,
              "Ingenting er limt inn: rad 2, kolonne \"Alfa grad\" kan ikke ta \"9O\".\n"
              "Kan ikke konvertere \"9O\" til flyttall.\nUlovlig tegn.");
    ASSERT_EQ(sets->GetCount(), 4);
    EXPECT_FLOAT_EQ(sets->GetAt(0)->GetFloat(FKRAFT_FORCE), 2.5f);
    EXPECT_FLOAT_EQ(sets->GetAt(0)->GetFloat(FKRAFT_DIRECTION), 0);
    EXPECT_EQ(Cell(sheet, 1, 1), firstShown);
    EXPECT_EQ(doc->GetUndoList().GetUndoCount(), actions);
    EXPECT_EQ(doc->GetUndoList().GetUndoLabel(), label);
    const std::string after = Root() + "/after.vxs";
    m_dialogs.QueueFile(after);
    Run(kCmdFileSaveAs);
    ASSERT_TRUE(std::filesystem::exists(after));
    EXPECT_EQ(treprogtest::SavedBytes(after), treprogtest::SavedBytes(before));
    SetClipboard(previous);
}

// A number field never drops a typed character: every key typed into a force of the force-set
// grid or into the geometry form's number of fasteners stays there, and when the field is left a
// text that is no number (an integer field given a decimal too) is refused with the message its
// paste gets: nothing changes (the value, the document's modified mark, the undo history) and the
// field shows the stored value again. "3,2" and "3.2" are both 3.2.
TEST_F(JointcalcFormsTest, ATypedTextThatIsNoNumberIsRefusedWholeAndChangesNothing) {
    using namespace formdriving;
    CVxTreForbiDoc* doc = StartWithANewDocument();
    ASSERT_NE(doc, nullptr);
    CTreForbindelVxRec* run = doc->GetRun();
    auto* materialForm = OpenForm<CTreTverrMatView>(kCmdTreProgMaterial);
    ASSERT_NE(materialForm, nullptr);
    Choose(materialForm->GetForm(), "fastenerKindCombo", "Spiker");
    CTreGeometriView* geometry = GeometryForm();
    ASSERT_NE(geometry, nullptr);
    TypeInto(geometry->GetForm(), "fastenerColumnsEdit", "2");
    ASSERT_EQ(run->GetFastenerGeometry()->GetInt(FGEOM_COLUMNS), 2);
    auto* forceForm = OpenForm<CTTreTverrKapSnittView>(kCmdTreProgLoadSets);
    ASSERT_NE(forceForm, nullptr);
    CSpreadSheetView* sheet = Grid(forceForm);
    ASSERT_NE(sheet, nullptr);
    TypeRow(sheet, 1, 1, {"5", "0"});
    CVxRecordList* sets = run->GetForceSets();
    ASSERT_EQ(sets->GetCount(), 1);
    const std::string path = Root() + "/numbers.vxs";
    m_dialogs.QueueFile(path);
    Run(kCmdFileSaveAs);
    ASSERT_TRUE(std::filesystem::exists(path));
    ASSERT_FALSE(doc->IsModified());
    for (const auto& call : m_boxes.Calls()) ADD_FAILURE() << "a message: " << call.text;
    const int actions = doc->GetUndoList().GetUndoCount();
    const auto unchanged = [&](const std::string& what) {
        EXPECT_EQ(sets->GetCount(), 1) << what;
        EXPECT_FLOAT_EQ(sets->GetAt(0)->GetFloat(FKRAFT_FORCE), 5.0f) << what;
        EXPECT_EQ(run->GetFastenerGeometry()->GetInt(FGEOM_COLUMNS), 2) << what;
        EXPECT_FALSE(doc->IsModified()) << what;
        EXPECT_EQ(doc->GetUndoList().GetUndoCount(), actions) << what;
    };
    const auto message = [](const std::string& typed, const char* type) {
        return "Kan ikke konvertere \"" + typed + "\" til " + type + ".\nUlovlig tegn.";
    };

    const QString shownForce = Cell(sheet, 1, 1);
    for (const char* typed : {"3;2", "1x8", "5k00", "2x7"}) {
        const std::size_t before = m_boxes.Calls().size();
        ClickCell(sheet, 1, 1);
        Type(typed);
        Key(Qt::Key_Tab);
        ASSERT_EQ(m_boxes.Calls().size(), before + 1) << typed;
        EXPECT_EQ(m_boxes.Calls().back().text, message(typed, "flyttall"));
        EXPECT_EQ(Cell(sheet, 1, 1), shownForce) << typed;
        unchanged(typed);
    }
    geometry = GeometryForm();
    ASSERT_NE(geometry, nullptr);
    auto* columns = Control<QLineEdit>(geometry->GetForm(), "fastenerColumnsEdit");
    ASSERT_NE(columns, nullptr);
    for (const char* typed : {"2,5", "2.5", "3;2", "1x8"}) {
        const std::size_t before = m_boxes.Calls().size();
        TypeInto(geometry->GetForm(), "fastenerColumnsEdit", typed);
        ASSERT_EQ(m_boxes.Calls().size(), before + 1) << typed;
        EXPECT_EQ(m_boxes.Calls().back().text, message(typed, "heltall"));
        EXPECT_EQ(columns->text(), "2") << typed;
        unchanged(typed);
    }

    const std::size_t before = m_boxes.Calls().size();
    forceForm = OpenForm<CTTreTverrKapSnittView>(kCmdTreProgLoadSets);
    ASSERT_NE(forceForm, nullptr);
    sheet = Grid(forceForm);
    ASSERT_NE(sheet, nullptr);
    TypeRow(sheet, 1, 1, {"3,2"});
    TypeRow(sheet, 2, 1, {"3.2", "0"});
    ASSERT_EQ(sets->GetCount(), 2);
    EXPECT_FLOAT_EQ(sets->GetAt(0)->GetFloat(FKRAFT_FORCE), 3.2f);
    EXPECT_FLOAT_EQ(sets->GetAt(1)->GetFloat(FKRAFT_FORCE), 3.2f);
    EXPECT_EQ(m_boxes.Calls().size(), before) << m_boxes.Calls().back().text;
}

// A diameter no fastener fits with is named with what is wrong: the nailed right-angle joint with
// 2 x 3 fasteners typed and d typed as 1e9. Nails and bolts say the largest diameter their rules
// cover; dowels (no such limit) say that none of the 6 fits with that d, never that none was
// placed.
TEST_F(JointcalcFormsTest, AHugeDiameterIsNamedInTheMessage) {
    using namespace formdriving;
    Start();
    const std::string d = CountrySettings().FormatDouble(1e9, "%.1f", true, 1);
    const struct {
        const char* kind;
        std::string said;
    } cases[] = {
        {"Spiker", LoadString(22455)},
        {"Dybler", "Ingen av de 6 midlene du har plassert får plass med diameter d = " + d +
                       " mm: avstandene som kreves mellom midlene og til ender og kanter øker med "
                       "d, og delene er for små for dem. Velg en mindre diameter."},
    };
    for (const auto& c : cases) {
        CTreForbindelVxRec* run = EnterNailedJointByForms();
        ASSERT_NE(run, nullptr) << c.kind;
        auto* material = OpenForm<CTreTverrMatView>(kCmdTreProgMaterial);
        ASSERT_NE(material, nullptr) << c.kind;
        Choose(material->GetForm(), "fastenerKindCombo", QString::fromUtf8(c.kind));
        CTreGeometriView* form = GeometryForm();
        ASSERT_NE(form, nullptr) << c.kind;
        TypeInto(form->GetForm(), "fastenerColumnsEdit", "2");
        TypeInto(form->GetForm(), "fastenerRowsEdit", "3");
        TypeInto(form->GetForm(), "fastenerLengthEdit", "90");
        TypeInto(form->GetForm(), "fastenerDiameterEdit", "1e9");
        ASSERT_FLOAT_EQ(run->GetFastenerGeometry()->GetFloat(FGEOM_DIAMETER), 1e9f) << c.kind;
        const std::size_t shown = m_boxes.Calls().size();
        ASSERT_TRUE(CalculateChoosing(false)) << c.kind;
        ASSERT_GT(m_boxes.Calls().size(), shown) << c.kind;
        EXPECT_EQ(m_boxes.Calls().back().text, c.said) << c.kind;
        for (std::size_t i = shown; i < m_boxes.Calls().size(); ++i)
            EXPECT_EQ(m_boxes.Calls()[i].text.find("Du har ikke plassert noen midler"),
                      std::string::npos)
                << c.kind;
        EXPECT_FALSE(run->GetDocument()->AreDesignResultsValid()) << c.kind;
    }
}

// The choice bar stands in the form's column where its placeholder was, above part 1, and shows
// a button for every tool, the one for part 2 the form adds included: none is left to the bar's
// overflow menu, where a user would not see "Lag nytt egendefinert tverrsnitt".
TEST_F(JointcalcFormsTest, TheChoiceBarShowsEveryToolAbovePartOne) {
    Start();
    ASSERT_NE(NewDocument(), nullptr);
    CTreGeometriView* form = GeometryForm();
    ASSERT_NE(form, nullptr);
    QToolBar* bar = form->GetForm()->findChild<QToolBar*>("profilValgBar");
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    QStringList shown;
    for (QAction* a : bar->actions()) {
        QWidget* button = bar->widgetForAction(a);
        if (button != nullptr && button->isVisible()) shown << a->text();
    }
    EXPECT_EQ(shown.join(" | ").toStdString(),
              "Editere objekt | Velg dette tverrsnitt | Velg dette tverrsnitt for tredel 2 | "
              "Lag nytt egendefinert tverrsnitt");
    auto* part1 = form->GetForm()->findChild<QWidget*>("del1");
    ASSERT_NE(part1, nullptr);
    const QRect barAt(bar->mapTo(form->GetForm(), QPoint(0, 0)), bar->size());
    const QRect part1At(part1->mapTo(form->GetForm(), QPoint(0, 0)), part1->size());
    EXPECT_LE(barAt.bottom(), part1At.top()) << "the bar covers part 1's frame";
}

// The choice tree's menu (134): menu 371 with the choice below a separator and, after it, the
// command that puts the chosen profile on part 2, which does so through the frame's commands.
TEST_F(JointcalcFormsTest, TheChoiceTreesMenuPutsTheProfileOnPartTwo) {
    Start();
    CVxTreForbiDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    CTreGeometriView* form = GeometryForm();
    ASSERT_NE(form, nullptr);
    CTreGeomValgPanel* panel = form->GetPanel();
    QMenu menu;
    panel->GetTree()->FillMenu(menu);
    QStringList texts;
    QList<unsigned> ids;
    for (QAction* a : menu.actions()) {
        texts << (a->isSeparator() ? "-" : a->text());
        ids << a->property("vxId").toUInt();
    }
    EXPECT_EQ(texts, (QStringList{"Nytt vilkårlig &tverrsnitt", "&Nytt tverrsnitt i ",
                                  "&Endre dette tverrsnitt", "Fjern dette tverrsnitt",
                                  "&Åpne eksisterende tverrsnitt", "-", "&Velg dette tverrsnitt",
                                  "Velg dette tverrsnitt for tredel 2"}));
    EXPECT_EQ(ids, (QList<unsigned>{kCmdNewUserProfil, kCmdNewTableProfil, kCmdEditTableProfil,
                                    kCmdRemoveTableProfil, kCmdOpenExistingProfil, 0, kCmdUseObject,
                                    kCmdUseProfilForPart2}));
    QTreeWidgetItem* p150 = FindItem(panel->GetTree(), "45x150");
    ASSERT_NE(p150, nullptr);
    panel->GetTree()->setCurrentItem(p150);
    const float part1 = doc->GetRun()->GetSection(0)->GetFloat(FGEO_WIDTH);
    ASSERT_NE(doc->GetRun()->GetSection(1)->GetFloat(FGEO_WIDTH), 0.15f);
    // The menu opens on a right press in the focused tree: its commands reach the form.
    QApplication::setActiveWindow(m_app->GetMainFrame());
    panel->GetTree()->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(panel->GetTree()->hasFocus());
    menu.actions().last()->trigger();
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(doc->GetRun()->GetSection(1)->GetFloat(FGEO_WIDTH), 0.15f);
    EXPECT_FLOAT_EQ(doc->GetRun()->GetSection(0)->GetFloat(FGEO_WIDTH), part1);
}

// The joint is modified exactly when it differs from its file, as "Lagre" and closing show it:
// part 1's material factor typed, saved and undone from the Edit menu is modified and closing asks;
// undone or redone back to what was saved, it is not.
TEST_F(JointcalcFormsTest, AJointIsModifiedExactlyWhenItDiffersFromItsFile) {
    Start();
    int made = 0;
    for (const savepoint::Case& c : savepoint::kFromANewDocument) {
        ASSERT_NE(NewDocument(), nullptr) << c.steps;
        m_app->GetMainFrame()->activateWindow();
        QApplication::setActiveWindow(m_app->GetMainFrame());
        const std::string path = Root() + "/lagret-" + std::to_string(++made) + ".vxs";
        const auto typeFactor = [&](int value) {
            auto* form = OpenForm<CTreTverrMatView>(kCmdTreProgMaterial);
            ASSERT_NE(form, nullptr);
            formdriving::TypeInto(form->GetForm(), "part1MaterialFactorEdit",
                                  QString("1,%1").arg(value));
        };
        savepoint::Player player(*m_app->GetMainFrame(), m_boxes, m_dialogs);
        EXPECT_EQ(player.Play(c.steps, path, typeFactor), c.seen) << c.steps;
    }
}

// "Beregne antall middel og plassering" off: the numbers N.x and N.y the user typed stay in the
// geometry and lay out the grid. 2 x 3 of the 3 x 9 that fit: columns at x0 = 20 and x1 = 122,
// rows at y = 20, 105, 190 mm (85 apart); all 6 nails used. Rows along member 1: three of 2 nails
// 102 mm = 25.5d apart, columns: two of 3 nails 85 mm = 21.25d apart, all beyond 14d (Table 8.1,
// k_ef = 1): n_ef = 6. 1.3 x 4000 / (6 x 0.6 x 1410.05) = 1.024: the capacity is exceeded, and
// the 6 nails checked are still the ones drawn.
TEST_F(JointcalcFormsTest, TypedNumbersOfFastenersStayWhenTheProgramDoesNotChoose) {
    using namespace formdriving;
    Start();
    CTreForbindelVxRec* run = EnterNailedJointByForms();
    ASSERT_NE(run, nullptr);
    CTreGeometriView* form = GeometryForm();
    ASSERT_NE(form, nullptr);
    TypeInto(form->GetForm(), "fastenerColumnsEdit", "2");
    TypeInto(form->GetForm(), "fastenerRowsEdit", "3");
    ASSERT_TRUE(CalculateChoosing(false));
    ASSERT_TRUE(run->GetDocument()->AreDesignResultsValid())
        << (m_boxes.Calls().empty() ? "" : m_boxes.Calls().back().text);
    EXPECT_EQ(m_boxes.Calls().back().text, LoadString(22413));

    CTreForbGeomRec* nails = run->GetFastenerGeometry();
    EXPECT_EQ(nails->GetInt(FGEOM_COLUMNS), 2);
    EXPECT_EQ(nails->GetInt(FGEOM_ROWS), 3);
    CTreForFellResult* r = run->GetCommonResults();
    EXPECT_EQ(r->GetInt(FELL_NX), 2);
    EXPECT_EQ(r->GetInt(FELL_NY), 3);
    EXPECT_EQ(r->GetInt(FELL_USED), 6);
    EXPECT_NEAR(r->GetFloat(FELL_NEF), 6.0f, 1e-4f);
    EXPECT_NEAR(r->GetFloat(FELL_MAX_UTIL), 1.3 * 4000 / (6 * 0.6 * 1410.05), 5e-4);
    // What the user sees in the geometry form after the calculation.
    form = GeometryForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Control<QLineEdit>(form->GetForm(), "fastenerColumnsEdit")->text(), "2");
    EXPECT_EQ(Control<QLineEdit>(form->GetForm(), "fastenerRowsEdit")->text(), "3");
    // The common results do not say that the program chose them.
    Frame()->GetTreeView()->setCurrentItem(Frame()->GetTreeView()->topLevelItem(0)->child(3));
    QApplication::processEvents();
    auto* fell = dynamic_cast<CTResTreForbFellView*>(Frame()->GetFormPaneView());
    ASSERT_NE(fell, nullptr);
    auto* note = fell->GetForm()->findChild<QLabel*>("countNote");
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->text().contains("valgt av programmet")) << note->text().toStdString();
}

// Nothing changed, nothing to save. The calculated nailed joint, saved: the calculation given
// again on the same inputs leaves the joint its file's, and a force-set row copied (its row
// header, Ctrl+C) and pasted onto itself (Ctrl+V) changes no value: no message, no undo step, the
// results stay valid and the joint unmodified. Pasted over the second row it is a change, which
// one Ctrl+Z takes back to the file's bytes.
TEST_F(JointcalcFormsTest, APasteOrACalculationThatChangesNothingLeavesTheJointItsFiles) {
    using namespace formdriving;
    Start();
    CMemoryClipboard clipboard;
    CVxClipboard* previous = SetClipboard(&clipboard);
    CTreForbindelVxRec* run = EnterNailedJointByForms();
    ASSERT_NE(run, nullptr);
    CPxtDocument* doc = run->GetDocument();
    auto* forceForm = OpenForm<CTTreTverrKapSnittView>(kCmdTreProgLoadSets);
    ASSERT_NE(forceForm, nullptr);
    TypeRow(Grid(forceForm), 2, 1, {"3", "0"});
    ASSERT_TRUE(CalculateChoosing(true));
    ASSERT_TRUE(doc->AreDesignResultsValid());
    const std::string file = Root() + "/calculated.vxf";
    m_dialogs.QueueFile(file);
    Run(kCmdFileSaveAs);
    ASSERT_TRUE(std::filesystem::exists(file));
    ASSERT_FALSE(doc->IsModified());

    const std::size_t shown = m_boxes.Calls().size();
    ASSERT_TRUE(CalculateChoosing(true));
    EXPECT_TRUE(doc->AreDesignResultsValid());
    EXPECT_FALSE(doc->IsModified());

    forceForm = OpenForm<CTTreTverrKapSnittView>(kCmdTreProgLoadSets);
    ASSERT_NE(forceForm, nullptr);
    CSpreadSheetView* sheet = Grid(forceForm);
    ASSERT_NE(sheet, nullptr);
    // The main window active again after the calculation's dialog, as a window manager makes it.
    m_app->GetMainFrame()->activateWindow();
    QApplication::setActiveWindow(m_app->GetMainFrame());
    QApplication::processEvents();
    const auto ctrl = [](Qt::Key key) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, Qt::ControlModifier);
        QApplication::processEvents();
    };
    const int actions = doc->GetUndoList().GetUndoCount();
    ClickRowHeader(sheet, 1);
    ASSERT_NO_FATAL_FAILURE(ctrl(Qt::Key_C));
    ASSERT_FALSE(clipboard.GetText().value_or("").empty());
    ClickCell(sheet, 1, 1);
    ASSERT_NO_FATAL_FAILURE(ctrl(Qt::Key_V));
    for (std::size_t i = shown; i < m_boxes.Calls().size(); ++i)
        ADD_FAILURE() << "a message: " << m_boxes.Calls()[i].text;
    EXPECT_EQ(doc->GetUndoList().GetUndoCount(), actions);
    EXPECT_TRUE(doc->AreDesignResultsValid());
    EXPECT_FALSE(doc->IsModified());

    CVxRecordList* sets = run->GetForceSets();
    ASSERT_EQ(sets->GetCount(), 2);
    ClickCell(sheet, 1, 2);
    ASSERT_NO_FATAL_FAILURE(ctrl(Qt::Key_V));
    EXPECT_EQ(doc->GetUndoList().GetUndoCount(), actions + 1);
    EXPECT_FLOAT_EQ(sets->GetAt(1)->GetFloat(FKRAFT_FORCE), sets->GetAt(0)->GetFloat(FKRAFT_FORCE));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(doc->AreDesignResultsValid());
    ASSERT_NO_FATAL_FAILURE(ctrl(Qt::Key_Z));
    EXPECT_FLOAT_EQ(sets->GetAt(1)->GetFloat(FKRAFT_FORCE), 3.0f);
    EXPECT_FALSE(doc->IsModified());
    const std::string undone = Root() + "/undone.vxf";
    m_dialogs.QueueFile(undone);
    Run(kCmdFileSaveAs);
    EXPECT_EQ(treprogtest::SavedBytes(undone), treprogtest::SavedBytes(file));
    SetClipboard(previous);
}

// How the user gives a command while a typed text is still in a cell's editor.
using typedcommands::kActs;
using TypedAct = typedcommands::Act;

class TypedForceBeforeCommands : public JointcalcFormsTest {
protected:
    // The nailed right-angle joint with 2 x 3 nails typed (see EnterNailedJointByForms), saved
    // as `path`.
    void MakeSavedJoint(const std::string& path) {
        CTreForbindelVxRec* run = EnterNailedJointByForms();
        ASSERT_NE(run, nullptr);
        CTreGeometriView* form = GeometryForm();
        ASSERT_NE(form, nullptr);
        formdriving::TypeInto(form->GetForm(), "fastenerColumnsEdit", "2");
        formdriving::TypeInto(form->GetForm(), "fastenerRowsEdit", "3");
        m_dialogs.QueueFile(path);
        Run(kCmdFileSaveAs);
        QApplication::processEvents();
        ASSERT_TRUE(std::filesystem::exists(path));
        ASSERT_FALSE(Doc()->IsModified());
    }
    CVxTreForbiDoc* Doc() { return dynamic_cast<CVxTreForbiDoc*>(m_app->GetActiveDocument()); }
    // The force-set grid shown, the text typed over the first force and the cell not left: the
    // cell's editor, which has the focus.
    QLineEdit* TypeOverForce(const QString& text) {
        auto* forceForm = OpenForm<CTTreTverrKapSnittView>(kCmdTreProgLoadSets);
        if (forceForm == nullptr) return nullptr;
        CSpreadSheetView* sheet = formdriving::Grid(forceForm);
        if (sheet == nullptr) return nullptr;
        m_app->GetMainFrame()->activateWindow();
        QApplication::setActiveWindow(m_app->GetMainFrame());
        QApplication::processEvents();
        formdriving::ClickCell(sheet, 1, 1);
        formdriving::Type(text);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (editor == nullptr || !sheet->isAncestorOf(editor)) return nullptr;
        EXPECT_EQ(editor->text(), text);
        return editor;
    }
    float StoredForce() {
        CVxRecordList* sets = Doc()->GetRun()->GetForceSets();
        return sets->GetCount() > 0 ? sets->GetAt(0)->GetFloat(FKRAFT_FORCE) : -1;
    }
    // The first force of the file: the document closed, unasked, when still open, and the file
    // opened again.
    float ForceOfFile(const std::string& path) {
        const std::size_t asked = m_boxes.Calls().size();
        if (Doc() != nullptr) Run(kCmdFileClose);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(m_boxes.Calls().size(), asked);
        EXPECT_EQ(Doc(), nullptr);
        m_dialogs.QueueFile(path);
        Run(kCmdFileOpen);
        return Doc() != nullptr ? StoredForce() : -1;
    }
    // The command given as `act` does; the save question, where one comes, answered `answer`.
    void Give(TypedAct act, int answer, const std::string& pdf, CScriptedCommonDialogs& dialogs) {
        typedcommands::Give(act, answer, pdf, *m_app->GetMainFrame(), m_boxes, dialogs, [this] {
            m_calculationDialogs = formdriving::AnswerDialogsWhile<CTreForbBerDial>(
                [this] { Run(kCmdCalculate); },
                [](CTreForbBerDial* dialog) {
                    auto* box = Control<QCheckBox>(dialog, "option");
                    if (box != nullptr && box->isChecked()) box->click();
                    tabletest::ClickOk(dialog);
                });
        });
    }

    int m_calculationDialogs = 0;
};

// 7 typed over the first force (5 kN at 0, B), not left: each command works on 7 kN. The saves
// write it and the file holds it; "Lukk" asks to save and saving keeps it; closing the main
// window asks (answered "Avbryt": the window stays, with 7 in the document); the calculation
// takes it: 2 x 3 nails of 1410.05 N each, n_ef 6, k_mod 0.8, gamma 1.3: 1.3 x 7000 / (6 x 0.8 x
// 1410.05) = 1.345, above the second force's 1.3 x 4000 / (6 x 0.6 x 1410.05) = 1.024; the
// printout shows 7 and no longer 5.
TEST_F(TypedForceBeforeCommands, AValueTypedAndNotLeftIsWhatEachCommandWorksOn) {
    Start();
    int made = 0;
    for (const typedcommands::ActCase& c : kActs) {
        SCOPED_TRACE(c.name);
        const std::string path = Root() + "/typed-" + std::to_string(++made) + ".vxs";
        const std::string pdf = Root() + "/typed-" + std::to_string(made) + ".pdf";
        ASSERT_NO_FATAL_FAILURE(MakeSavedJoint(path));
        const std::size_t asked = m_boxes.Calls().size();
        ASSERT_NE(TypeOverForce("7"), nullptr);
        Give(c.act, c.act == TypedAct::CloseMainWindow ? IDCANCEL : IDYES, pdf, m_dialogs);
        switch (c.act) {
            case TypedAct::CtrlS:
            case TypedAct::SaveMenu:
                EXPECT_EQ(m_boxes.Calls().size(), asked);
                EXPECT_FALSE(Doc()->IsModified());
                EXPECT_FLOAT_EQ(StoredForce(), 7.0f);
                EXPECT_FLOAT_EQ(ForceOfFile(path), 7.0f);
                break;
            case TypedAct::CloseMenu:
                ASSERT_EQ(m_boxes.Calls().size(), asked + 1);
                EXPECT_EQ(m_boxes.Calls().back().type & MB_TYPEMASK, MB_YESNOCANCEL);
                EXPECT_EQ(Doc(), nullptr);
                EXPECT_FLOAT_EQ(ForceOfFile(path), 7.0f);
                break;
            case TypedAct::CloseMainWindow:
                ASSERT_EQ(m_boxes.Calls().size(), asked + 1);
                EXPECT_EQ(m_boxes.Calls().back().type & MB_TYPEMASK, MB_YESNOCANCEL);
                EXPECT_TRUE(m_app->GetMainFrame()->isVisible());
                EXPECT_TRUE(Doc()->IsModified());
                EXPECT_FLOAT_EQ(StoredForce(), 7.0f);
                break;
            case TypedAct::Calculate:
                EXPECT_EQ(m_calculationDialogs, 1);
                ASSERT_TRUE(Doc()->AreDesignResultsValid());
                EXPECT_FLOAT_EQ(StoredForce(), 7.0f);
                EXPECT_NEAR(Doc()->GetRun()->GetCommonResults()->GetFloat(FELL_MAX_UTIL),
                            1.3 * 7000 / (6 * 0.8 * 1410.05), 5e-4);
                break;
            case TypedAct::Print: {
                ASSERT_TRUE(std::filesystem::exists(pdf));
                EXPECT_FLOAT_EQ(StoredForce(), 7.0f);
                // Under "Lastvirkninger": the force in kN with two decimals, then its direction
                // and load-duration class.
                const std::string text = printouttest::PdfText(pdf);
                EXPECT_NE(text.find("7.00\n0.0 B Halv"), std::string::npos) << text;
                EXPECT_EQ(text.find("5.00\n0.0 B Halv"), std::string::npos) << text;
                break;
            }
        }
        if (Doc() != nullptr) {
            Doc()->SetModifiedFlag(false);
            Run(kCmdFileClose);
        }
    }
}

// "4x" typed over the first force, not left: each command stops at the message the cell gives on
// leaving, and the text stays in the cell's editor as typed; the document, its file and its undo
// history are as they were, no question comes, no calculation runs, nothing is printed and every
// window stays open.
TEST_F(TypedForceBeforeCommands, ATextThatIsNoNumberStopsEachCommandAndStaysAsTyped) {
    Start();
    int made = 0;
    for (const typedcommands::ActCase& c : kActs) {
        SCOPED_TRACE(c.name);
        const std::string path = Root() + "/refused-" + std::to_string(++made) + ".vxs";
        const std::string pdf = Root() + "/refused-" + std::to_string(made) + ".pdf";
        ASSERT_NO_FATAL_FAILURE(MakeSavedJoint(path));
        CVxTreForbiDoc* doc = Doc();
        const std::string file = treprogtest::SavedBytes(path);
        const int actions = doc->GetUndoList().GetUndoCount();
        const std::size_t asked = m_boxes.Calls().size();
        QPointer<QLineEdit> editor = TypeOverForce("4x");
        ASSERT_NE(editor, nullptr);
        m_calculationDialogs = 0;
        {
            // A printer dialog that the print would reach answers with the PDF: none may come.
            CScriptedCommonDialogs printers;
            Give(c.act, IDYES, pdf, printers);
        }
        ASSERT_EQ(m_boxes.Calls().size(), asked + 1);
        EXPECT_EQ(m_boxes.Calls().back().text,
                  "Kan ikke konvertere \"4x\" til flyttall.\nUlovlig tegn.");
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), editor);
        EXPECT_EQ(editor->text(), "4x");
        EXPECT_TRUE(m_app->GetMainFrame()->isVisible());
        ASSERT_EQ(Doc(), doc);
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(doc->GetUndoList().GetUndoCount(), actions);
        EXPECT_FLOAT_EQ(StoredForce(), 5.0f);
        EXPECT_EQ(m_calculationDialogs, 0);
        EXPECT_FALSE(std::filesystem::exists(pdf));
        EXPECT_EQ(treprogtest::SavedBytes(path), file);
        // Escape takes the typed text back; the document closes unasked.
        formdriving::Key(Qt::Key_Escape);
        EXPECT_FLOAT_EQ(StoredForce(), 5.0f);
        Run(kCmdFileClose);
        EXPECT_EQ(m_boxes.Calls().size(), asked + 1);
        EXPECT_EQ(Doc(), nullptr);
    }
}

// The names and texts of the form's line edits that show something.
std::vector<std::string> FilledFields(QWidget* form) {
    std::vector<std::string> filled;
    if (form == nullptr) return {"(no form)"};
    for (QLineEdit* edit : form->findChildren<QLineEdit*>())
        if (!edit->text().isEmpty())
            filled.push_back(edit->objectName().toStdString() + " " + edit->text().toStdString());
    return filled;
}

// After an edit the design is out of date: neither the common results, the utilisation list, a
// load case's results, the result drawing nor the printout shows a number of it (the fields and
// cells are empty, the drawing has no fasteners, the printout says "Ikke beregnet" under
// "Resultater"); the numbers N.x and N.y the program wrote into the geometry are input now and
// still show. Calculated again, the numbers are back.
// Load case 1 typed anew as 4 kN (B, k_mod 0.8): 1.3 x 4000 / (7 x 0.8 x 1410.05) = 0.6585,
// still 7 nails (load case 2 needs them, see ExpectAcceptanceNumbers).
TEST_F(JointcalcFormsTest, AfterAnEditNoResultShowsAsANumberUntilCalculatedAgain) {
    using namespace formdriving;
    Start();
    CTreForbindelVxRec* run = EnterNailedJointByForms();
    ASSERT_NE(run, nullptr);
    CVxTreForbiDoc* doc = dynamic_cast<CVxTreForbiDoc*>(run->GetDocument());
    ASSERT_NE(doc, nullptr);
    CVxMDIFrameWnd* main = m_app->GetMainFrame();
    OnModal<CTreForbUtsDial>([](CTreForbUtsDial* dialog) {
        tabletest::Click(dialog, "full");  // "&Full utskrift": every block
        tabletest::ClickOk(dialog);
    });
    Run(kCmdPrintContents);
    QTreeWidgetItem* root = Frame()->GetTreeView()->topLevelItem(0);
    const auto show = [&](QTreeWidgetItem* item) {
        Frame()->GetTreeView()->setCurrentItem(item);
        QApplication::processEvents();
        auto* view = dynamic_cast<CVxFormView*>(Frame()->GetFormPaneView());
        return view != nullptr ? view->GetForm() : nullptr;
    };
    const auto field = [&](QWidget* form, const char* name) {
        auto* edit = Control<QLineEdit>(form, name);
        return edit != nullptr ? edit->text().replace(',', '.') : QString("(none)");
    };
    const auto listCells = [&] {
        Run(kCmdTreProgUtilisations);
        QApplication::processEvents();
        std::vector<std::string> cells;
        CSpreadSheetView* grid = Grid(Frame()->GetFormPaneView());
        if (grid == nullptr) return std::vector<std::string>{"(no grid)"};
        QAbstractItemModel* model = grid->GetModel();
        for (int row = 0; row < model->rowCount(); ++row)
            for (int column = 0; column < model->columnCount(); ++column)
                cells.push_back(model->data(model->index(row, column)).toString().toStdString());
        return cells;
    };
    // The circles of the result drawing (the chosen fasteners and the open positions).
    const auto drawnFasteners = [&] {
        show(root->child(3));
        auto* drawing = dynamic_cast<CTreforbResultGrafView*>(Frame()->GetGraphicPane());
        if (drawing == nullptr) return -1;
        CRecordingDrawing recorded;
        drawing->DrawConnection(&recorded);
        int circles = 0;
        for (const std::string& line : recorded.lines)
            circles += line.rfind("Ellipse ", 0) == 0 ? 1 : 0;
        return circles;
    };
    const auto printout = [&] {
        std::string all;
        for (const std::string& text : printouttest::PrintedTexts(*main, doc)) all += text + "\n";
        return QString::fromStdString(all).replace(',', '.');
    };
    const auto expectResults = [&](const char* firstCase) {
        QWidget* common = show(root->child(3));
        EXPECT_EQ(field(common, "chosenCountEdit"), "7");
        EXPECT_EQ(field(common, "effectiveCountEdit"), "7.0");
        EXPECT_EQ(field(common, "embedmentStrengthPart1Edit"), "18.93");
        QWidget* loadCase = show(root->child(4)->child(0));
        EXPECT_EQ(field(loadCase, "maxUtilisationEdit"), firstCase);
        const std::vector<std::string> cells = listCells();
        EXPECT_GE(std::count(cells.begin(), cells.end(), "0.88"), 1);
        // The 7 chosen nails and the 27 positions that fit.
        EXPECT_EQ(drawnFasteners(), 7 + 27);
        const QString text = printout();
        for (const char* expected :
             {"Felles resultater", "Kapasitetsutnyttelser", "1410.05", "0.88", firstCase})
            EXPECT_TRUE(text.contains(expected)) << expected;
        EXPECT_FALSE(text.contains(QString::fromStdString(LoadString(27470))));
    };

    ASSERT_TRUE(CalculateChoosing(true));
    ASSERT_TRUE(doc->AreDesignResultsValid());
    expectResults("0.82");

    // Load case 1's force typed anew in the force-set grid.
    auto* forceForm = OpenForm<CTTreTverrKapSnittView>(kCmdTreProgLoadSets);
    ASSERT_NE(forceForm, nullptr);
    main->activateWindow();
    QApplication::setActiveWindow(main);
    QApplication::processEvents();
    TypeRow(Grid(forceForm), 1, 1, {"4"});
    ASSERT_FLOAT_EQ(run->GetForceSets()->GetAt(0)->GetFloat(FKRAFT_FORCE), 4.0f);
    ASSERT_FALSE(doc->AreDesignResultsValid());
    QWidget* common = show(root->child(3));
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(FilledFields(common), std::vector<std::string>{});
    // Each empty field says why.
    for (QLineEdit* edit : common->findChildren<QLineEdit*>())
        EXPECT_EQ(edit->placeholderText(), "Ikke beregnet") << edit->objectName().toStdString();
    auto* note = common->findChild<QLabel*>("countNote");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), "");
    for (int k = 0; k < 6; ++k) {
        auto* formula = Control<QLabel>(common, ModeControl(k, "Formula").c_str());
        ASSERT_NE(formula, nullptr);
        EXPECT_EQ(formula->text(), "") << k;
    }
    for (int c = 0; c < 2; ++c) {
        QWidget* loadCase = show(root->child(4)->child(c));
        ASSERT_NE(loadCase, nullptr);
        EXPECT_EQ(FilledFields(loadCase), std::vector<std::string>{}) << c;
    }
    const std::vector<std::string> cells = listCells();
    EXPECT_FALSE(cells.empty());
    EXPECT_TRUE(std::all_of(cells.begin(), cells.end(), [](const std::string& t) {
        return t.empty();
    })) << cells.front();
    EXPECT_EQ(drawnFasteners(), 0);
    // The number and placement the program chose are the geometry's now: they stay.
    CTreGeometriView* geometry = GeometryForm();
    ASSERT_NE(geometry, nullptr);
    EXPECT_EQ(Control<QLineEdit>(geometry->GetForm(), "fastenerColumnsEdit")->text(), "3");
    EXPECT_EQ(Control<QLineEdit>(geometry->GetForm(), "fastenerRowsEdit")->text(), "9");
    // The printout as the preview and the printer play it, and on paper.
    const QString text = printout();
    EXPECT_TRUE(text.contains("Resultater")) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromStdString(LoadString(27470)))) << text.toStdString();
    // Every result layout asked for has its heading, and under it that it was not calculated;
    // no number of the old design.
    for (const char* heading :
         {"Felles resultater", "Detaljerte felles resultater", "Kapasitetsutnyttelser"})
        EXPECT_TRUE(text.contains(QRegularExpression(QString(heading) + "\\s+Ikke beregnet")))
            << heading << "\n"
            << text.toStdString();
    for (const char* absent : {"1410.05", "Maks.N", "nEff"})
        EXPECT_FALSE(text.contains(absent)) << absent;
    const int pages = printouttest::WalkDocumentPreview(*main, doc);
    EXPECT_GE(pages, 1);
    QTemporaryDir dir;
    const std::string pdf = dir.path().toStdString() + "/ikke-beregnet.pdf";
    treprogtest::QueuePrintToPdf(m_dialogs, pdf);
    ASSERT_TRUE(main->PrintDocument(doc));
    // The connection drawing of the geometry.
    EXPECT_EQ(printouttest::ExpectCleanPrintout(pdf, "jointcalc-not-calculated", *main, doc, 1),
              pages);
    EXPECT_TRUE(QString::fromStdString(printouttest::PdfText(pdf)).contains("Ikke beregnet"));
    if (const char* folder = std::getenv("VX_SCREENSHOT_DIR")) {
        main->resize(1280, 1000);
        Frame()->showMaximized();
        show(root->child(3));
        main->grab().save(QString(folder) + "/jointcalc-not-calculated.png");
    }

    // Calculated again: the numbers are back.
    ASSERT_TRUE(CalculateChoosing(true));
    ASSERT_TRUE(doc->AreDesignResultsValid());
    expectResults("0.66");
}

// A calculation refused for its input after the design began to write leaves the document as it
// was, with the program choosing the layout and with the user's: the nail, typed 100 long, is
// longer than the two 45 mm members together and the penetration step refuses it ("Utstikkende
// spiker ...") after the placement laid out the grid and, choosing, wrote its own N.x and N.y.
// The user's N.x and N.y stay in the form, and the undo history is as it was: Undo takes the
// length back, and only a calculation that runs through clears the history. The tick the user
// gave "Beregne antall middel og plassering" in the calculation's dialog stays (the dialog shows
// it again at the next calculation): a save gives the same bytes as the save before when the
// tick was as saved, and the document is modified when it was not.
TEST_F(JointcalcFormsTest, ARefusedCalculationLeavesTheDocumentAsItWas) {
    using namespace formdriving;
    Start();
    QTemporaryDir dir;
    for (bool choose : {true, false}) {
        const std::string what = choose ? "the program choosing" : "the user's layout";
        CTreForbindelVxRec* run = EnterNailedJointByForms();
        ASSERT_NE(run, nullptr) << what;
        CPxtDocument* doc = run->GetDocument();
        CTreGeometriView* form = GeometryForm();
        ASSERT_NE(form, nullptr) << what;
        TypeInto(form->GetForm(), "fastenerColumnsEdit", "2");
        TypeInto(form->GetForm(), "fastenerRowsEdit", "3");
        TypeInto(form->GetForm(), "fastenerLengthEdit", "100");
        ASSERT_FLOAT_EQ(run->GetFastenerGeometry()->GetFloat(FGEOM_NAIL_LENGTH), 100.0f) << what;
        // Files of their own in each round: the document of the round before still holds its
        // file, and a Save As onto it is refused.
        const QString round = choose ? "velger" : "bruker";
        const std::string before = dir.filePath("før-" + round + ".vxs").toStdString();
        const std::string after = dir.filePath("etter-" + round + ".vxs").toStdString();
        m_dialogs.QueueFile(before);
        ASSERT_TRUE(Run(kCmdFileSaveAs)) << what;
        const CVxCmdUI undoBefore = Update(kCmdEditUndo);
        ASSERT_TRUE(undoBefore.enabled) << what;
        EXPECT_EQ(undoBefore.text.value_or(""), "Angre Skrive data\tCtrl+Z") << what;

        const std::size_t shown = m_boxes.Calls().size();
        ASSERT_TRUE(CalculateChoosing(choose)) << what;
        ASSERT_EQ(m_boxes.Calls().size(), shown + 1) << what;
        EXPECT_EQ(m_boxes.Calls().back().text, LoadString(22432)) << what;
        EXPECT_FALSE(doc->AreDesignResultsValid()) << what;
        // Saved without the tick: modified exactly when it was given.
        EXPECT_EQ(doc->IsModified(), choose) << what;
        // The user's numbers, in the record and in the form shown again.
        EXPECT_EQ(run->GetFastenerGeometry()->GetInt(FGEOM_COLUMNS), 2) << what;
        EXPECT_EQ(run->GetFastenerGeometry()->GetInt(FGEOM_ROWS), 3) << what;
        form = GeometryForm();
        ASSERT_NE(form, nullptr) << what;
        EXPECT_EQ(Control<QLineEdit>(form->GetForm(), "fastenerColumnsEdit")->text(), "2") << what;
        EXPECT_EQ(Control<QLineEdit>(form->GetForm(), "fastenerRowsEdit")->text(), "3") << what;
        // The choice in the dialog stays as the user gave it.
        EXPECT_EQ(run->GetCalculationSettings()->GetInt(TVERRBER_CHOOSE), choose ? 1 : 0) << what;
        const CVxCmdUI undoAfter = Update(kCmdEditUndo);
        EXPECT_EQ(undoAfter.enabled, undoBefore.enabled) << what;
        EXPECT_EQ(undoAfter.text, undoBefore.text) << what;
        m_dialogs.QueueFile(after);
        ASSERT_TRUE(Run(kCmdFileSaveAs)) << what;
        EXPECT_EQ(treprogtest::SavedBytes(after) == treprogtest::SavedBytes(before), !choose)
            << what;

        ASSERT_TRUE(Run(kCmdEditUndo)) << what;
        EXPECT_FLOAT_EQ(run->GetFastenerGeometry()->GetFloat(FGEOM_NAIL_LENGTH), 90.0f) << what;
        // The dialog of the next calculation shows the tick as the user left it.
        int shownTicked = -1;
        OnModal<CTreForbBerDial>([&](CTreForbBerDial* dialog) {
            shownTicked = IsChecked(dialog, "option") ? 1 : 0;
            tabletest::ClickOk(dialog);
        });
        ASSERT_TRUE(Run(kCmdCalculate)) << what;
        QApplication::processEvents();
        EXPECT_EQ(shownTicked, choose ? 1 : 0) << what;
        EXPECT_TRUE(doc->AreDesignResultsValid()) << what;
        EXPECT_FALSE(Update(kCmdEditUndo).enabled) << what;
    }
}

// The choice panel's button for a part names and fills the part whose fields had the cursor last:
// clicked into a field of Del 1, it reads "Velg dette tverrsnitt for tredel 1" (in the bar and in
// the choice tree's menu) and a click on it puts the profile picked in the tree on part 1, part 2
// keeping its own; clicked into Del 2, the same for part 2. Before the cursor was in either part
// it reads "... for tredel 2".
TEST_F(JointcalcFormsTest, TheProfileButtonNamesAndFillsThePartWithTheCursor) {
    using namespace formdriving;
    CVxTreForbiDoc* doc = StartWithANewDocument();
    ASSERT_NE(doc, nullptr);
    CTreGeometriView* form = GeometryForm();
    ASSERT_NE(form, nullptr);
    CTreGeomValgPanel* panel = form->GetPanel();
    QAction* tool = nullptr;
    for (QAction* a : panel->GetToolBar()->actions())
        if (a->property("vxId").toUInt() == kCmdUseProfilForPart2) tool = a;
    ASSERT_NE(tool, nullptr);
    const auto menuText = [&] {
        QMenu menu;
        panel->GetTree()->FillMenu(menu);
        return menu.actions().isEmpty() ? QString() : menu.actions().last()->text();
    };
    EXPECT_EQ(tool->text(), "Velg dette tverrsnitt for tredel 2");
    CTreForbindelVxRec* run = doc->GetRun();
    struct Case {
        const char* field;  // clicked into, in the part's group
        const char* profile;
        const char* named;
        int filled;
        float width;
    } const cases[] = {
        {"part1OverhangEdit", "45x150", "Velg dette tverrsnitt for tredel 1", 0, 0.15f},
        {"part2OverhangEdit", "45x210", "Velg dette tverrsnitt for tredel 2", 1, 0.21f},
        {"part1ProfileEdit", "45x210", "Velg dette tverrsnitt for tredel 1", 0, 0.21f},
    };
    for (const Case& c : cases) {
        auto* field = Control<QLineEdit>(form->GetForm(), c.field);
        ASSERT_NE(field, nullptr) << c.field;
        form->ensureWidgetVisible(field);
        QTest::mouseClick(field, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(field->hasFocus()) << c.field;
        EXPECT_EQ(tool->text().toStdString(), c.named) << c.field;
        EXPECT_EQ(menuText().toStdString(), c.named) << c.field;
        // The profile picked with a click in the tree (the cursor leaves the part), then the
        // button clicked.
        QTreeWidgetItem* item = FindItem(panel->GetTree(), c.profile);
        ASSERT_NE(item, nullptr) << c.profile;
        panel->GetTree()->scrollToItem(item);
        QTest::mouseClick(panel->GetTree()->viewport(), Qt::LeftButton, {},
                          panel->GetTree()->visualItemRect(item).center());
        QApplication::processEvents();
        EXPECT_EQ(tool->text().toStdString(), c.named) << c.field;
        const float other = run->GetSection(1 - c.filled)->GetFloat(FGEO_WIDTH);
        QWidget* button = panel->GetToolBar()->widgetForAction(tool);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FLOAT_EQ(run->GetSection(c.filled)->GetFloat(FGEO_WIDTH), c.width) << c.field;
        EXPECT_EQ(run->GetSection(c.filled)->GetText(TGEOM_NAME), c.profile) << c.field;
        EXPECT_FLOAT_EQ(run->GetSection(1 - c.filled)->GetFloat(FGEO_WIDTH), other) << c.field;
    }
}

// The profile button is offered only for a part whose kind takes a profile from the tables: with
// LVL ("Parallellfiner") or a steel plate as part 2, "Velg dette tverrsnitt for tredel 2" is
// greyed in the bar and in the choice tree's menu once a profile is picked in the tree, and a
// click on it changes nothing (the document and its undo as they were, no box); with glulam it
// puts the profile on part 2. The cursor in Del 1 makes it the button of timber part 1 again, and
// the kind change undone offers it for part 2 again.
TEST_F(JointcalcFormsTest, TheProfileButtonIsOfferedOnlyForAPartThatTakesTableProfiles) {
    using namespace formdriving;
    Start();
    struct Case {
        const char* kind;    // chosen for part 2 on the material form
        const char* cursor;  // the field clicked into before the pick, or null
        bool undoKind;       // the kind change undone with Ctrl+Z before the geometry form opens
        const char* named;
        int part;  // the part the button fills, -1 where it is greyed
    } const cases[] = {
        {"Parallellfiner", nullptr, false, "Velg dette tverrsnitt for tredel 2", -1},
        {"Stålplater", nullptr, false, "Velg dette tverrsnitt for tredel 2", -1},
        {"Parallellfiner", "part2OverhangEdit", false, "Velg dette tverrsnitt for tredel 2", -1},
        {"Limtre", nullptr, false, "Velg dette tverrsnitt for tredel 2", 1},
        {"Parallellfiner", "part1OverhangEdit", false, "Velg dette tverrsnitt for tredel 1", 0},
        {"Parallellfiner", nullptr, true, "Velg dette tverrsnitt for tredel 2", 1},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.kind) +
                                 (c.cursor != nullptr ? std::string(" ") + c.cursor : "") +
                                 (c.undoKind ? " undone" : "");
        CVxTreForbiDoc* doc = NewActiveDocument();
        ASSERT_NE(doc, nullptr) << what;
        CTreForbindelVxRec* run = doc->GetRun();
        auto* material = OpenForm<CTreTverrMatView>(kCmdTreProgMaterial);
        ASSERT_NE(material, nullptr) << what;
        Choose(material->GetForm(), "part2MaterialKindCombo", QString::fromUtf8(c.kind));
        if (c.undoKind) {
            ASSERT_TRUE(Run(kCmdEditUndo)) << what;
        }
        CTreGeometriView* form = GeometryForm();
        ASSERT_NE(form, nullptr) << what;
        CTreGeomValgPanel* panel = form->GetPanel();
        QAction* tool = nullptr;
        for (QAction* a : panel->GetToolBar()->actions())
            if (a->property("vxId").toUInt() == kCmdUseProfilForPart2) tool = a;
        ASSERT_NE(tool, nullptr) << what;
        if (c.cursor != nullptr) {
            auto* field = Control<QLineEdit>(form->GetForm(), c.cursor);
            ASSERT_NE(field, nullptr) << what;
            form->ensureWidgetVisible(field);
            QTest::mouseClick(field, Qt::LeftButton);
            QApplication::processEvents();
        }
        QTreeWidgetItem* item = FindItem(panel->GetTree(), "45x210");
        ASSERT_NE(item, nullptr) << what;
        panel->GetTree()->scrollToItem(item);
        QTest::mouseClick(panel->GetTree()->viewport(), Qt::LeftButton, {},
                          panel->GetTree()->visualItemRect(item).center());
        QApplication::processEvents();
        EXPECT_EQ(tool->text().toStdString(), c.named) << what;
        EXPECT_EQ(tool->isEnabled(), c.part >= 0) << what;
        EXPECT_EQ(Update(kCmdUseProfilForPart2).enabled, c.part >= 0) << what;

        const std::vector<std::uint8_t> before = doc->ContentAsWritten();
        const int actions = doc->GetUndoList().GetUndoCount();
        const std::size_t boxes = m_boxes.Calls().size();
        QWidget* button = panel->GetToolBar()->widgetForAction(tool);
        ASSERT_NE(button, nullptr) << what;
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(m_boxes.Calls().size(), boxes) << what;
        if (c.part >= 0) {
            EXPECT_EQ(run->GetSection(c.part)->GetText(TGEOM_NAME), "45x210") << what;
            EXPECT_EQ(doc->GetUndoList().GetUndoCount(), actions + 1) << what;
        } else {
            EXPECT_TRUE(doc->ContentAsWritten() == before) << what;
            EXPECT_EQ(doc->GetUndoList().GetUndoCount(), actions) << what;
            EXPECT_EQ(run->GetSection(1)->GetProfil(), nullptr) << what;
        }
        doc->SetModifiedFlag(false);
        Run(kCmdFileClose);
    }
}

// A profile name typed into a part's profile field links that profile of the open tables, as a
// pick of it in the choice tree does: the part gets its b and t (and its table kind), in one undo
// step with the name. A name no table has stays as the part's typed name, b and t as they were.
TEST_F(JointcalcFormsTest, AProfileNameTypedOnAPartFillsItsSizes) {
    using namespace formdriving;
    CVxTreForbiDoc* doc = StartWithANewDocument();
    ASSERT_NE(doc, nullptr);
    CTreForbindelVxRec* run = doc->GetRun();
    CTreGeometriView* form = GeometryForm();
    ASSERT_NE(form, nullptr);
    struct Case {
        const char* field;
        int part;
        const char* typed;
        bool linked;
        float width, thickness;
    } const cases[] = {
        {"part1ProfileEdit", 0, "45x150", true, 0.15f, 0.045f},
        {"part2ProfileEdit", 1, "90x225", true, 0.225f, 0.09f},
        {"part2ProfileEdit", 1, "45x210", true, 0.21f, 0.045f},
        {"part1ProfileEdit", 0, "Egen bjelke", false, 0.15f, 0.045f},
    };
    for (const Case& c : cases) {
        CTreTveGeomRec* before = run->GetSection(c.part);
        const std::string oldName = before->GetText(TGEOM_NAME);
        const float oldWidth = before->GetFloat(FGEO_WIDTH);
        const bool hadProfile = before->GetProfil() != nullptr;
        TypeInto(form->GetForm(), c.field, c.typed);
        CTreTveGeomRec* section = run->GetSection(c.part);
        EXPECT_EQ(section->GetText(TGEOM_NAME), c.typed) << c.typed;
        EXPECT_EQ(section->GetProfil() != nullptr, c.linked || hadProfile) << c.typed;
        if (c.linked) {
            EXPECT_EQ(section->GetProfil()->GetText(PROFIL_NAME), c.typed) << c.typed;
            EXPECT_EQ(section->Check(), 0) << c.typed;
        }
        EXPECT_FLOAT_EQ(section->GetFloat(FGEO_WIDTH), c.width) << c.typed;
        EXPECT_FLOAT_EQ(section->GetFloat(FGEO_THICKNESS), c.thickness) << c.typed;
        // What the form shows is what is stored.
        EXPECT_EQ(Control<QLineEdit>(form->GetForm(), c.field)->text().toStdString(), c.typed);
        // One undo takes the name back with what it brought.
        ASSERT_TRUE(Run(kCmdEditUndo)) << c.typed;
        EXPECT_EQ(run->GetSection(c.part)->GetText(TGEOM_NAME), oldName) << c.typed;
        EXPECT_FLOAT_EQ(run->GetSection(c.part)->GetFloat(FGEO_WIDTH), oldWidth) << c.typed;
        ASSERT_TRUE(Run(kCmdEditRedo)) << c.typed;
        EXPECT_EQ(run->GetSection(c.part)->GetText(TGEOM_NAME), c.typed) << c.typed;
        EXPECT_FLOAT_EQ(run->GetSection(c.part)->GetFloat(FGEO_WIDTH), c.width) << c.typed;
        form = GeometryForm();
        ASSERT_NE(form, nullptr);
    }
}

// A layout the user typed is calculated with the positions that keep the required distances, and
// those it leaves out are named, with the distance each has and the one required, at once in a
// box and then in the common results and the printout; the results, the drawing and the printout
// count the same nails. The nailed joint with part 2 at 60 degrees and part 1 reaching 0.1 m past
// it, its end cut parallel to part 2, and 3 x 2 nails typed: the rectangular grid over the
// parallelogram of the overlap loses its corner positions. The first column's upper position
// stands (X1 + 100) sin 60 - Yn cos 60 from part 1's slanted end (the end runs through
// (-100, 0) along part 2), where a3 = 10d = 40 mm is required (Table 8.2, the unloaded end).
TEST_F(JointcalcFormsTest, ATypedLayoutNamesThePositionsItLeavesOut) {
    using namespace formdriving;
    Start();
    CTreForbindelVxRec* run = EnterNailedJointByForms();
    ASSERT_NE(run, nullptr);
    CPxtDocument* doc = run->GetDocument();
    CTreGeometriView* form = GeometryForm();
    ASSERT_NE(form, nullptr);
    for (const auto& [name, text] : {std::pair{"part1OverhangEdit", "0.1"},
                                     {"part2AngleEdit", "60"},
                                     {"fastenerColumnsEdit", "3"},
                                     {"fastenerRowsEdit", "2"}})
        TypeInto(form->GetForm(), name, text);
    const std::size_t shown = m_boxes.Calls().size();
    ASSERT_TRUE(CalculateChoosing(false));
    ASSERT_TRUE(doc->AreDesignResultsValid());

    CTreForFellResult* r = run->GetCommonResults();
    const double pi = std::acos(-1.0);
    const double have = (r->GetFloat(FELL_X0) + 100.0) * std::sin(pi / 3.0) -
                        r->GetFloat(FELL_Y1) * std::cos(pi / 3.0);
    ASSERT_LT(have, 40.0 - 0.1);
    const auto mm = [](double v) { return CountrySettings().FormatDouble(v, "%.1f", false, 1); };
    const std::string heading = VxFormat(LoadString(22641), 3, 2, 6);
    const std::string endLine = "Kolonne 1, rad 2: a3.e1 (avstand til enden av del 1) er " +
                                mm(have) + " mm, krav " + mm(40.0) + " mm";
    const std::string counted = "4 av 6 midler er med i beregningen.";
    // The box, before the capacity's own.
    std::string told;
    for (std::size_t i = shown; i < m_boxes.Calls().size(); ++i)
        if (m_boxes.Calls()[i].text.rfind(heading, 0) == 0) told = m_boxes.Calls()[i].text;
    ASSERT_FALSE(told.empty());
    EXPECT_NE(told.find(endLine), std::string::npos) << told;
    EXPECT_NE(told.find("Kolonne 3, rad 1: a4.v2"), std::string::npos) << told;
    EXPECT_NE(told.find(counted), std::string::npos) << told;

    // The results count the 4 that fit, and say which went, for as long as they are valid.
    EXPECT_EQ(r->GetInt(FELL_FITTING), 4);
    EXPECT_EQ(r->GetInt(FELL_USED), 4);
    Frame()->GetTreeView()->setCurrentItem(Frame()->GetTreeView()->topLevelItem(0)->child(3));
    QApplication::processEvents();
    auto* fell = dynamic_cast<CTResTreForbFellView*>(Frame()->GetFormPaneView());
    ASSERT_NE(fell, nullptr);
    const auto field = [&](const char* name) {
        auto* edit = Control<QLineEdit>(fell->GetForm(), name);
        return edit != nullptr ? edit->text() : QString("(none)");
    };
    EXPECT_EQ(field("chosenCountEdit"), "4");  // Valgt.N
    EXPECT_EQ(field("maxCountEdit"), "4");     // Maks.N
    auto* note = fell->GetForm()->findChild<QLabel*>("countNote");
    ASSERT_NE(note, nullptr);
    const std::string noted = note->text().toStdString();
    EXPECT_NE(noted.find(VxFormat(LoadString(22642), 3, 2, 6)), std::string::npos) << noted;
    EXPECT_NE(noted.find(endLine), std::string::npos) << noted;
    EXPECT_NE(noted.find(counted), std::string::npos) << noted;
    // The drawing: 4 nails filled over the circles of the 4 positions that fit, the 2 left out
    // crossed (two strokes each, a solid pen 3 wide in the colour of the forces).
    auto* drawing = dynamic_cast<CTreforbResultGrafView*>(Frame()->GetGraphicPane());
    ASSERT_NE(drawing, nullptr);
    {
        CRecordingDrawing recorded;
        ASSERT_TRUE(drawing->DrawConnection(&recorded));
        const std::string fastenerBrush =
            "SelectSolidBrush " + std::to_string(ForbDrawColours().GetColour(kColourFasteners)) +
            " 1";
        const std::string crossPen =
            "SelectPen 0 3 " + std::to_string(ForbDrawColours().GetColour(kColourForces)) + " 0";
        int filled = 0, open = 0, strokes = 0;
        bool onFastenerBrush = false, onCrossPen = false;
        for (const std::string& line : recorded.lines) {
            if (line == fastenerBrush) onFastenerBrush = true;
            if (line == "RestoreBrush") onFastenerBrush = false;
            if (line.rfind("Select", 0) == 0 || line.rfind("Restore", 0) == 0)
                onCrossPen = line == crossPen;
            if (line.rfind("Ellipse ", 0) == 0) ++(onFastenerBrush ? filled : open);
            if (onCrossPen && line.rfind("LineTo ", 0) == 0) ++strokes;
        }
        EXPECT_EQ(filled, 4);
        EXPECT_EQ(open, 4);  // the fitting positions' circles, under the filled ones
        EXPECT_EQ(strokes, 2 * 2);
    }
    // The printout says it below the counts, and counts the same 4.
    CVxMDIFrameWnd* main = m_app->GetMainFrame();
    QTemporaryDir dir;
    const std::string pdf = dir.path().toStdString() + "/utelatt.pdf";
    treprogtest::QueuePrintToPdf(m_dialogs, pdf);
    ASSERT_TRUE(main->PrintDocument(doc));
    EXPECT_GE(printouttest::ExpectCleanPrintout(pdf, "jointcalc-left-out", *main, doc, 2), 1);
    QString text = QString::fromStdString(printouttest::PdfText(pdf));
    text.replace(QRegularExpression("\\s+"), " ");
    // The long line wraps between words and is whole: its end, the edge distance a4 of part 2
    // on its unloaded side, 5d = 20 mm (Table 8.2), is on the page.
    for (const std::string& expected :
         {VxFormat(LoadString(22642), 3, 2, 6), endLine, "utenfor delen, krav " + mm(20.0) + " mm.",
          counted, std::string("Kolonne 3, rad 1: a4.v2")})
        EXPECT_TRUE(text.contains(QString::fromStdString(expected))) << expected << "\n"
                                                                     << text.toStdString();
    if (const char* keep = std::getenv("JOINTCALC_KEEP_DOCUMENT")) doc->OnSaveDocument(keep);
    if (const char* folder = std::getenv("VX_SCREENSHOT_DIR")) {
        m_app->GetMainFrame()->resize(1280, 1000);
        Frame()->showMaximized();
        QApplication::processEvents();
        m_app->GetMainFrame()->grab().save(QString(folder) + "/jointcalc-left-out.png");
        fell->ensureWidgetVisible(note);
        QApplication::processEvents();
        m_app->GetMainFrame()->grab().save(QString(folder) + "/jointcalc-left-out-note.png");
    }
}

// A richer joint on paper: part 1 a steel plate 2 mm thick on the 45 mm timber of part 2 (the
// thickness dimensions "2" and "45" side by side in the section), nails 40 long, and 3 x 2 nails
// typed. Both printouts, full and short, are clean: no word over another, inside the drawings
// too.
TEST_F(JointcalcFormsTest, ASteelPlateWithATypedLayoutPrintsClean) {
    using namespace formdriving;
    Start();
    CTreForbindelVxRec* run = EnterNailedJointByForms();
    ASSERT_NE(run, nullptr);
    CPxtDocument* doc = run->GetDocument();
    SetMaterialKind(run, 0, kSteelPlate);
    CTreGeometriView* form = GeometryForm();
    ASSERT_NE(form, nullptr);
    for (const auto& [name, text] : {std::pair{"part1WidthEdit", "0.21"},
                                     {"part1ThicknessEdit", "0.002"},
                                     {"fastenerLengthEdit", "40"},
                                     {"fastenerColumnsEdit", "3"},
                                     {"fastenerRowsEdit", "2"}})
        TypeInto(form->GetForm(), name, text);
    EXPECT_FLOAT_EQ(run->GetSection(0)->GetFloat(FGEO_THICKNESS), 0.002f);
    ASSERT_TRUE(CalculateChoosing(false));
    ASSERT_TRUE(doc->AreDesignResultsValid())
        << (m_boxes.Calls().empty() ? "" : m_boxes.Calls().back().text);
    EXPECT_EQ(run->GetCommonResults()->GetInt(FELL_USED), 6);

    QTemporaryDir dir;
    for (const auto& [button, name] :
         {std::pair<const char*, std::string>{"full", "jointcalc-steel-plate-full"},
          {"small", "jointcalc-steel-plate-short"}}) {
        const std::string pdf = dir.path().toStdString() + "/" + name + ".pdf";
        ASSERT_TRUE(PrintCleanWithContents(doc, button, pdf, name));
        // The plate's thickness is on paper beside the timber's.
        QString text = QString::fromStdString(printouttest::PdfText(pdf));
        EXPECT_TRUE(text.contains(QRegularExpression("\\b2\\b"))) << name;
    }
}

// An overloaded joint on paper: the nailed right-angle joint with 1 x 2 nails typed, far too few
// for 5 kN. The screen says "Kapasiteten er overskredet" and marks the governing mode; the full
// and the short printout say the same.
TEST_F(JointcalcFormsTest, AnOverloadedJointSaysSoOnPaper) {
    using namespace formdriving;
    Start();
    CTreForbindelVxRec* run = EnterNailedJointByForms();
    ASSERT_NE(run, nullptr);
    CPxtDocument* doc = run->GetDocument();
    CTreGeometriView* form = GeometryForm();
    ASSERT_NE(form, nullptr);
    for (const auto& [name, text] :
         {std::pair{"fastenerColumnsEdit", "1"}, {"fastenerRowsEdit", "2"}})
        TypeInto(form->GetForm(), name, text);
    const std::size_t shown = m_boxes.Calls().size();
    ASSERT_TRUE(CalculateChoosing(false));
    ASSERT_TRUE(doc->AreDesignResultsValid());
    ASSERT_GT(m_boxes.Calls().size(), shown);
    EXPECT_EQ(m_boxes.Calls().back().text, LoadString(22413));

    QTemporaryDir dir;
    for (const auto& [button, name] :
         {std::pair<const char*, std::string>{"full", "jointcalc-overloaded-full"},
          {"small", "jointcalc-overloaded-short"}}) {
        const std::string pdf = dir.path().toStdString() + "/" + name + ".pdf";
        ASSERT_TRUE(PrintCleanWithContents(doc, button, pdf, name));
        QString text = QString::fromStdString(printouttest::PdfText(pdf));
        text.replace(QRegularExpression("\\s+"), " ");
        // Below the counts, as on the screen: the capacity exceeded and the governing mode,
        // (f) of 8.2.2 at 1410.05 N, the smallest of the six.
        EXPECT_TRUE(text.contains("Kapasiteten er overskredet")) << name;
        EXPECT_TRUE(text.contains("Dimensjonerende bruddform: Formel (f) i kapittel 8.2.2"))
            << name;
        // The line and, in the full printout, every utilisation above 1 of the table stand on
        // the report's mark colour (yellow, used for nothing else on these pages).
        EXPECT_GT(printouttest::PixelsOfColour(pdf, 0xFFFF00), 0) << name;
        // Both nails the user typed stand in the grid: its first and last points are nails.
        EXPECT_EQ(text.contains("X-koordinat for første jern"), std::string(button) == "full")
            << name;
    }
}

TEST_F(JointcalcFormsTest, TheNailedRightAngleJointEndToEnd) {
    using namespace formdriving;
    Start();
    CTreForbindelVxRec* run = EnterNailedJointByForms();
    ASSERT_NE(run, nullptr);
    CVxTreForbiDoc* doc = dynamic_cast<CVxTreForbiDoc*>(run->GetDocument());
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(Frame()->GetTreeView()->topLevelItem(0)->childCount(), 5);

    // Materials, by keys in the material form.
    for (int part = 0; part < 2; ++part) {
        EXPECT_EQ(run->GetMaterial(part)->GetInt(TREMAT_KIND), kSolidSoftwood) << part;
        EXPECT_EQ(run->GetMaterial(part)->GetInt(TREMAT_CLASS), 5) << part;  // C24
        EXPECT_EQ(run->GetMaterial(part)->GetInt(TREMAT_SERVICE), 0) << part;
    }
    ASSERT_EQ(run->GetFastenerMaterial()->GetInt(FMAT_KIND), kNails);
    EXPECT_FLOAT_EQ(run->GetFastenerMaterial()->GetFloat(FMAT_FUK), 600.0f);
    EXPECT_FLOAT_EQ(run->GetFastenerMaterial()->GetFloat(FMAT_GAMMA_M), 1.3f);

    // Geometry: part 1 by 26046, part 2 by 32848 from the test table, through the form.
    CTreGeometriView* form = GeometryForm();
    ASSERT_NE(form, nullptr);
    QWidget* g = form->GetForm();
    CTreGeomValgPanel* panel = form->GetPanel();
    // The bar: edit, part 1, part 2, new profile.
    QList<unsigned> bar;
    for (QAction* a : panel->GetToolBar()->actions()) bar << a->property("vxId").toUInt();
    EXPECT_EQ(bar, (QList<unsigned>{kCmdEditRecord, kCmdUseObject, kCmdUseProfilForPart2,
                                    kCmdNewUserProfil}));
    EXPECT_FLOAT_EQ(run->GetSection(0)->GetFloat(FGEO_WIDTH), 0.21f);
    EXPECT_FLOAT_EQ(run->GetSection(1)->GetFloat(FGEO_WIDTH), 0.15f);
    EXPECT_FLOAT_EQ(run->GetSection(1)->GetFloat(FGEO_THICKNESS), 0.045f);
    EXPECT_EQ(Control<QLineEdit>(g, "part2ProfileEdit")->text(), "45x150");
    // Overhangs, angle, the nail and the rows, typed and chosen in the form's fields.
    EXPECT_FLOAT_EQ(run->GetMember(0)->GetFloat(FSTAV_OVERHANG), 0.5f);
    EXPECT_FLOAT_EQ(run->GetMember(1)->GetFloat(FSTAV_OVERHANG), 0.5f);
    EXPECT_FLOAT_EQ(run->GetMember(1)->GetFloat(FSTAV_ANGLE), 90.0f);
    CTreForbGeomRec* nails = run->GetFastenerGeometry();
    ASSERT_EQ(nails->GetInt(FGEOM_KIND), kNails);
    EXPECT_FLOAT_EQ(nails->GetFloat(FGEOM_DIAMETER), 4.0f);
    EXPECT_FLOAT_EQ(nails->GetFloat(FGEOM_NAIL_LENGTH), 90.0f);
    EXPECT_FLOAT_EQ(nails->GetFloat(FGEOM_NAIL_HEAD), 10.0f);
    EXPECT_EQ(nails->GetInt(FGEOM_NAIL_PROFILE), kSquareSmooth);
    EXPECT_EQ(nails->GetInt(FGEOM_PATTERN), kPatternRectangular);

    // Force sets typed into the grid's empty last row: 5 kN at 0 (B), then -4 kN at 180 (P)
    // into the new row that the first brought.
    auto* forceForm = OpenForm<CTTreTverrKapSnittView>(kCmdTreProgLoadSets);
    ASSERT_NE(forceForm, nullptr);
    CVxRecordList* forces = run->GetForceSets();
    CSpreadSheetView* sheet = Grid(forceForm);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(forces->GetCount(), 2);
    const struct {
        float force, direction;
        int duration;
    } typed[] = {{5.0f, 0.0f, 2}, {-4.0f, 180.0f, 0}};
    for (int i = 0; i < 2; ++i) {
        CVxRecord* set = forces->GetAt(i);
        EXPECT_FLOAT_EQ(set->GetFloat(FKRAFT_FORCE), typed[i].force) << i;
        EXPECT_FLOAT_EQ(set->GetFloat(FKRAFT_DIRECTION), typed[i].direction) << i;
        EXPECT_EQ(set->GetInt(FKRAFT_DURATION), typed[i].duration) << i;
    }
    QAbstractItemModel* model = sheet->GetModel();
    // The decimal sign is the locale's.
    EXPECT_EQ(model->data(model->index(1, 0), Qt::DisplayRole).toString().replace(',', '.'),
              "-4.00");
    EXPECT_EQ(model->data(model->index(1, 2), Qt::DisplayRole).toString(), "P Permanent");

    // Calculate with "Beregne antall middel og plassering" on.
    ASSERT_TRUE(CalculateChoosing(true));
    ASSERT_TRUE(doc->AreDesignResultsValid())
        << (m_boxes.Calls().empty() ? "" : m_boxes.Calls().back().text);
    ExpectAcceptanceNumbers(run);
    EXPECT_EQ(run->GetCommonResults()->GetInt(FELL_USED), 7);
    // The governing formula's text and its icon.
    int governing = -1;
    for (int k = 0; k < 6; ++k)
        if (std::fabs(run->GetCommonResults()->GetFloat(CTreForFellResult::TripleCapacity(k)) -
                      run->GetCommonResults()->GetFloat(FELL_FVRK)) < 0.01f)
            governing = run->GetCommonResults()->GetInt(CTreForFellResult::TripleFormula(k));
    EXPECT_EQ(LoadString(static_cast<unsigned>(governing)), "Formel (f) i kapittel 8.2.2");
    EXPECT_EQ(FormulaIconId(governing), 256);
    QTreeWidgetItem* utilisations = Frame()->GetTreeView()->topLevelItem(0)->child(4);
    ASSERT_EQ(utilisations->childCount(), 2);
    EXPECT_EQ(utilisations->child(1)->text(0), "Snittkrefter: 2");
    // "Felles resultater": form 501 with the governing formula's text and icon in its slot, the
    // result drawing below it with the nine chosen nails as filled circles.
    const int slot = [&] {
        for (int k = 0; k < 6; ++k)
            if (run->GetCommonResults()->GetInt(CTreForFellResult::TripleFormula(k)) == governing)
                return k;
        return -1;
    }();
    ASSERT_GE(slot, 0);
    QTreeWidgetItem* common = Frame()->GetTreeView()->topLevelItem(0)->child(3);
    ASSERT_EQ(common->text(0), "Felles resultater");
    Frame()->GetTreeView()->setCurrentItem(common);
    QApplication::processEvents();
    auto* fell = dynamic_cast<CTResTreForbFellView*>(Frame()->GetFormPaneView());
    ASSERT_NE(fell, nullptr);
    auto* formula = Control<QLabel>(fell->GetForm(), ModeControl(slot, "Formula").c_str());
    ASSERT_NE(formula, nullptr);
    EXPECT_EQ(formula->text(), "Formel (f) i kapittel 8.2.2");
    auto* icon = Control<QLabel>(fell->GetForm(), ModeControl(slot, "Icon").c_str());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->property("vxIconId").toInt(), 256);
    EXPECT_EQ(icon->pixmap().toImage(), FormulaIcon(256).toImage());
    const auto field = [&](QWidget* form, const char* name) {
        auto* edit = Control<QLineEdit>(form, name);
        return edit != nullptr ? edit->text().replace(',', '.') : QString("(none)");
    };
    EXPECT_EQ(field(fell->GetForm(), ModeControl(slot, "CapacityEdit").c_str()), "1410.05");
    // 7 nails, n_ef 7 (see ExpectAcceptanceNumbers).
    EXPECT_EQ(field(fell->GetForm(), "chosenCountEdit"), "7");
    EXPECT_EQ(field(fell->GetForm(), "effectiveCountEdit"), "7.0");
    // The embedment strengths with their two decimals (18.935 N/mm2), the unit beside them.
    EXPECT_EQ(field(fell->GetForm(), "embedmentStrengthPart1Edit"), "18.93");
    EXPECT_EQ(field(fell->GetForm(), "embedmentStrengthPart2Edit"), "18.93");
    EXPECT_EQ(
        qobject_cast<QLabel*>(fell->GetForm()->findChild<QWidget*>("embedmentStrengthPart1Unit"))
            ->text(),
        "N/mm2");
    // Below "Antall": what Maks.N counts, and that the program wrote N.x and N.y (it chose).
    {
        auto* note = fell->GetForm()->findChild<QLabel*>("countNote");
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->isVisible());
        EXPECT_TRUE(note->text().contains("Maks.N: 27 av 3 x 9 = 27 posisjoner"))
            << note->text().toStdString();
        EXPECT_TRUE(note->text().contains("valgt av programmet")) << note->text().toStdString();
    }
    // The governing mode (f), the smallest capacity, is marked; no other.
    const auto governingSlots = [&](QWidget* form) {
        std::vector<int> marked;
        for (int k = 0; k < 6; ++k)
            if (auto* label = Control<QLabel>(form, ModeControl(k, "Formula").c_str());
                label != nullptr && label->property("vxGoverning").toBool())
                marked.push_back(k);
        return marked;
    };
    EXPECT_EQ(governingSlots(fell->GetForm()), std::vector<int>{slot});
    auto* drawing = dynamic_cast<CTreforbResultGrafView*>(Frame()->GetGraphicPane());
    ASSERT_NE(drawing, nullptr);
    EXPECT_GT(drawing->GetDrawCount(), 0);
    {
        // What the view draws: the circles drawn on the fasteners' solid brush are the chosen
        // positions (list 824), the others the open positions that fit.
        CRecordingDrawing recorded;
        ASSERT_TRUE(drawing->DrawConnection(&recorded));
        const std::string fastenerBrush =
            "SelectSolidBrush " + std::to_string(ForbDrawColours().GetColour(kColourFasteners)) +
            " 1";
        int filled = 0, open = 0;
        bool onFastenerBrush = false;
        for (const std::string& line : recorded.lines) {
            if (line == fastenerBrush) onFastenerBrush = true;
            if (line == "RestoreBrush") onFastenerBrush = false;
            if (line.rfind("Ellipse ", 0) == 0) ++(onFastenerBrush ? filled : open);
        }
        EXPECT_EQ(filled, 7);
        EXPECT_EQ(open, 27);
    }
    // The first load case's form (193): its largest utilisation and the same formula.
    Frame()->GetTreeView()->setCurrentItem(utilisations->child(0));
    QApplication::processEvents();
    auto* detail = dynamic_cast<CTResTreForbDetaljView*>(Frame()->GetFormPaneView());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(field(detail->GetForm(), "maxUtilisationEdit"), "0.82");
    EXPECT_EQ(field(detail->GetForm(), ModeControl(slot, "CapacityEdit").c_str()), "1410.05");
    auto* detailFormula = Control<QLabel>(detail->GetForm(), ModeControl(slot, "Formula").c_str());
    ASSERT_NE(detailFormula, nullptr);
    EXPECT_EQ(detailFormula->text(), "Formel (f) i kapittel 8.2.2");
    EXPECT_EQ(governingSlots(detail->GetForm()), std::vector<int>{slot});
    // The caption of the first group stands below the navigation bar, not under its buttons.
    {
        auto* bar = detail->findChild<QToolBar*>("navigateBar");
        auto* group = detail->GetForm()->findChild<QWidget*>("loadCaseGroup");
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(group, nullptr);
        const QRect barRect(bar->mapTo(detail, QPoint(0, 0)), bar->size());
        const QRect groupRect(group->mapTo(detail, QPoint(0, 0)), group->size());
        EXPECT_FALSE(barRect.intersects(groupRect))
            << "bar " << barRect.top() << "-" << barRect.bottom() << ", group from "
            << groupRect.top();
    }
    EXPECT_NE(dynamic_cast<CTreforbResultGrafView*>(Frame()->GetGraphicPane()), nullptr);
    // The second load case: the binding moves to it.
    Frame()->GetTreeView()->setCurrentItem(utilisations->child(1));
    QApplication::processEvents();
    EXPECT_EQ(Frame()->GetFormPaneView(), detail);
    EXPECT_EQ(field(detail->GetForm(), "maxUtilisationEdit"), "0.88");
    // Next goes on through the load cases, new and delete are not offered; the overview is the
    // utilisation list.
    for (const auto& [id, enabled] :
         {std::pair{kCmdInsertRecord, false}, {kCmdCutRecord, false}, {kCmdGoToPrevious, true}}) {
        CVxCmdUI ui;
        ui.id = id;
        ui.enabled = !enabled;
        detail->OnUpdateNavigateCommand(ui);
        EXPECT_EQ(ui.enabled, enabled) << id;
    }
    detail->ShowOverview();
    QApplication::processEvents();
    EXPECT_EQ(CVxViewClass::GetClassName(Frame()->GetFormPaneView()), "CTResTreForbUtnyttView");
    // Pictures of the main window with the common results, a load case's results and the
    // geometry form, where asked for (VX_SCREENSHOT_DIR), to look at.
    if (const char* folder = std::getenv("VX_SCREENSHOT_DIR")) {
        m_app->GetMainFrame()->resize(1280, 1000);
        Frame()->showMaximized();
        const auto shoot = [&](QTreeWidgetItem* item, const char* name) {
            Frame()->GetTreeView()->setCurrentItem(item);
            QApplication::processEvents();
            m_app->GetMainFrame()->grab().save(QString(folder) + "/" + name);
        };
        shoot(common, "jointcalc-common-results.png");
        shoot(utilisations, "jointcalc-utilisations.png");
        shoot(utilisations->child(0), "jointcalc-load-case.png");
        shoot(Frame()->GetTreeView()->topLevelItem(0)->child(1), "jointcalc-geometry.png");
        shoot(Frame()->GetTreeView()->topLevelItem(0)->child(2), "jointcalc-forces.png");
    }
    // The utilisation list shows the largest utilisation of each load case: 0.82 and 0.88.
    Run(kCmdTreProgUtilisations);
    QApplication::processEvents();
    QWidget* list = Frame()->GetFormPaneView();
    ASSERT_EQ(CVxViewClass::GetClassName(list), "CTResTreForbUtnyttView");
    CSpreadSheetView* results = nullptr;
    for (QTableView* table : list->findChildren<QTableView*>())
        if (auto* grid = dynamic_cast<CSpreadSheetView*>(table)) results = grid;
    ASSERT_NE(results, nullptr);
    QAbstractItemModel* shown = results->GetModel();
    const auto largest = [&](int row) {
        return shown->data(shown->index(row, 6), Qt::DisplayRole).toString().replace(',', '.');
    };
    EXPECT_EQ(largest(0), "0.82");
    EXPECT_EQ(largest(1), "0.88");
    // The list's bar as the user clicks it: next and previous move from row to row, each only
    // where there is a row to go to; edit opens the current row's load case in form 193; new
    // and delete are off.
    {
        auto* utilisationList = dynamic_cast<CTResTreForbUtnyttView*>(list);
        ASSERT_NE(utilisationList, nullptr);
        QToolBar* bar = utilisationList->GetNavigateBar();
        ASSERT_NE(bar, nullptr);
        const auto button = [&](unsigned id) -> QWidget* {
            for (QAction* a : bar->actions())
                if (a->property("vxId").toUInt() == id) return bar->widgetForAction(a);
            return nullptr;
        };
        const auto enabled = [&](unsigned id) {
            QWidget* b = button(id);
            return b != nullptr && b->isEnabled();
        };
        for (unsigned id :
             {kCmdGoToPrevious, kCmdInsertRecord, kCmdEditRecord, kCmdCutRecord, kCmdGoToNext})
            ASSERT_NE(button(id), nullptr);
        // The bar stands above the grid, not over its header.
        {
            const QRect barRect(bar->mapTo(utilisationList, QPoint(0, 0)), bar->size());
            const QRect gridRect(results->mapTo(utilisationList, QPoint(0, 0)), results->size());
            EXPECT_FALSE(barRect.intersects(gridRect))
                << "bar " << barRect.top() << "-" << barRect.bottom() << ", grid from "
                << gridRect.top();
        }
        const auto rowShown = [&] { return results->currentIndex().row(); };
        EXPECT_EQ(rowShown(), 0);
        EXPECT_FALSE(enabled(kCmdGoToPrevious));
        EXPECT_TRUE(enabled(kCmdEditRecord));
        EXPECT_TRUE(enabled(kCmdGoToNext));
        EXPECT_FALSE(enabled(kCmdInsertRecord));
        EXPECT_FALSE(enabled(kCmdCutRecord));
        QTest::mouseClick(button(kCmdGoToNext), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(rowShown(), 1);
        EXPECT_TRUE(enabled(kCmdGoToPrevious));
        EXPECT_FALSE(enabled(kCmdGoToNext));
        QTest::mouseClick(button(kCmdGoToPrevious), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(rowShown(), 0);
        EXPECT_FALSE(enabled(kCmdGoToPrevious));
        // The second row's load case: its largest utilisation, 0.88, in form 193.
        QTest::mouseClick(button(kCmdGoToNext), Qt::LeftButton);
        QTest::mouseClick(button(kCmdEditRecord), Qt::LeftButton);
        QApplication::processEvents();
        auto* opened = dynamic_cast<CTResTreForbDetaljView*>(Frame()->GetFormPaneView());
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(field(opened->GetForm(), "maxUtilisationEdit"), "0.88");
        EXPECT_EQ(Frame()->GetTreeView()->currentItem(), utilisations->child(1));
        // The list answers to the node and the load-case results.
        EXPECT_EQ(utilisationList->GetNodeInfo()->GetMainSource(),
                  static_cast<CVxDataSource*>(run->GetNode()));
        EXPECT_EQ(utilisationList->GetResultInfo().GetMainSource(), run->GetLoadCaseResults());
    }

    // "Full utskrift" and "Liten utskrift": the preview walked to its last page and back, and
    // each printout as a PDF clean enough to hand in.
    CVxMDIFrameWnd* main = m_app->GetMainFrame();
    QTemporaryDir dir;
    const std::string pdf = dir.path().toStdString() + "/forbindelse.pdf";
    for (const auto& [button, name, file] :
         {std::tuple<const char*, std::string, std::string>{"full", "jointcalc-full", pdf},
          {"small", "jointcalc-short", dir.path().toStdString() + "/liten.pdf"}}) {
        OnModal<CTreForbUtsDial>([button = button](CTreForbUtsDial* dialog) {
            tabletest::Click(dialog, button);
            tabletest::ClickOk(dialog);
        });
        Run(kCmdPrintContents);
        const int previewPages = printouttest::WalkDocumentPreview(*main, doc);
        EXPECT_GE(previewPages, 1) << name;
        treprogtest::QueuePrintToPdf(m_dialogs, file);
        ASSERT_TRUE(main->PrintDocument(doc));
        // The connection drawing of the geometry and of the results.
        EXPECT_EQ(printouttest::ExpectCleanPrintout(file, name, *main, doc, 2), previewPages)
            << name;
    }
    // Every page of the full printout carries its text; the headings of each block and the key
    // numbers are there, as an engineer checks before handing it in: the sections, the nails,
    // the governing formula with its capacity, n_ef, the numbers of nails and the two largest
    // utilisations.
    const std::vector<printouttest::PdfPage> pages = printouttest::PdfWords(pdf);
    ASSERT_FALSE(pages.empty());
    for (std::size_t n = 0; n < pages.size(); ++n)
        EXPECT_GE(pages[n].words.size(), 5u) << "page " << n + 1 << " is (nearly) blank";
    const QString text = QString::fromStdString(printouttest::PdfText(pdf, true)).replace(',', '.');
    for (const char* expected :
         {"Materialdata", "Geometri", "Geometri grafisk", "Lastvirkninger", "Resultater",
          "Felles resultater", "Detaljerte felles resultater", "Kapasitetsutnyttelser", "45x210",
          "45x150", "Formel (f) i kapittel 8.2.2", "1410.05", "7.0", "0.82", "0.88", "Maks.N",
          "Valgt.N", "nEff"})
        EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.left(600).toStdString();
    // The joint holds: nothing on the mark colour, and the governing mode named.
    EXPECT_FALSE(text.contains("Kapasiteten er overskredet"));
    EXPECT_TRUE(text.contains("Dimensjonerende bruddform: Formel (f) i kapittel 8.2.2"));
    EXPECT_EQ(printouttest::PixelsOfColour(pdf, 0xFFFF00), 0);
    // The program spread 7 nails over the 27 positions of its grid, whose first and last points
    // hold none: the printout names no coordinate of a first or last nail there.
    EXPECT_FALSE(text.contains("X-koordinat for første jern"));
    EXPECT_FALSE(text.contains("Y-koordinat for siste jern"));

    // Saved, closed and opened again: the same.
    const std::string path = dir.path().toStdString() + "/forbindelse.vxs";
    ASSERT_TRUE(doc->OnSaveDocument(path));
    // A copy for a look at the program with it, where asked for.
    if (const char* keep = std::getenv("JOINTCALC_KEEP_DOCUMENT")) doc->OnSaveDocument(keep);
    for (CVxMDIChildWnd* child : main->GetChildren()) child->ForceClose();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    auto* reopened = dynamic_cast<CVxTreForbiDoc*>(m_app->OpenDocumentFile(path));
    ASSERT_NE(reopened, nullptr);
    QApplication::processEvents();
    run = reopened->GetRun();
    EXPECT_TRUE(reopened->AreDesignResultsValid());
    ExpectAcceptanceNumbers(run);

    // The common results form, open while the results become invalid, shows no formula then.
    const auto shownFormula = [&]() -> QString {
        QTreeWidgetItem* item = Frame()->GetTreeView()->topLevelItem(0)->child(3);
        Frame()->GetTreeView()->setCurrentItem(item);
        QApplication::processEvents();
        auto* form = dynamic_cast<CTResTreForbFellView*>(Frame()->GetFormPaneView());
        auto* label = form != nullptr
                          ? Control<QLabel>(form->GetForm(), ModeControl(slot, "Formula").c_str())
                          : nullptr;
        return label != nullptr ? label->text() : "(none)";
    };
    EXPECT_EQ(shownFormula(), "Formel (f) i kapittel 8.2.2");
    // A changed overhang clears the results; Undo brings the overhang back; calculating again
    // gives the same numbers.
    {
        // One edit as a field commits it: its own undo action "Skrive data".
        CVxUndoActionScope edit(&reopened->GetUndoList(), 27446);
        run->GetMember(0)->ChangeFloat(0.4f, kEdit, nullptr, FSTAV_OVERHANG);
    }
    EXPECT_FALSE(reopened->AreDesignResultsValid());
    EXPECT_EQ(shownFormula(), "");
    Run(kCmdEditUndo);
    EXPECT_FLOAT_EQ(run->GetMember(0)->GetFloat(FSTAV_OVERHANG), 0.5f);
    OnModal<CTreForbBerDial>([](CTreForbBerDial* dialog) { tabletest::ClickOk(dialog); });
    ASSERT_TRUE(Run(kCmdCalculate));
    QApplication::processEvents();
    ASSERT_TRUE(reopened->AreDesignResultsValid());
    ExpectAcceptanceNumbers(run);
    EXPECT_EQ(shownFormula(), "Formel (f) i kapittel 8.2.2");
}

// ---- the shear planes, the material form's answers, the capacity used, the full printout ----

class JointcalcPlateJointTest : public JointcalcFormsTest {
protected:
    // The bolted plate joint typed through the forms: part 1 a steel plate 200 mm wide and
    // 10 mm thick, part 2 GL24h 90x225 at 30 degrees (from the choice panel), service class 2,
    // M12 bolts of grade 8.8 typed 2 x 2 "Ortogonal, parallelt del 1" (two of them break a
    // distance and are left out), washers 40 mm, overhangs 0.03 m, 30 kN at 0 degrees
    // medium-term ("B Halvårs"). The new document's run.
    CTreForbindelVxRec* EnterPlateJointByForms() {
        return EnterJointByForms(
            {.materialChoices = {{"part1MaterialKindCombo", "Stålplater"},
                                 {"part1ServiceClassCombo", "2"},
                                 {"part2MaterialKindCombo", "Limtre"},
                                 {"part2StrengthClassCombo", "GL24h"},
                                 {"fastenerKindCombo", "Bolter"},
                                 {"fastenerQualityCombo", "8.8"}},
             .materialTyped = {},
             .profiles = {{"90x225", kCmdUseProfilForPart2}},
             .geometryTyped = {{"part1WidthEdit", "0.2"},
                               {"part1ThicknessEdit", "0.01"},
                               {"part1OverhangEdit", "0.03"},
                               {"part2OverhangEdit", "0.03"},
                               {"part2AngleEdit", "30"},
                               {"fastenerDiameterEdit", "12"},
                               {"fastenerColumnsEdit", "2"},
                               {"fastenerRowsEdit", "2"},
                               {"washerDiameterEdit", "40"}},
             .geometryChoices = {{"distributionCombo", "Ortogonal, parallelt del 1"}},
             .forces = {{"30", "0", "B Halvårs"}}});
    }
    // The common results form, chosen in the model tree.
    CTResTreForbFellView* CommonResultsForm() {
        Frame()->GetTreeView()->setCurrentItem(Frame()->GetTreeView()->topLevelItem(0)->child(3));
        QApplication::processEvents();
        return dynamic_cast<CTResTreForbFellView*>(Frame()->GetFormPaneView());
    }
    // The texts of the message boxes shown since `from`.
    std::string BoxesSince(std::size_t from) {
        std::string texts;
        for (std::size_t i = from; i < m_boxes.Calls().size(); ++i)
            texts += m_boxes.Calls()[i].text + "\n";
        return texts;
    }
    static QString Squeezed(const std::string& text) {
        return QString::fromStdString(text).replace(QRegularExpression("\\s+"), " ");
    }
    // Without any white space: a line wrapped anywhere reads as the line it was.
    static QString Bare(const std::string& text) {
        return QString::fromStdString(text).remove(QRegularExpression("\\s+"));
    }
};

// "Dobbeltsnittet" picked in the geometry form makes the joint double shear and it stays so: on
// the form after leaving it and coming back (the list holds its two texts, nothing else), in the
// file, and in the design, which takes a steel plate as the middle member (single shear refuses
// it) and gives the three modes of a plate in the middle, EN 1995-1-1 8.2.3 (f), (g), (h).
// By hand, C24 (rho_k 350) 45 mm outside, an 8 mm plate, M12 of grade 8.8 (f_u,k 830) along the
// grain: fh,0,k = 0.082 (1 - 0.01 x 12) 350 = 25.256 N/mm2,
// My,Rk = 0.3 x 830 x 12^2.6 = 159 246.8 Nmm, (f) = fh t d = 25.256 x 45 x 12 = 13 638.2 N,
// (g) = (f) x (sqrt(2 + 4 My / (fh d t^2)) - 1) = 13 638.2 x (sqrt(3.03791) - 1) = 10 132.7 N,
// (h) = 2.3 sqrt(My fh d) = 2.3 sqrt(159 246.8 x 25.256 x 12) = 15 978.5 N;
// Fv,Rk = 10 132.7 N per shear plane, 2 x 10 132.7 = 20 265.3 N per bolt; k_mod 0.80 (C24,
// service class 1, medium-term), gamma_M 1.25: Fv,Rd = 0.80 x 20 265.3 / 1.25 = 12 969.8 N.
TEST_F(JointcalcPlateJointTest, DoubleShearPickedInTheFormStaysOnScreenInTheFileAndInTheDesign) {
    using namespace formdriving;
    Start();
    // "Dobbeltsnittet" picked last in the geometry form.
    CTreForbindelVxRec* run =
        EnterJointByForms({.materialChoices = {{"part1StrengthClassCombo", "C24"},
                                               {"part1ServiceClassCombo", "1"},
                                               {"part2MaterialKindCombo", "Stålplater"},
                                               {"fastenerKindCombo", "Bolter"},
                                               {"fastenerQualityCombo", "8.8"}},
                           .materialTyped = {},
                           .profiles = {{"45x210", kCmdUseObject}},
                           .geometryTyped = {{"part2WidthEdit", "0.2"},
                                             {"part2ThicknessEdit", "0.008"},
                                             {"part1OverhangEdit", "0.1"},
                                             {"part2OverhangEdit", "0.1"},
                                             {"part2AngleEdit", "90"},
                                             {"fastenerDiameterEdit", "12"},
                                             {"fastenerColumnsEdit", "2"},
                                             {"fastenerRowsEdit", "1"},
                                             {"washerDiameterEdit", "40"}},
                           .geometryChoices = {{"shearPlanesCombo", "Dobbeltsnittet"}},
                           .forces = {{"10", "0", "B Halvårs"}}});
    ASSERT_NE(run, nullptr);
    auto* doc = dynamic_cast<CVxTreForbiDoc*>(run->GetDocument());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(run->GetInt(FORBINDEL_SHEAR_PLANES), 2);
    EXPECT_EQ(typeid(*run->GetNode()), typeid(CForbinKnute_2skjElem));
    // Away and back: the form reads the joint's own value, from a list of its two texts.
    ASSERT_NE(OpenForm<CTreTverrMatView>(kCmdTreProgMaterial), nullptr);
    CTreGeometriView* form = GeometryForm();
    ASSERT_NE(form, nullptr);
    auto* planes = Control<QComboBox>(form->GetForm(), "shearPlanesCombo");
    ASSERT_NE(planes, nullptr);
    EXPECT_EQ(planes->currentText(), "Dobbeltsnittet");
    ASSERT_EQ(planes->count(), 2);
    EXPECT_EQ(planes->itemText(0), "Enkeltsnittet");
    EXPECT_EQ(planes->itemText(1), "Dobbeltsnittet");

    // Saved, closed and opened again.
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/dobbeltsnittet.vxs";
    ASSERT_TRUE(doc->OnSaveDocument(path));
    CVxMDIFrameWnd* main = m_app->GetMainFrame();
    for (CVxMDIChildWnd* child : main->GetChildren()) child->ForceClose();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    auto* reopened = dynamic_cast<CVxTreForbiDoc*>(m_app->OpenDocumentFile(path));
    ASSERT_NE(reopened, nullptr);
    QApplication::processEvents();
    run = reopened->GetRun();
    EXPECT_EQ(run->GetInt(FORBINDEL_SHEAR_PLANES), 2);
    ASSERT_EQ(typeid(*run->GetNode()), typeid(CForbinKnute_2skjElem));
    form = GeometryForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(CurrentText(form->GetForm(), "shearPlanesCombo"), "Dobbeltsnittet");

    const std::size_t shown = m_boxes.Calls().size();
    ASSERT_TRUE(CalculateChoosing(false)) << BoxesSince(shown);
    ASSERT_TRUE(reopened->AreDesignResultsValid()) << BoxesSince(shown);
    CTreForFellResult* r = run->GetCommonResults();
    EXPECT_NEAR(r->GetFloat(FELL_T1), 45.0, 1e-3);
    EXPECT_NEAR(r->GetFloat(FELL_T2), 8.0, 1e-3);
    EXPECT_NEAR(r->GetFloat(FELL_FH1), 25.256, 1e-3);
    EXPECT_NEAR(r->GetFloat(FELL_MY), 159246.75, 0.5);
    const struct {
        int formula;
        double capacity;
    } modes[] = {{22586, 13638.24}, {22587, 10132.67}, {22588, 15978.50}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(r->GetInt(CTreForFellResult::TripleFormula(k)), modes[k].formula) << k;
        EXPECT_NEAR(r->GetFloat(CTreForFellResult::TripleCapacity(k)), modes[k].capacity, 0.5) << k;
    }
    for (int k = 3; k < 6; ++k) EXPECT_EQ(r->GetInt(CTreForFellResult::TripleFormula(k)), 22570);
    EXPECT_NEAR(r->GetFloat(FELL_FVRK), 10132.67, 0.5);
    // The form says what the design used of it: two shear planes, k_mod and Fv,Rd.
    CTResTreForbFellView* common = CommonResultsForm();
    ASSERT_NE(common, nullptr);
    auto* note = common->GetForm()->findChild<QLabel*>("capacityNote");
    ASSERT_NE(note, nullptr);
    const auto n = [](double v) { return CountrySettings().FormatDouble(v, "%.0f", true, 0); };
    const auto f2 = [](double v) { return CountrySettings().FormatDouble(v, "%.2f", false, 2); };
    const QString said = note->text();
    for (const std::string& expected :
         {"Fv,Rk brukt i dimensjoneringen: " + n(10132.67) +
              " N per skjærplan (Formel (g) i kapittel 8.2.3).",
          "Dobbeltsnittet: ett middel bærer 2 x Fv,Rk = " + n(20265.34) + " N.",
          "Tilf. 1: kmod = " + f2(0.8) + ", Fv,Rd = kmod x " + n(20265.34) +
              " N / Gamma = " + n(12969.82) + " N per middel (Gamma = " + f2(1.25) + ")."})
        EXPECT_TRUE(said.contains(QString::fromStdString(expected))) << expected << "\n"
                                                                     << said.toStdString();

    // Each mode's capacity says what it is per, on the forms and on paper: 10 132.7 N is one
    // shear plane's, a bolt carries two of them.
    const auto header = [](QWidget* view) {
        auto* label = view != nullptr ? view->findChild<QLabel*>("capacityHeader") : nullptr;
        return label != nullptr ? label->text().simplified().toStdString() : std::string();
    };
    EXPECT_EQ(header(common), "Fv.Rk (N) per skjærplan");
    QTreeWidgetItem* cases = Frame()->GetTreeView()->topLevelItem(0)->child(4);
    ASSERT_NE(cases, nullptr);
    ASSERT_GE(cases->childCount(), 1);
    Frame()->GetTreeView()->setCurrentItem(cases->child(0));
    QApplication::processEvents();
    auto* detail = dynamic_cast<CTResTreForbDetaljView*>(Frame()->GetFormPaneView());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(header(detail), "Fv.Rk (N) per skjærplan");
    const std::string pdf = dir.path().toStdString() + "/dobbeltsnittet.pdf";
    ASSERT_TRUE(PrintCleanWithContents(reopened, "full", pdf, "jointcalc-double-shear"));
    const std::string raw = printouttest::PdfText(pdf);
    const QString text = Squeezed(raw);
    EXPECT_FALSE(text.contains("per middel etter denne formel")) << text.toStdString();
    // A wrapped line keeps an opening bracket with what it opens.
    for (const QString& line : QString::fromStdString(raw).split('\n'))
        EXPECT_FALSE(line.trimmed().endsWith('(')) << line.toStdString();
    // One row for each of the three modes, (f), (g) and (h).
    EXPECT_EQ(text.count("Kapasitet per skjærplan og middel etter denne formel"), 3)
        << text.toStdString();
}

// The material form shows what follows from a pick at once: a new strength class's values, a
// steel plate's gamma_M. A change of kind that resets the class or takes the profile away says
// so; a key typed into a locked field is answered with which field and why.
TEST_F(JointcalcPlateJointTest, TheMaterialFormShowsWhatAPickGivesAndSaysWhatItResets) {
    using namespace formdriving;
    Start();
    CVxTreForbiDoc* doc = NewActiveDocument();
    ASSERT_NE(doc, nullptr);
    CTreForbindelVxRec* run = doc->GetRun();
    auto* form = OpenForm<CTreTverrMatView>(kCmdTreProgMaterial);
    ASSERT_NE(form, nullptr);
    QWidget* m = form->GetForm();
    const auto f2 = [](double v) {
        return QString::fromStdString(CountrySettings().FormatDouble(v, "%.2f", false, 2));
    };
    const auto f0 = [](double v) {
        return QString::fromStdString(CountrySettings().FormatDouble(v, "%.0f", false, 0));
    };
    // Each shown strength is the record's, after every pick, without leaving the form.
    const auto expectShown = [&](int part, const char* what) {
        CVxRecord* material = run->GetMaterial(part);
        const std::string p = "part" + std::to_string(part + 1);
        const struct {
            std::string edit;
            int column;
            bool whole;
        } fields[] = {{p + "TensionStrengthParallelEdit", 9, false},
                      {p + "CompressionStrengthParallelEdit", 11, false},
                      {p + "CompressionStrengthPerpendicularEdit", 12, false},
                      {p + "DensityEdit", 18, true},
                      {p + "MaterialFactorEdit", 6, false}};
        for (const auto& field : fields) {
            auto* edit = Control<QLineEdit>(m, field.edit.c_str());
            if (edit == nullptr || !edit->isVisible()) continue;
            const double v = material->GetFloat(field.column);
            EXPECT_EQ(edit->text(), field.whole ? f0(v) : f2(v)) << what << ": " << field.edit;
        }
    };
    Choose(m, "part2MaterialKindCombo", "Limtre");
    Choose(m, "part2StrengthClassCombo", "GL32c");
    expectShown(1, "GL32c");
    const QString gl32c = EditText(m, "part2TensionStrengthParallelEdit");
    Choose(m, "part2StrengthClassCombo", "GL24h");
    expectShown(1, "GL24h");
    EXPECT_NE(EditText(m, "part2TensionStrengthParallelEdit"), gl32c);
    // What a kind change reset is said below the part's fields; no box stops the arrow keys on
    // their way through the kinds.
    const auto noteOf = [&](int part) {
        auto* note = m->findChild<QLabel*>(QString("part%1ResetNote").arg(part + 1));
        return note != nullptr && note->isVisible() ? note->text().toStdString() : std::string();
    };
    // A steel plate's own gamma_M at once; the OSB one step before had a class, the plate has
    // none: the note names the class as the step before had it (the arrow keys commit each kind
    // they pass, and one undo gives each back).
    std::size_t shown = m_boxes.Calls().size();
    Choose(m, "part1MaterialKindCombo", "OSB-plater");
    const std::string part1Class = CurrentText(m, "part1StrengthClassCombo").toStdString();
    ASSERT_FALSE(part1Class.empty());
    Choose(m, "part1MaterialKindCombo", "Stålplater");
    EXPECT_FLOAT_EQ(run->GetMaterial(0)->GetFloat(TREMAT_GAMMA_M), 1.05f);
    EXPECT_EQ(EditText(m, "part1MaterialFactorEdit"), f2(1.05));
    EXPECT_NE(noteOf(0).find("Materialtypen til del 1 er nå Stålplater.\nStålplater har ingen "
                             "fasthetsklasse (var " +
                             part1Class + ")."),
              std::string::npos)
        << noteOf(0);
    EXPECT_EQ(BoxesSince(shown), "");

    // Part 2 GL24h with 90x225 from the table; a steel plate takes no profile: said while the
    // arrow keys pass the panels, with the class of the kind just before.
    CTreGeometriView* geometry = GeometryForm();
    ASSERT_NE(geometry, nullptr);
    CTreGeomValgPanel* panel = geometry->GetPanel();
    panel->GetTree()->setCurrentItem(FindItem(panel->GetTree(), "90x225"));
    ClickBar(panel, kCmdUseProfilForPart2);
    QApplication::processEvents();
    ASSERT_NE(run->GetSection(1)->GetProfil(), nullptr);
    form = OpenForm<CTreTverrMatView>(kCmdTreProgMaterial);
    ASSERT_NE(form, nullptr);
    m = form->GetForm();
    EXPECT_EQ(noteOf(1), "");
    Choose(m, "part2MaterialKindCombo", "Stålplater");
    std::string told = noteOf(1);
    for (const char* expected :
         {"Materialtypen til del 2 er nå Stålplater.",
          "Stålplater har ingen fasthetsklasse (var OSB-plater av type OSB/4).",
          "Profilen 90x225 er tatt bort fra del 2 (plater og stålplater tar ingen profil fra "
          "tabellene). Bredde og tykkelse står som før."})
        EXPECT_NE(told.find(expected), std::string::npos) << expected << "\n" << told;
    EXPECT_EQ(run->GetSection(1)->GetProfil(), nullptr);
    // Back to glulam, key by key: the class the user had comes back with the kind, and so does
    // the profile with its name and sizes (90 x 225 mm); nothing is left to tell.
    Choose(m, "part2MaterialKindCombo", "Limtre");
    told = noteOf(1);
    EXPECT_EQ(CurrentText(m, "part2StrengthClassCombo"), "GL24h");
    ASSERT_NE(run->GetSection(1)->GetProfil(), nullptr);
    EXPECT_EQ(run->GetSection(1)->GetText(0), "90x225");
    EXPECT_FLOAT_EQ(static_cast<float>(run->GetSection(1)->GetWidth()), 0.225f);
    EXPECT_FLOAT_EQ(static_cast<float>(run->GetSection(1)->GetThickness()), 0.090f);
    EXPECT_EQ(told, "");
    expectShown(1, "glulam again");
    if (const char* folder = std::getenv("VX_SCREENSHOT_DIR")) {
        m_app->GetMainFrame()->resize(1280, 1000);
        Frame()->showMaximized();
        QApplication::processEvents();
        m_app->GetMainFrame()->grab().save(QString(folder) + "/jointcalc-kind-reset.png");
    }
    // The next pick of the part ends the note.
    Choose(m, "part2StrengthClassCombo", "GL28h");
    EXPECT_EQ(noteOf(1), "");
    expectShown(1, "GL28h");
    EXPECT_EQ(BoxesSince(shown), "");

    // Locked fields: f_u,k of a bolt grade, a timber part's fc,90,k. The first key says which
    // field and why, once; the value stays.
    Choose(m, "fastenerKindCombo", "Bolter");
    Choose(m, "fastenerQualityCombo", "8.8");
    CVxRecord* fastener = run->GetFastenerMaterial();
    const float fuk = fastener->GetFloat(FMAT_FUK);
    EXPECT_FLOAT_EQ(fuk, 830.0f);  // the grade's
    shown = m_boxes.Calls().size();
    TypeInto(m, "tensileStrengthEdit", "900");
    ASSERT_EQ(m_boxes.Calls().size(), shown + 1) << BoxesSince(shown);
    EXPECT_EQ(m_boxes.Calls().back().text,
              "f_u,k er låst: bolter av kvalitet 8.8 har f_u,k = " + f0(830).toStdString() +
                  " MPa. Velg «Udefinert» i Materialkvalitet for å skrive inn en annen verdi.");
    EXPECT_FLOAT_EQ(fastener->GetFloat(FMAT_FUK), fuk);
    EXPECT_EQ(EditText(m, "tensileStrengthEdit"), f0(830));
    shown = m_boxes.Calls().size();
    TypeInto(m, "part2CompressionStrengthPerpendicularEdit", "9");
    ASSERT_EQ(m_boxes.Calls().size(), shown + 1) << BoxesSince(shown);
    EXPECT_NE(m_boxes.Calls().back().text.find("er låst for del 2: verdien følger av "
                                               "fasthetsklassen GL28h."),
              std::string::npos)
        << m_boxes.Calls().back().text;
    // "Udefinert" unlocks f_u,k: typed and stored, without a word.
    Choose(m, "fastenerQualityCombo", "Udefinert");
    shown = m_boxes.Calls().size();
    TypeInto(m, "tensileStrengthEdit", "900");
    EXPECT_EQ(BoxesSince(shown), "");
    EXPECT_FLOAT_EQ(fastener->GetFloat(FMAT_FUK), 900.0f);
}

// One user action records all it changes: part 1's service class written in the material form
// takes part 2's along in the same action (said below part 2's fields), so undo and redo give
// back exactly the joint before and after, and results stay valid only with the inputs they were
// calculated from. Part 1 a steel plate in service class 3, part 2 GL24h in service class 1, the
// bolted plate joint calculated and saved: k_mod 0.80 (GL, service class 1, medium-term) and
// u = 1.25 x 30 000 / (2 x 0.80 x 12 322.9) = 1.90 (see the test of the capacity used below); in
// service class 3 k_mod would be 0.65 and u = 2.34.
TEST_F(JointcalcPlateJointTest, UndoAndRedoOfServiceClassesGiveBackExactlyTheJoint) {
    using namespace formdriving;
    Start();
    CTreForbindelVxRec* run =
        EnterJointByForms({.materialChoices = {{"part1MaterialKindCombo", "Stålplater"},
                                               {"part1ServiceClassCombo", "3"},
                                               {"part2MaterialKindCombo", "Limtre"},
                                               {"part2StrengthClassCombo", "GL24h"},
                                               {"part2ServiceClassCombo", "1"},
                                               {"fastenerKindCombo", "Bolter"},
                                               {"fastenerQualityCombo", "8.8"}},
                           .materialTyped = {},
                           .profiles = {{"90x225", kCmdUseProfilForPart2}},
                           .geometryTyped = {{"part1WidthEdit", "0.2"},
                                             {"part1ThicknessEdit", "0.01"},
                                             {"part1OverhangEdit", "0.03"},
                                             {"part2OverhangEdit", "0.03"},
                                             {"part2AngleEdit", "30"},
                                             {"fastenerDiameterEdit", "12"},
                                             {"fastenerColumnsEdit", "2"},
                                             {"fastenerRowsEdit", "2"},
                                             {"washerDiameterEdit", "40"}},
                           .geometryChoices = {{"distributionCombo", "Ortogonal, parallelt del 1"}},
                           .forces = {{"30", "0", "B Halvårs"}}});
    ASSERT_NE(run, nullptr);
    CPxtDocument* doc = run->GetDocument();
    const auto service = [run](int part) {
        return run->GetMaterial(part)->GetInt(TREMAT_SERVICE) + 1;
    };
    ASSERT_EQ(service(0), 3);
    ASSERT_EQ(service(1), 1);
    const std::size_t shown = m_boxes.Calls().size();
    ASSERT_TRUE(CalculateChoosing(false)) << BoxesSince(shown);
    ASSERT_TRUE(doc->AreDesignResultsValid()) << BoxesSince(shown);
    CTreForFellResult* r = run->GetCommonResults();
    const double u = 1.25 * 30000.0 / (2 * 0.80 * 12322.94);
    EXPECT_NEAR(r->GetFloat(FELL_MAX_UTIL), u, 1e-3);
    QTemporaryDir dir;
    const auto saveAs = [&](const char* name) {
        const std::string path = dir.filePath(name).toStdString();
        m_dialogs.QueueFile(path);
        EXPECT_TRUE(Run(kCmdFileSaveAs)) << name;
        return treprogtest::SavedBytes(path);
    };
    const std::string saved = saveAs("lagret.vxs");
    const auto f2 = [](double v) { return CountrySettings().FormatDouble(v, "%.2f", false, 2); };
    const auto kmodShown = [&]() {
        CTResTreForbFellView* common = CommonResultsForm();
        auto* note =
            common != nullptr ? common->GetForm()->findChild<QLabel*>("capacityNote") : nullptr;
        return note != nullptr && note->isVisible() ? note->text().toStdString() : std::string();
    };
    EXPECT_NE(kmodShown().find("kmod = " + f2(0.80)), std::string::npos) << kmodShown();

    // Part 1 to service class 1, then to 2 (by the arrow keys): part 2 takes each, and the form
    // says so.
    const auto pickPart1 = [&](const char* serviceClass) {
        auto* form = OpenForm<CTreTverrMatView>(kCmdTreProgMaterial);
        ASSERT_NE(form, nullptr);
        Choose(form->GetForm(), "part1ServiceClassCombo", serviceClass);
    };
    pickPart1("1");
    EXPECT_EQ(service(1), 1);
    pickPart1("2");
    EXPECT_EQ(service(0), 2);
    EXPECT_EQ(service(1), 2);
    {
        auto* form = dynamic_cast<CTreTverrMatView*>(Frame()->GetFormPaneView());
        ASSERT_NE(form, nullptr);
        auto* note = form->GetForm()->findChild<QLabel*>("part2ResetNote");
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->isVisible());
        EXPECT_EQ(note->text().toStdString(),
                  "Del 2 har samme klimaklasse som del 1: klimaklasse 2 (var 1).");
    }
    EXPECT_FALSE(doc->AreDesignResultsValid());
    EXPECT_TRUE(doc->IsModified());

    // Undone to the start of the history (the calculation began it): one step for each key on
    // the list (3 to 2 to 1, then 2), each giving back part 2's service class with part 1's. The
    // saved joint, byte for byte, not modified, its results valid again and those of its inputs.
    const auto undoRedoAll = [&](unsigned command) {
        int steps = 0;
        while (Update(command).enabled && steps < 10) {
            EXPECT_TRUE(Run(command)) << command;
            ++steps;
        }
        QApplication::processEvents();
        return steps;
    };
    // One undo gives back both parts' service classes as they were before the pick of 2.
    ASSERT_TRUE(Run(kCmdEditUndo));
    EXPECT_EQ(service(0), 1);
    EXPECT_EQ(service(1), 1);
    EXPECT_EQ(undoRedoAll(kCmdEditUndo), 2);
    EXPECT_EQ(service(0), 3);
    EXPECT_EQ(service(1), 1);
    EXPECT_FALSE(Update(kCmdFileSave).enabled);
    EXPECT_TRUE(doc->AreDesignResultsValid());
    EXPECT_NEAR(r->GetFloat(FELL_MAX_UTIL), u, 1e-3);
    EXPECT_NE(kmodShown().find("kmod = " + f2(0.80)), std::string::npos) << kmodShown();
    EXPECT_TRUE(saveAs("angret.vxs") == saved);

    // Redone to the end: no valid result, and the joint, byte for byte, that the same picks
    // made anew give.
    EXPECT_EQ(undoRedoAll(kCmdEditRedo), 3);
    EXPECT_EQ(service(0), 2);
    EXPECT_EQ(service(1), 2);
    EXPECT_FALSE(doc->AreDesignResultsValid());
    EXPECT_EQ(kmodShown(), "");
    const std::string redone = saveAs("gjenopprettet.vxs");
    EXPECT_FALSE(redone == saved);
    EXPECT_EQ(undoRedoAll(kCmdEditUndo), 3);
    pickPart1("1");
    pickPart1("2");
    EXPECT_TRUE(saveAs("valgt-igjen.vxs") == redone);

    // Back to the saved joint once more: the valid results are those a fresh calculation gives.
    EXPECT_EQ(undoRedoAll(kCmdEditUndo), 3);
    ASSERT_TRUE(doc->AreDesignResultsValid());
    const float before = r->GetFloat(FELL_MAX_UTIL);
    const float fvRk = r->GetFloat(FELL_FVRK);
    ASSERT_TRUE(CalculateChoosing(false));
    ASSERT_TRUE(doc->AreDesignResultsValid());
    EXPECT_FLOAT_EQ(r->GetFloat(FELL_MAX_UTIL), before);
    EXPECT_FLOAT_EQ(r->GetFloat(FELL_FVRK), fvRk);
    EXPECT_TRUE(saveAs("beregnet.vxs") == saved);
}

// A change of a part's material kind resets only what the new kind cannot hold and says every
// value it changed; picked back, the joint is as it was. Part 2 C24 in service class 1 (part 1
// in 3): to glulam the class index 5 is GL28h (C24 has none; the arrow keys pass hardwood, whose
// D70 the note names as the class one undo gives back), the service class stays 1, a typed
// gamma_M 1.30 stays while the sawn timber's own 1.25 becomes the glulam's own 1.15 (Norwegian
// annex); back to structural timber, C24, service class 1 and the gamma_M as saved.
TEST_F(JointcalcPlateJointTest, AKindPickedAndPickedBackLeavesTheJointAsItWas) {
    using namespace formdriving;
    Start();
    struct Case {
        const char* typedGamma;  // null: the kind's own
        std::vector<std::string> said;
    };
    const auto f2 = [](double v) { return CountrySettings().FormatDouble(v, "%.2f", false, 2); };
    const Case cases[] = {
        {"1.30",
         {"Materialtypen til del 2 er nå Limtre.", "Fasthetsklassen er satt til GL28h (var D70)."}},
        {nullptr,
         {"Materialtypen til del 2 er nå Limtre.", "Fasthetsklassen er satt til GL28h (var D70).",
          "Materialfaktoren er satt til " + f2(1.15) + " (var " + f2(1.25) + ")."}},
    };
    QTemporaryDir dir;
    int n = 0;
    for (const Case& c : cases) {
        const std::string what = c.typedGamma != nullptr ? c.typedGamma : "own";
        CVxTreForbiDoc* doc = NewActiveDocument();
        ASSERT_NE(doc, nullptr);
        CTreForbindelVxRec* run = doc->GetRun();
        auto* form = OpenForm<CTreTverrMatView>(kCmdTreProgMaterial);
        ASSERT_NE(form, nullptr);
        QWidget* m = form->GetForm();
        Choose(m, "part1ServiceClassCombo", "3");
        Choose(m, "part2StrengthClassCombo", "C24");
        Choose(m, "part2ServiceClassCombo", "1");
        if (c.typedGamma != nullptr) TypeInto(m, "part2MaterialFactorEdit", c.typedGamma);
        const float gamma = run->GetMaterial(1)->GetFloat(TREMAT_GAMMA_M);
        const std::string path = dir.filePath(QString("del2-%1.vxs").arg(++n)).toStdString();
        m_dialogs.QueueFile(path);
        ASSERT_TRUE(Run(kCmdFileSaveAs)) << what;
        const std::string saved = treprogtest::SavedBytes(path);

        Choose(m, "part2MaterialKindCombo", "Limtre");
        CTreMaterVxRec* material = run->GetMaterial(1);
        EXPECT_EQ(material->GetInt(TREMAT_KIND), kGlulam) << what;
        EXPECT_EQ(material->GetInt(TREMAT_SERVICE), 0) << what;
        EXPECT_EQ(CurrentText(m, "part2StrengthClassCombo"), "GL28h") << what;
        EXPECT_EQ(CurrentText(m, "part2ServiceClassCombo"), "1") << what;
        EXPECT_FLOAT_EQ(material->GetFloat(TREMAT_GAMMA_M), c.typedGamma != nullptr ? gamma : 1.15f)
            << what;
        EXPECT_EQ(EditText(m, "part2MaterialFactorEdit").toStdString(),
                  f2(material->GetFloat(TREMAT_GAMMA_M)))
            << what;
        auto* note = m->findChild<QLabel*>("part2ResetNote");
        ASSERT_NE(note, nullptr) << what;
        std::vector<std::string> lines;
        for (const QString& line : note->text().split('\n')) lines.push_back(line.toStdString());
        EXPECT_EQ(lines, c.said) << what;

        Choose(m, "part2MaterialKindCombo", "Konstruksjonsvirke");
        EXPECT_EQ(CurrentText(m, "part2StrengthClassCombo"), "C24") << what;
        EXPECT_FLOAT_EQ(run->GetMaterial(1)->GetFloat(TREMAT_GAMMA_M), gamma) << what;
        EXPECT_FALSE(doc->IsModified()) << what;
        EXPECT_FALSE(Update(kCmdFileSave).enabled) << what;
        const std::string back = dir.filePath(QString("tilbake-%1.vxs").arg(n)).toStdString();
        m_dialogs.QueueFile(back);
        ASSERT_TRUE(Run(kCmdFileSaveAs)) << what;
        EXPECT_TRUE(treprogtest::SavedBytes(back) == saved) << what;
    }
}

// A steel plate between thin and thick (t/d = 10/12): Fv,Rk is interpolated, and the results
// form and the printout show the value the design used, where it comes from, k_mod and Fv,Rd.
// By hand (GL24h rho_k 380, the force at 30 degrees to part 2's grain, M12 grade 8.8 with
// f_u,k 830): fh,0,k = 0.082 x 0.88 x 380 = 27.421, k90 = 1.35 + 0.015 x 12 = 1.53,
// fh,2,k = 27.421 / (1.53 x 0.25 + 0.75) = 24.213 N/mm2, My,Rk = 159 246.8 Nmm, t = 90 mm;
// thin plate (a) = 0.4 x 24.213 x 90 x 12 = 10 459.9 N, (b) = 1.15 sqrt(2 My fh d) = 11 062.7 N;
// thick plate (e) = 26 149.6 N, (c) = 26 149.6 (sqrt(2 + 4 My / (fh d t^2)) - 1) = 13 254.5 N,
// (d) = 2.3 sqrt(My fh d) = 15 645.0 N; w = 2 (1 - 10/12) = 1/3:
// Fv,Rk = 13 254.5 + (10 459.9 - 13 254.5) / 3 = 12 322.9 N; k_mod 0.80 (GL, service class 2,
// medium-term), gamma_M 1.25: Fv,Rd = 0.80 x 12 322.9 / 1.25 = 7 886.7 N; two bolts counted:
// u = 1.25 x 30 000 / (2 x 0.80 x 12 322.9) = 1.90.
TEST_F(JointcalcPlateJointTest, APlateBetweenThinAndThickShowsAndPrintsTheCapacityUsed) {
    Start();
    CTreForbindelVxRec* run = EnterPlateJointByForms();
    ASSERT_NE(run, nullptr);
    CPxtDocument* doc = run->GetDocument();
    const std::size_t shown = m_boxes.Calls().size();
    ASSERT_TRUE(CalculateChoosing(false)) << BoxesSince(shown);
    ASSERT_TRUE(doc->AreDesignResultsValid()) << BoxesSince(shown);
    CTreForFellResult* r = run->GetCommonResults();
    EXPECT_NEAR(r->GetFloat(FELL_FH2), 24.213, 1e-3);
    EXPECT_NEAR(r->GetFloat(CTreForFellResult::TripleCapacity(0)), 10459.85, 0.5);  // (a)
    EXPECT_NEAR(r->GetFloat(CTreForFellResult::TripleCapacity(3)), 13254.48, 0.5);  // (c)
    EXPECT_NEAR(r->GetFloat(FELL_FVRK), 12322.94, 0.5);
    EXPECT_EQ(r->GetInt(FELL_USED), 2);
    EXPECT_NEAR(r->GetFloat(FELL_MAX_UTIL), 1.9019, 1e-3);

    const auto n = [](double v) { return CountrySettings().FormatDouble(v, "%.0f", true, 0); };
    const auto f2 = [](double v) { return CountrySettings().FormatDouble(v, "%.2f", false, 2); };
    const std::string used = "Fv,Rk brukt i dimensjoneringen: " + n(12322.94) +
                             " N per skjærplan, interpolert mellom tynn plate (Formel (a) i "
                             "kapittel 8.2.3: " +
                             n(10459.85) +
                             " N) og tykk plate (Formel (c) i kapittel 8.2.3: " + n(13254.48) +
                             " N) etter t/d = " + f2(10.0 / 12.0) + ".";
    const std::string design = "Tilf. 1: kmod = " + f2(0.8) + ", Fv,Rd = kmod x " + n(12322.94) +
                               " N / Gamma = " + n(7886.68) + " N per middel (Gamma = " + f2(1.25) +
                               ").";
    CTResTreForbFellView* common = CommonResultsForm();
    ASSERT_NE(common, nullptr);
    auto* note = common->GetForm()->findChild<QLabel*>("capacityNote");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    for (const std::string& expected : {used, design})
        EXPECT_TRUE(note->text().contains(QString::fromStdString(expected)))
            << expected << "\n"
            << note->text().toStdString();
    // Both modes the value lies between are marked, none else.
    for (int k = 0; k < 6; ++k) {
        auto* formula = Control<QLabel>(common->GetForm(), ModeControl(k, "Formula").c_str());
        ASSERT_NE(formula, nullptr);
        EXPECT_EQ(formula->property("vxGoverning").toBool(), k == 0 || k == 3) << k;
    }
    if (const char* folder = std::getenv("VX_SCREENSHOT_DIR")) {
        m_app->GetMainFrame()->resize(1280, 1000);
        Frame()->showMaximized();
        QApplication::processEvents();
        common->ensureWidgetVisible(note);
        QApplication::processEvents();
        m_app->GetMainFrame()->grab().save(QString(folder) + "/jointcalc-capacity-used.png");
    }

    QTemporaryDir dir;
    const std::string pdf = dir.path().toStdString() + "/interpolert.pdf";
    ASSERT_TRUE(PrintCleanWithContents(doc, "full", pdf, "jointcalc-capacity-used"));
    const QString text = Bare(printouttest::PdfText(pdf));
    for (const std::string& expected :
         {used, design,
          std::string("Dimensjonerende bruddform: interpolert mellom Formel (a) i kapittel 8.2.3 "
                      "og Formel (c) i kapittel 8.2.3")})
        EXPECT_TRUE(text.contains(Bare(expected))) << expected << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(Bare("Dimensjonerende bruddform: Formel (a)")));
}

// The regional settings of the environment's locale (LC_ALL, as the program reads them at its
// start) while it lives; those of the environment before it afterwards.
class EnvironmentNumbers {
public:
    explicit EnvironmentNumbers(const char* locale)
        : m_saved(qgetenv("LC_ALL")), m_wasSet(qEnvironmentVariableIsSet("LC_ALL")) {
        qputenv("LC_ALL", locale);
        CountrySettings().ReadIntlSettings(nullptr, CVxQtIntlSource());
    }
    ~EnvironmentNumbers() {
        if (m_wasSet)
            qputenv("LC_ALL", m_saved);
        else
            qunsetenv("LC_ALL");
        CountrySettings().ReadIntlSettings(nullptr, CVxQtIntlSource());
    }
    EnvironmentNumbers(const EnvironmentNumbers&) = delete;
    EnvironmentNumbers& operator=(const EnvironmentNumbers&) = delete;

private:
    QByteArray m_saved;
    bool m_wasSet;
};

// A number as the user reads it in the regional settings: the thousands separator left out
// (pdftotext gives a no-break space as a plain one), the decimal sign the regional one. Null
// when the text is no number in these settings.
std::optional<double> ReadBack(QString text) {
    CVxCountrySettings& settings = CountrySettings();
    if (!settings.m_strThousandsSeparator.empty()) {
        text.remove(QString::fromStdString(settings.m_strThousandsSeparator));
        if (QString::fromStdString(settings.m_strThousandsSeparator).at(0).isSpace())
            text.remove(QRegularExpression("\\s"));
    }
    double value = 0.0;
    if (settings.ParseDouble(text.toStdString(), value) != VXPARSE_OK) return std::nullopt;
    return value;
}

// The capacities of the plate joint above (by hand: Fv,Rk 12 322.9 N between (a) 10 459.9 N and
// (c) 13 254.5 N; Fv,Rd 7 886.7 N) on the common results form and on paper under the C settings
// of a fresh installation and under Norwegian ones: grouped by a no-break space or not at all,
// never by a comma, and each reads back in the user's settings as the number it is. Under the C
// settings no number on the result forms or on paper holds a comma at all.
TEST_F(JointcalcPlateJointTest, CapacitiesReadBackInTheUsersNumbersOnScreenAndOnPaper) {
    Start();
    CTreForbindelVxRec* run = EnterPlateJointByForms();
    ASSERT_NE(run, nullptr);
    CPxtDocument* doc = run->GetDocument();
    ASSERT_TRUE(CalculateChoosing(false));
    ASSERT_TRUE(doc->AreDesignResultsValid());

    struct Case {
        const char* locale;
        const char* used;  // F_v,Rk used, as shown
        const char* thin;  // formula (a)
        const char* design;
    } const cases[] = {
        {"C", "12323", "10460", "7887"},
        {"nb_NO.UTF-8", "12\u00A0323", "10\u00A0460", "7\u00A0887"},
    };
    // "12,323" or "0,82" where the decimal sign is a point.
    static const QRegularExpression commaBetweenDigits("\\d,\\d");
    struct Number {
        const char* before;
        const char* after;
        double value;  // by hand, above
    } const numbers[] = {
        {"Fv,Rk brukt i dimensjoneringen: ", " N per skjærplan", 12322.9},
        {"tynn plate (Formel (a) i kapittel 8.2.3: ", " N)", 10459.9},
        {"Gamma = ", " N per middel", 7886.7},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        EnvironmentNumbers settings(c.locale);
        const bool pointDecimal = CountrySettings().m_strDecimalSeparator == ".";
        // The form shown anew in these settings: the joint's top item first, then the results.
        Frame()->GetTreeView()->setCurrentItem(Frame()->GetTreeView()->topLevelItem(0));
        QApplication::processEvents();

        CTResTreForbFellView* common = CommonResultsForm();
        ASSERT_NE(common, nullptr) << c.locale;
        auto* note = common->GetForm()->findChild<QLabel*>("capacityNote");
        ASSERT_NE(note, nullptr) << c.locale;
        const QString shown = note->text();
        EXPECT_TRUE(shown.contains("Fv,Rk brukt i dimensjoneringen: " + QString::fromUtf8(c.used) +
                                   " N per skjærplan"))
            << c.locale << "\n"
            << shown.toStdString();
        for (const char* value : {c.used, c.thin, c.design})
            EXPECT_TRUE(shown.contains(QString::fromUtf8(value) + " N"))
                << c.locale << " " << value;
        if (pointDecimal) {
            for (QLabel* label : common->GetForm()->findChildren<QLabel*>())
                EXPECT_FALSE(label->text().contains(commaBetweenDigits))
                    << c.locale << " " << label->objectName().toStdString() << ": "
                    << label->text().toStdString();
            for (QLineEdit* edit : common->GetForm()->findChildren<QLineEdit*>())
                EXPECT_FALSE(edit->text().contains(commaBetweenDigits))
                    << c.locale << " " << edit->objectName().toStdString() << ": "
                    << edit->text().toStdString();
        }

        const std::string pdf = dir.path().toStdString() + "/" + c.locale + ".pdf";
        ASSERT_TRUE(PrintCleanWithContents(doc, "full", pdf, std::string("jointcalc-") + c.locale));
        // Under Norwegian settings the whole printout reads right: the decimal comma in every
        // number, none run together, each legend with its table, the preview's contents headed
        // as on paper.
        if (!pointDecimal)
            printouttest::ExpectNorwegianPrintout(pdf, std::string("jointcalc-") + c.locale,
                                                  *m_app->GetMainFrame(), doc);
        const QString printed = Squeezed(printouttest::PdfText(pdf));
        for (const Number& n : numbers) {
            const QString before = QString::fromUtf8(n.before);
            const int at = printed.indexOf(before);
            ASSERT_GE(at, 0) << c.locale << " " << n.before << "\n" << printed.toStdString();
            const int from = at + before.size();
            const int to = printed.indexOf(QString::fromUtf8(n.after), from);
            ASSERT_GT(to, from) << c.locale << " " << n.before;
            const QString text = printed.mid(from, to - from);
            const std::optional<double> value = ReadBack(text);
            ASSERT_TRUE(value.has_value()) << c.locale << ": \"" << text.toStdString() << "\"";
            EXPECT_NEAR(*value, n.value, 0.6) << c.locale << ": \"" << text.toStdString() << "\"";
        }
        if (pointDecimal) {
            const QRegularExpressionMatch comma = commaBetweenDigits.match(printed);
            EXPECT_FALSE(comma.hasMatch())
                << c.locale << ": "
                << printed.mid(std::max<qsizetype>(0, comma.capturedStart() - 60), 120)
                       .toStdString();
        }
    }
}

// The full printout of the overloaded plate joint (two of the four typed bolts left out): every
// block ticked in "Utskrift" is on paper under its heading, and the contents page lists them; the
// same blocks after an edit say "Ikke beregnet" under their headings.
TEST_F(JointcalcPlateJointTest, EveryTickedBlockIsPrintedUnderItsHeading) {
    Start();
    CTreForbindelVxRec* run = EnterPlateJointByForms();
    ASSERT_NE(run, nullptr);
    CPxtDocument* doc = run->GetDocument();
    ASSERT_TRUE(CalculateChoosing(false));
    ASSERT_TRUE(doc->AreDesignResultsValid());
    ASSERT_GT(run->GetCommonResults()->GetFloat(FELL_MAX_UTIL), 1.0f);

    // The short printout chosen before; now every box of "Utskrift" ticked by a click on it.
    // The ticked items' texts.
    OnModal<CTreForbUtsDial>([](CTreForbUtsDial* dialog) {
        tabletest::Click(dialog, "small");
        tabletest::ClickOk(dialog);
    });
    Run(kCmdPrintContents);
    std::vector<std::string> ticked;
    int clicked = 0;
    OnModal<CTreForbUtsDial>([&ticked, &clicked](CTreForbUtsDial* dialog) {
        auto* tree = dialog->findChild<CTreProgUtsTree*>("contentTree");
        ASSERT_NE(tree, nullptr);
        for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
            QTreeWidgetItem* item = *it;
            if (!item->data(0, Qt::CheckStateRole).isValid()) continue;
            if (item->checkState(0) != Qt::Checked) {
                tree->scrollToItem(item);
                const QRect box = tree->visualItemRect(item);
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                                  QPoint(box.left() + 8, box.center().y()));
                ++clicked;
            }
            EXPECT_EQ(item->checkState(0), Qt::Checked) << item->text(0).toStdString();
            ticked.push_back(item->text(0).toStdString());
        }
        tabletest::ClickOk(dialog);
    });
    Run(kCmdPrintContents);
    ASSERT_EQ(ticked.size(), 7u);
    EXPECT_EQ(clicked, 2);  // "Detaljerte felles resultater" and "Kapasitetsutnyttelser"
    CVxRecord* settings = run->GetPrintSettings();
    for (int block = 0; block < 7; ++block) EXPECT_NE(settings->GetInt(block), 0) << block;

    // The page layout's contents page ("Innholdsfortegnelse", 27386) switched on, as the
    // user's was.
    run->m_reportFlags |= VXRF_TABLE_OF_CONTENTS;
    QTemporaryDir dir;
    const std::string pdf = dir.path().toStdString() + "/full.pdf";
    treprogtest::QueuePrintToPdf(m_dialogs, pdf);
    CVxMDIFrameWnd* main = m_app->GetMainFrame();
    ASSERT_TRUE(main->PrintDocument(doc));
    EXPECT_GE(printouttest::ExpectCleanPrintout(pdf, "jointcalc-every-block", *main, doc, 2), 1);
    const std::vector<printouttest::PdfPage> pages = printouttest::PdfWords(pdf);
    const QString text = Squeezed(printouttest::PdfText(pdf));
    // Each ticked block's heading is printed after the contents (its number before it), and
    // the contents list it.
    ASSERT_TRUE(text.contains(QString::fromStdString(LoadString(27386)))) << text.toStdString();
    for (const std::string& block : ticked) {
        const QRegularExpression heading("\\d+(\\.\\d+)*\\.? " +
                                         QRegularExpression::escape(QString::fromStdString(block)));
        const int count = static_cast<int>(text.count(heading));
        EXPECT_GE(count, 2) << block << "\n" << text.toStdString();
    }
    // What the two blocks hold: the spacings and the utilisation of the load case.
    EXPECT_TRUE(text.contains("Minste avstand i fiberretningen for stav 1")) << text.toStdString();
    EXPECT_TRUE(text.contains(
        QString::fromStdString(CountrySettings().FormatDouble(1.9019, "%.2f", false, 2))))
        << text.toStdString();

    // An edit: the results are out of date, each result block says so under its heading.
    {
        CVxUndoActionScope edit(&doc->GetUndoList(), 27446);
        run->GetMember(0)->ChangeFloat(0.04f, kEdit, nullptr, FSTAV_OVERHANG);
    }
    ASSERT_FALSE(doc->AreDesignResultsValid());
    const std::string stale = dir.path().toStdString() + "/utdatert.pdf";
    treprogtest::QueuePrintToPdf(m_dialogs, stale);
    ASSERT_TRUE(main->PrintDocument(doc));
    EXPECT_GE(
        printouttest::ExpectCleanPrintout(stale, "jointcalc-every-block-stale", *main, doc, 1), 1);
    const QString staleText = Squeezed(printouttest::PdfText(stale));
    for (const char* heading :
         {"Felles resultater", "Detaljerte felles resultater", "Kapasitetsutnyttelser"})
        EXPECT_TRUE(staleText.contains(QRegularExpression(QString(heading) + " Ikke beregnet")))
            << heading << "\n"
            << staleText.toStdString();
    EXPECT_FALSE(staleText.contains("Minste avstand i fiberretningen for stav 1"));
}

// A new joint's part 1 shows "45x210" with no profile linked; the profile picked from the choice
// tree's bar links the table's copy, and part 1 becomes a record of the sawn timber table's kind
// (29). One undo gives back exactly the new joint, and the joint saved with the profile opens as
// its file holds it, of kind 29, unmodified.
TEST_F(JointcalcFormsTest, AProfilePickedIsUndoneWholeAndOpensAgainAsSaved) {
    Start();
    CVxTreForbiDoc* doc = NewActiveDocument();
    ASSERT_NE(doc, nullptr);
    const std::vector<std::uint8_t> asNew = doc->ContentAsWritten();
    ASSERT_FALSE(asNew.empty());
    const auto pick = [&] {
        CTreGeometriView* form = GeometryForm();
        ASSERT_NE(form, nullptr);
        CTreGeomValgPanel* panel = form->GetPanel();
        QTreeWidgetItem* item = FindItem(panel->GetTree(), "45x210");
        ASSERT_NE(item, nullptr);
        panel->GetTree()->setCurrentItem(item);
        ASSERT_TRUE(ClickBar(panel, kCmdUseObject));
        QApplication::processEvents();
        ASSERT_NE(doc->GetRun()->GetSection(0)->GetProfil(), nullptr);
        EXPECT_EQ(doc->GetRun()->GetSection(0)->GetInt(TGEOM_TYPE), 29);
        EXPECT_TRUE(doc->IsModified());
    };
    pick();
    ASSERT_TRUE(Run(kCmdEditUndo));
    QApplication::processEvents();
    EXPECT_EQ(doc->GetRun()->GetSection(0)->GetProfil(), nullptr);
    EXPECT_EQ(doc->GetRun()->GetSection(0)->GetInt(TGEOM_TYPE), 32);
    EXPECT_TRUE(doc->ContentAsWritten() == asNew);
    EXPECT_FALSE(doc->IsModified());

    pick();
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/profil.vxs";
    ASSERT_TRUE(doc->OnSaveDocument(path));
    const std::vector<std::uint8_t> saved = doc->ContentAsWritten();
    for (CVxMDIChildWnd* child : m_app->GetMainFrame()->GetChildren()) child->ForceClose();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    auto* reopened = dynamic_cast<CVxTreForbiDoc*>(m_app->OpenDocumentFile(path));
    ASSERT_NE(reopened, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(reopened->GetRun()->GetSection(0)->GetInt(TGEOM_TYPE), 29);
    EXPECT_TRUE(reopened->ContentAsWritten() == saved);
    EXPECT_FALSE(reopened->IsModified());
}

// A panel takes no profile from the tables: the kind picked says which profile name it took from
// the part, and timber picked back gives the part its name, profile and sizes again, so that the
// joint is its file's content once more. Under Norwegian settings, the kinds stepped through with
// the arrow keys (timber to LVL passes the other timber kinds, LVL to OSB the other panels).
TEST_F(JointcalcFormsTest, APanelPickedAndTimberPickedBackGiveThePartsProfileNameBack) {
    using namespace formdriving;
    Start();
    EnvironmentNumbers settings("nb_NO.UTF-8");
    struct Case {
        const char* profile;  // picked from the choice tree for part 1, or null
        const char* typed;    // typed into part 1's profile name afterwards, or null
        std::vector<const char*> panels;
        const char* name;  // the name shown
        double width, thickness;
    } const cases[] = {
        {nullptr, "-0,0", {"Parallellfiner"}, "-0,0", 0.0, 0.0},
        {"45x150", nullptr, {"Parallellfiner", "OSB-plater"}, "45x150", 0.150, 0.045},
        {"45x210", "Bjelke A", {"Stålplater"}, "Bjelke A", 0.210, 0.045},
    };
    QTemporaryDir dir;
    int n = 0;
    for (const Case& c : cases) {
        const std::string what = c.name;
        CVxTreForbiDoc* doc = NewActiveDocument();
        ASSERT_NE(doc, nullptr);
        CTreForbindelVxRec* run = doc->GetRun();
        const auto section = [run] { return run->GetSection(0); };
        CTreGeometriView* geometry = GeometryForm();
        ASSERT_NE(geometry, nullptr);
        if (c.profile != nullptr) {
            CTreGeomValgPanel* panel = geometry->GetPanel();
            QTreeWidgetItem* item = FindItem(panel->GetTree(), c.profile);
            ASSERT_NE(item, nullptr) << what;
            panel->GetTree()->setCurrentItem(item);
            ASSERT_TRUE(ClickBar(panel, kCmdUseObject)) << what;
            QApplication::processEvents();
        }
        if (c.typed != nullptr) TypeInto(geometry->GetForm(), "part1ProfileEdit", c.typed);
        ASSERT_EQ(EditText(geometry->GetForm(), "part1ProfileEdit").toStdString(), c.name);
        m_dialogs.QueueFile(dir.filePath(QString("del1-%1.vxs").arg(++n)).toStdString());
        ASSERT_TRUE(Run(kCmdFileSaveAs)) << what;
        const std::vector<std::uint8_t> saved = doc->ContentAsWritten();

        auto* form = OpenForm<CTreTverrMatView>(kCmdTreProgMaterial);
        ASSERT_NE(form, nullptr) << what;
        QWidget* m = form->GetForm();
        for (const char* panel : c.panels) Choose(m, "part1MaterialKindCombo", panel);
        EXPECT_EQ(section()->GetProfil(), nullptr) << what;
        EXPECT_EQ(section()->GetText(TGEOM_NAME), "") << what;
        auto* note = m->findChild<QLabel*>("part1ResetNote");
        ASSERT_NE(note, nullptr) << what;
        // The file keeps no profile nothing links: the note promises no pick back that a saved
        // and reopened joint could not give.
        const std::string removed = "Profilen " + what +
                                    " er tatt bort fra del 1 (plater og stålplater tar ingen "
                                    "profil fra tabellene). Bredde og tykkelse står som før.";
        EXPECT_NE(note->text().toStdString().find(removed), std::string::npos)
            << what << "\n"
            << note->text().toStdString();

        Choose(m, "part1MaterialKindCombo", "Konstruksjonsvirke");
        EXPECT_EQ(section()->GetProfil() != nullptr, c.profile != nullptr) << what;
        EXPECT_EQ(section()->GetText(TGEOM_NAME), c.name) << what;
        EXPECT_FLOAT_EQ(static_cast<float>(section()->GetWidth()), static_cast<float>(c.width))
            << what;
        EXPECT_FLOAT_EQ(static_cast<float>(section()->GetThickness()),
                        static_cast<float>(c.thickness))
            << what;
        EXPECT_FALSE(note->isVisible()) << what << ": " << note->text().toStdString();
        EXPECT_TRUE(doc->ContentAsWritten() == saved) << what;
        EXPECT_FALSE(doc->IsModified()) << what;
        geometry = GeometryForm();
        ASSERT_NE(geometry, nullptr) << what;
        EXPECT_EQ(EditText(geometry->GetForm(), "part1ProfileEdit").toStdString(), c.name);

        // Undone key by key back to the file, the part is as it was too.
        form = OpenForm<CTreTverrMatView>(kCmdTreProgMaterial);
        ASSERT_NE(form, nullptr) << what;
        Choose(form->GetForm(), "part1MaterialKindCombo", "Stålplater");
        EXPECT_EQ(section()->GetText(TGEOM_NAME), "") << what;
        while (doc->IsModified() && Update(kCmdEditUndo).enabled) ASSERT_TRUE(Run(kCmdEditUndo));
        QApplication::processEvents();
        EXPECT_EQ(section()->GetText(TGEOM_NAME), c.name) << what;
        EXPECT_TRUE(doc->ContentAsWritten() == saved) << what;

        // Saved as a plate in between (the file keeps no profile nothing links): timber chosen
        // back still gives the part its profile and name, as the first file had them.
        form = OpenForm<CTreTverrMatView>(kCmdTreProgMaterial);
        ASSERT_NE(form, nullptr) << what;
        Choose(form->GetForm(), "part1MaterialKindCombo", "Stålplater");
        m_dialogs.QueueFile(dir.filePath(QString("plate-%1.vxs").arg(n)).toStdString());
        ASSERT_TRUE(Run(kCmdFileSaveAs)) << what;
        Choose(form->GetForm(), "part1MaterialKindCombo", "Konstruksjonsvirke");
        EXPECT_EQ(section()->GetProfil() != nullptr, c.profile != nullptr) << what;
        EXPECT_EQ(section()->GetText(TGEOM_NAME), c.name) << what;
        EXPECT_FLOAT_EQ(static_cast<float>(section()->GetWidth()), static_cast<float>(c.width))
            << what;
        EXPECT_TRUE(doc->ContentAsWritten() == saved) << what;
        EXPECT_TRUE(doc->IsModified()) << what;
    }
}

// ---- splitting: he from the bolts as placed, on the load case's form and on paper ----

class JointcalcSplittingTest : public JointcalcFormsTest {
protected:
    JointcalcSplittingTest() : JointcalcFormsTest({{tabletest::kSawn, "48x198", 0.198, 0.048}}) {}
};

// Two C24 48 x 198 members from the table crossing at 90 degrees, M16 bolts of grade 8.8 (washer
// 50) in single shear, gamma_M 1.3, 13 kN along member 1 medium-term (k_mod 0.8), the user's
// layout of 2 x 1 and then of 1 x 1 bolts, typed in the geometry form. Worked by hand in the
// design tests: member 2 (between x = 0 and x = 198) is loaded towards its edge at x = 198; the
// bolts stand at x = 48 and 134 (he = 198 - 48 = 150), the one bolt at x = 91 (he = 107), all at
// y = 99 (he of member 1 from its upper edge: 198 - 99 = 99). F90,Rk = 14 b sqrt(he / (1 - he/h))
// with b = 48, h = 198: 16 716 N and 10 253.5 N for member 2, 672 sqrt(198) = 9 455.9 N for
// member 1; the splitting utilisation 13000 / (0.8 F90,Rk / 1.3) = 1.26 and 2.06. The load case's
// form shows he and F90,Rk of both members beside the splitting utilisation; the full printout's
// table "Oppsplitting" prints he, F90,Rk and F90,Rd of both members and the utilisation.
TEST_F(JointcalcSplittingTest, HeOfTheBoltsAsPlacedIsShownAndPrinted) {
    using namespace formdriving;
    Start();
    CTreForbindelVxRec* run = EnterJointByForms(
        {.materialChoices = {{"part1StrengthClassCombo", "C24"},
                             {"part1ServiceClassCombo", "1"},
                             {"part2StrengthClassCombo", "C24"},
                             {"part2ServiceClassCombo", "1"},
                             {"fastenerKindCombo", "Bolter"},
                             {"fastenerQualityCombo", "8.8"}},
         .materialTyped = {{"connectionMaterialFactorEdit", "1.3"}},
         .profiles = {{"48x198", kCmdUseObject}, {"48x198", kCmdUseProfilForPart2}},
         .geometryTyped = {{"part1OverhangEdit", "0.5"},
                           {"part2OverhangEdit", "0.5"},
                           {"part2AngleEdit", "90"},
                           {"fastenerDiameterEdit", "16"},
                           {"fastenerRowsEdit", "1"},
                           {"washerDiameterEdit", "50"}},
         .geometryChoices = {{"distributionCombo", "Ortogonal, parallelt del 1"}},
         .forces = {{"13", "0", "B Halvårs"}}});
    ASSERT_NE(run, nullptr);
    CPxtDocument* doc = run->GetDocument();
    const auto f90Rk = [](double he) { return 14.0 * 48.0 * std::sqrt(he / (1.0 - he / 198.0)); };
    // A number as the form and the printout give it: no grouping, a point for the decimals.
    const auto bare = [](QString text) {
        return text.remove(QRegularExpression("\\s")).remove(QChar(0x00A0)).replace(',', '.');
    };
    const auto whole = [](double v) { return QString::number(std::llround(v)); };
    const auto two = [](double v) { return QString::number(v, 'f', 2); };
    QTemporaryDir dir;
    const struct {
        const char* columns;
        double he2;
    } cases[] = {{"2", 150.0}, {"1", 107.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.columns);
        CTreGeometriView* form = GeometryForm();
        ASSERT_NE(form, nullptr);
        // Back in the main window after the printout's dialogs, as a user is.
        m_app->GetMainFrame()->activateWindow();
        QApplication::setActiveWindow(m_app->GetMainFrame());
        TypeInto(form->GetForm(), "fastenerColumnsEdit", c.columns);
        ASSERT_TRUE(CalculateChoosing(false));
        EXPECT_EQ(run->GetFastenerGeometry()->GetInt(FGEOM_COLUMNS), std::atoi(c.columns));
        ASSERT_TRUE(doc->AreDesignResultsValid())
            << (m_boxes.Calls().empty() ? "" : m_boxes.Calls().back().text);

        const double rk1 = f90Rk(99.0), rk2 = f90Rk(c.he2);
        const double u = 13000.0 / (0.8 * rk2 / 1.3);
        QTreeWidgetItem* cases = Frame()->GetTreeView()->topLevelItem(0)->child(4);
        ASSERT_NE(cases, nullptr);
        ASSERT_EQ(cases->childCount(), 1);
        Frame()->GetTreeView()->setCurrentItem(cases->child(0));
        QApplication::processEvents();
        auto* detail = dynamic_cast<CTResTreForbDetaljView*>(Frame()->GetFormPaneView());
        ASSERT_NE(detail, nullptr);
        const auto field = [&](const char* name) {
            auto* edit = Control<QLineEdit>(detail->GetForm(), name);
            return edit != nullptr ? bare(edit->text()) : QString("(none)");
        };
        EXPECT_EQ(field("splittingDistance2Edit"), whole(c.he2));
        EXPECT_EQ(field("splittingCapacity2Edit"), whole(rk2));
        EXPECT_EQ(field("splittingDistance1Edit"), "99");
        EXPECT_EQ(field("splittingCapacity1Edit"), whole(rk1));
        EXPECT_EQ(field("splittingUtilisationEdit"), two(u));

        const std::string pdf = dir.path().toStdString() + "/splitting-" + c.columns + ".pdf";
        ASSERT_TRUE(PrintCleanWithContents(doc, "full", pdf, "jointcalc-splitting"));
        const QString text = QString::fromStdString(printouttest::PdfText(pdf))
                                 .replace(QRegularExpression("\\s+"), " ")
                                 .replace(',', '.');
        EXPECT_TRUE(text.contains("Oppsplitting")) << text.toStdString();
        // Row 1 of the table: he,1 F90.Rk,1 F90.Rd,1 he,2 F90.Rk,2 F90.Rd,2 Fv.Ed/F90.Rd.
        const QStringList row = {"99",         whole(rk1), whole(0.8 * rk1 / 1.3),
                                 whole(c.he2), whole(rk2), whole(0.8 * rk2 / 1.3),
                                 two(u)};
        const QString bareText = bare(text);
        EXPECT_TRUE(bareText.contains(row.join(""))) << row.join(" ").toStdString() << "\n"
                                                     << text.toStdString();
        for (const char* symbol : {"he,1", "he,2", "F90.Rk,1", "F90.Rk,2", "F90.Rd,1", "F90.Rd,2"})
            EXPECT_TRUE(QString::fromStdString(printouttest::PdfText(pdf)).contains(symbol))
                << symbol;
    }
}

}  // namespace
}  // namespace jointcalc

namespace jointcalc {
namespace {

using namespace formdriving;

// The lines of a part's note below its material fields; none while it is hidden.
std::vector<std::string> NoteLines(QWidget* form, int part) {
    auto* note = form->findChild<QLabel*>(QString("part%1ResetNote").arg(part));
    std::vector<std::string> lines;
    if (note == nullptr || !note->isVisible()) return lines;
    for (const QString& line : note->text().split('\n')) lines.push_back(line.toStdString());
    return lines;
}

// A panel's sizes typed in (no profile), timber picked and the panel picked back: timber takes
// its sizes from a profile (none here: 0), says which sizes it set and what they were, and keeps
// the typed ones in the document, so that the panel picked back has them again, the joint its
// file's content byte for byte, also when the joint was saved as timber, closed and opened again.
// Parallellfiner and Limtre stand side by side in the list: one key, one step, and the note of
// that step names exactly the values it changed. Under Norwegian settings.
TEST_F(JointcalcFormsTest, APanelsTypedSizesComeBackWithThePanelAlsoAfterAReopen) {
    Start();
    EnvironmentNumbers settings("nb_NO.UTF-8");
    // The timber picked says what its last key changed (Parallellfiner to Limtre is one key);
    // the panel picked back says nothing while it gives the part back all it had before the
    // kinds picked. Reopened, the form knows the part only as it was opened (timber): the panel
    // picked back names what its last key changed.
    struct Case {
        const char* panel;
        const char* timber;
        bool reopen;
        std::vector<std::string> said, saidBack;
    } const cases[] = {
        {"Kryssfiner", "Konstruksjonsvirke", false, {}, {}},
        {"Kryssfiner",
         "Konstruksjonsvirke",
         true,
         {},
         {"Materialtypen til del 1 er nå Kryssfiner.",
          "Fasthetsklassen er satt til Kryssfiner etter NS-EN 636-3 (var Parallellfiner etter "
          "NS-EN 14279)."}},
        {"Parallellfiner",
         "Limtre",
         false,
         {"Materialtypen til del 1 er nå Limtre.",
          "Fasthetsklassen er satt til GL32c (var Parallellfiner etter NS-EN 14279).",
          "Bredden er satt til 0,000 (var 0,300).", "Tykkelsen er satt til 0,000 (var 0,022)."},
         {}},
        {"Parallellfiner",
         "Limtre",
         true,
         {},
         {"Materialtypen til del 1 er nå Parallellfiner.",
          "Fasthetsklassen er satt til Parallellfiner etter NS-EN 14279 (var GL32c).",
          "Bredden er satt til 0,300 (var 0,000).", "Tykkelsen er satt til 0,022 (var 0,000)."}},
    };
    QTemporaryDir dir;
    int n = 0;
    for (const Case& c : cases) {
        const std::string what = std::string(c.panel) + (c.reopen ? ", reopened" : "");
        CVxTreForbiDoc* doc = NewActiveDocument();
        ASSERT_NE(doc, nullptr) << what;
        auto* form = OpenForm<CTreTverrMatView>(kCmdTreProgMaterial);
        ASSERT_NE(form, nullptr) << what;
        Choose(form->GetForm(), "part1MaterialKindCombo", c.panel);
        CTreGeometriView* geometry = GeometryForm();
        ASSERT_NE(geometry, nullptr) << what;
        TypeInto(geometry->GetForm(), "part1WidthEdit", "0,300");
        TypeInto(geometry->GetForm(), "part1ThicknessEdit", "0,022");
        const auto sizes = [&doc] {
            CTreTveGeomRec* section = doc->GetRun()->GetSection(0);
            return std::pair(section->GetFloat(FGEO_WIDTH), section->GetFloat(FGEO_THICKNESS));
        };
        ASSERT_EQ(sizes(), std::pair(0.300f, 0.022f)) << what;
        const std::string panelPath = dir.filePath(QString("plate-%1.vxs").arg(++n)).toStdString();
        m_dialogs.QueueFile(panelPath);
        ASSERT_TRUE(Run(kCmdFileSaveAs)) << what;
        const std::vector<std::uint8_t> saved = doc->ContentAsWritten();

        form = OpenForm<CTreTverrMatView>(kCmdTreProgMaterial);
        ASSERT_NE(form, nullptr) << what;
        Choose(form->GetForm(), "part1MaterialKindCombo", c.timber);
        EXPECT_EQ(sizes(), std::pair(0.0f, 0.0f)) << what;
        if (!c.said.empty()) {
            EXPECT_EQ(NoteLines(form->GetForm(), 1), c.said) << what;
        }
        if (c.reopen) {
            m_dialogs.QueueFile(dir.filePath(QString("tre-%1.vxs").arg(n)).toStdString());
            ASSERT_TRUE(Run(kCmdFileSaveAs)) << what;
            for (CVxMDIChildWnd* child : m_app->GetMainFrame()->GetChildren()) child->ForceClose();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
            doc = dynamic_cast<CVxTreForbiDoc*>(
                m_app->OpenDocumentFile(dir.filePath(QString("tre-%1.vxs").arg(n)).toStdString()));
            ASSERT_NE(doc, nullptr) << what;
            QApplication::processEvents();
            EXPECT_EQ(sizes(), std::pair(0.0f, 0.0f)) << what;
            form = OpenForm<CTreTverrMatView>(kCmdTreProgMaterial);
            ASSERT_NE(form, nullptr) << what;
        }
        const std::size_t shown = m_boxes.Calls().size();
        Choose(form->GetForm(), "part1MaterialKindCombo", c.panel);
        EXPECT_EQ(sizes(), std::pair(0.300f, 0.022f)) << what;
        EXPECT_EQ(doc->GetRun()->GetSection(0)->Check(), 0) << what;
        EXPECT_EQ(NoteLines(form->GetForm(), 1), c.saidBack) << what;
        EXPECT_EQ(m_boxes.Calls().size(), shown) << what;
        EXPECT_TRUE(doc->ContentAsWritten() == saved) << what;
        EXPECT_EQ(doc->IsModified(), c.reopen) << what;
    }
}

// The note of a kind picked names the values as they were just before it, as one undo gives them
// back: part 2 C24 to plywood (the class lowered to 636-3, gamma_M 1.15), then one key on to
// hardboard: its class and gamma_M 1.30 against plywood's, not against C24's. Structural timber
// picked back then gives the part all it had before the first kind picked: no note, and the joint
// is its file's content byte for byte.
TEST_F(JointcalcFormsTest, AKindPickedIsToldAgainstThePartJustBeforeIt) {
    Start();
    EnvironmentNumbers settings("nb_NO.UTF-8");
    CVxTreForbiDoc* doc = NewActiveDocument();
    ASSERT_NE(doc, nullptr);
    auto* form = OpenForm<CTreTverrMatView>(kCmdTreProgMaterial);
    ASSERT_NE(form, nullptr);
    QWidget* m = form->GetForm();
    Choose(m, "part2StrengthClassCombo", "C24");
    QTemporaryDir dir;
    m_dialogs.QueueFile(dir.filePath("c24.vxs").toStdString());
    ASSERT_TRUE(Run(kCmdFileSaveAs));
    const std::vector<std::uint8_t> saved = doc->ContentAsWritten();
    const std::size_t shown = m_boxes.Calls().size();
    Choose(m, "part2MaterialKindCombo", "Kryssfiner");
    EXPECT_EQ(CurrentText(m, "part2StrengthClassCombo"), "Kryssfiner etter NS-EN 636-3");
    Choose(m, "part2MaterialKindCombo", "Harde plater etter NS-EN 622-2");
    EXPECT_EQ(NoteLines(m, 2),
              (std::vector<std::string>{
                  "Materialtypen til del 2 er nå Harde plater etter NS-EN 622-2.",
                  "Fasthetsklassen er satt til Harde plater av type HB.LA2 (var Kryssfiner etter "
                  "NS-EN 636-3).",
                  "Materialfaktoren er satt til 1,30 (var 1,15)."}));
    Choose(m, "part2MaterialKindCombo", "Konstruksjonsvirke");
    EXPECT_EQ(CurrentText(m, "part2StrengthClassCombo"), "C24");
    EXPECT_EQ(NoteLines(m, 2), std::vector<std::string>{});
    EXPECT_EQ(m_boxes.Calls().size(), shown);
    EXPECT_TRUE(doc->ContentAsWritten() == saved);
    EXPECT_FALSE(doc->IsModified());
    // Each key was one step: one undo gives back the kind the last key passed (hardwood, D70),
    // four the plywood the keys passed on the way back, with its 636-3 and gamma_M 1.15.
    ASSERT_TRUE(Run(kCmdEditUndo));
    EXPECT_EQ(doc->GetRun()->GetMaterial(1)->GetInt(TREMAT_KIND), 1);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Run(kCmdEditUndo));
    QApplication::processEvents();
    EXPECT_EQ(doc->GetRun()->GetMaterial(1)->GetInt(TREMAT_KIND), 4);
    EXPECT_EQ(doc->GetRun()->GetMaterial(1)->GetInt(TREMAT_CLASS), 2);
    EXPECT_FLOAT_EQ(doc->GetRun()->GetMaterial(1)->GetFloat(TREMAT_GAMMA_M), 1.15f);
}

// A timber part's profile taken by a panel kind: picked back while the joint is open, the part
// has its profile, name and sizes again and nothing is said. Saved as a panel, closed and opened
// again, the file holds no profile nothing links: timber picked back takes no profile, and the
// note names each value it changed with the value before (the class the panel had lowered comes
// back as the index the panel kept, the sizes go to 0); the panel picked back then gives the
// typed sizes back, and the joint is the panel's file byte for byte.
TEST_F(JointcalcFormsTest, ATimberPartsProfileComesBackOnlyWhileTheJointIsOpenAndTheNoteSaysSo) {
    Start();
    EnvironmentNumbers settings("nb_NO.UTF-8");
    QTemporaryDir dir;
    for (bool reopen : {false, true}) {
        const std::string what = reopen ? "reopened" : "open";
        CVxTreForbiDoc* doc = NewActiveDocument();
        ASSERT_NE(doc, nullptr);
        auto* form = OpenForm<CTreTverrMatView>(kCmdTreProgMaterial);
        ASSERT_NE(form, nullptr);
        Choose(form->GetForm(), "part1MaterialKindCombo", "Limtre");
        CTreGeometriView* geometry = GeometryForm();
        ASSERT_NE(geometry, nullptr);
        CTreGeomValgPanel* panel = geometry->GetPanel();
        panel->GetTree()->setCurrentItem(FindItem(panel->GetTree(), "45x210"));
        ASSERT_TRUE(ClickBar(panel, kCmdUseObject));
        QApplication::processEvents();
        CTreForbindelVxRec* run = doc->GetRun();
        ASSERT_NE(run->GetSection(0)->GetProfil(), nullptr);
        m_dialogs.QueueFile(
            dir.filePath(QString::fromStdString("limtre-" + what + ".vxs")).toStdString());
        ASSERT_TRUE(Run(kCmdFileSaveAs));
        const std::vector<std::uint8_t> timberSaved = doc->ContentAsWritten();
        form = OpenForm<CTreTverrMatView>(kCmdTreProgMaterial);
        ASSERT_NE(form, nullptr);
        Choose(form->GetForm(), "part1MaterialKindCombo", "Parallellfiner");
        EXPECT_EQ(NoteLines(form->GetForm(), 1),
                  (std::vector<std::string>{
                      "Materialtypen til del 1 er nå Parallellfiner.",
                      "Fasthetsklassen er satt til Parallellfiner etter NS-EN 14279 (var GL32c).",
                      "Profilen 45x210 er tatt bort fra del 1 (plater og stålplater tar ingen "
                      "profil fra tabellene). Bredde og tykkelse står som før."}))
            << what;
        const std::string panelPath =
            dir.filePath(QString::fromStdString("lvl-" + what + ".vxs")).toStdString();
        m_dialogs.QueueFile(panelPath);
        ASSERT_TRUE(Run(kCmdFileSaveAs));
        const std::vector<std::uint8_t> panelSaved = doc->ContentAsWritten();
        if (!reopen) {
            Choose(form->GetForm(), "part1MaterialKindCombo", "Limtre");
            EXPECT_EQ(NoteLines(form->GetForm(), 1), std::vector<std::string>{});
            ASSERT_NE(run->GetSection(0)->GetProfil(), nullptr);
            EXPECT_TRUE(doc->ContentAsWritten() == timberSaved);
            continue;
        }
        for (CVxMDIChildWnd* child : m_app->GetMainFrame()->GetChildren()) child->ForceClose();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        doc = dynamic_cast<CVxTreForbiDoc*>(m_app->OpenDocumentFile(panelPath));
        ASSERT_NE(doc, nullptr);
        QApplication::processEvents();
        run = doc->GetRun();
        form = OpenForm<CTreTverrMatView>(kCmdTreProgMaterial);
        ASSERT_NE(form, nullptr);
        Choose(form->GetForm(), "part1MaterialKindCombo", "Limtre");
        EXPECT_EQ(run->GetSection(0)->GetProfil(), nullptr);
        EXPECT_EQ(NoteLines(form->GetForm(), 1),
                  (std::vector<std::string>{
                      "Materialtypen til del 1 er nå Limtre.",
                      "Fasthetsklassen er satt til GL28c (var Parallellfiner etter NS-EN 14279).",
                      "Bredden er satt til 0,000 (var 0,210).",
                      "Tykkelsen er satt til 0,000 (var 0,045)."}));
        Choose(form->GetForm(), "part1MaterialKindCombo", "Parallellfiner");
        EXPECT_EQ(NoteLines(form->GetForm(), 1), std::vector<std::string>{});
        EXPECT_FLOAT_EQ(run->GetSection(0)->GetFloat(FGEO_WIDTH), 0.210f);
        EXPECT_FLOAT_EQ(run->GetSection(0)->GetFloat(FGEO_THICKNESS), 0.045f);
        EXPECT_TRUE(doc->ContentAsWritten() == panelSaved);
    }
}

// A fastener kind picked, undone and redone: the material form shows the kind's own fields with
// the values the kind's record holds, as a new window on the document shows them. The redo puts
// the record of the kind back whole, so the form binds the kind's columns, not those of the
// kind its record had before it was first attached.
TEST_F(JointcalcFormsTest, AFastenerKindRedoneShowsItsFieldsAsANewWindowDoes) {
    using namespace formdriving;
    Start();
    EnvironmentNumbers settings("nb_NO.UTF-8");
    const char* const fields[] = {"withdrawalStrengthEdit",
                                  "computeWithdrawalStrengthCheck",
                                  "headPullThroughStrengthEdit",
                                  "computeHeadPullThroughStrengthCheck",
                                  "predrilledCheck",
                                  "fastenerDensityEdit"};
    // What the form shows of each kind's field: hidden, or its text (a check box: its tick).
    const auto shownFields = [&](QWidget* m) {
        std::vector<std::string> shown;
        for (const char* name : fields) {
            std::string what = std::string(name) + ": ";
            if (!Shown(m, name))
                what += "hidden";
            else if (auto* box = m->findChild<QCheckBox*>(name))
                what += box->isChecked() ? "ticked" : "clear";
            else
                what += EditText(m, name).toStdString();
            shown.push_back(what);
        }
        return shown;
    };
    const auto ctrl = [](Qt::Key key) {
        QWidget* to = QApplication::focusWidget();
        ASSERT_NE(to, nullptr);
        QTest::keyClick(to, key, Qt::ControlModifier);
        QApplication::processEvents();
    };
    struct Case {
        const char* kind;
        const char* ownField;  // shown with this kind only
    };
    const Case cases[] = {{"Skruer", "fastenerDensityEdit"},
                          {"Spiker", "computeWithdrawalStrengthCheck"},
                          {"Kramper", "headPullThroughStrengthEdit"}};
    for (const Case& c : cases) {
        CVxTreForbiDoc* doc = NewActiveDocument();
        ASSERT_NE(doc, nullptr) << c.kind;
        auto* form = OpenForm<CTreTverrMatView>(kCmdTreProgMaterial);
        ASSERT_NE(form, nullptr) << c.kind;
        QWidget* m = form->GetForm();
        Choose(m, "fastenerKindCombo", QString::fromUtf8(c.kind));
        const std::vector<std::string> picked = shownFields(m);
        ASSERT_TRUE(Shown(m, c.ownField)) << c.kind;
        ctrl(Qt::Key_Z);
        ASSERT_NE(CurrentText(m, "fastenerKindCombo").toStdString(), c.kind);
        ctrl(Qt::Key_Y);
        EXPECT_EQ(CurrentText(m, "fastenerKindCombo").toStdString(), c.kind);
        EXPECT_EQ(shownFields(m), picked) << c.kind;

        Run(kCmdWindowNew);
        QApplication::processEvents();
        auto* other = OpenForm<CTreTverrMatView>(kCmdTreProgMaterial);
        ASSERT_NE(other, nullptr) << c.kind;
        ASSERT_NE(other, form) << c.kind;
        EXPECT_EQ(shownFields(other->GetForm()), picked) << c.kind;
        EXPECT_EQ(shownFields(m), shownFields(other->GetForm())) << c.kind;
    }
}

}  // namespace
}  // namespace jointcalc
