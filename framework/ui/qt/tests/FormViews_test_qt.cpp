// Form views and the help pane: a single grid filling the view, the Edit menu routed to the
// focused control and on to the document, F1 at the form's help context, the navigation of list
// and item forms, the rows of the help pane and the sketch's highlight.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>

#include "framework/data/AppUserFile.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/data/tests/program_settings_sandbox.h"
#include "framework/data/tests/test_records.h"
#include "framework/output/ClientDCDrawing.h"
#include "framework/output/TegneInfo.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/controls/VxWrapperKinds.h"
#include "framework/ui/qt/forms/ObjectItemView.h"
#include "framework/ui/qt/forms/ObjectListView.h"
#include "framework/ui/qt/forms/VxDataGroupFrame.h"
#include "framework/ui/qt/shell/HelpAllView.h"
#include "framework/ui/qt/shell/HelpDockingWnd.h"
#include "framework/ui/qt/shell/PxtWinApp.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxDialog.h"
#include "framework/ui/qt/shell/VxMDIChildWnd.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/tests/FormTestSupport.h"
#include "platform/dc.h"
#include "platform/messagebox.h"
#include "platform/strings.h"

namespace {

// Overrides WinHelp so that a help request ends up in a vector instead of opening help, which lets
// the F1 test compare the exact contexts asked for. Fixtures that build a main window declare the
// app before it, since the window takes its address.
class TestApp : public CPxtWinApp {
public:
    TestApp() : CPxtWinApp(27, 2, 4) {}
    void WinHelp(unsigned context) override { helpContexts.push_back(context); }
    std::vector<unsigned> helpContexts;
};

// A main window with the docking help pane.
class PaneFrame : public CVxMDIFrameWnd {
public:
    // The pane is created as a child of the frame, so Qt deletes it together with the window and
    // the raw pointer stays valid for the frame's life.
    explicit PaneFrame(CVxWinApp* app) : CVxMDIFrameWnd(app), pane(new CHelpDockingWnd(this)) {
        addDockWidget(Qt::RightDockWidgetArea, pane);
    }
    // The tests hand the pane to no view or dialog themselves. This override is what makes it
    // reachable from the frame, and without it the help rows would stay unwritten.
    QWidget* GetHelpPane() const override { return pane; }
    CHelpDockingWnd* pane;
};

// A form view whose template the test lays out.
template <class Base>
class TestForm : public Base {
public:
    // Installs the layout on the form at once, because Add calls layout() without a null check.
    // The constructor arguments go on to Base by value.
    template <class... A>
    explicit TestForm(A... a) : Base(a...) {
        new QVBoxLayout(Base::GetForm());
    }
    template <class W>
    W* Add(int id) {
        auto* w = new W(Base::GetForm());
        // The vxId property carries the control id that FindChildById and FindSpreadControl are
        // later asked for. An id of 0 leaves the widget without one. Tests that call
        // OnInitialUpdate add their controls first, since the wrappers are looked up right after
        // it.
        if (id != 0) w->setProperty("vxId", id);
        Base::GetForm()->layout()->addWidget(w);
        return w;
    }
};
using FormView = TestForm<CVxFormView>;

// Focus changes reach widgets only in an active window, so tests that rely on focus go through
// here first. The function returns void because ASSERT_TRUE requires it. A failed wait marks the
// test as failed but returns from this helper alone, and the caller runs on.
void ShowActive(QWidget* window) {
    window->show();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

class FormViewTest : public ProgramSettingsSandbox {
protected:
    void SetUp() override {
        ProgramSettingsSandbox::SetUp();
        // The doubles are registered before a test body builds its view. The static_casts of
        // FindSpreadControl results to TestGrid depend on this, as they are unchecked. TearDown
        // undoes the two steps in reverse order.
        PlugInTestGrids();
    }
    void TearDown() override {
        UnplugTestGrids();
        ProgramSettingsSandbox::TearDown();
    }
};

// ---- sizing ----

TEST_F(FormViewTest, TheOnlyGridOfAViewFillsItThroughResizingAndMaximising) {
    FormView view(300, true);
    view.Add<QTableView>(23235);
    // The wrapper for the table exists once this has run, so the lookup of control 23235 has to
    // come after it.
    view.OnInitialUpdate();
    auto* grid = static_cast<TestGrid*>(view.GetFormData().FindSpreadControl(23235));
    EXPECT_NE(view.GetFormData().GetFlags() & VX_FORM_SINGLEGRID, 0u);
    EXPECT_TRUE(grid->filled);

    view.resize(400, 300);
    view.show();
    QApplication::processEvents();
    // Copied rather than referenced, because the maximising below appends more messages to the
    // vector and may move its elements.
    const TestGrid::Sent restored = grid->sent.back();
    const QSize client = view.viewport()->size();
    EXPECT_EQ(restored.message, WM_VX_HOSTSIZE);
    // wParam follows the WM_SIZE convention: 0 for a restored window, 2 for a maximised one.
    // lParam packs the client width in the low 16 bits and the height above them, so 400 by 300
    // would be 300 * 65536 + 400 = 19661200.
    EXPECT_EQ(restored.wParam, 0u);
    EXPECT_EQ(restored.lParam, client.width() | (client.height() << 16));
    EXPECT_EQ(view.GetForm()->size(), client);

    view.showMaximized();
    QApplication::processEvents();
    const TestGrid::Sent maximised = grid->sent.back();
    EXPECT_EQ(maximised.wParam, 2u);
    EXPECT_EQ(maximised.lParam, view.viewport()->width() | (view.viewport()->height() << 16));
    EXPECT_EQ(view.GetForm()->size(), view.viewport()->size());
}

// Each case uses a fresh view, so no flag carries over. The size message has the client extent for
// a stretched dimension and 0 for the other, for example (width, 0) with VX_FORM_STRETCHWIDTH
// alone.
TEST_F(FormViewTest, StretchFlagsStretchTheirDimensionOnly) {
    struct Case {
        unsigned flags;
        bool wide, high;
    } const cases[] = {{VX_FORM_STRETCHWIDTH, true, false},
                       {VX_FORM_STRETCHHEIGHT, false, true},
                       {VX_FORM_STRETCHWIDTH | VX_FORM_STRETCHHEIGHT, true, true}};
    for (const Case& c : cases) {
        FormView view(300, true);
        view.Add<QTableView>(23235);
        view.Add<QLineEdit>(101);  // two controls: the grid does not fill on its own
        view.OnInitialUpdate();
        // Set after the initial update but before the resize, so the size message examined below
        // is one sent with the flag in place.
        view.GetFormData().SetFlag(c.flags, true);
        auto* grid = static_cast<TestGrid*>(view.GetFormData().FindSpreadControl(23235));
        view.resize(500, 400);
        view.show();
        QApplication::processEvents();
        const QSize client = view.viewport()->size();
        const LPARAM lParam = grid->sent.back().lParam;
        // The low half is the width and the high half the height. A 0 means the grid was given no
        // extent for that dimension, not that it is empty.
        EXPECT_EQ(lParam & 0xFFFF, c.wide ? client.width() : 0) << c.flags;
        EXPECT_EQ(lParam >> 16, c.high ? client.height() : 0) << c.flags;
        if (c.wide) {
            EXPECT_EQ(view.GetForm()->width(), client.width()) << c.flags;
        }
        if (c.high) {
            EXPECT_EQ(view.GetForm()->height(), client.height()) << c.flags;
        }
    }
}

// Two views share one document, and both hold a control with id 23235. The hint names the control
// in the other view as its sender, so a match in this view can come only from comparing ids, not
// pointers.
TEST_F(FormViewTest, ARefreshHintRefreshesTheViewsControlOfTheSameIdOnly) {
    TestDocument t;
    FormView view(300, true), other(301, true);
    view.Add<QTableView>(23235);
    view.Add<QTableView>(23236);
    other.Add<QTableView>(23235);
    for (FormView* v : {&view, &other}) {
        v->SetDocument(&t.doc);
        v->OnInitialUpdate();
    }
    auto* same = static_cast<TestGrid*>(view.GetFormData().FindSpreadControl(23235));
    auto* different = static_cast<TestGrid*>(view.GetFormData().FindSpreadControl(23236));
    CVxWnd* sender = other.GetFormData().FindSpreadControl(23235);
    // The null first argument leaves no view out of the update, so both views get the hint. The
    // second argument is the message to pass on and the third the control it came from.
    t.doc.UpdateAllViews(nullptr, WM_VX_REFRESH, static_cast<CVxMessageTarget*>(sender));
    EXPECT_EQ(same->Count(WM_VX_REFRESH), 1);
    EXPECT_EQ(different->Count(WM_VX_REFRESH), 0);
    t.doc.UpdateAllViews(nullptr, WM_VX_VALUEWRITTEN, static_cast<CVxMessageTarget*>(sender));
    EXPECT_EQ(same->Count(WM_VX_VALUEWRITTEN), 0);  // other hints are the derived views'
    view.OnMessage(WM_VX_REFRESH, 0, 0);            // the host's own refresh: every control
    EXPECT_EQ(different->Count(WM_VX_REFRESH), 1);
}

// ---- routing ----

struct RoutedForm {
    // Edit commands go to the focused control, so the order matters: controls first, then the
    // initial update that wraps them, then the frame is shown and activated, and last the grid
    // gets the focus. The events are processed so that the focus change has arrived before a test
    // sends a command.
    RoutedForm() : frame(&app) {
        view = new FormView(300, true);
        view->Add<QLineEdit>(101);
        view->Add<QTableView>(23235);
        view->SetDocument(&t.doc);
        view->OnInitialUpdate();
        grid = static_cast<TestGrid*>(view->GetFormData().FindSpreadControl(23235));
        frame.AddChild(&t.doc, view);
        ShowActive(&frame);
        grid->GetWidget()->setFocus();
        QApplication::processEvents();
    }
    // Members are destroyed in reverse order, so the frame, which holds the view, goes before the
    // document and the app that it was given.
    TestApp app;
    TestDocument t;
    CVxMDIFrameWnd frame;
    FormView* view;
    TestGrid* grid;
};

TEST_F(FormViewTest, UndoInAGridWithNothingToUndoFallsThroughToTheDocument) {
    RoutedForm f;
    CTestRec* r = f.t.Add(f.t.A(), 5);
    // The change from 5 to 8 is wrapped in one action. The count of 1 asserted afterwards also
    // shows that adding the record left no undo step of its own, so one undo by the document must
    // bring back 5.
    f.t.Undo().BeginAction(27446);
    r->SetInt(8, kInt);
    f.t.Undo().EndAction();
    ASSERT_EQ(f.t.Undo().GetUndoCount(), 1);

    // An answer of 1 means the grid has dealt with the undo, so the command stops there and the
    // record keeps its 8.
    f.grid->answers[WM_VX_UNDO] = 1;  // the grid undoes its own edit
    EXPECT_TRUE(f.frame.GetRouter().Execute(kCmdEditUndo));
    EXPECT_EQ(f.grid->Count(WM_VX_UNDO), 1);
    EXPECT_EQ(r->GetInt(kInt), 8);

    // With 0 the same command goes on to the document, which restores 5. The grid's count rising
    // to 2 shows that it was still asked first.
    f.grid->answers[WM_VX_UNDO] = 0;  // nothing to undo in the grid
    EXPECT_TRUE(f.frame.GetRouter().Execute(kCmdEditUndo));
    EXPECT_EQ(f.grid->Count(WM_VX_UNDO), 2);
    EXPECT_EQ(r->GetInt(kInt), 5);
}

TEST_F(FormViewTest, EditAndTableCommandsFollowTheFocusedControlsAnswers) {
    RoutedForm f;
    // Pairs a command with the message the focused control is asked to decide whether it is
    // enabled. Undo is kept apart because it reaches the grid as a message of its own, not through
    // OnCommand.
    struct Case {
        unsigned command, query;
    } const cases[] = {
        {kCmdEditCut, WM_VX_CANCUT},         {kCmdEditCopy, WM_VX_CANCOPY},
        {kCmdEditPaste, WM_VX_CANPASTE},     {kCmdDeleteRows, WM_VX_CANDELETEROWS},
        {kCmdInsertRow, WM_VX_CANINSERTROW}, {kCmdChangeLimits, WM_VX_CANCHANGELIMITS}};
    for (const Case& c : cases) {
        // The answer 1 comes last on purpose: it stays set after the loop, so the Execute below
        // runs with the command enabled.
        for (const LRESULT answer : {0, 1}) {
            f.grid->answers[c.query] = answer;
            EXPECT_EQ(f.frame.GetRouter().Query(c.command).enabled, answer != 0) << c.command;
        }
        EXPECT_TRUE(f.frame.GetRouter().Execute(c.command));
        EXPECT_EQ(f.grid->commands.back(), c.command);
    }
    f.grid->answers[WM_VX_CANUNDO] = 1;
    EXPECT_TRUE(f.frame.GetRouter().Query(kCmdEditUndo).enabled);
}

TEST_F(FormViewTest, F1OnAFormAsksTheHelpAtItsContext) {
    TestApp app;
    TestForm<CPxtAlfaFormView> view(200);
    QLineEdit* edit = view.Add<QLineEdit>(101);
    view.OnInitialUpdate();
    ShowActive(&view);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F1);
    // The context is the form id plus 0x20000: 200 is 0xC8, which gives 0x200C8. The key is sent
    // to the edit inside the form, so the request has to find its way up from the child.
    EXPECT_EQ(app.helpContexts, std::vector<unsigned>{0x200C8});
    // A help id of 0 means no help for this form. The second F1 adds nothing, so the log still
    // holds one entry.
    view.SetHelpId(0);
    QTest::keyClick(edit, Qt::Key_F1);
    EXPECT_EQ(app.helpContexts.size(), 1u);
}

TEST_F(FormViewTest, TheRunRecordOfAViewIsItsDocuments) {
    TestDocument t;
    FormView view(300, true);
    // Without a document the function answers null instead of failing, so callers have to allow
    // for that.
    EXPECT_EQ(GetRunRecordOfView(&view), nullptr);
    view.SetDocument(&t.doc);
    EXPECT_EQ(GetRunRecordOfView(&view), t.doc.GetRunRecord());
}

// ---- help pane ----

// A descriptor that tags two parts of its sketch, and logs what it was asked to draw.
class TestSketch : public CTegneInfo {
public:
    void DrawSketch(QWidget* window, CVxDrawing& drawing) override {
        (void)window, (void)drawing;
        // Tests compare this count before and after a step and not with a fixed number, since how
        // often a widget is painted is up to the window system.
        ++drawn;
    }
    int drawn = 0;
};

struct HelpForm {
    // The descriptor's ownership moves to the view, and the raw pointer is kept just to inspect
    // it. It is valid as long as the view lives. Making the combo editable gives it the inner line
    // edit that one of the tests focuses.
    HelpForm() : frame(&app) {
        view = new FormView(300, true);
        view->Add<QLineEdit>(26042);
        view->Add<QLineEdit>(26043);
        combo = view->Add<QComboBox>(26045);
        combo->setEditable(true);
        auto sketch = std::make_unique<TestSketch>();
        descriptor = sketch.get();
        view->SetHelpDescriptor(std::move(sketch));
        view->SetFormTextId(26041);
        view->OnInitialUpdate();
        frame.AddChild(&t.doc, view);
        ShowActive(&frame);
    }
    // Events are processed before returning, so the pane has reacted to the focus change and
    // repainted by the time the rows or the draw count are read.
    void Focus(QWidget* w) {
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // Row 1 holds the line for the focused field and row 2 the text of the form.
    QString Row(int row) const { return frame.pane->GetRow(row)->GetStatic()->text(); }
    TestApp app;
    TestDocument t;
    PaneFrame frame;
    FormView* view;
    QComboBox* combo;
    TestSketch* descriptor;
};

TEST_F(FormViewTest, FocusInsideOneFormChangesTheFieldLineButNotTheFormText) {
    HelpForm f;
    EXPECT_EQ(f.frame.pane->GetDescriptor(), f.descriptor);
    EXPECT_EQ(f.Row(2), "Oversikt");
    f.Focus(CVxWnd::FindChildById(f.view, 26042));
    EXPECT_EQ(f.Row(1), "Nytt objekt");
    EXPECT_EQ(f.descriptor->m_fieldId, 26042);
    // Plants a marker in the form text row. If the next focus change rewrote that row, "Oversikt"
    // would be back and the last check would fail.
    f.frame.pane->GetRow(2)->GetStatic()->setText("sist malt");
    const int drawn = f.descriptor->drawn;
    f.Focus(CVxWnd::FindChildById(f.view, 26043));
    EXPECT_EQ(f.Row(1), "Editere objekt");
    EXPECT_EQ(f.descriptor->m_fieldId, 26043);
    EXPECT_GT(f.descriptor->drawn, drawn);  // the sketch is drawn again for the new highlight
    EXPECT_EQ(f.Row(2), "sist malt");       // the form text is not
}

TEST_F(FormViewTest, TheEditPartOfAComboStandsForTheCombo) {
    HelpForm f;
    // The line edit within the combo gets no vxId from the test, so the field id 26045 can only
    // come from the combo around it.
    f.Focus(f.combo->lineEdit());
    EXPECT_EQ(f.descriptor->m_fieldId, 26045);
    EXPECT_EQ(f.Row(1), "Neste objekt");
}

TEST_F(FormViewTest, ClosingTheFormLeavesThePaneWithoutDescriptorAndItsRowsAsPainted) {
    HelpForm f;
    f.Focus(CVxWnd::FindChildById(f.view, 26042));
    // This destroys the descriptor as well, as the view owns it, so f.descriptor must not be used
    // from here on. The pane has to drop its own pointer, while the texts it already shows stay.
    delete f.view;
    EXPECT_EQ(f.frame.pane->GetDescriptor(), nullptr);
    EXPECT_EQ(f.Row(1), "Nytt objekt");
    EXPECT_EQ(f.Row(2), "Oversikt");
}

// A dialog whose template the test lays out.
class HelpDialog : public CVxDialog {
public:
    // The parent is null, so the dialog is not told about any frame. The edits carry the ids by
    // which FindChildById and the pane know them.
    HelpDialog() : CVxDialog(500, true, nullptr) {
        new QVBoxLayout(this);
        for (int id : {26042, 26043}) {
            auto* edit = new QLineEdit(this);
            edit->setProperty("vxId", id);
            layout()->addWidget(edit);
        }
    }
    using CVxDialog::OnInitDialog;
};

TEST_F(FormViewTest, ADialogShowsItsDescriptorWithItsDocumentAndFollowsTheFocus) {
    TestApp app;
    TestDocument t;
    PaneFrame frame(&app);
    HelpDialog dialog;
    auto sketch = std::make_unique<CTegneInfo>();
    CTegneInfo* descriptor = sketch.get();
    dialog.SetHelpDescriptor(std::move(sketch));
    dialog.SetFormTextId(26041);
    dialog.SetDocument(&t.doc);
    // Called directly and before the dialog is shown, so the state checked next is the one without
    // any focus: field id 0 and sub-id -1. Descriptor, form text and document are set before it,
    // because this is the call that passes them to the pane.
    dialog.OnInitDialog();
    EXPECT_EQ(frame.pane->GetDescriptor(), descriptor);
    EXPECT_EQ(frame.pane->GetFormId(), 500);
    EXPECT_EQ(descriptor->m_pDocument, &t.doc);
    EXPECT_EQ(descriptor->m_fieldId, 0);  // nothing focused yet
    EXPECT_EQ(descriptor->m_subId, -1);
    EXPECT_EQ(frame.pane->GetRow(2)->GetStatic()->text(), "Oversikt");
    EXPECT_EQ(dialog.GetRunRecord(), t.doc.GetRunRecord());
    ShowActive(&dialog);
    CVxWnd::FindChildById(&dialog, 26043)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(descriptor->m_fieldId, 26043);
    // For a plain field the sub-id equals the field id, so both turn into 26043 once the edit has
    // the focus.
    EXPECT_EQ(descriptor->m_subId, 26043);
    EXPECT_EQ(frame.pane->GetRow(1)->GetStatic()->text(), "Editere objekt");
}

TEST_F(FormViewTest, TheFieldLineShowsTheSubIdOrWithoutOneTheFieldsOwnString) {
    TestApp app;
    CHelpDockingWnd pane;
    CTegneInfo descriptor;
    struct Case {
        // A sub-id of -1 means there is none, and the text comes from field 26042. With sub-id
        // 26043 the same field shows the text of 26043 instead.
        int fieldId, subId;
        const char* text;
    } const cases[] = {{26042, -1, "Nytt objekt"}, {26042, 26043, "Editere objekt"}};
    for (const Case& c : cases) {
        pane.ShowHelp(&descriptor, 300, 26041, c.fieldId, c.subId);
        EXPECT_EQ(pane.GetRow(1)->GetStatic()->text().toStdString(), c.text) << c.subId;
        EXPECT_EQ(pane.GetRow(2)->GetStatic()->text().toStdString(), "Oversikt");
    }
}

TEST_F(FormViewTest, WithoutADescriptorTheRowsStayBlank) {
    TestApp app;
    CHelpDockingWnd pane;
    // Called here with nothing stored by the test, to show that restoring the heights writes no
    // text into the rows.
    pane.RestoreSplitSizes();
    for (int row = 0; row < 3; ++row) EXPECT_TRUE(pane.GetRow(row)->GetStatic()->text().isEmpty());
    CTegneInfo descriptor;
    pane.ShowHelp(&descriptor, 300, 26041, 26042, -1);
    pane.ShowHelp(nullptr, 0, 0, 0, 0);  // forgets, repaints nothing
    EXPECT_EQ(pane.GetDescriptor(), nullptr);
    EXPECT_EQ(pane.GetRow(1)->GetStatic()->text(), "Nytt objekt");
}

// Shows the pane at the height, laid out.
void ShowPane(CHelpDockingWnd& pane, int height) {
    pane.resize(200, height);
    pane.show();
    QApplication::processEvents();
}

TEST_F(FormViewTest, StoredRowHeightsComeBackAndOnlyTheFirstThreeCount) {
    TestApp app;
    // Both the semicolon and the comma separate values here. Of the four, 150 and 60 are taken as
    // they are, 5 is raised to 10 and the fourth, 999, is left out.
    ASSERT_TRUE(CAppUserFile().WriteString("Oppsett1", "Deling", "150;5,60,999"));
    CHelpDockingWnd pane;
    ShowPane(pane, 600);
    QSplitter* splitter = pane.GetSplitter();
    // Makes the splitter exactly as high as the three expected rows plus the two handles between
    // them. QSplitter shares out any difference between the requested sizes and its own height, so
    // another height would change the numbers read back.
    splitter->resize(splitter->width(), 150 + 10 + 60 + 2 * splitter->handleWidth());
    pane.RestoreSplitSizes();
    EXPECT_EQ(splitter->sizes(), (QList<int>{150, 10, 60}));  // the second at least 10
}

TEST_F(FormViewTest, RowHeightsAreSavedWhenThePaneGoes) {
    TestApp app;
    {
        // The inner block ends the pane's life before the file is read, since the heights are
        // written when it is destroyed. The splitter is sized to the sum of the rows and handles,
        // so 200, 50 and 100 are stored unscaled.
        CHelpDockingWnd pane;
        ShowPane(pane, 400);
        QSplitter* splitter = pane.GetSplitter();
        splitter->resize(splitter->width(), 200 + 50 + 100 + 2 * splitter->handleWidth());
        splitter->setSizes({200, 50, 100});
    }
    EXPECT_EQ(CAppUserFile().ReadHelpPaneSplit(), (std::vector<long>{200, 50, 100}));
}

TEST_F(FormViewTest, EnlargingThePaneKeepsTheRowProportions) {
    TestApp app;
    CHelpDockingWnd pane;
    ShowPane(pane, 400);
    QSplitter* splitter = pane.GetSplitter();
    splitter->setSizes({180, 40, 120});
    QApplication::processEvents();
    // Read back instead of using 180, 40 and 120, because the splitter scales those to the height
    // it really has.
    const QList<int> before = splitter->sizes();
    pane.resize(200, 800);
    QApplication::processEvents();
    const QList<int> after = splitter->sizes();
    const double sumBefore = before[0] + before[1] + before[2];
    const double sumAfter = after[0] + after[1] + after[2];
    // Guards the loop below: if the pane had hardly grown, the proportions would agree trivially.
    // A row with 180 of 340, a share of 0.53, has to keep that share to within 0.01.
    ASSERT_GT(sumAfter, sumBefore * 1.5);
    for (int row = 0; row < 3; ++row)
        EXPECT_NEAR(after[row] / sumAfter, before[row] / sumBefore, 0.01) << row;
}

// The pen and text colour a recording device holds after a sequence of highlight calls.
TEST_F(FormViewTest, HighlightStartsOnTheCurrentFieldAndEndsWithThePenRestored) {
    TestApp app;  // highlight colour red 0x0000FF
    CRecordDC dc;
    CClientDCDrawing drawing;
    drawing.AttachDC(&dc, false);
    drawing.SelectPen(PS_SOLID, 1, 0x112233, false);
    drawing.SetTextColor(0x445566, false);
    // A copy, taken before any highlighting, as the reference for the restored pen. Both the pen
    // and the text colour are set to values other than the highlight colour, so a missed restore
    // shows up.
    const LOGPEN plain = dc.GetCurrentPen();
    CTegneInfo d;
    d.m_fieldId = 26042;
    d.m_subId = 7;
    // The steps run on one descriptor and build on each other, so their order matters. Step four,
    // for instance, names another field and is highlighted only because step three started it and
    // keep is still true.
    struct Step {
        int element, sub;
        bool keep;
        bool highlighted;  // afterwards
    } const steps[] = {
        {26043, -1, true, false},  // another field: nothing
        {26042, 5, true, false},   // the field, another sub-id: nothing
        {26042, 7, true, true},    // the field and its sub-id: starts
        {26043, -1, true, true},   // kept while keep is set
        {99, -1, false, false},    // any call without keep ends it
        {26042, -1, false, true},  // a negative sub-id stands for the whole field
        {0, 0, false, false},
    };
    for (const Step& s : steps) {
        d.HighlightElement(drawing, s.element, s.sub, s.keep);
        EXPECT_EQ(d.m_bHighlighting, s.highlighted) << s.element << "/" << s.sub;
        const LOGPEN& pen = dc.GetCurrentPen();
        if (s.highlighted) {
            EXPECT_EQ(pen.lopnColor, 0x0000FFu) << s.element;
            EXPECT_EQ(pen.lopnStyle, static_cast<unsigned>(PS_SOLID)) << s.element;
            EXPECT_EQ(dc.GetTextColor(), 0x0000FFu) << s.element;
        } else {
            EXPECT_EQ(pen.lopnColor, plain.lopnColor) << s.element;
            EXPECT_EQ(pen.lopnWidth.x, plain.lopnWidth.x) << s.element;
            EXPECT_EQ(dc.GetTextColor(), 0x445566u) << s.element;
        }
    }
    // The field id equal to the descriptor's sub-id: a part whose sub-id is the field matches.
    d.m_fieldId = d.m_subId = 40;
    // Element 12 is not the field 40, but its sub-id 40 is, and that is enough to start. The call
    // without keep afterwards ends the highlight, so the next case begins with the plain pen.
    d.HighlightElement(drawing, 12, 40, true);
    EXPECT_TRUE(d.m_bHighlighting);
    d.HighlightElement(drawing, 12, 40, false);
    // A focus reported as (-1, -1): the end of a part, (-1, -1), starts nothing.
    d.m_fieldId = d.m_subId = -1;
    d.HighlightElement(drawing, -1, -1, false);
    EXPECT_FALSE(d.m_bHighlighting);
    EXPECT_EQ(dc.GetCurrentPen().lopnColor, plain.lopnColor);
    drawing.AttachDC(nullptr, false);
}

TEST_F(FormViewTest, TheHighlightPenIsTwoWide) {
    TestApp app;
    CRecordDC dc;
    CClientDCDrawing drawing;
    drawing.AttachDC(&dc, false);
    CTegneInfo d;
    d.m_fieldId = 5;
    d.HighlightElement(drawing, 5, -1, true);
    // The expected width is taken from a second drawing that selects a pen of width 2, and not
    // compared with the number 2 itself. Any scaling the drawing applies to pen widths is then the
    // same on both sides.
    CClientDCDrawing reference;
    CRecordDC referenceDc;
    reference.AttachDC(&referenceDc, false);
    reference.SelectPen(PS_SOLID, 2, 0x0000FF, false);
    EXPECT_EQ(dc.GetCurrentPen().lopnWidth.x, referenceDc.GetCurrentPen().lopnWidth.x);
    d.HighlightElement(drawing, 5, -1, false);
    drawing.AttachDC(nullptr, false);
    reference.AttachDC(nullptr, false);
}

// ---- navigation ----

// A list whose answers the test sets.
class FakeList : public CVxDataSource {
public:
    bool IsList() const override { return true; }
    int GetCount() const override { return count; }
    bool CanInsertAt(int) const override { return canInsert; }
    bool CanDeleteAt(int) const override { return canDelete; }
    int count = 0;
    bool canInsert = true, canDelete = true;
};

class TestListView : public TestForm<CObjectListView> {
public:
    TestListView() : TestForm<CObjectListView>(300) {}
    CVxSpreadInfo* GetSpreadInfo() const override { return info; }
    // A row of 0 or more set by the test wins over the grid. The default -1 falls back to the base
    // class, which asks the real control.
    int GetCurrentRow() const override { return row >= 0 ? row : CObjectListView::GetCurrentRow(); }
    CVxSpreadInfo* info = nullptr;
    int row = -1;
};

// The six commands' states, in the order 26040-26045.
std::vector<bool> States(CListOrItemView& view) {
    std::vector<bool> states;
    // Relies on the six command ids being consecutive. Each state starts as enabled, so a false in
    // the result means the view turned that command off itself.
    for (unsigned id = kCmdGoToPrevious; id <= kCmdGoToNext; ++id) {
        CVxCmdUI ui;
        ui.id = id;
        ui.enabled = true;
        view.OnUpdateNavigateCommand(ui);
        states.push_back(ui.enabled);
    }
    return states;
}

TEST_F(FormViewTest, ListNavigationStates) {
    struct Case {
        bool usable;
        int row, count;
        bool canInsert, canDelete;
        // Rows count from 0, so with 3 records row 2 is the last and row 3 the empty one for a new
        // record. There Previous and New stay on, but Edit, Delete and Next have no record to work
        // on. Overview is off in every case, as the list is the overview.
        std::vector<bool> states;  // previous, overview, new, edit, delete, next
    } const cases[] = {
        {false, 1, 3, true, true, {false, false, false, false, false, false}},
        {true, 2, 3, true, true, {true, false, true, true, true, false}},  // on the last row
        {true, 0, 3, true, true, {false, false, true, true, true, true}},
        {true, 1, 3, false, false, {true, false, false, true, false, true}},
        {true, 3, 3, true, true, {true, false, true, false, false, false}},  // the new row
        {true, 0, 0, true, true, {false, false, true, false, false, false}},
    };
    for (const Case& c : cases) {
        FakeList list;
        list.count = c.count;
        list.canInsert = c.canInsert;
        list.canDelete = c.canDelete;
        CVxSpreadInfo info;
        // The unusable case leaves the info without source and column. Its row 1 of 3 would
        // otherwise enable Previous and Next, so the six false values come from the missing
        // source.
        if (c.usable) {
            info.SetMainSource(&list);
            info.MapColumn(0, kInt);
        }
        TestListView view;
        view.info = &info;
        view.row = c.row;
        EXPECT_EQ(States(view), c.states) << c.usable << " " << c.row << "/" << c.count;
        info.SetMainSource(nullptr);
    }
}

class TestItemView : public TestForm<CObjectItemView> {
public:
    TestItemView() : TestForm<CObjectItemView>(300) {}
    CVxSpreadInfo* GetSpreadInfo() const override { return info; }
    CVxSpreadInfo* info = nullptr;
};

TEST_F(FormViewTest, ItemNavigationStates) {
    struct Case {
        bool usable;
        int index, count;
        // Edit is off in every case, because the record's form is already shown. With a single
        // record Previous and Next are both off, while Delete stays on.
        std::vector<bool> states;  // previous, overview, new, edit, delete, next
    } const cases[] = {
        {false, 1, 3, {false, false, false, false, false, false}},
        {true, 0, 3, {false, true, true, false, true, true}},
        {true, 1, 3, {true, true, true, false, true, true}},
        {true, 2, 3, {true, true, true, false, true, false}},
        {true, 0, 1, {false, true, true, false, true, false}},
    };
    for (const Case& c : cases) {
        TestDocument t;
        for (int i = 0; i < c.count; ++i) t.Add(t.A(), i);
        CVxSpreadInfo info;
        info.SetRootSource(t.run);
        if (c.usable) {
            // An item view has the record itself as main source, not the list. Its position in the
            // list decides the states: index 0 turns Previous off and the last index turns Next
            // off.
            info.SetMainSource(t.A().GetAt(c.index));
            info.MapColumn(0, kInt);
        }
        TestItemView view;
        view.info = &info;
        EXPECT_EQ(States(view), c.states) << c.usable << " " << c.index << "/" << c.count;
        info.SetMainSource(nullptr);
    }
}

struct ListForm {
    // Parenting the view to the frame gives it the GroupFrame that logs SelectDataGroup calls. The
    // button 23234 is the placeholder for the navigation bar, and data-group index 2 is the number
    // expected back in the log.
    ListForm() {
        for (int i = 0; i < 3; ++i) t.Add(t.A(), i);
        info.SetRootSource(t.run);
        info.SetMainSource(&t.A());
        info.MapColumn(0, kInt);
        view = new TestListView;
        view->setParent(&frame);
        view->info = &info;
        view->Add<QPushButton>(23234);
        view->Add<QTableView>(23235);
        view->SetDocument(&t.doc);
        view->GetFormData().SetDataGroupIndex(2);
        view->OnInitialUpdate();
    }
    // The view is deleted first, while the info, document and frame it refers to are intact.
    // Deleting a child also removes it from its Qt parent, so the frame does not delete it a
    // second time.
    ~ListForm() {
        delete view;
        info.SetMainSource(nullptr);
    }
    TestDocument t;
    CVxSpreadInfo info;
    GroupFrame frame;
    TestListView* view;
};

TEST_F(FormViewTest, NewInAListShowsTheNewRecordsFormAndOneUndoRemovesIt) {
    ListForm f;
    EXPECT_TRUE(f.view->OnCommand(kCmdInsertRecord));
    ASSERT_EQ(f.t.A().GetCount(), 4);
    ASSERT_EQ(f.frame.selected.size(), 1u);
    // The new record is appended: after the insert there are 4, and the one at index 3 is the one
    // whose form is requested. A single undo takes the list back to 3.
    EXPECT_EQ(f.frame.selected[0].first, f.t.A().GetAt(3));
    EXPECT_EQ(f.frame.selected[0].second, 2);  // the view's data-group index
    EXPECT_EQ(f.t.Undo().GetUndoCount(), 1);
    EXPECT_EQ(f.t.Undo().GetUndoLabel(), 27440u);  // "Sett inn"
    EXPECT_TRUE(f.t.Undo().Undo());
    EXPECT_EQ(f.t.A().GetCount(), 3);
}

TEST_F(FormViewTest, DeleteInAListIsOneActionKlippUt) {
    ListForm f;
    // The pointer is kept to check identity: undo has to put back the very same record object at
    // index 1, not an equal copy.
    CVxRecord* second = f.t.A().GetAt(1);
    f.view->row = 1;
    EXPECT_TRUE(f.view->OnCommand(kCmdCutRecord));
    ASSERT_EQ(f.t.A().GetCount(), 2);
    EXPECT_EQ(f.t.Undo().GetUndoCount(), 1);
    EXPECT_EQ(f.t.Undo().GetUndoLabel(), 27458u);  // "Klipp ut"
    EXPECT_TRUE(f.t.Undo().Undo());
    EXPECT_EQ(f.t.A().GetCount(), 3);
    EXPECT_EQ(f.t.A().GetAt(1), second);
}

TEST_F(FormViewTest, EditInAListShowsTheCurrentRowsForm) {
    ListForm f;
    f.view->row = 2;
    f.view->OnCommand(kCmdEditRecord);
    ASSERT_EQ(f.frame.selected.size(), 1u);
    EXPECT_EQ(f.frame.selected[0].first, f.t.A().GetAt(2));
}

TEST_F(FormViewTest, TheNavigationBarTakesThePlaceholdersPlace) {
    ListForm f;
    QToolBar* bar = f.view->GetNavigateBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->property("vxId").toInt(), 0xE809);
    EXPECT_TRUE(CVxWnd::FindChildById(f.view, 23234)->isHidden());
    EXPECT_FALSE(bar->isHidden());
    std::vector<int> ids;
    // The action order is checked here because the lines below pick buttons by position: 0 is
    // Previous, 3 is Edit and 5 is Next.
    for (QAction* a : bar->actions()) ids.push_back(a->property("vxId").toInt());
    EXPECT_EQ(ids, (std::vector<int>{kCmdGoToPrevious, kCmdShowOverview, kCmdInsertRecord,
                                     kCmdEditRecord, kCmdCutRecord, kCmdGoToNext}));
    EXPECT_EQ(bar->actions()[0]->toolTip(), "Forrige objekt");
    EXPECT_FALSE(bar->actions()[0]->icon().isNull());
    // On the first row: previous off, next on; the buttons carry the commands to the view.
    EXPECT_FALSE(bar->actions()[0]->isEnabled());
    EXPECT_TRUE(bar->actions()[5]->isEnabled());
    bar->actions()[3]->trigger();  // edit
    EXPECT_EQ(f.frame.selected.size(), 1u);
    // The grid entering its last row tells the view, and the buttons follow.
    f.view->row = 2;
    f.view->OnMessage(WM_VX_ROWENTERED, 2, 0);
    EXPECT_TRUE(bar->actions()[0]->isEnabled());
    EXPECT_FALSE(bar->actions()[5]->isEnabled());
}

TEST_F(FormViewTest, TheNavigationButtonsShowTheirPromptInTheMainWindow) {
    TestApp app;
    CVxMDIFrameWnd frame(&app);
    ListForm f;
    f.frame.setParent(&frame);
    frame.setCentralWidget(&f.frame);
    ShowActive(&frame);
    QToolBar* bar = f.view->GetNavigateBar();
    // Sends the status tip of the third button, New, to the bar. Qt passes such an event up
    // through the parents until the main window shows it, which is why the form was placed inside
    // the frame.
    bar->actions()[2]->showStatusText(bar);
    EXPECT_EQ(frame.statusBar()->currentMessage(), "Nytt objekt");
    // setCentralWidget gave the main window ownership of a widget that is a member of f. Taking it
    // back keeps Qt from deleting an object it did not allocate.
    frame.takeCentralWidget();
}

TEST_F(FormViewTest, NextAndPreviousMoveTheGridsRow) {
    ListForm f;
    f.view->row = -1;  // the grid's own current row
    auto* table = static_cast<QTableView*>(f.view->GetListControl()->GetWidget());
    QStandardItemModel model(3, 1);
    table->setModel(&model);
    // Starts on row 0 of three, so Next has to lead to row 1 and Previous back to 0. The model
    // supplies the rows that the table needs to have a current index at all.
    table->setCurrentIndex(model.index(0, 0));
    f.view->OnCommand(kCmdGoToNext);
    EXPECT_EQ(table->currentIndex().row(), 1);
    f.view->OnCommand(kCmdGoToPrevious);
    EXPECT_EQ(table->currentIndex().row(), 0);
}

TEST_F(FormViewTest, ItemNewAndDeleteSelectTheRecordsAndUndoInOneStep) {
    TestDocument t;
    for (int i = 0; i < 3; ++i) t.Add(t.A(), i);
    CVxSpreadInfo info;
    info.SetRootSource(t.run);
    info.SetMainSource(t.A().GetAt(1));
    info.MapColumn(0, kInt);
    GroupFrame frame;
    auto* view = new TestItemView;
    view->setParent(&frame);
    view->info = &info;
    view->SetDocument(&t.doc);
    view->OnInitialUpdate();

    // The frame only logs the selection and does not exchange the shown record, so each command
    // starts from index 1 again. Next therefore asks for index 2 and Previous for index 0, not for
    // 1.
    view->OnCommand(kCmdGoToNext);      // next
    view->OnCommand(kCmdGoToPrevious);  // previous
    view->OnCommand(kCmdInsertRecord);  // new
    ASSERT_EQ(t.A().GetCount(), 4);
    ASSERT_EQ(frame.selected.size(), 3u);
    EXPECT_EQ(frame.selected[0].first, t.A().GetAt(2));
    EXPECT_EQ(frame.selected[1].first, t.A().GetAt(0));
    EXPECT_EQ(frame.selected[2].first, t.A().GetAt(3));
    EXPECT_EQ(t.Undo().GetUndoLabel(), 27440u);

    // Cuts the record at index 1, which is still the main source. The undo count of 2 is made up
    // of New and Delete, so moving with Next and Previous leaves no undo step.
    view->OnCommand(kCmdCutRecord);  // delete the shown record
    EXPECT_EQ(t.A().GetCount(), 3);
    EXPECT_EQ(t.Undo().GetUndoLabel(), 27458u);
    EXPECT_EQ(t.Undo().GetUndoCount(), 2);
    delete view;
    info.SetMainSource(nullptr);
}

// A number typed into a field of an item form and not left, then a command of the form's own
// navigation bar: the text is read first, as before any command. Taken, it is stored in its own
// undo action and the command goes on; refused (no number, or beyond the limits 5 to 10 with the
// question answered Nei), the command does not go on and the text stays typed in the field, which
// keeps the focus.
TEST_F(FormViewTest, TheNavigationBarReadsTheTypedTextBeforeItsCommand) {
    RegisterFormWrapperKinds();
    struct Case {
        unsigned id;
        const char* typed;
        bool taken;
    } const cases[] = {
        {kCmdGoToNext, "7", true},       {kCmdGoToPrevious, "8", true},
        {kCmdInsertRecord, "9", true},   {kCmdCutRecord, "6", true},
        {kCmdGoToNext, "12", false},     {kCmdGoToPrevious, "4x", false},
        {kCmdInsertRecord, "12", false}, {kCmdCutRecord, "4x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " after \"" + c.typed + "\"");
        CScriptedMessageBox boxes;
        // Answers the question about a value outside the limits with Nei. Cases with an accepted
        // value must not use the answer up, which the empty call list confirms.
        boxes.QueueAnswer(IDNO);
        TestDocument t;
        for (int i = 0; i < 3; ++i) t.Add(t.A(), i);
        // The middle of three records, so Previous and Next are both enabled whichever button the
        // case clicks.
        CVxRecord* shown = t.A().GetAt(1);
        shown->SetInt(5, kInt);
        CVxSpreadInfo info;
        info.SetRootSource(t.run);
        info.SetMainSource(shown);
        info.MapColumn(0, kInt);
        GroupFrame frame;
        new QVBoxLayout(&frame);
        auto* view = new TestItemView;
        frame.layout()->addWidget(view);
        view->info = &info;
        view->Add<QPushButton>(23234);
        auto* line = view->Add<QLineEdit>(101);
        view->SetDocument(&t.doc);
        view->OnInitialUpdate();
        view->GetFormData().AttachControl(101, &info, 0);
        view->GetFormData().RefreshAllControls();
        ShowActive(&frame);
        ASSERT_EQ(line->text(), "5");
        // Baselines taken after the set-up and before any typing, so later differences come from
        // the typed text and the command alone.
        const int actions = t.Undo().GetUndoCount();
        const int count = t.A().GetCount();

        QTest::mouseClick(line, Qt::LeftButton);
        line->setFocus();
        // Selects the old text so that the typing replaces it. Otherwise the digits would be added
        // to the 5 already there.
        QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(line, c.typed);
        QToolBar* bar = view->GetNavigateBar();
        QAction* button = nullptr;
        for (QAction* a : bar->actions())
            if (a->property("vxId").toUInt() == c.id) button = a;
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled());
        // Clicked as the user does: the tool takes no focus, and the press on it does not hand
        // the focus to the form around it (which would leave the field first).
        QTest::mouseClick(bar->widgetForAction(button), Qt::LeftButton);
        QApplication::processEvents();

        // New both asks for a form and lengthens the list, Next and Previous only ask for a form,
        // and Delete shortens the list. Either sign therefore proves that the command ran.
        const bool moved = !frame.selected.empty();
        const bool listChanged = t.A().GetCount() != count;
        if (c.taken) {
            EXPECT_EQ(shown->GetInt(kInt), std::stoi(c.typed));
            EXPECT_TRUE(boxes.Calls().empty());
            // At least one more action: the typed value alone for Next and Previous, with the
            // command's own action on top for New and Delete.
            ASSERT_GE(t.Undo().GetUndoCount(), actions + 1);
            // The typed value is its own action before the command's.
            EXPECT_TRUE(moved || listChanged);
        } else {
            // Exactly one message box: the refusal is reported once, and the abandoned command
            // does not make the field check its text again.
            ASSERT_EQ(boxes.Calls().size(), 1u);
            EXPECT_EQ(shown->GetInt(kInt), 5);
            EXPECT_FALSE(moved);
            EXPECT_FALSE(listChanged);
            EXPECT_EQ(t.Undo().GetUndoCount(), actions);
            EXPECT_EQ(line->text(), c.typed);
            EXPECT_TRUE(line->hasFocus());
        }
        delete view;
        info.SetMainSource(nullptr);
    }
}

}  // namespace
