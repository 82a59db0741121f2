// The control manager of dialogs and the dialog base: which wrapper each kind of template control
// gets, in tab order; label texts from the string table; the single grid filling a view but not a
// dialog; the validation guard; the status-bar help of the focused control; the dialogs of the
// application on the dialog base; the toolbar as host of its controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <functional>

#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxMessageIds.h"
#include "framework/ui/qt/controls/CheckBox.h"
#include "framework/ui/qt/controls/DropComboBox.h"
#include "framework/ui/qt/controls/ListComboBox.h"
#include "framework/ui/qt/controls/PushButton.h"
#include "framework/ui/qt/controls/RadioButton.h"
#include "framework/ui/qt/controls/SimpleComboBox.h"
#include "framework/ui/qt/controls/SliderCtrl.h"
#include "framework/ui/qt/controls/SpinButton.h"
#include "framework/ui/qt/controls/VxBitmapButton.h"
#include "framework/ui/qt/controls/VxEdit.h"
#include "framework/ui/qt/controls/VxListBox.h"
#include "framework/ui/qt/controls/VxRichEditCtrl.h"
#include "framework/ui/qt/shell/AboutDialog.h"
#include "framework/ui/qt/shell/FirmaDataDialog.h"
#include "framework/ui/qt/shell/PxtWinApp.h"
#include "framework/ui/qt/shell/VxDialog.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxToolBar.h"
#include "framework/ui/qt/tests/FormTestSupport.h"
#include "platform/strings.h"
#include "platform/tests/settings_sandbox.h"

namespace {

// A dialog whose template the test lays out.
class TestDialog : public CVxDialog {
public:
    // Installs the layout as the dialog's own; Add relies on it, since it calls
    // layout()->addWidget without a null check.
    TestDialog() : CVxDialog(500, true, nullptr) { new QVBoxLayout(this); }
    // Makes a W as a child of the dialog, which owns it; the returned pointer is only for further
    // setup. The id travels in the "vxId" property, and an id of 0 leaves the property unset,
    // which is how a test makes a control without an id. Qt appends each new child to the focus
    // chain, so the order of the Add calls is also the tab order.
    template <class W>
    W* Add(int id) {
        auto* w = new W(this);
        if (id != 0) w->setProperty("vxId", id);
        layout()->addWidget(w);
        return w;
    }
    using CVxDialog::OnInitDialog;
};

// Tells whether the wrapper is a T or derives from it. A null pointer gives false, so a control
// that got no wrapper fails its case instead of passing unnoticed.
template <class T>
bool Is(const CVxWnd* w) {
    return dynamic_cast<const T*>(w) != nullptr;
}
// The counterpart of Is for the kinds that must stay without a wrapper; both share one signature
// so that the case table can hold either.
bool IsNone(const CVxWnd* w) {
    return w == nullptr;
}

// Gives each test fresh sandboxed settings and the test grid and tree classes in place of a real
// library. Tests depend on the plug-in: they cast the result of FindSpreadControl to TestGrid.
class FormDataTest : public SettingsSandbox {
protected:
    // The sandbox comes first and the grids after it; TearDown undoes the two in reverse order.
    void SetUp() override {
        SettingsSandbox::SetUp();
        PlugInTestGrids();
    }
    // Unplugs even when the test has already done so itself, as the one about a missing library
    // does, so UnplugTestGrids must stand being called twice in a row.
    void TearDown() override {
        UnplugTestGrids();
        SettingsSandbox::TearDown();
    }
};

// Each case pairs a way to build a widget with the kind number GetWindowClassKind must give it and
// the wrapper it must receive. Several cases use the same Qt class and differ only in a property
// or state, so the class alone does not decide the kind.
TEST_F(FormDataTest, EveryKindOfControlGetsItsWrapper) {
    TestDialog dialog;
    struct Case {
        int id;
        std::function<QWidget*()> make;
        int kind;
        std::function<bool(const CVxWnd*)> wrapper;
    };
    // The make functions run later, in the loop below, so the widgets are created in table order.
    // Keep ids unique: the wrappers are looked up by id afterwards.
    const Case cases[] = {
        {101, [&] { return dialog.Add<QPushButton>(101); }, 1, Is<CPushButton>},
        {102,
         [&] {
             auto* b = dialog.Add<QPushButton>(102);
             // This property alone separates kind 2 from the plain push button of kind 1.
             b->setProperty("vxOwnerDraw", true);
             return b;
         },
         2, Is<CVxBitmapButton>},
        {103, [&] { return dialog.Add<QCheckBox>(103); }, 3, Is<CCheckBox>},
        {104, [&] { return dialog.Add<QRadioButton>(104); }, 4, Is<CRadioButton>},
        {105, [&] { return dialog.Add<QGroupBox>(105); }, 5, IsNone},
        {108, [&] { return dialog.Add<QLineEdit>(108); }, 8, Is<CVxEdit>},
        {109,
         [&] {
             auto* c = dialog.Add<QComboBox>(109);
             c->setEditable(true);
             // Three kinds come from QComboBox: editable with this property gives 9, editable
             // without it gives 10, and neither gives 11.
             c->setProperty("vxSimple", true);
             return c;
         },
         9, Is<CSimpleComboBox>},
        {110,
         [&] {
             auto* c = dialog.Add<QComboBox>(110);
             c->setEditable(true);
             return c;
         },
         10, Is<CDropComboBox>},
        {111, [&] { return dialog.Add<QComboBox>(111); }, 11, Is<CListComboBox>},
        {113, [&] { return dialog.Add<QListWidget>(113); }, 13, Is<CVxListBox>},
        {114, [&] { return dialog.Add<QLabel>(114); }, 14, IsNone},
        {116,
         [&] {
             auto* l = dialog.Add<QLabel>(116);
             QPixmap picture(4, 4);
             picture.fill(Qt::black);
             // A label that carries a picture is kind 16, while the empty label above is kind 14;
             // neither gets a wrapper.
             l->setPixmap(picture);
             return l;
         },
         16, IsNone},
        {117, [&] { return dialog.Add<QFrame>(117); }, 17, IsNone},
        {118,
         [&] {
             auto* f = dialog.Add<QFrame>(118);
             // The box shape turns the frame from kind 17 into 18.
             f->setFrameShape(QFrame::Box);
             return f;
         },
         18, IsNone},
        {119, [&] { return dialog.Add<QTableView>(119); }, 19, Is<TestGrid>},
        {120,
         [&] {
             auto* w = dialog.Add<QWidget>(120);
             // A bare QWidget says nothing about its role; the buddy property marks it as a spin
             // button, here belonging to the line edit 108 made earlier in the table.
             w->setProperty("vxBuddy", 108);
             return w;
         },
         20, Is<CSpinButton>},
        {121, [&] { return dialog.Add<QTreeView>(121); }, 21, Is<TestTree>},
        {122, [&] { return dialog.Add<QTextEdit>(122); }, 22, Is<CVxRichEditCtrl>},
        {123, [&] { return dialog.Add<QSlider>(123); }, 23, Is<CSliderCtrl>},
        {124, [&] { return dialog.Add<QToolButton>(124); }, 0, IsNone},
    };
    // Kept parallel to the cases, so that widgets[i] is the widget of cases[i]. All must exist
    // before OnInitDialog, which does the wrapping.
    std::vector<QWidget*> widgets;
    for (const Case& c : cases) widgets.push_back(c.make());
    dialog.Add<QLineEdit>(0);  // no id: skipped
    dialog.OnInitDialog();

    CVxFormData& data = dialog.GetFormData();
    // Counts the wrappers expected in GetControls: of the 20 cases 6 have none and the grid is
    // kept in a list of its own, which leaves 13.
    int listed = 0;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(CVxFormData::GetWindowClassKind(widgets[i]), c.kind) << c.id;
        // Grids (kind 19) are found through FindSpreadControl, the others, the tree included,
        // through FindControl.
        const CVxWnd* wrapper =
            c.kind == 19 ? data.FindSpreadControl(c.id) : data.FindControl(c.id);
        EXPECT_TRUE(c.wrapper(wrapper)) << c.id;
        if (wrapper != nullptr) {
            // The right class is not enough: the wrapper must also be bound to the very widget
            // made for this case.
            EXPECT_EQ(wrapper->GetWidget(), widgets[i]) << c.id;
        }
        if (wrapper != nullptr && c.kind != 19) ++listed;
    }
    EXPECT_EQ(static_cast<int>(data.GetControls().size()), listed);  // the one without id: none
    EXPECT_EQ(data.GetSpreadControls().size(), 1u);
}

TEST_F(FormDataTest, AGridOrTreeWithoutItsLibraryGetsNoWrapper) {
    // Undoes the plug-in of SetUp before any control is wrapped, so the attach finds no class for
    // the grid or the tree.
    UnplugTestGrids();
    TestDialog dialog;
    dialog.Add<QTableView>(119);
    dialog.Add<QTreeView>(121);
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.GetFormData().FindSpreadControl(119), nullptr);
    EXPECT_EQ(dialog.GetFormData().FindControl(121), nullptr);
}

TEST_F(FormDataTest, ControlsAreTakenInTabOrderNotInLayoutOrder) {
    TestDialog dialog;
    dialog.Add<QLineEdit>(1102);
    dialog.Add<QLineEdit>(1103);
    // Made last, so last in the tab order, though laid out first.
    auto* first = new QLineEdit(&dialog);
    first->setProperty("vxId", 1101);
    // Moves the edit to the top of the layout only; the focus chain keeps it last. The cast is
    // needed because QLayout has no insertWidget.
    static_cast<QVBoxLayout*>(dialog.layout())->insertWidget(0, first);
    dialog.OnInitDialog();
    std::vector<int> ids;
    for (const auto& c : dialog.GetFormData().GetControls()) ids.push_back(c->GetDlgCtrlID());
    EXPECT_EQ(ids, (std::vector<int>{1102, 1103, 1101}));
}

TEST_F(FormDataTest, ALabelShowsTheStringOfItsIdWhenOneExists) {
    // The two asserts pin down the string table this test leans on: 26041 must have a string and
    // 1234 must not, or the expectations below would say nothing.
    ASSERT_TRUE(HasString(26041));
    ASSERT_FALSE(HasString(1234));
    TestDialog dialog;
    QLabel* named = dialog.Add<QLabel>(26041);
    named->setText("Malens tekst");
    QLabel* unnamed = dialog.Add<QLabel>(1234);
    unnamed->setText("Malens tekst");
    dialog.OnInitDialog();
    EXPECT_EQ(named->text(), "Oversikt");
    EXPECT_EQ(unnamed->text(), "Malens tekst");
}

// The second attach must find the edit already wrapped and add nothing. After a detach the list is
// empty and the widget is free again, so the next attach wraps it anew and answers 1, for the one
// edit.
TEST_F(FormDataTest, AttachingTwiceWrapsOnceUntilDetached) {
    TestDialog dialog;
    QLineEdit* edit = dialog.Add<QLineEdit>(108);
    CVxFormData& data = dialog.GetFormData();
    data.AttachControls(&dialog);
    data.AttachControls(&dialog);
    EXPECT_EQ(data.GetControls().size(), 1u);
    data.DetachControls();
    EXPECT_TRUE(data.GetControls().empty());
    EXPECT_EQ(CVxWnd::FromWidget(edit), nullptr);  // the widget no longer names its wrapper
    EXPECT_EQ(data.AttachControls(&dialog), 1);
    EXPECT_EQ(data.GetControls().size(), 1u);
}

TEST_F(FormDataTest, ADialogWithOnlyAGridDoesNotLetItFill) {
    TestDialog dialog;
    dialog.Add<QTableView>(23235);
    dialog.OnInitDialog();
    // Checks both the flag and its effect: the form is not marked as a single grid, and the grid
    // was never told to fill.
    EXPECT_EQ(dialog.GetFormData().GetFlags() & VX_FORM_SINGLEGRID, 0u);
    EXPECT_FALSE(static_cast<TestGrid*>(dialog.GetFormData().FindSpreadControl(23235))->filled);
}

// A control that, asked to validate, asks its host to validate another control meanwhile.
class NestingControl : public CVxMessageTarget {
public:
    // Keeps the host without owning it; the host must outlive the control.
    explicit NestingControl(CVxMessageTarget* host) : m_host(host) {}
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override {
        (void)wParam, (void)lParam;
        // Only validation requests count in `asked`; other messages are answered 0 and leave no
        // trace.
        if (message != WM_VX_VALIDATE) return 0;
        ++asked;
        // A control without an inner one just answers, which ends the nesting after one level.
        if (inner != nullptr) {
            // Asked before the inner request, while the host is still waiting for this control's
            // answer.
            validatingSeen = m_host->OnMessage(WM_VX_ISVALIDATING, 0, 0);
            innerAnswer = m_host->OnMessage(WM_VX_VALIDATE, 0, SenderArg::Pack(inner));
        }
        // 0 means valid, so the outer validation succeeds although the inner one was refused.
        return 0;
    }
    NestingControl* inner = nullptr;
    int asked = 0;
    // -1 is neither of the answers expected (0 or 1), so a nested call that never ran shows up as
    // a failure.
    LRESULT validatingSeen = -1, innerAnswer = -1;

private:
    CVxMessageTarget* m_host;
};

// A control of the host validating asks the host to validate another meanwhile: the host says
// it is validating and answers the inner request invalid without asking that control.
void ExpectNestedValidationRefused(CVxMessageTarget& host) {
    NestingControl outer(&host), inner(&host);
    outer.inner = &inner;
    // The control goes along in the message, packed as the sender, so it need not be a wrapped
    // child of the host.
    EXPECT_EQ(host.OnMessage(WM_VX_VALIDATE, 0, SenderArg::Pack(&outer)), 0);
    EXPECT_EQ(outer.validatingSeen, 1);
    EXPECT_EQ(outer.innerAnswer, 1);
    EXPECT_EQ(inner.asked, 0);
    // The flag must be cleared once the outer request ends, or later validations would be refused
    // too.
    EXPECT_EQ(host.OnMessage(WM_VX_ISVALIDATING, 0, 0), 0);
}

TEST_F(FormDataTest, AValidationDuringAValidationIsAnsweredInvalidUnasked) {
    TestDialog dialog;
    ExpectNestedValidationRefused(dialog);
}

TEST_F(FormDataTest, CommitAllRestoresTheBusyFlagAndAnswersWhetherAllCommitted) {
    TestDialog dialog;
    dialog.Add<QTableView>(119);
    dialog.OnInitDialog();
    CVxFormData& data = dialog.GetFormData();
    auto* grid = static_cast<TestGrid*>(data.FindSpreadControl(119));
    // Asks the dialog for its busy state from within the commit, the only moment at which the flag
    // can be seen set; the argument of CommitAllControls decides whether it is.
    grid->onMessage = [&](unsigned message) {
        if (message == WM_VX_COMMIT) grid->busySeen = dialog.OnMessage(WM_VX_ISBUSY, 0, 0);
    };
    EXPECT_TRUE(data.CommitAllControls(false));
    EXPECT_EQ(grid->busySeen, 0);
    EXPECT_TRUE(data.CommitAllControls(true));
    EXPECT_EQ(grid->busySeen, 1);
    // After the commit the flag is back at the 0 it had before.
    EXPECT_EQ(dialog.OnMessage(WM_VX_ISBUSY, 0, 0), 0);
    // One control answering 1 to the commit is enough to make the whole call false.
    grid->commitAnswer = 1;
    EXPECT_FALSE(data.CommitAllControls(true));
}

TEST_F(FormDataTest, DocumentFlagsGoOutOnlyAfterACellStateWasReported) {
    TestDialog dialog;
    dialog.Add<QTableView>(119);
    dialog.OnInitDialog();
    auto* grid = static_cast<TestGrid*>(dialog.GetFormData().FindSpreadControl(119));
    // Sent too early, so it must not reach the grid. It is not kept for later either: after the
    // cell state and a second send the count is 1, not 2.
    dialog.OnMessage(WM_VX_DOCFLAGS, 6, 0);
    EXPECT_EQ(grid->Count(WM_VX_DOCFLAGS), 0);
    dialog.OnMessage(WM_VX_CELLSTATE, 2, 0);
    dialog.OnMessage(WM_VX_DOCFLAGS, 6, 0);
    EXPECT_EQ(grid->Count(WM_VX_DOCFLAGS), 1);
}

TEST_F(FormDataTest, InsideAGridTheGridAnswersFirstThenTheFocusedEditor) {
    TestDialog dialog;
    auto* table = dialog.Add<QTableView>(119);
    dialog.OnInitDialog();
    auto* editor = new QLineEdit(table->viewport());  // the grid's cell editor
    editor->setProperty("vxId", 5);
    // Made by hand, because the editor does not exist yet when OnInitDialog wraps the dialog's
    // controls.
    TestGrid editorWrapper(table->viewport(), 5);
    auto* grid = static_cast<TestGrid*>(dialog.GetFormData().FindSpreadControl(119));
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // Without an active window QApplication::focusWidget() is null, and no control would be asked.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    editor->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), editor);
    // Different answers show who replied: 1 is the grid, 2 the editor. While the grid answers 1
    // the editor is not asked; once the grid answers 0 the request goes on to the editor.
    grid->answers[WM_VX_CANCOPY] = 1;
    editorWrapper.answers[WM_VX_CANCOPY] = 2;
    EXPECT_EQ(dialog.GetFormData().SendToFocusedControl(WM_VX_CANCOPY, 0, 0), 1);
    EXPECT_EQ(editorWrapper.Count(WM_VX_CANCOPY), 0);
    grid->answers[WM_VX_CANCOPY] = 0;
    EXPECT_EQ(dialog.GetFormData().SendToFocusedControl(WM_VX_CANCOPY, 0, 0), 2);
    // The grid was asked both times, the second time before the editor.
    EXPECT_EQ(grid->Count(WM_VX_CANCOPY), 2);
    editor->clearFocus();
    QApplication::setActiveWindow(nullptr);
    EXPECT_EQ(dialog.GetFormData().SendToFocusedControl(WM_VX_CANCOPY, 0, 0), 0);  // no focus
}

class TestApp : public CPxtWinApp {
public:
    // Passes the flags through to the application; the cases below use 4 to show control help and
    // 0 to leave it out.
    explicit TestApp(int flags) : CPxtWinApp(27, 2, flags) {}
};

// The status-bar text after the control of the id takes the focus.
QString StatusAfterFocus(int appFlags, int id) {
    // Declared in this order so that the dialog is destroyed first, then the frame, then the
    // application. The dialog becomes a child of the frame below; going first, it leaves the
    // frame's children before the frame would delete them.
    TestApp app(appFlags);
    CVxMDIFrameWnd frame(&app);
    // A text no control sets, so that finding it afterwards proves the focus change wrote nothing.
    frame.SetStatusText(0, "Før", true);
    TestDialog dialog;
    // The window flag must be given again, since setParent without it would make the dialog an
    // embedded child widget.
    dialog.setParent(&frame, Qt::Dialog);
    // Comes first in the tab order and takes the initial focus, so that focusing the target is a
    // real change.
    dialog.Add<QLineEdit>(900);
    QWidget* target = id == 1 ? static_cast<QWidget*>(dialog.Add<QPushButton>(1))
                              : static_cast<QWidget*>(dialog.Add<QLineEdit>(id));
    dialog.OnInitDialog();
    frame.show();
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    target->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    return frame.statusBar()->currentMessage();
}

TEST_F(FormDataTest, FocusedControlsShowTheirHelpInTheStatusBar) {
    ASSERT_TRUE(HasString(26042));
    ASSERT_FALSE(HasString(1234));
    struct Case {
        int flags;
        int id;
        const char* status;
    } const cases[] = {
        {4, 1, "Svar bekreftende, lukk vinduet og lagre eventuelle endringer"},  // OK
        {4, 26042, "Nytt objekt"},
        {4, 1234, "Klar"},  // no string: the idle text
        {0, 1, "Før"},      // the application does not show control help
    };
    // Every case builds its own application, frame and dialog, so no status text carries over to
    // the next.
    for (const Case& c : cases)
        EXPECT_EQ(StatusAfterFocus(c.flags, c.id).toStdString(), c.status)
            << c.flags << " " << c.id;
}

// The same string table that feeds the labels and the status bar supplies the tool tip; an id
// without a string leaves it empty.
TEST_F(FormDataTest, ControlsGetTheStringOfTheirIdAsToolTip) {
    TestDialog dialog;
    QLineEdit* named = dialog.Add<QLineEdit>(26042);
    QLineEdit* unnamed = dialog.Add<QLineEdit>(1234);
    dialog.OnInitDialog();
    EXPECT_EQ(named->toolTip(), "Nytt objekt");
    EXPECT_TRUE(unnamed->toolTip().isEmpty());
}

TEST_F(FormDataTest, AFloatIsExchangedThroughTheEdit) {
    TestDialog dialog;
    // Sets the decimal sign to a comma explicitly, so the texts below do not depend on the
    // machine's own settings.
    CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", ","}});
    dialog.Add<QLineEdit>(108);
    dialog.OnInitDialog();
    auto* edit = static_cast<CVxEdit*>(dialog.GetFormData().FindControl(108));
    // Two decimals, which is why 2.5 shows as 2,50 and not 2,5.
    edit->GetEditData().SetFormat("%.2f");
    float value = 2.5f;
    // The first argument gives the direction: false writes the value into the edit, true reads the
    // edit's text back into the value.
    EXPECT_TRUE(dialog.ExchangeEditFloat(false, 108, value));
    EXPECT_EQ(edit->GetLineEdit()->text(), "2,50");
    edit->GetLineEdit()->setText("3,25");
    EXPECT_TRUE(dialog.ExchangeEditFloat(true, 108, value));
    EXPECT_FLOAT_EQ(value, 3.25f);
    float untouched = 7.0f;
    EXPECT_TRUE(dialog.ExchangeEditFloat(true, 999, untouched));  // no such edit: left alone
    EXPECT_FLOAT_EQ(untouched, 7.0f);
}

TEST_F(FormDataTest, TheApplicationsDialogsWrapTheirControls) {
    CFirmaDataDialog firm;
    CAboutDialog about;
    // Called for its side effect: the controls must exist before AttachControls can wrap them.
    static_cast<CVxTemplateDialog&>(firm).GetDlgItem(1);  // built from the template
    firm.GetFormData().AttachControls(&firm);
    EXPECT_TRUE(Is<CVxEdit>(firm.GetFormData().FindControl(23138)));
    EXPECT_TRUE(Is<CPushButton>(firm.GetFormData().FindControl(1)));
    about.GetFormData().AttachControls(&about);
    EXPECT_TRUE(Is<CPushButton>(about.GetFormData().FindControl(1)));
}

// The bar hosts the data controls placed on it and answers their private messages as a dialog
// does: committed set and cleared, a validation during a validation refused unasked, document
// flags passed to a grid on the bar once a cell state was reported, and the source messages
// answered 0.
TEST_F(FormDataTest, TheToolbarHostsTheControlsPlacedOnIt) {
    CVxToolBar bar("Standard", 59392);
    auto* edit = new QLineEdit;
    // A toolbar has no template to supply ids, so the property is set by hand, before
    // AttachControls looks for it.
    edit->setProperty("vxId", 108);
    bar.addWidget(edit);
    auto* table = new QTableView;
    table->setProperty("vxId", 119);
    bar.addWidget(table);
    // Must follow both addWidget calls, as the wrappers are made here from the widgets on the bar.
    bar.AttachControls();
    CVxWnd* wrapper = bar.GetFormData().FindControl(108);
    ASSERT_TRUE(Is<CVxEdit>(wrapper));
    // The host has to be the bar itself, since that is where the edit's SendToHost calls below
    // must arrive.
    EXPECT_EQ(static_cast<CVxEdit*>(wrapper)->GetHost(), &bar);
    // Set on the bar but read through the edit, which tests the control's route to its host along
    // with the flag; the 0 sent next clears it again.
    bar.OnMessage(WM_VX_COMMITTED, 1, 0);
    EXPECT_EQ(static_cast<CVxEdit*>(wrapper)->SendToHost(WM_VX_ISCOMMITTED), 1);
    bar.OnMessage(WM_VX_COMMITTED, 0, 0);
    EXPECT_EQ(static_cast<CVxEdit*>(wrapper)->SendToHost(WM_VX_ISCOMMITTED), 0);
    auto* grid = static_cast<TestGrid*>(bar.GetFormData().FindSpreadControl(119));
    ASSERT_NE(grid, nullptr);

    ExpectNestedValidationRefused(bar);

    bar.OnMessage(WM_VX_DOCFLAGS, 6, 0);
    EXPECT_EQ(grid->Count(WM_VX_DOCFLAGS), 0);
    bar.OnMessage(WM_VX_CELLSTATE, 2, 0);
    bar.OnMessage(WM_VX_DOCFLAGS, 6, 0);
    EXPECT_EQ(grid->Count(WM_VX_DOCFLAGS), 1);
    // Unlike the document flags, a refresh is passed on to the grid as an ordinary message.
    bar.OnMessage(WM_VX_REFRESH, 0, 0);
    EXPECT_EQ(grid->Count(WM_VX_REFRESH), 1);

    // Both are answered 0 even with nonzero arguments, so a caller sees them as not handled by the
    // bar.
    EXPECT_EQ(bar.OnMessage(WM_VX_REPLACESOURCE, 1, 1), 0);
    EXPECT_EQ(bar.OnMessage(WM_VX_DISCONNECTSOURCE, 1, 1), 0);
}

}  // namespace
