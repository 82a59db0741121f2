// The beam's input forms in the beam's three-pane frame on the offscreen platform: choosing a tree
// item shows its form, the column form's fields and sketch follow the column type and the program
// type, new groups come with their default name selected, the support grid's names follow the
// column list, the self-weight case is read-only, the load-case list's button, the combination
// list's result groups, the factor lists' decimal character and the section-division dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>

#include "beam/ui/BeamGroupViews.h"
#include "beam/ui/BetbjTegneInfo.h"
#include "beam/ui/BjelkeDocument.h"
#include "beam/ui/HovedTegneInfo.h"
#include "beam/ui/qt/BeamInputViews.h"
#include "beam/ui/qt/GenGeomListView.h"
#include "beam/ui/qt/GenGeomView.h"
#include "beam/ui/qt/GenMatKBAlfaView.h"
#include "beam/ui/qt/KSnittDelKBDial.h"
#include "beam/ui/qt/KnuteOpplKBAlfaView.h"
#include "beam/ui/qt/KombKBAlfaView.h"
#include "beam/ui/qt/KombinasjonerKBListView.h"
#include "beam/ui/qt/LastKBAlfaView.h"
#include "beam/ui/qt/LasterKBListView.h"
#include "beam/ui/qt/SoylGeomListView.h"
#include "beam/ui/qt/SoylOpplVxView.h"
#include "beam/ui/qt/StatBjelk3WaySplitter.h"
#include "beam/ui/qt/StatBjelkeTreeControlView.h"
#include "beam/ui/qt/VelgGeomDial.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/tests/program_settings_sandbox.h"
#include "framework/output/TegneInfo.h"
#include "framework/output/qt/tests/DialogTestSupport.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/controls/ListComboBox.h"
#include "framework/ui/qt/controls/VxWrapperKinds.h"
#include "framework/ui/qt/forms/VxEmptyView.h"
#include "framework/ui/qt/grid/SpreadSheetModel.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "framework/ui/qt/shell/PxtWinApp.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxViewClass.h"
#include "framework/ui/qt/tests/FormDriving.h"
#include "framework/ui/qt/tree/TreeViewEx.h"
#include "platform/clipboard.h"
#include "platform/messagebox.h"
#include "statics/EgenLastKBRec.h"
#include "statics/EnkKombVxRec.h"
#include "statics/EnkLastVxRec.h"
#include "statics/GenMatVxRec.h"
#include "statics/KSnittDelKBRec.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/KombKBRec.h"
#include "statics/KombVxRec.h"
#include "statics/LastVxRec.h"
#include "statics/LasterKBList.h"
#include "statics/SingleLoadFormulas.h"
#include "statics/SoylOpplVxElem.h"
#include "statics/SoyleGeomKBList.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomVxRec.h"
#include "statics/TverrGeomKBList.h"

namespace {

class TestApp : public CPxtWinApp {
public:
    TestApp() : CPxtWinApp(27, 2, 4) {}
};

// A beam run record of a program that designs its members (it offers the column kinds).
class DesignRun : public CStatBjelkVxRec {
public:
    int IsDesignProgram() const override { return 1; }
};

class DesignDocument : public CBjelkeDocument {
public:
    explicit DesignDocument(BjelkeModelChoice* choice) : CBjelkeDocument(choice) {
        SetRunRecord(CreateRunRecord());
    }
    std::unique_ptr<CVxRecord> CreateRunRecord() override { return std::make_unique<DesignRun>(); }
};

// A sketch that names its kind, so that the test sees which one the form shows.
class KindSketch : public CTegneInfo {
public:
    explicit KindSketch(BeamSketch kind) : kind(kind) {}
    BeamSketch kind;
};

// The main-geometry form of a beam of two spans, 6000 and 4000 mm, in its frame.
struct TwoSpanForm {
    CStatBjelkVxRec* run = nullptr;
    CStatBjelk3WaySplitter* frame = nullptr;
    CKnuteOpplKBAlfaView* view = nullptr;
};

class BeamInputViewsTest : public ProgramSettingsSandbox {
protected:
    void SetUp() override {
        ProgramSettingsSandbox::SetUp();
        C3WaySplitterFrame::ResetShownCount();
        RegisterFormWrapperKinds();
        CVxEmptyView::RegisterViewClass();
        RegisterBeamInputViews();
        SetBeamSketchMaker([](BeamSketch kind) { return std::make_unique<KindSketch>(kind); });
        CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", "."}});
        main.resize(1100, 800);
        main.show();
        main.activateWindow();
        QApplication::setActiveWindow(&main);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    }
    void TearDown() override {
        for (QMdiSubWindow* w : main.GetMdiArea()->subWindowList()) delete w;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        documents.clear();
        SetBeamSketchMaker({});
        CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", "."}});
        ProgramSettingsSandbox::TearDown();
    }

    template <class Document = CBjelkeDocument>
    CBjelkeDocument& NewDoc(int modelType = 0) {
        choice.modelType = modelType;
        auto doc = std::make_unique<Document>(&choice);
        EXPECT_TRUE(doc->OnNewDocument());
        // One section, as the spans take it.
        doc->GetRun()->Geometries()->AddNew(true, 0, nullptr);
        documents.push_back(std::move(doc));
        return *documents.back();
    }
    CStatBjelk3WaySplitter* Open(CBjelkeDocument& doc) {
        CStatBjelk3WaySplitter* frame = CStatBjelk3WaySplitter::Open(&main, &doc);
        if (frame != nullptr) frame->showMaximized();
        QApplication::processEvents();
        return frame;
    }
    // A new document's beam of two spans, 6000 and 4000 mm, with its main-geometry form open
    // (no view when it did not open).
    TwoSpanForm OpenTwoSpanForm() {
        TwoSpanForm f;
        CBjelkeDocument& doc = NewDoc();
        f.run = Run(doc);
        f.run->InsertSpan(1, 6000);
        f.run->InsertSpan(2, 4000);
        f.frame = Open(doc);
        if (f.frame != nullptr && Select(f.frame, f.run->Nodes(), 0))
            f.view = Form<CKnuteOpplKBAlfaView>(f.frame);
        return f;
    }
    // Selects the source's group in the frame's tree and lets the panes settle.
    static bool Select(CStatBjelk3WaySplitter* frame, CVxDataSource* source, int index) {
        const bool found = frame->SelectDataGroup(source, index);
        QApplication::processEvents();
        return found;
    }
    template <class View>
    static View* Form(CStatBjelk3WaySplitter* frame) {
        return dynamic_cast<View*>(frame->GetFormPaneView());
    }
    static CStatBjelkVxRec* Run(CBjelkeDocument& doc) { return doc.GetRun(); }

    TestApp app;
    BjelkeModelChoice choice;
    std::vector<std::unique_ptr<CBjelkeDocument>> documents;
    CVxMDIFrameWnd main{&app};
};

// ---- the tree opens the forms ----

TEST_F(BeamInputViewsTest, ChoosingATreeItemShowsItsFormInTheFormPane) {
    CBjelkeDocument& doc = NewDoc();
    CStatBjelkVxRec* run = Run(doc);
    run->InsertSpan(1, 6000);
    run->LoadCases()->AddNew(true, 0x12000, nullptr);
    run->Combinations()->AddNew(true, 0x12000, nullptr);
    run->Columns()->AddNew(true, 0x12000, nullptr);
    CStatBjelk3WaySplitter* frame = Open(doc);
    ASSERT_NE(frame, nullptr);
    struct Case {
        CVxDataSource* source;
        int index;
        const char* form;
    };
    const Case cases[] = {
        {run->Materials()->GetAt(0), 0, "CGenMatKBAlfaView"},
        {run->Nodes(), 0, "CKnuteOpplKBAlfaView"},
        {run->Geometries(), 0, "CGenGeomListView"},
        {run->Geometries()->GetAt(0), 0, "CGenGeomView"},
        {run->Columns(), 0, "CSoylGeomListView"},
        {run->Columns()->GetAt(0), 0, "CSoylOpplVxView"},
        {run->LoadCases(), 0, "CLasterKBListView"},
        {run->LoadCases()->GetAt(0), 0, "CLastKBAlfaView"},
        {run->Combinations(), 0, "CKombinasjonerKBListView"},
        {run->Combinations()->GetAt(0), 0, "CKombKBAlfaView"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Select(frame, c.source, c.index)) << c.form;
        EXPECT_EQ(CVxViewClass::GetClassName(frame->GetFormPaneView()), c.form);
    }
    // The main geometry's group lets the graphic pane take beam input.
    EXPECT_EQ(run->Nodes()->GetChangeView(0, true)->GetDetailFlags(), kBeamPaneBeamInput);
}

// ---- the column form ----

struct ColumnCase {
    int programType;
    bool design;
    int storedType;
    int shownType;
    bool inertiaEnabled, hShown, hUnitShown, bShown, bUnitShown, roundShown;
    BeamSketch sketch;
};

TEST_F(BeamInputViewsTest, TheColumnFormShowsTheFieldsAndSketchOfItsTypeAndProgram) {
    const BeamSketch rect = BeamSketch::columnRectangular, round = BeamSketch::columnCircular,
                     plain = BeamSketch::columnPlain;
    const ColumnCase cases[] = {
        // The statics beam offers only "Generell"; a stored kind it does not offer counts as 3.
        {0, false, 3, 3, true, false, false, false, false, false, plain},
        {0, false, 0, 3, true, false, false, false, false, false, plain},
        // A design program offers rectangular and circular columns.
        {1, true, 0, 0, false, true, true, true, true, false, rect},
        {1, true, 1, 1, false, false, true, false, true, true, round},
        {1, true, 3, 3, true, false, false, false, false, false, plain},
        // The slab offers walls.
        {2, false, 2, 2, false, true, true, false, false, false, plain},
        {2, false, 3, 3, true, false, false, false, false, false, plain},
    };
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "program " << c.programType << ", type " << c.storedType);
        CBjelkeDocument& doc =
            c.design ? NewDoc<DesignDocument>(c.programType) : NewDoc(c.programType);
        CVxRecord* column = Run(doc)->Columns()->AddNew(true, 0x12000, nullptr);
        column->SetInt(c.storedType, SOYL_TYPE);
        CSoylOpplVxView view(&doc);
        view.resize(500, 500);
        view.show();
        view.OnInitialUpdate();
        ASSERT_EQ(view.SetDataGroup(column->GetChangeView(0, false)), 1);
        QWidget* form = view.GetForm();
        auto shown = [form](const char* name) {
            const QWidget* control = Control(form, name);
            return control != nullptr && !control->isHidden();
        };
        EXPECT_EQ(view.GetShownType(), c.shownType);
        EXPECT_EQ(Control(form, "columnSecondMomentEdit")->isEnabled(), c.inertiaEnabled);
        EXPECT_EQ(shown("columnHeightEdit"), c.hShown);
        EXPECT_EQ(shown("columnHeightLabel"), c.hShown);
        EXPECT_EQ(shown("columnHeightUnit"), c.hUnitShown);
        EXPECT_EQ(shown("columnWidthEdit"), c.bShown);
        EXPECT_EQ(shown("columnWidthLabel"), c.bShown);
        EXPECT_EQ(shown("columnWidthUnit"), c.bUnitShown);
        for (const char* name :
             {"outerDiameterEdit", "innerDiameterEdit", "innerDiameterLabel", "outerDiameterLabel"})
            EXPECT_EQ(shown(name), c.roundShown) << name;
        if (c.bShown) {
            EXPECT_TRUE(Control(form, "columnWidthEdit")->isEnabled());
        }
        EXPECT_EQ(view.GetActiveSketch(), c.sketch);
        auto* sketch = dynamic_cast<KindSketch*>(view.GetActiveSketchInfo());
        ASSERT_NE(sketch, nullptr);
        EXPECT_EQ(sketch->kind, c.sketch);
    }
}

TEST_F(BeamInputViewsTest, ChoosingRektangulaerForAGeneralColumnDisablesIAndShowsHAndB) {
    CBjelkeDocument& doc = NewDoc<DesignDocument>(1);
    CVxRecord* column = Run(doc)->Columns()->AddNew(true, 0x12000, nullptr);
    column->SetInt(kSoylGeneral, SOYL_TYPE);
    CSoylOpplVxView view(&doc);
    view.resize(500, 500);
    view.show();
    view.OnInitialUpdate();
    view.SetDataGroup(column->GetChangeView(0, false));
    QWidget* form = view.GetForm();
    auto* combo = Control<QComboBox>(form, "columnTypeCombo");
    ASSERT_NE(combo, nullptr);
    std::vector<std::string> items;
    for (int i = 0; i < combo->count(); ++i) items.push_back(combo->itemText(i).toStdString());
    EXPECT_EQ(items, (std::vector<std::string>{"Rektangulær", "Sirkulær", "Generell"}));
    EXPECT_EQ(combo->currentText().toStdString(), "Generell");
    EXPECT_TRUE(Control(form, "columnSecondMomentEdit")->isEnabled());
    EXPECT_TRUE(Control(form, "columnHeightEdit")->isHidden());

    combo->setCurrentIndex(0);
    emit combo->activated(0);
    QApplication::processEvents();
    EXPECT_EQ(column->GetInt(SOYL_TYPE), kSoylRectangle);
    EXPECT_FALSE(Control(form, "columnSecondMomentEdit")->isEnabled());
    for (const char* name :
         {"columnHeightEdit", "columnHeightLabel", "columnWidthEdit", "columnWidthLabel"})
        EXPECT_FALSE(Control(form, name)->isHidden()) << name;
    EXPECT_EQ(view.GetActiveSketch(), BeamSketch::columnRectangular);
    // Undo brings the general column back, and its fields.
    ASSERT_TRUE(doc.GetUndoList().Undo());
    view.OnMessage(WM_VX_UNDONE, 0, 0);
    EXPECT_EQ(column->GetInt(SOYL_TYPE), kSoylGeneral);
    EXPECT_TRUE(Control(form, "columnSecondMomentEdit")->isEnabled());
    EXPECT_TRUE(Control(form, "columnHeightEdit")->isHidden());
}

// ---- new groups with their default names ----

// The tree's open label editor; null when none is open.
QLineEdit* LabelEditor(QWidget& tree) {
    for (QLineEdit* edit : tree.findChildren<QLineEdit*>())
        if (edit->isVisible()) return edit;
    return nullptr;
}

// The self-weight case shows its name in the model tree as soon as it is made.
TEST_F(BeamInputViewsTest, TheSelfWeightCaseShowsItsNameAtOnce) {
    CBjelkeDocument& doc = NewDoc();
    CStatBjelkVxRec* run = Run(doc);
    run->InsertSpan(1, 6000);
    CStatBjelk3WaySplitter* frame = Open(doc);
    ASSERT_NE(frame, nullptr);
    auto* cases = DynamicDowncast<CLasterKBList>(run->LoadCases());
    ASSERT_NE(cases, nullptr);
    ASSERT_NE(cases->InsertSelfWeightCase(), 0);
    QApplication::processEvents();
    QTreeWidget* tree = frame->GetTreeView();
    ASSERT_NE(tree, nullptr);
    const QList<QTreeWidgetItem*> named =
        tree->findItems("Beregnet egenvekt", Qt::MatchExactly | Qt::MatchRecursive);
    EXPECT_EQ(named.size(), 1);
    EXPECT_EQ(cases->FindSelfWeightCase()->GetText(LAST_NAME), "Beregnet egenvekt");
}

TEST_F(BeamInputViewsTest, ANewGroupWithItsDefaultNameGetsTheFocusWithTheNameSelected) {
    CBjelkeDocument& doc = NewDoc();
    CStatBjelkVxRec* run = Run(doc);
    run->InsertSpan(1, 6000);
    CStatBjelk3WaySplitter* frame = Open(doc);
    ASSERT_NE(frame, nullptr);
    auto* tree = dynamic_cast<CStatBjelkeTreeControlView*>(frame->GetTreeView());
    ASSERT_NE(tree, nullptr);
    struct Case {
        unsigned command;
        CVxRecordList* list;
    };
    // Each form's name field is its "nameEdit".
    const Case cases[] = {{kCmdNewSection, run->Geometries()},
                          {kCmdNewLoadCase, run->LoadCases()},
                          {kCmdNewCombination, run->Combinations()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const int before = c.list->GetCount();
        ASSERT_TRUE(tree->OnCommand(c.command));
        QApplication::processEvents();
        ASSERT_EQ(c.list->GetCount(), before + 1);
        CVxRecord* made = c.list->GetAt(before);
        // The tree item of the new group is selected with its label open, the name selected.
        EXPECT_EQ(tree->GetSelectedItem().GetChangeView(), made->GetChangeView(0, true));
        QLineEdit* label = LabelEditor(*tree);
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->text().isEmpty());
        EXPECT_EQ(label->selectedText(), label->text());
        QTest::keyClick(label, Qt::Key_Escape);
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Choosing the group again: its form's name field takes the focus, the name selected.
        ASSERT_TRUE(Select(frame, run->Materials()->GetAt(0), 0));
        ASSERT_TRUE(Select(frame, made, 0));
        auto* edit = Control<QLineEdit>(frame->GetFormPaneView(), "nameEdit");
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->hasFocus());
        EXPECT_FALSE(edit->text().isEmpty());
        EXPECT_EQ(edit->selectedText(), edit->text());
        // A name the user gave keeps the focus where it is.
        made->ChangeString(std::string("Eget navn ") + std::to_string(c.command), 0x83800, nullptr,
                           c.list == run->Combinations() ? 1
                           : c.list == run->LoadCases()  ? 2
                                                         : 0);
        ASSERT_TRUE(Select(frame, run->Materials()->GetAt(0), 0));
        frame->GetTreeView()->setFocus();
        ASSERT_TRUE(Select(frame, made, 0));
        edit = Control<QLineEdit>(frame->GetFormPaneView(), "nameEdit");
        ASSERT_NE(edit, nullptr);
        EXPECT_FALSE(edit->hasFocus());
    }
}

// ---- the main geometry ----

TEST_F(BeamInputViewsTest, TheSupportGridOffersNoSpringAndFollowsColumnRenamesAtOnce) {
    CBjelkeDocument& doc = NewDoc();
    CStatBjelkVxRec* run = Run(doc);
    run->InsertSpan(1, 6000);
    CVxRecord* column = run->Columns()->AddNew(true, 0x12000, nullptr);
    column->ChangeString(std::string("S1"), 0x83800, nullptr, SOYL_NAME);
    CVxRecord* node = run->Nodes()->GetAt(0);
    node->SetInt(3, KNOPP_TYPE);
    node->SetLink(column, KNOPP_BELOW);
    node->SetLink(column, KNOPP_ABOVE);
    CStatBjelk3WaySplitter* frame = Open(doc);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(Select(frame, run->Nodes(), 0));
    auto* view = Form<CKnuteOpplKBAlfaView>(frame);
    ASSERT_NE(view, nullptr);
    CSpreadControl* supports = view->GetNodeGrid();
    ASSERT_NE(supports, nullptr);
    CSpreadSheet* sheet = supports->GetSheet();
    // The six support types; the spring (2) is not among them.
    EXPECT_EQ(sheet->GetCellItems(2, 1),
              (std::vector<std::string>{"Utkrager", "Fri", "Søyle under", "Søyle over",
                                        "Søyle under/over", "Innspent"}));
    // Without support details the grid shows X, type, idU and idO.
    EXPECT_EQ(sheet->GetInt(SSP_MAX_COLS), 4);
    EXPECT_EQ(sheet->GetCellText(SSP_TEXT, 3, 0), "idU");
    EXPECT_EQ(sheet->GetCellText(SSP_TEXT, 4, 0), "idO");
    EXPECT_EQ(sheet->GetCellText(SSP_TEXT, 3, 1), "S1");
    EXPECT_EQ(sheet->GetCellText(SSP_TEXT, 4, 1), "S1");

    // Renamed in its own form: both name columns follow at once, lists and cells.
    column->ChangeString(std::string("S2"), 0x83800, nullptr, SOYL_NAME);
    for (int c : {3, 4}) {
        EXPECT_EQ(sheet->GetCellItems(c, 1), (std::vector<std::string>{"S2"})) << c;
        EXPECT_EQ(sheet->GetCellText(SSP_TEXT, c, 1), "S2") << c;
    }
    // A second column joins the lists.
    CVxRecord* second = run->Columns()->AddNew(true, 0x12000, nullptr);
    second->ChangeString(std::string("V"), 0x83800, nullptr, SOYL_NAME);
    EXPECT_EQ(sheet->GetCellItems(4, 1), (std::vector<std::string>{"S2", "V"}));
    // The span grid's section names and the section types of the run record.
    CSpreadSheet* spans = view->GetMemberGrid()->GetSheet();
    EXPECT_EQ(spans->GetCellItems(4, 1), (std::vector<std::string>{"Generell"}));
    EXPECT_EQ(spans->GetCellText(SSP_TEXT, 3, 1), run->Geometries()->GetAt(0)->GetText(TGEOM_NAME));
}

// The supports' X follows a span length typed into the span grid at once, for every node after
// it.
TEST_F(BeamInputViewsTest, TheSupportsXFollowsASpanLengthAtOnce) {
    const TwoSpanForm f = OpenTwoSpanForm();
    ASSERT_NE(f.view, nullptr);
    CStatBjelkVxRec* run = f.run;
    CSpreadSheet* supports = f.view->GetNodeGrid()->GetSheet();
    EXPECT_EQ(supports->GetCellText(SSP_TEXT, 1, 2), "6000");
    EXPECT_EQ(supports->GetCellText(SSP_TEXT, 1, 3), "10000");
    CSpreadControl* spans = f.view->GetMemberGrid();
    CSpreadSheet* spanSheet = spans->GetSheet();
    spanSheet->SetInt(SSP_ACTIVE_COL, 1);
    spanSheet->SetInt(SSP_ACTIVE_ROW, 1);
    spanSheet->SetCellValue(SSP_TEXT, 1, 1, std::string("5000"));
    spanSheet->SetBool(SSP_DATA_CHANGED, true);
    EXPECT_EQ(spans->OnMessage(WM_VX_COMMIT, 0, 0), 0);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(run->Members()->GetAt(0)->GetFloat(STAV_LENGTH), 5000.0f);
    EXPECT_EQ(supports->GetCellText(SSP_TEXT, 1, 2), "5000");
    EXPECT_EQ(supports->GetCellText(SSP_TEXT, 1, 3), "9000");
}

// A length pasted into the span grid through the grid's menu is taken, and the supports follow.
// The paste tells the views with the grid itself as the hint's object: the form, which redraws
// when a section geometry is the object, must not take the grid for a record.
TEST_F(BeamInputViewsTest, ALengthPastedIntoTheSpanGridIsTakenAndTheSupportsFollow) {
    const TwoSpanForm f = OpenTwoSpanForm();
    ASSERT_NE(f.view, nullptr);
    auto* sheet = dynamic_cast<CSpreadSheetView*>(f.view->GetMemberGrid()->GetSheet());
    ASSERT_NE(sheet, nullptr);
    CMemoryClipboard clipboard;
    CVxClipboard* previous = SetClipboard(&clipboard);
    clipboard.SetText("5000");
    formdriving::ClickCell(sheet, 1, 1);
    QAction* paste = formdriving::CellMenuAction(sheet, 1, 1, kCmdEditPaste);
    ASSERT_NE(paste, nullptr);
    ASSERT_TRUE(paste->isEnabled());
    paste->trigger();
    sheet->GetPopupMenu()->close();
    QApplication::processEvents();
    SetClipboard(previous);
    EXPECT_FLOAT_EQ(f.run->Members()->GetAt(0)->GetFloat(STAV_LENGTH), 5000.0f);
    CSpreadSheet* supports = f.view->GetNodeGrid()->GetSheet();
    EXPECT_EQ(supports->GetCellText(SSP_TEXT, 1, 2), "5000");
    EXPECT_EQ(supports->GetCellText(SSP_TEXT, 1, 3), "9000");
}

// Typing into the span grid as a user does changes the span of the row typed into, the last
// one too.
TEST_F(BeamInputViewsTest, TypingIntoTheLastSpanRowChangesThatSpan) {
    const TwoSpanForm f = OpenTwoSpanForm();
    ASSERT_NE(f.view, nullptr);
    CStatBjelkVxRec* run = f.run;
    auto* sheet = dynamic_cast<CSpreadSheetView*>(f.view->GetMemberGrid()->GetSheet());
    ASSERT_NE(sheet, nullptr);
    f.frame->activateWindow();
    QApplication::setActiveWindow(&main);
    const QModelIndex last = sheet->GetModel()->index(1, 0);
    QTest::mouseClick(sheet->viewport(), Qt::LeftButton, {}, sheet->visualRect(last).center());
    for (const char c : std::string("3000")) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target != nullptr ? target : sheet, c);
    }
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : sheet, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(run->Members()->GetAt(0)->GetFloat(STAV_LENGTH), 6000.0f);
    EXPECT_FLOAT_EQ(run->Members()->GetAt(1)->GetFloat(STAV_LENGTH), 3000.0f);
}

// ---- load cases ----

TEST_F(BeamInputViewsTest, TheSelfWeightCaseShowsItsLoadsReadOnlyWithTheLoadTypeAsText) {
    CBjelkeDocument& doc = NewDoc();
    CStatBjelkVxRec* run = Run(doc);
    run->InsertSpan(1, 6000);
    run->Materials()->GetAt(0)->SetFloat(500, GENMAT_DENSITY);
    auto* cases = DynamicDowncast<CLasterKBList>(run->LoadCases());
    ASSERT_NE(cases, nullptr);
    ASSERT_NE(cases->InsertSelfWeightCase(), 0);
    CVxRecord* selfWeight = cases->FindSelfWeightCase();
    ASSERT_NE(selfWeight, nullptr);
    CVxRecord* user = cases->AddNew(true, 0x12000, nullptr);
    CVxRecordList* loads = *user->GetSubListPtr(kListSingleLoads);
    CVxRecord* load = loads->AddNew(true, 0x12000, nullptr);
    load->SetInt(static_cast<int>(SingleLoadType::Point), ENKLAST_TYPE);
    CStatBjelk3WaySplitter* frame = Open(doc);
    ASSERT_NE(frame, nullptr);

    ASSERT_TRUE(Select(frame, selfWeight, 0));
    auto* view = Form<CLastKBAlfaView>(frame);
    ASSERT_NE(view, nullptr);
    CSpreadControl* grid = view->GetLoadGrid();
    ASSERT_TRUE(grid->IsReadOnly());
    CSpreadSheet* sheet = grid->GetSheet();
    sheet->SetCurrentCell(2, 1);
    EXPECT_EQ(sheet->GetInt(SSP_CELL_TYPE), SS_CELL_STATIC);
    EXPECT_EQ(sheet->GetCellText(SSP_TEXT, 2, 1), "Jevn last");
    EXPECT_TRUE(sheet->GetCellItems(2, 1).empty());

    ASSERT_TRUE(Select(frame, user, 0));
    view = Form<CLastKBAlfaView>(frame);
    grid = view->GetLoadGrid();
    sheet = grid->GetSheet();
    EXPECT_FALSE(grid->IsReadOnly());
    sheet->SetCurrentCell(2, 1);
    EXPECT_EQ(sheet->GetInt(SSP_CELL_TYPE), SS_CELL_LIST);
    EXPECT_EQ(sheet->GetCellText(SSP_TEXT, 2, 1), "Punktlast");
    EXPECT_EQ(sheet->GetCellItems(2, 1),
              (std::vector<std::string>{"Jevn last", "Punktlast", "Momentlast", "Trapeslast"}));
}

TEST_F(BeamInputViewsTest, TheLoadCaseButtonAddsAndRemovesTheSelfWeightCase) {
    CBjelkeDocument& doc = NewDoc();
    CStatBjelkVxRec* run = Run(doc);
    run->InsertSpan(1, 6000);
    auto* cases = DynamicDowncast<CLasterKBList>(run->LoadCases());
    CStatBjelk3WaySplitter* frame = Open(doc);
    ASSERT_TRUE(Select(frame, run->LoadCases(), 0));
    auto* view = Form<CLasterKBListView>(frame);
    ASSERT_NE(view, nullptr);
    auto* button = Control<QPushButton>(view, "computeSelfWeightButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text().toStdString(), "Beregne egenvekt");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(cases->HasSelfWeightCase());
    EXPECT_EQ(button->text().toStdString(), "Slett egenvekt");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(cases->HasSelfWeightCase());
    EXPECT_EQ(button->text().toStdString(), "Beregne egenvekt");
    // A second view of the list hears of the button in the first.
    CLasterKBListView other(&doc);
    other.OnInitialUpdate();
    auto* otherButton = Control<QPushButton>(&other, "computeSelfWeightButton");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(otherButton->text().toStdString(), "Slett egenvekt");
}

// ---- combinations ----

TEST_F(BeamInputViewsTest, TheCombinationListOffersNoNewOrDeleteUnderTheResultGroups) {
    CBjelkeDocument& doc = NewDoc();
    Run(doc)->Combinations()->AddNew(true, 0x12000, nullptr);
    CKombinasjonerKBListView view(&doc);
    view.show();
    view.OnInitialUpdate();
    for (int index : {0, 1, 2}) {
        view.GetFormData().SetDataGroupIndex(index);
        for (unsigned id : {kCmdInsertRecord, kCmdCutRecord}) {
            CVxCmdUI ui;
            ui.id = id;
            view.OnUpdateNavigateCommand(ui);
            EXPECT_EQ(ui.enabled, index == 0) << index << " " << id;
        }
    }
    // Under a result group New does nothing either.
    view.GetFormData().SetDataGroupIndex(1);
    view.InsertRecord();
    EXPECT_EQ(Run(doc)->Combinations()->GetCount(), 1);
    // The generation button runs the generation dialog for the document.
    CPxtDocument* generatedFor = nullptr;
    SetGenerateCombinationsHook([&](CPxtDocument& d) { generatedFor = &d; });
    QTest::mouseClick(Control<QPushButton>(&view, "generateCombinationsButton"), Qt::LeftButton);
    SetGenerateCombinationsHook({});
    EXPECT_EQ(generatedFor, &doc);
}

TEST_F(BeamInputViewsTest, TheFactorListsUseTheRegionalDecimalCharacter) {
    CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", ","}});
    CBjelkeDocument& doc = NewDoc();
    CStatBjelkVxRec* run = Run(doc);
    run->LoadCases()->AddNew(true, 0x12000, nullptr);
    CVxRecord* combination = run->Combinations()->AddNew(true, 0x12000, nullptr);
    CKombKBAlfaView view(&doc);
    view.show();
    view.OnInitialUpdate();
    ASSERT_EQ(view.SetDataGroup(combination->GetChangeView(0, false)), 1);
    CSpreadSheet* sheet = view.GetEntryGrid()->GetSheet();
    const std::vector<std::string> gammas = {"0,00", "0,90", "1,00", "1,20", "1,35", "1,50"};
    EXPECT_EQ(sheet->GetCellItems(3, 1), gammas);
    EXPECT_EQ(sheet->GetCellItems(4, 1), gammas);
    EXPECT_EQ(sheet->GetCellItems(5, 1),
              (std::vector<std::string>{"0,40", "0,50", "0,60", "0,70", "0,90", "1,00"}));
    EXPECT_EQ(sheet->GetCellItems(2, 1),
              (std::vector<std::string>{"Permanent", "Variabel feltvis", "Variabel total"}));
    // The calculation types in their order, committed by code.
    auto* combo = Control<QComboBox>(view.GetForm(), "calculationTypeCombo");
    ASSERT_NE(combo, nullptr);
    std::vector<std::string> types;
    for (int i = 0; i < combo->count(); ++i) types.push_back(combo->itemText(i).toStdString());
    EXPECT_EQ(types, (std::vector<std::string>{"Brudd", "Karakteristisk (Bruksgrense)",
                                               "Beregnes ikke", "Ofte forekommende (Bruksgrense)",
                                               "Tilnærmet permanent (Bruksgrense)"}));
    combo->setCurrentIndex(2);
    emit combo->activated(2);
    QApplication::processEvents();
    EXPECT_EQ(combination->GetInt(KOMB_TYPE), -2);
}

// The load-case column of a combination's entries as a user types into it: a load case's name
// typed (here one letter, in the other case) chooses that load case, on an entry and on the
// append row; a name that no load case has is refused with a message and the entry keeps its
// load case.
TEST_F(BeamInputViewsTest, ATypedKeyChoosesTheLoadCaseOfAnEntryOrIsRefused) {
    CBjelkeDocument& doc = NewDoc();
    CStatBjelkVxRec* run = Run(doc);
    for (const char* name : {"G", "Q"}) {
        CVxRecord* loadCase = run->LoadCases()->AddNew(true, 0x12000, nullptr);
        loadCase->SetString(name, LAST_NAME);
    }
    auto* combination =
        DynamicDowncast<CKombKBRec>(run->Combinations()->AddNew(true, 0x12000, nullptr));
    ASSERT_NE(combination, nullptr);
    const auto loadCase = [&](int i) { return run->LoadCases()->GetAt(i); };
    CKombKBAlfaView view(&doc);
    view.resize(700, 400);
    view.show();
    view.activateWindow();
    QApplication::setActiveWindow(&view);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    view.OnInitialUpdate();
    ASSERT_EQ(view.SetDataGroup(combination->GetChangeView(0, false)), 1);
    CSpreadControl* grid = view.GetEntryGrid();
    auto* sheet = dynamic_cast<CSpreadSheetView*>(grid->GetSheet());
    ASSERT_NE(sheet, nullptr);
    CScriptedMessageBox box;
    const auto typeInto = [&](int row, Qt::Key key) {
        const QModelIndex cell = sheet->GetModel()->index(row - 1, 0);
        QTest::mouseClick(sheet->viewport(), Qt::LeftButton, {}, sheet->visualRect(cell).center());
        QTest::keyClick(sheet, key);
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : sheet, Qt::Key_Tab);
        QApplication::processEvents();
    };
    const auto entryLoadCase = [&](int i) {
        CVxRecordList* entries = combination->GetEntries();
        return i < entries->GetCount() ? entries->GetAt(i)->GetLink(ENK_LOADCASE) : nullptr;
    };
    // The append row: "G" makes an entry of load case G.
    typeInto(1, Qt::Key_G);
    ASSERT_EQ(combination->GetEntries()->GetCount(), 1);
    EXPECT_EQ(entryLoadCase(0), loadCase(0));
    // "Q" on the entry links it to Q.
    typeInto(1, Qt::Key_Q);
    EXPECT_EQ(entryLoadCase(0), loadCase(1));
    EXPECT_TRUE(box.Calls().empty());
    // "2" begins no name: refused with its message; the entry keeps Q.
    typeInto(1, Qt::Key_2);
    EXPECT_EQ(entryLoadCase(0), loadCase(1));
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text, "\"2\" finnes ikke i listen.");
    EXPECT_EQ(combination->GetEntries()->GetCount(), 1);
}

// ---- the section division ----

TEST_F(BeamInputViewsTest, TheSectionDivisionIsWrittenOnOkOnly) {
    CBjelkeDocument& doc = NewDoc();
    CStatBjelkVxRec* run = Run(doc);
    run->InsertSpan(1, 6000);
    CVxRecord* division = (*run->Members()->GetAt(0)->GetSubListPtr(kListSubdivision))->GetAt(0);
    ASSERT_NE(division, nullptr);
    const int before = division->GetInt(KSNITTDEL_MODE);
    const int other = before == 2 ? 1 : 2;
    const char* const divisions[] = {"allSectionsRadio", "everyOtherSectionRadio",
                                     "everyOtherSectionPlusSupportRadio"};
    {
        CKSnittDelKBDial dialog(&doc);
        ASSERT_TRUE(dialog.OnInitDialog());
        dialog.show();
        EXPECT_TRUE(Control<QRadioButton>(&dialog, divisions[before])->isChecked());
        Control<QRadioButton>(&dialog, divisions[other])->click();
        EXPECT_EQ(division->GetInt(KSNITTDEL_MODE), before);
        formdriving::ClickCancel(&dialog);
        EXPECT_EQ(division->GetInt(KSNITTDEL_MODE), before);
    }
    {
        CKSnittDelKBDial dialog(&doc);
        ASSERT_TRUE(dialog.OnInitDialog());
        dialog.show();
        Control<QRadioButton>(&dialog, divisions[other])->click();
        formdriving::ClickOk(&dialog);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(division->GetInt(KSNITTDEL_MODE), other);
    }
    // The frame's command runs it modally on the frame's document.
    CStatBjelk3WaySplitter* frame = Open(doc);
    ASSERT_NE(frame, nullptr);
    WhileModal<CKSnittDelKBDial>([&] { frame->OnCommand(kCmdSectionDivision); },
                                 [&](CKSnittDelKBDial& dialog) {
                                     Control<QRadioButton>(&dialog, divisions[before])->click();
                                     formdriving::ClickOk(&dialog);
                                 });
    EXPECT_EQ(division->GetInt(KSNITTDEL_MODE), before);
}

// ---- the section-kind dialog ----

// The buttons of the dialog and the kind each stands for.
struct KindButton {
    const char* button;
    int kind;
    const char* text;
};
constexpr KindButton kKindButtons[] = {{"slabRadio", 3, "&Dekke"},
                                       {"rectangularBeamRadio", 5, "&Rektangulær bjelke"},
                                       {"tBeamRadio", 6, "&T-bjelke"},
                                       {"arbitrarySectionRadio", 7, "&Vilkårlig tverrsnitt"},
                                       {"generalSectionRadio", 0, "&Generelt tverrsnitt"}};

// Runs `start`, which opens the section-kind dialog, and answers the dialog as the user does:
// the button clicked (none for null), then OK, or "Avbryt" when `ok` is false.
void AnswerSectionKind(const std::function<void()>& start, const char* button, bool ok) {
    WhileModal<CVelgGeomDial>(start, [button, ok](CVelgGeomDial& dialog) {
        // On the button's round mark: the button's own area ends with its text.
        if (button != nullptr) {
            auto* radio = Control<QRadioButton>(&dialog, button);
            ASSERT_NE(radio, nullptr) << button;
            QTest::mouseClick(radio, Qt::LeftButton, {},
                              QPoint(radio->height() / 2, radio->height() / 2));
        }
        formdriving::ClickButton(&dialog, ok ? "okButton" : "cancelButton");
    });
}

TEST_F(BeamInputViewsTest, TheSectionKindDialogOffersTheKindsOfTheProgramType) {
    struct Case {
        int programType;
        int initialKind;
        std::vector<std::string> offered;
        std::string checked;
    };
    const std::vector<std::string> all = {"slabRadio", "rectangularBeamRadio", "tBeamRadio",
                                          "arbitrarySectionRadio", "generalSectionRadio"};
    const Case cases[] = {
        {0,
         5,
         {"generalSectionRadio"},
         "generalSectionRadio"},  // statics: only the general section
        {1,
         5,
         {"rectangularBeamRadio", "tBeamRadio", "arbitrarySectionRadio"},
         "rectangularBeamRadio"},  // the beams
        {1,
         0,
         {"rectangularBeamRadio", "tBeamRadio", "arbitrarySectionRadio"},
         "rectangularBeamRadio"},            // general not offered: the first offered
        {2, 5, {"slabRadio"}, "slabRadio"},  // the slab
        {4, 5, all, "rectangularBeamRadio"},
        {4, 6, all, "tBeamRadio"},
        {4, 3, all, "slabRadio"},
        {4, 28, all,
         "generalSectionRadio"},  // a kind without a button opens on the general section
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "program " << c.programType << ", kind " << c.initialKind);
        CBjelkeDocument& doc = NewDoc(c.programType);
        ASSERT_EQ(Run(doc)->GetProgramType(), c.programType);
        CVelgGeomDial dialog(*Run(doc)->Geometries(), c.initialKind);
        ASSERT_TRUE(dialog.OnInitDialog());
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Velg tverrsnittstype");
        for (const KindButton& b : kKindButtons) {
            auto* radio = Control<QRadioButton>(&dialog, b.button);
            ASSERT_NE(radio, nullptr) << b.button;
            EXPECT_EQ(radio->text().toStdString(), b.text);
            const bool offered =
                std::find(c.offered.begin(), c.offered.end(), b.button) != c.offered.end();
            EXPECT_EQ(radio->isEnabled(), offered) << b.button;
            EXPECT_EQ(radio->isChecked(), b.button == c.checked) << b.button;
        }
        auto* cancel = Control<QPushButton>(&dialog, "cancelButton");
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->text().toStdString(), "Avbryt");
    }
}

// Every kind clicked and OK: the kind is the answer and the list's new-section kind; "Avbryt"
// answers nothing and leaves the list's kind unset.
TEST_F(BeamInputViewsTest, TheSectionKindChosenWithOkBecomesTheListsNewKind) {
    CBjelkeDocument& doc = NewDoc(4);
    CTverrGeomKBList& sections = *Run(doc)->Geometries();
    std::optional<int> answer;
    for (const KindButton& b : kKindButtons) {
        SCOPED_TRACE(b.button);
        sections.SetNewSectionKind(-1);
        AnswerSectionKind([&] { answer = RunSectionKindDialog(sections, 5); }, b.button, true);
        EXPECT_EQ(answer, std::optional<int>(b.kind));
        EXPECT_EQ(sections.GetNewSectionKind(), b.kind);
    }
    sections.SetNewSectionKind(-1);
    AnswerSectionKind([&] { answer = RunSectionKindDialog(sections, 5); }, "tBeamRadio", false);
    EXPECT_EQ(answer, std::nullopt);
    EXPECT_EQ(sections.GetNewSectionKind(), -1);
    // OK without a click answers the initial kind.
    AnswerSectionKind([&] { answer = RunSectionKindDialog(sections, 6); }, nullptr, true);
    EXPECT_EQ(answer, std::optional<int>(6));
}

// ---- a look at the forms ----

// The pictures go to BEAM_FORM_SHOTS when set (to be looked at), else to the sandbox.
TEST_F(BeamInputViewsTest, TheFormsArePaintedInTheFrame) {
    const char* given = std::getenv("BEAM_FORM_SHOTS");
    const QString folder = given != nullptr ? QString(given) : QString::fromStdString(Root());
    CBjelkeDocument& doc = NewDoc<DesignDocument>(1);
    CStatBjelkVxRec* run = Run(doc);
    run->InsertSpan(1, 6000);
    run->InsertSpan(2, 4000);
    CVxRecord* column = run->Columns()->AddNew(true, 0x12000, nullptr);
    column->SetInt(kSoylRectangle, SOYL_TYPE);
    CStatBjelk3WaySplitter* frame = Open(doc);
    ASSERT_NE(frame, nullptr);
    const std::pair<CVxDataSource*, const char*> shots[] = {
        {run->Nodes(), "main-geometry"},
        {column, "column"},
        {run->Materials()->GetAt(0), "material"}};
    for (const auto& [source, name] : shots) {
        ASSERT_TRUE(Select(frame, source, 0));
        // The form laid out in its pane before the picture is taken.
        QApplication::processEvents();
        EXPECT_TRUE(QTest::qWaitFor([&] {
            QWidget* form = frame->GetFormPaneView();
            return form != nullptr && form->isVisible() && form->height() > 100;
        })) << name;
        const QPixmap picture = main.grab();
        ASSERT_FALSE(picture.isNull());
        EXPECT_GT(frame->GetFormPaneView()->height(), 100);
        EXPECT_TRUE(picture.save(QString("%1/%2.png").arg(folder, name)));
    }
}

TEST(BeamSketches, WithoutAProgramsOwnMakerEachKindIsTheBeamsSketch) {
    SetBeamSketchMaker({});
    EXPECT_NE(dynamic_cast<CHovedGeomTegneInfo*>(MakeBeamSketch(BeamSketch::mainGeometry).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<CHovedLastTegneInfo*>(MakeBeamSketch(BeamSketch::loadCase).get()),
              nullptr);
    EXPECT_NE(
        dynamic_cast<CBetbjTegneInfoRSGeom*>(MakeBeamSketch(BeamSketch::columnRectangular).get()),
        nullptr);
    EXPECT_NE(
        dynamic_cast<CBetbjTegneInfoSSGeom*>(MakeBeamSketch(BeamSketch::columnCircular).get()),
        nullptr);
    const std::unique_ptr<CTegneInfo> plain = MakeBeamSketch(BeamSketch::columnPlain);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(dynamic_cast<CBetbjTegneInfo*>(plain.get()), nullptr) << "the text only";
}

}  // namespace
