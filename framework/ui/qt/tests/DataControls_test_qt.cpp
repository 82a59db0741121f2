// The data-aware controls over Qt widgets, driven as a user would on the offscreen platform:
// typing, leaving a field, pasting and clicking, and what reaches the bound record.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QWheelEvent>
#include <functional>

#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxMessageIds.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/controls/CheckBox.h"
#include "framework/ui/qt/controls/ComboEdit.h"
#include "framework/ui/qt/controls/DropComboBox.h"
#include "framework/ui/qt/controls/ListComboBox.h"
#include "framework/ui/qt/controls/RadioButton.h"
#include "framework/ui/qt/controls/SpinButton.h"
#include "framework/ui/qt/controls/VxBitmapButton.h"
#include "framework/ui/qt/controls/VxEdit.h"
#include "framework/ui/qt/controls/VxListBox.h"
#include "framework/ui/qt/controls/VxRichEditCtrl.h"
#include "framework/ui/qt/tests/ControlTestHost.h"
#include "platform/clipboard.h"
#include "platform/messagebox.h"
#include "platform/strings.h"

namespace {

constexpr unsigned kUndoWriteData = 27446;

// An edit that counts the data notices it is sent.
class LoggedEdit : public CVxEdit {
public:
    using CVxEdit::CVxEdit;
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_VX_DATACHANGED) ++notices;
        return CVxEdit::OnMessage(message, wParam, lParam);
    }
    int notices = 0;
};

struct EditForm : ControlTestHost {
    EditForm() {
        CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", ","}});
        Add<QLineEdit>(101);
        Add<QLineEdit>(102);
        other = Add<QLineEdit>(199);
    }
    // An edit on the widget with the id, owned by this host, bound to the record column.
    template <class E = CVxEdit>
    std::unique_ptr<E> Bound(int id, int column) {
        auto e = std::make_unique<E>(&form, id);
        e->SetOwner(this);
        AddControl(e.get());
        e->OnMessage(WM_VX_ATTACH, static_cast<WPARAM>(column), Info());
        e->OnMessage(WM_VX_REFRESH, 0, 0);
        return e;
    }
    QLineEdit* other;
};

void Retype(CVxEdit& e, const char* text) {
    e.GetLineEdit()->setFocus();
    e.GetLineEdit()->selectAll();
    QTest::keyClicks(e.GetLineEdit(), text);
}

TEST(Edit, TabWritesOnceInOneUndoActionAndTheOtherEditFollows) {
    EditForm f;
    auto first = f.Bound<LoggedEdit>(101, kFloat);
    auto second = f.Bound<LoggedEdit>(102, kFloat);
    f.Show();
    const int undoBefore = f.t.Undo().GetUndoCount();
    // Leaving without typing writes nothing and makes no undo action.
    first->GetLineEdit()->setFocus();
    QTest::keyClick(first->GetLineEdit(), Qt::Key_Tab);
    EXPECT_EQ(f.t.Undo().GetUndoCount(), undoBefore);
    Retype(*first, "2,5");
    EXPECT_TRUE(first->IsChanged());
    TestLog::Clear();
    QTest::keyClick(first->GetLineEdit(), Qt::Key_Tab);
    EXPECT_FLOAT_EQ(f.r->m_float, 2.5f);
    EXPECT_EQ(f.t.Undo().GetUndoCount(), undoBefore + 1);
    EXPECT_EQ(f.t.Undo().GetUndoLabel(), kUndoWriteData);
    const auto& log = TestLog::Lines();
    EXPECT_EQ(std::count(log.begin(), log.end(), "data changed col 4 flags 0x13800"), 1)
        << ::testing::PrintToString(log);
    // The record shows the sender its value as stored, once; its binding does not echo it.
    EXPECT_EQ(first->notices, 1);
    EXPECT_EQ(second->GetLineEdit()->text(), "2,50");
    EXPECT_FALSE(first->IsChanged());
}

// A number edit takes every key, none dropped (its text is read whole when it is left); a text
// edit goes by its mask.
TEST(Edit, KeysANumberEditTakesEveryAndATextEditByItsMask) {
    EditForm f;
    auto number = f.Bound(102, kInt);
    auto real = std::make_unique<CVxEdit>(&f.form, 199, VXEDIT_FLOAT);
    real->SetOwner(&f);
    f.Add<QLineEdit>(103);
    CVxEdit letters(&f.form, 103, VXEDIT_TEXT, 2);  // letters only
    letters.SetOwner(&f);
    f.Show();
    CScriptedMessageBox box;  // the number edits left with texts that are no numbers
    std::string printable;
    for (char c = 32; c < 127; ++c) printable += c;
    struct Case {
        CVxEdit* edit;
        const char* start;
        int caret;
        std::string keys;
        std::string after;
        int beeps;
    };
    const Case cases[] = {
        {number.get(), "7", 1, "a", "7a", 0},    // a letter in an int edit
        {number.get(), "7", 1, ",5", "7,5", 0},  // a decimal in an int edit
        {real.get(), "1e5", 2, "e", "1ee5", 0},  // a second exponent letter
        {real.get(), "3", 1, ";2", "3;2", 0},    // the key beside the comma
        {real.get(), "", 0, printable, printable, 0},
    };
    for (const Case& c : cases) {
        QLineEdit* line = c.edit->GetLineEdit();
        line->setFocus();
        line->setText(c.start);
        line->setCursorPosition(c.caret);
        const int beeps = f.GetBeeps();
        QTest::keyClicks(line, QString::fromStdString(c.keys));
        EXPECT_EQ(line->text().toStdString(), c.after) << c.start;
        EXPECT_EQ(f.GetBeeps() - beeps, c.beeps) << c.start;
        EXPECT_EQ(c.edit->IsChanged(), c.beeps == 0) << c.start;
    }
    QLineEdit* line = letters.GetLineEdit();
    line->setFocus();
    line->clear();
    const int beeps = f.GetBeeps();
    QTest::keyClicks(line, "a1b");
    EXPECT_EQ(line->text(), "ab");
    EXPECT_EQ(f.GetBeeps() - beeps, 1);
}

// A read-only edit answers the first key that would change its text with which field is locked,
// by its label, and keeps its text; the keys after it while the field keeps the focus say no
// more, and none beeps. Coming back to the field, the first key is answered again. A field
// without a label says that the field cannot be changed.
TEST(Edit, AReadOnlyEditAnswersTheFirstKeyWithItsField) {
    EditForm f;
    auto labelled = f.Bound(101, kText);
    labelled->SetReadOnly(true);
    auto* label = new QLabel("&Lengde:", &f.form);
    label->setBuddy(labelled->GetLineEdit());
    auto bare = f.Bound(102, kText);
    bare->SetReadOnly(true);
    f.Show();
    CScriptedMessageBox box;
    const struct {
        CVxEdit* edit;
        const char* message;
    } cases[] = {{labelled.get(), "Feltet Lengde er låst og kan ikke endres her."},
                 {bare.get(), "Feltet kan ikke endres."}};
    for (const auto& c : cases) {
        QLineEdit* line = c.edit->GetLineEdit();
        const QString text = line->text();
        for (int visit = 0; visit < 2; ++visit) {
            line->setFocus();
            const std::size_t said = box.Calls().size();
            const int beeps = f.GetBeeps();
            QTest::keyClicks(line, "12x");
            QTest::keyClick(line, Qt::Key_Backspace);
            QTest::keyClick(line, Qt::Key_Delete);
            ASSERT_EQ(box.Calls().size(), said + 1) << c.message;
            EXPECT_EQ(box.Calls().back().text, c.message);
            EXPECT_EQ(f.GetBeeps(), beeps) << c.message;
            EXPECT_EQ(line->text(), text) << c.message;
            EXPECT_FALSE(c.edit->IsChanged()) << c.message;
            f.other->setFocus();  // left, for the next visit
            QApplication::processEvents();
        }
    }
}

// A change the user makes without typing a character (Backspace here) is read on leaving as
// much as a typed one: the field never shows a value that is not stored. A text that is no
// number left so is refused like a typed one.
TEST(Edit, ABackspaceIsReadOnLeavingAsATypedKeyIs) {
    EditForm f;
    auto real = f.Bound(101, kFloat);
    f.Show();
    CScriptedMessageBox box;
    QLineEdit* line = real->GetLineEdit();
    line->setFocus();
    line->setText("12,5");  // as if shown
    real->OnMessage(WM_VX_COMMIT, 0, 0);
    ASSERT_FLOAT_EQ(f.r->m_float, 12.5f);
    line->setFocus();
    QTest::keyClick(line, Qt::Key_End);
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClick(line, Qt::Key_Backspace);
    EXPECT_TRUE(real->IsChanged());
    QTest::keyClick(line, Qt::Key_Tab);
    EXPECT_FLOAT_EQ(f.r->m_float, 12.0f);
    real->OnMessage(WM_VX_REFRESH, 0, 0);
    ASSERT_EQ(line->text(), "12,00");
    line->setFocus();
    QTest::keyClick(line, Qt::Key_End);
    for (int i = 0; i < 5; ++i) QTest::keyClick(line, Qt::Key_Backspace);
    EXPECT_EQ(line->text(), "");
    QTest::keyClick(line, Qt::Key_Tab);
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text, "Kan ikke konvertere \"\" til flyttall.\nTom tekst.");
    EXPECT_FLOAT_EQ(f.r->m_float, 12.0f);
    EXPECT_EQ(line->text(), "12,00");
}

TEST(Edit, DateEditIsShownOnly) {
    EditForm f;
    CVxEdit date(&f.form, 101, VXEDIT_DATE);
    date.SetOwner(&f);
    date.OnMessage(WM_VX_ATTACH, kText, f.Info());
    date.GetEditData().m_type = VXEDIT_DATE;
    f.Show();
    date.GetLineEdit()->setFocus();
    QTest::keyClick(date.GetLineEdit(), '1');
    EXPECT_EQ(f.GetBeeps(), 1);
    date.GetLineEdit()->setText("1.1.2026");
    EXPECT_FALSE(date.Store());
    EXPECT_EQ(f.r->m_text, "abc");
}

TEST(Edit, CtrlF1ChangesLimitsOnlyForNumbers) {
    EditForm f;
    auto text = f.Bound(101, kText);
    auto real = f.Bound(102, kFloat);
    int dialogs = 0;
    CVxEditData::SetChangeLimitsDialog([&](CVxRecord*, int column) {
        EXPECT_EQ(column, kFloat);
        ++dialogs;
        return false;
    });
    f.Show();
    CScriptedMessageBox box;
    text->GetLineEdit()->setFocus();
    QTest::keyClick(text->GetLineEdit(), Qt::Key_F1, Qt::ControlModifier);
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text, "Kan ikke endre grensene for dette feltet.");
    real->GetLineEdit()->setFocus();
    QTest::keyClick(real->GetLineEdit(), Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(box.Calls().size(), 1u);
    CVxEditData::SetChangeLimitsDialog(nullptr);
}

// A number the limits refuse, with the limits kept ("Nei", or the limits dialog cancelled): it is
// not written, and the edit shows the stored value again at once, asked once. A text that is no
// number is refused the same way, with its conversion message.
TEST(Edit, ARefusedNumberOrATextThatIsNoNumberShowsTheStoredValueAgain) {
    EditForm f;
    auto real = f.Bound(101, kFloat);  // minimum 0
    int dialogs = 0;
    CVxEditData::SetChangeLimitsDialog([&](CVxRecord*, int) { return ++dialogs, false; });
    f.Show();
    const float before = f.r->m_float;
    const QString stored = real->GetLineEdit()->text();
    {
        CScriptedMessageBox box;
        box.QueueAnswer(IDNO);
        Retype(*real, "-1");
        QTest::keyClick(real->GetLineEdit(), Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_EQ(box.Calls().size(), 1u);
        EXPECT_NE(box.Calls()[0].text.find("Den minste gyldige verdien er 0,00."),
                  std::string::npos)
            << box.Calls()[0].text;
        EXPECT_EQ(f.r->m_float, before);
        EXPECT_EQ(real->GetLineEdit()->text(), stored);
        EXPECT_FALSE(real->IsChanged());
        EXPECT_EQ(dialogs, 0);
        // Coming back and leaving again asks nothing.
        real->GetLineEdit()->setFocus();
        QTest::keyClick(real->GetLineEdit(), Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(box.Calls().size(), 1u);
    }
    {
        CScriptedMessageBox box;  // Yes to changing the limits runs the dialog; cancelled there
        box.QueueAnswer(IDYES);
        Retype(*real, "-1");
        EXPECT_EQ(real->OnMessage(WM_VX_COMMIT, 0, 0), 1);
        EXPECT_EQ(dialogs, 1);
        EXPECT_EQ(f.r->m_float, before);
        EXPECT_EQ(real->GetLineEdit()->text(), stored);
    }
    {
        CScriptedMessageBox box;  // an unparsable text, committed by the host
        real->GetLineEdit()->setFocus();
        real->GetLineEdit()->setText("1,2,3");
        EXPECT_EQ(real->OnMessage(WM_VX_COMMIT, 0, 0), 1);
        QApplication::processEvents();
        ASSERT_EQ(box.Calls().size(), 1u);
        EXPECT_EQ(box.Calls()[0].text,
                  "Kan ikke konvertere \"1,2,3\" til flyttall.\nUlovlig tegn.");
        EXPECT_EQ(f.r->m_float, before);
        EXPECT_EQ(real->GetLineEdit()->text(), stored);
    }
    CVxEditData::SetChangeLimitsDialog(nullptr);
}

// A number typed or pasted with the decimal point where the region writes a comma is the same
// number: every key of it passes, it is written and shown with the comma.
TEST(Edit, NumbersTypedOrPastedReadEitherDecimalSeparator) {
    EditForm f;
    auto real = f.Bound(101, kFloat);
    f.Show();
    CScriptedMessageBox box;
    for (const char* typed : {"2.5", "3,25"}) {
        Retype(*real, typed);
        EXPECT_EQ(real->GetLineEdit()->text(), typed);  // no key refused
        QTest::keyClick(real->GetLineEdit(), Qt::Key_Tab);
        QApplication::processEvents();
    }
    EXPECT_FLOAT_EQ(f.r->m_float, 3.25f);
    Retype(*real, "");
    Clipboard().SetText("0.75\t1\r\n");
    real->OnCommand(kCmdEditPaste);
    EXPECT_EQ(real->OnMessage(WM_VX_COMMIT, 0, 0), 0);
    EXPECT_FLOAT_EQ(f.r->m_float, 0.75f);
    EXPECT_EQ(real->GetLineEdit()->text(), "0,75");
    EXPECT_TRUE(box.Calls().empty());
}

TEST(Edit, PasteTakesTheFirstCellByEveryRoad) {
    EditForm f;
    auto number = f.Bound(101, kLast);
    f.Show();
    enum Road { CtrlV, ShiftInsert, Command };
    for (Road road : {CtrlV, ShiftInsert, Command}) {
        QLineEdit* line = number->GetLineEdit();
        auto paste = [&] {
            if (road == CtrlV) QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
            if (road == ShiftInsert) QTest::keyClick(line, Qt::Key_Insert, Qt::ShiftModifier);
            if (road == Command) number->OnCommand(kCmdEditPaste);
        };
        line->setFocus();
        line->clear();
        Clipboard().SetText("12\t34\r\n56");
        paste();
        EXPECT_EQ(line->text(), "12") << road;
        EXPECT_TRUE(number->IsChanged()) << road;
        CScriptedMessageBox box;
        Clipboard().SetText("x9\n");
        line->selectAll();
        paste();
        EXPECT_EQ(line->text(), "12") << road;  // the invalid result is undone
        EXPECT_EQ(box.Calls().size(), 1u) << road;
        // ... and the text pasted before it is still one typed and not yet read, for the line
        // as for the field.
        EXPECT_TRUE(line->isModified()) << road;
        EXPECT_TRUE(number->IsChanged()) << road;
    }
}

TEST(Edit, NumbersForTheProgramsDialogs) {
    EditForm f;
    CVxEdit e(&f.form, 101);
    e.GetEditData().SetFormat("%.2f");
    e.SetFloatText(2.5f);
    EXPECT_EQ(e.GetLineEdit()->text(), "2,50");
    float v = 0;
    EXPECT_TRUE(e.GetFloatValue(v));
    EXPECT_FLOAT_EQ(v, 2.5f);
    CVxEdit n(&f.form, 102);
    n.GetEditData().SetFormat("%d");
    n.GetEditData().SetIntMax(10);
    n.GetEditData().GetLimits()->m_flags |= CVxMinMaxData::hasMax;
    n.SetIntText(7);
    int i = 0;
    EXPECT_TRUE(n.GetIntValue(i));
    EXPECT_EQ(i, 7);
    CScriptedMessageBox box;
    n.GetLineEdit()->setText("11");
    EXPECT_FALSE(n.GetIntValue(i));  // out of range: message, FALSE
    n.GetLineEdit()->setText("x");
    EXPECT_FALSE(n.GetIntValue(i));  // not a number
    EXPECT_EQ(box.Calls().size(), 2u);
    EXPECT_EQ(i, 7);
}

// A field shows the number it holds so that it reads back: more decimals than its format where
// they are needed, bound to a record column or with a format of its own.
TEST(Edit, ShowsTheNumberItHoldsWithTheDecimalsItNeeds) {
    EditForm f;
    auto bound = f.Bound(101, kFloat);  // "%.2f"
    CVxEdit own(&f.form, 102);
    own.GetEditData().SetFormat("%.1f");
    struct Case {
        float value;
        const char* bound;
        const char* own;
    };
    const Case cases[] = {
        {0.04f, "0,04", "0,04"},
        {4.56f, "4,56", "4,56"},
        {0.125f, "0,125", "0,125"},
        {2.5f, "2,50", "2,5"},
    };
    for (const Case& c : cases) {
        f.r->m_float = c.value;
        bound->OnMessage(WM_VX_REFRESH, 0, 0);
        own.SetFloatText(c.value);
        EXPECT_EQ(bound->GetLineEdit()->text().toStdString(), c.bound) << c.value;
        EXPECT_EQ(own.GetLineEdit()->text().toStdString(), c.own) << c.value;
        float read = -1;
        EXPECT_TRUE(own.GetFloatValue(read));
        EXPECT_EQ(read, c.value);
    }
}

TEST(Edit, AnswersTheQueriesAndUndoesItsOwnTyping) {
    EditForm f;
    auto text = f.Bound(101, kText);
    auto real = f.Bound(102, kFloat);
    f.Show();
    text->GetLineEdit()->setFocus();
    text->GetLineEdit()->setCursorPosition(3);
    QTest::keyClicks(text->GetLineEdit(), "d");
    Clipboard().SetText("x");
    struct Case {
        CVxEdit* edit;
        unsigned query;
        LRESULT answer;
    };
    const Case cases[] = {
        {text.get(), WM_VX_CANUNDO, 1},         {real.get(), WM_VX_CANUNDO, 0},
        {text.get(), WM_VX_CANCUT, 1},          {text.get(), WM_VX_CANCOPY, 0},
        {text.get(), WM_VX_CANPASTE, 1},        {text.get(), WM_VX_CANCHANGELIMITS, 0},
        {real.get(), WM_VX_CANCHANGELIMITS, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.edit->OnMessage(c.query, 0, 0), c.answer) << std::hex << c.query;
    EXPECT_EQ(text->GetLineEdit()->text(), "abcd");
    text->OnMessage(WM_VX_UNDO, 0, 0);
    EXPECT_EQ(text->GetLineEdit()->text(), "abc");
    EXPECT_FALSE(text->GetLineEdit()->hasFocus());  // the focus passes on to the form
    text->SetReadOnly(true);
    EXPECT_EQ(text->OnMessage(WM_VX_CANCUT, 0, 0), 0);
    EXPECT_EQ(text->OnMessage(WM_VX_CANPASTE, 0, 0), 0);
}

TEST(Edit, ReadOnlyAndMarkColours) {
    EditForm f;
    auto util = f.Bound(101, kUtil);
    util->SetReadOnly(true);
    f.t.doc.SetStatusFlags(2);  // results are available
    struct Case {
        float value;
        unsigned colour;  // 0x00BBGGRR
    };
    const Case cases[] = {{0.5f, 0x93FFFF}, {1.5f, 0xFF7FFF}};
    for (const Case& c : cases) {
        f.r->m_util = c.value;
        util->OnMessage(WM_VX_REFRESH, 0, 0);
        const QColor base = util->GetLineEdit()->palette().color(QPalette::Base);
        EXPECT_EQ(base, QColor(c.colour & 0xFF, (c.colour >> 8) & 0xFF, c.colour >> 16)) << c.value;
    }
}

// A result field follows the document's flags: its number while its status bit is on; empty and
// saying "Ikke beregnet" while it is off. An input field beside it shows its value throughout.
TEST(Edit, AResultFieldWithoutItsStatusBitIsEmptyAndSaysNotCalculated) {
    EditForm f;
    auto util = f.Bound(101, kUtil);
    auto input = f.Bound(102, kFloat);
    util->SetReadOnly(true);
    f.r->m_util = 0.75f;
    f.r->m_float = 2.5f;
    const struct {
        int flags;
        const char *text, *placeholder;
    } steps[] = {
        {2, "0.750", ""}, {0, "", "Ikke beregnet"}, {4, "", "Ikke beregnet"}, {2 | 4, "0.750", ""}};
    for (const auto& step : steps) {
        f.t.doc.SetStatusFlags(step.flags);
        util->OnMessage(WM_VX_DOCFLAGS, static_cast<WPARAM>(step.flags), 0);
        input->OnMessage(WM_VX_DOCFLAGS, static_cast<WPARAM>(step.flags), 0);
        EXPECT_EQ(util->GetLineEdit()->text().replace(',', '.'), step.text) << step.flags;
        EXPECT_EQ(util->GetLineEdit()->placeholderText(), step.placeholder) << step.flags;
        EXPECT_EQ(input->GetLineEdit()->text().replace(',', '.'), "2.50") << step.flags;
        EXPECT_EQ(input->GetLineEdit()->placeholderText(), "") << step.flags;
    }
}

// A wrapper on the widget with the id, owned by the host, bound to the record column (-1: not).
template <class C>
std::unique_ptr<C> Wrap(ControlTestHost& host, int id, int column) {
    auto c = std::make_unique<C>(&host.form, id);
    c->SetOwner(&host);
    if (column >= 0) c->OnMessage(WM_VX_ATTACH, static_cast<WPARAM>(column), host.Info());
    return c;
}

TEST(CheckBox, ClickWritesUnlessBlockedOrUnbound) {
    ControlTestHost f;
    f.Add<QCheckBox>(201);
    f.Add<QCheckBox>(202);
    auto bound = Wrap<CCheckBox>(f, 201, kBool);
    auto loose = Wrap<CCheckBox>(f, 202, -1);
    f.Show();
    f.r->m_bool = 0;
    bound->OnMessage(WM_VX_REFRESH, 0, 0);
    EXPECT_FALSE(bound->GetButton()->isChecked());
    struct Case {
        bool blocked;
        int expected;
        std::size_t writes;
    };
    const Case cases[] = {{false, 1, 1}, {false, 0, 1}, {true, 0, 0}};
    for (const Case& c : cases) {
        f.SetFlag(VX_HOST_WRITEBLOCKED, c.blocked);
        TestLog::Clear();
        const bool before = bound->GetButton()->isChecked();
        QTest::mouseClick(bound->GetButton(), Qt::LeftButton);
        EXPECT_NE(bound->GetButton()->isChecked(), before);  // the box toggles in every case
        EXPECT_EQ(f.r->m_bool, c.expected) << c.blocked;
        const auto& log = TestLog::Lines();
        EXPECT_EQ(static_cast<std::size_t>(
                      std::count(log.begin(), log.end(), "data changed col 1 flags 0x7800")),
                  c.writes)
            << c.blocked;
    }
    f.SetFlag(VX_HOST_WRITEBLOCKED, false);
    EXPECT_EQ(f.t.Undo().GetUndoLabel(), kUndoWriteData);
    // Unbound: it toggles, writes nothing and sends no hints.
    const int undo = f.t.Undo().GetUndoCount();
    TestLog::Clear();
    f.messages.clear();
    QTest::mouseClick(loose->GetButton(), Qt::LeftButton);
    EXPECT_TRUE(loose->GetButton()->isChecked());
    EXPECT_TRUE(TestLog::Lines().empty());
    EXPECT_EQ(f.t.Undo().GetUndoCount(), undo);
    EXPECT_EQ(f.Count(WM_VX_VALUEWRITTEN), 0);
}

struct RadioForm : ControlTestHost {
    RadioForm() {
        for (int id = 301; id <= 305; ++id) Add<QRadioButton>(id);
        CVxWnd::FindChildById(&form, 301)->setProperty("vxGroupStart", true);
        CVxWnd::FindChildById(&form, 304)->setProperty("vxGroupStart", true);
    }
};

TEST(RadioButton, ValuesFollowTheGroupsOfTheTemplate) {
    RadioForm f;
    std::vector<std::unique_ptr<CRadioButton>> radios;
    for (int id = 301; id <= 305; ++id) radios.push_back(Wrap<CRadioButton>(f, id, -1));
    const int values[] = {0, 1, 2, 0, 1};
    for (std::size_t i = 0; i < radios.size(); ++i) EXPECT_EQ(radios[i]->GetValue(), values[i]);
    EXPECT_EQ(radios[2]->GetLeader(), radios[0].get());
    EXPECT_EQ(radios[4]->GetLeader(), radios[3].get());
    EXPECT_EQ(radios[0]->GetGroup().size(), 3u);
    // Without any mark the walk ends at the parent's first radio button.
    ControlTestHost bare;
    bare.Add<QRadioButton>(401);
    bare.Add<QRadioButton>(402);
    auto second = Wrap<CRadioButton>(bare, 402, -1);
    EXPECT_EQ(second->GetValue(), 1);
}

TEST(RadioButton, ClickingTheThirdWritesTwoAndRefreshShowsTheValue) {
    RadioForm f;
    std::vector<std::unique_ptr<CRadioButton>> radios;
    radios.push_back(Wrap<CRadioButton>(f, 301, kLast));
    for (int id = 302; id <= 303; ++id) radios.push_back(Wrap<CRadioButton>(f, id, -1));
    f.Show();
    TestLog::Clear();
    QTest::mouseClick(radios[2]->GetButton(), Qt::LeftButton);
    EXPECT_EQ(f.r->m_last, 2);
    const auto& log = TestLog::Lines();
    EXPECT_EQ(std::count(log.begin(), log.end(), "data changed col 20 flags 0xb800"), 1);
    EXPECT_EQ(f.t.Undo().GetUndoLabel(), kUndoWriteData);
    struct Case {
        int stored;
        std::vector<bool> checked;
    };
    const Case cases[] = {
        {1, {false, true, false}}, {0, {true, false, false}}, {7, {false, false, false}}};
    for (const Case& c : cases) {
        f.r->m_last = c.stored;
        radios[0]->OnMessage(WM_VX_REFRESH, 0, 0);
        for (std::size_t i = 0; i < radios.size(); ++i)
            EXPECT_EQ(radios[i]->GetButton()->isChecked(), c.checked[i]) << c.stored << " " << i;
    }
}

TEST(RadioButton, AButtonAfterTheFirstShowsOnlyItsOwnCheck) {
    RadioForm f;
    std::vector<std::unique_ptr<CRadioButton>> radios;
    radios.push_back(Wrap<CRadioButton>(f, 301, kLast));
    for (int id = 302; id <= 303; ++id) radios.push_back(Wrap<CRadioButton>(f, id, -1));
    struct Case {
        int stored;
        std::size_t refreshed;      // the one button that is refreshed
        std::vector<bool> checked;  // starting from the second button checked
    };
    const Case cases[] = {
        {2, 2, {false, true, true}},    // checks itself, leaves the second as it was
        {1, 2, {false, true, false}},   // clears itself
        {1, 1, {false, true, false}},   // already shows the value
        {0, 1, {false, false, false}},  // the value of the first: the first is not touched
    };
    for (const Case& c : cases) {
        radios[1]->GetButton()->setChecked(true);
        f.r->m_last = c.stored;
        EXPECT_EQ(radios[c.refreshed]->OnMessage(WM_VX_REFRESH, 0, 0), 1);
        for (std::size_t i = 0; i < radios.size(); ++i)
            EXPECT_EQ(radios[i]->GetButton()->isChecked(), c.checked[i])
                << c.stored << " " << c.refreshed << " " << i;
    }
}

struct SpinForm : ControlTestHost {
    SpinForm() {
        CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", ","}});
        Add<QLineEdit>(501);
        Add<QWidget>(502)->setProperty("vxBuddy", 501);
    }
};

TEST(SpinButton, StepsAsTheOptionsSay) {
    struct Case {
        int type;
        const char* text;
        int options;
        bool hasMin, hasMax;  // limits 0 and 5
        int direction;
        double expected;  // the value shown after the step
        int beeps;
    };
    const double intMax = 2147483647.0;
    const Case cases[] = {
        {VXEDIT_FLOAT, "2,5", 3, false, false, +1, 3.5, 0},  // adding the step
        {VXEDIT_FLOAT, "2,5", 3, false, false, -1, 1.5, 0},
        {VXEDIT_FLOAT, "2,5", 2, false, false, +1, 3.0, 0},  // snapping to multiples of the step
        {VXEDIT_FLOAT, "2,5", 2, false, false, -1, 1.0, 0},
        {VXEDIT_DOUBLE, "5", 3, true, true, +1, 0.0, 0},  // wrapping round at a limit
        {VXEDIT_DOUBLE, "0", 3, true, true, -1, 5.0, 0},
        {VXEDIT_DOUBLE, "5", 1, true, true, +1, 5.0, 1},  // refused at a limit without wrapping
        {VXEDIT_DOUBLE, "0", 1, true, true, -1, 0.0, 1},
        {VXEDIT_INT, "2147483647", 1, false, false, +1, intMax, 1},  // no int overflow
    };
    for (const Case& c : cases) {
        SpinForm f;
        CVxEdit edit(&f.form, 501, c.type);
        edit.SetOwner(&f);
        CVxEditData& data = edit.GetEditData();
        data.EnsureLimits(c.type);
        data.GetLimits()->SetMin(0);
        data.GetLimits()->SetMax(5);
        data.GetLimits()->m_flags =
            (c.hasMin ? CVxMinMaxData::hasMin : 0) | (c.hasMax ? CVxMinMaxData::hasMax : 0);
        CSpinButton spin(&f.form, 502, c.options);
        spin.SetOwner(&f);
        edit.GetLineEdit()->setText(c.text);
        f.Show();
        QTest::mouseClick(c.direction > 0 ? spin.GetUpButton() : spin.GetDownButton(),
                          Qt::LeftButton);
        double shown = 0;
        EXPECT_TRUE(edit.GetDoubleValue(shown)) << c.text;
        EXPECT_DOUBLE_EQ(shown, c.expected) << c.text << " options " << c.options;
        EXPECT_EQ(f.GetBeeps(), c.beeps) << c.text << " options " << c.options;
        EXPECT_EQ(edit.IsChanged(), c.beeps == 0) << c.text;
    }
}

TEST(SpinButton, CommitsWithOptionFourAndRefusesWhatItCannotStep) {
    SpinForm f;
    auto edit = std::make_unique<CVxEdit>(&f.form, 501);
    edit->SetOwner(&f);
    edit->OnMessage(WM_VX_ATTACH, kFloat, f.Info());
    CSpinButton spin(&f.form, 502, CSpinButton::addStep | CSpinButton::commitStep);
    spin.SetOwner(&f);
    f.Show();
    edit->GetLineEdit()->setText("2,5");
    spin.Step(+1);
    EXPECT_FLOAT_EQ(f.r->m_float, 3.5f);
    EXPECT_EQ(f.t.Undo().GetUndoLabel(), kUndoWriteData);
    // A step of 0 or less is refused and 1.0 stays.
    EXPECT_FALSE(spin.SetStep(0));
    EXPECT_FALSE(spin.SetStep(-2));
    EXPECT_EQ(spin.GetStep(), 1.0);
    // A buddy text that does not parse: its message, nothing is written and the buddy shows the
    // stored value again.
    CScriptedMessageBox box;
    edit->GetLineEdit()->setText("1,2,3");
    spin.Step(+1);
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text, "Kan ikke konvertere \"1,2,3\" til flyttall.\nUlovlig tegn.");
    EXPECT_EQ(edit->GetLineEdit()->text(), "3,50");
    EXPECT_FALSE(edit->IsChanged());
    EXPECT_FLOAT_EQ(f.r->m_float, 3.5f);
    // A text buddy is not stepped.
    edit->OnMessage(WM_VX_DETACH, 0, 0);
    edit->GetLineEdit()->setText("abc");
    spin.Step(+1);
    EXPECT_EQ(edit->GetLineEdit()->text(), "abc");
}

int WritesTo(int column) {
    const auto& log = TestLog::Lines();
    const std::string prefix = "data changed col " + std::to_string(column) + " ";
    return static_cast<int>(std::count_if(
        log.begin(), log.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

TEST(ListComboBox, ShowsAnUnknownValueAsANewItem) {
    ControlTestHost f;
    f.Add<QComboBox>(601);
    auto combo = Wrap<CListComboBox>(f, 601, kText);
    combo->GetComboBox()->addItems({"x", "y"});
    combo->OnMessage(WM_VX_REFRESH, 0, 0);
    EXPECT_EQ(combo->GetComboBox()->count(), 3);
    EXPECT_EQ(combo->GetComboBox()->currentText(), "abc");
}

TEST(ListComboBox, RefilledOnlyWhenChangedKeepingTheSelectedText) {
    ControlTestHost f;
    f.Add<QComboBox>(601);
    auto combo = Wrap<CListComboBox>(f, 601, -1);
    QComboBox* box = combo->GetComboBox();
    combo->AddItem(1, "a");
    combo->AddItem(2, "b");
    combo->RefillList();
    box->setCurrentIndex(1);
    f.Show();
    combo->AddItem(0, "c");  // a change: the next drop-down rebuilds the list
    box->showPopup();
    box->hidePopup();
    EXPECT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(2), "c");
    EXPECT_EQ(box->currentText(), "b");
    EXPECT_EQ(combo->GetCodeOfText(), 2);
    box->addItem("only in the list");  // no change of the items: not rebuilt
    box->showPopup();
    box->hidePopup();
    EXPECT_EQ(box->count(), 4);
    box->setCurrentIndex(3);
    EXPECT_EQ(combo->GetCodeOfText(), -1);  // a text that is no item
    combo->RemoveAllItems();
    EXPECT_EQ(combo->GetCodeOfText(), -1);  // no item list
}

// The wheel over a combo box the user is not in leaves its pick and its focus alone (it goes on
// to the form, which scrolls); in the combo box the user is in, it steps the pick.
TEST(ListComboBox, TheWheelStepsOnlyTheComboTheUserIsIn) {
    ControlTestHost f;
    f.Add<QComboBox>(601);
    QLineEdit* other = f.Add<QLineEdit>(602);
    auto combo = Wrap<CListComboBox>(f, 601, kText);
    QComboBox* box = combo->GetComboBox();
    box->addItems({"en", "to", "tre"});
    box->setCurrentIndex(0);
    f.Show();
    other->setFocus();
    const auto wheel = [&] {
        const QPointF at = box->rect().center();
        QWheelEvent event(at, box->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &event);
        QApplication::processEvents();
    };
    wheel();
    EXPECT_EQ(box->currentText(), "en");
    EXPECT_FALSE(box->hasFocus());
    box->setFocus();
    wheel();
    EXPECT_EQ(box->currentText(), "to");
}

TEST(ListComboBox, CommitByIndexWritesTheCodeByColumnType) {
    struct Case {
        int column;
        int expected;  // the stored value after choosing the third item (code 70)
    };
    const Case cases[] = {{kLast, 70}, {kByte, 70}, {kBool, 1}, {kLong, 70}};
    for (const Case& c : cases) {
        ControlTestHost f;
        f.Add<QComboBox>(601);
        auto combo = Wrap<CListComboBox>(f, 601, c.column);
        for (int code : {50, 60, 70}) combo->AddItem(code, "item " + std::to_string(code));
        combo->SetCommitByIndex(true);
        combo->RefillList();
        combo->GetComboBox()->setCurrentIndex(1);
        f.Show();
        combo->GetComboBox()->setFocus();
        QTest::keyClick(combo->GetComboBox(), Qt::Key_Down);  // the user chooses the third item
        int stored = 0;
        combo->GetSource()->GetInt(stored);
        EXPECT_EQ(stored, c.expected) << c.column;
    }
    // A float column takes no position or code.
    ControlTestHost f;
    f.Add<QComboBox>(601);
    auto combo = Wrap<CListComboBox>(f, 601, kFloat);
    combo->AddItem(5, "fem");
    combo->SetCommitByIndex(true);
    combo->RefillList();
    combo->GetComboBox()->setCurrentIndex(0);
    TestLog::Clear();
    EXPECT_EQ(combo->OnMessage(WM_VX_COMMIT, 0, 0), 0);
    EXPECT_EQ(WritesTo(kFloat), 0);
    // No selection writes nothing.
    combo->GetComboBox()->setCurrentIndex(-1);
    combo->OnMessage(WM_VX_COMMIT, 0, 0);
    EXPECT_TRUE(TestLog::Lines().empty());
}

TEST(ListComboBox, PasteSelectsOnlyAnItemAndCtrlF1Refuses) {
    ControlTestHost f;
    f.Add<QComboBox>(601);
    auto combo = Wrap<CListComboBox>(f, 601, kText);
    combo->GetComboBox()->addItems({"tre", "fire"});
    combo->GetComboBox()->setCurrentIndex(0);
    TestLog::Clear();
    Clipboard().SetText("fem\tseks");
    combo->OnCommand(kCmdEditPaste);
    EXPECT_EQ(combo->GetComboBox()->currentText(), "tre");
    EXPECT_TRUE(TestLog::Lines().empty());
    Clipboard().SetText("fire\n");
    combo->OnCommand(kCmdEditPaste);
    EXPECT_EQ(combo->GetComboBox()->currentText(), "fire");
    EXPECT_EQ(f.r->m_text, "fire");
    f.Show();
    CScriptedMessageBox box;
    combo->GetComboBox()->setFocus();
    QTest::keyClick(combo->GetComboBox(), Qt::Key_F1, Qt::ControlModifier);
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text, LoadString(27154));
}

TEST(ListBox, TextModeWritesOnlyWhatParses) {
    ControlTestHost f;
    f.Add<QListWidget>(701);
    auto list = Wrap<CVxListBox>(f, 701, kLast);
    list->GetListWidget()->addItems({"42", "****"});
    f.Show();
    struct Case {
        int row;
        int stored;
        int writes;
    };
    const Case cases[] = {{0, 42, 1}, {1, 42, 0}};
    for (const Case& c : cases) {
        TestLog::Clear();
        QTest::mouseClick(
            list->GetListWidget()->viewport(), Qt::LeftButton, {},
            list->GetListWidget()->visualItemRect(list->GetListWidget()->item(c.row)).center());
        EXPECT_EQ(list->GetListWidget()->currentRow(), c.row);
        EXPECT_EQ(f.r->m_last, c.stored) << c.row;
        EXPECT_EQ(WritesTo(kLast), c.writes) << c.row;
    }
    // Shown: the stored value selects its item.
    f.r->m_last = 42;
    list->OnMessage(WM_VX_REFRESH, 0, 0);
    EXPECT_EQ(list->GetListWidget()->currentRow(), 0);
}

// A list's item text is read as a number as a typed one is: either decimal separator, and a
// number beyond what the column's type holds is refused (nothing written) rather than kept as an
// infinite value.
TEST(ListBox, ItemNumbersReadAsTypedNumbersDo) {
    ControlTestHost f;
    CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", ","}});
    f.Add<QListWidget>(701);
    auto list = Wrap<CVxListBox>(f, 701, kFloat);
    QListWidget* widget = list->GetListWidget();
    widget->addItems({"2,50", "0.75", "1e39", "2,5x", " -1,25 "});
    f.Show();
    struct Case {
        const char* item;
        float stored;
        int writes;
    };
    const Case cases[] = {
        {"2,50", 2.5f, 1},  {"0.75", 0.75f, 1},     {"1e39", 0.75f, 0},
        {"2,5x", 0.75f, 0}, {" -1,25 ", -1.25f, 1},
    };
    for (const Case& c : cases) {
        TestLog::Clear();
        const QList<QListWidgetItem*> items = widget->findItems(c.item, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << c.item;
        QTest::mouseClick(widget->viewport(), Qt::LeftButton, {},
                          widget->visualItemRect(items[0]).center());
        EXPECT_FLOAT_EQ(f.r->m_float, c.stored) << c.item;
        EXPECT_EQ(WritesTo(kFloat), c.writes) << c.item;
    }
}

TEST(EditComboBox, CommitsTheItemChosenInItsPopupThroughItsEditPart) {
    ControlTestHost f;
    f.Add<QComboBox>(801)->setEditable(true);
    auto combo = Wrap<CDropComboBox>(f, 801, kText);
    ASSERT_NE(combo->GetEdit(), nullptr);
    QComboBox* box = combo->GetComboBox();
    box->addItems({"tre", "fire"});
    combo->OnMessage(WM_VX_REFRESH, 0, 0);
    EXPECT_EQ(combo->GetEdit()->GetLineEdit()->text(), "abc");
    EXPECT_EQ(combo->OnMessage(WM_VX_CANCHANGELIMITS, 0, 0), 0);  // a text column
    f.Show();
    box->setFocus();
    box->showPopup();
    box->view()->setCurrentIndex(box->model()->index(1, 0));
    QTest::keyClick(box->view(), Qt::Key_Return);
    EXPECT_EQ(f.r->m_text, "fire");
    EXPECT_EQ(f.t.Undo().GetUndoLabel(), kUndoWriteData);
    EXPECT_EQ(combo->GetEdit()->GetHost(), &f);
    EXPECT_EQ(combo->GetEdit()->GetHelpId(), 801);
}

// The edit part of an editable combo takes the text as typed: a number is never completed to an
// item that begins as it does, and reads with either decimal separator.
TEST(EditComboBox, ATypedNumberIsTakenAsTypedNotCompletedToAnItem) {
    ControlTestHost f;
    CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", ","}});
    f.Add<QComboBox>(801)->setEditable(true);
    auto combo = Wrap<CDropComboBox>(f, 801, kFloat);
    ASSERT_NE(combo->GetEdit(), nullptr);
    QComboBox* box = combo->GetComboBox();
    box->addItems({"1,35", "1,50"});
    f.Show();
    for (const auto& [typed, value] : {std::pair{"1,3", 1.3f}, {"1.4", 1.4f}}) {
        QLineEdit* line = combo->GetEdit()->GetLineEdit();
        line->setFocus();
        line->selectAll();
        QTest::keyClicks(line, typed);
        EXPECT_EQ(line->text(), typed);
        EXPECT_EQ(combo->OnMessage(WM_VX_COMMIT, 0, 0), 0) << typed;
        EXPECT_FLOAT_EQ(f.r->m_float, value) << typed;
    }
    EXPECT_EQ(box->count(), 2);  // nothing added to the list
}

// Texts of a small string table of the tests' own, at ids no table of the programs uses.
void AddNumberTexts() {
    AddStringTable("64901\tén\n64902\tto\n64903\ttre\n64904\tfire\n");
}

TEST(ListBox, ItemsFromTheStringTableAreChosenAsTexts) {
    AddNumberTexts();
    ControlTestHost f;
    f.Add<QListWidget>(701);
    auto list = Wrap<CVxListBox>(f, 701, kText);
    list->AddResourceStrings(64902, 2);
    ASSERT_EQ(list->ChoiceCount(), 2);
    EXPECT_EQ(list->ChoiceText(0), "to");
    EXPECT_EQ(list->ChoiceText(1), "tre");
    EXPECT_EQ(list->ChoiceCodes(), nullptr);  // plain texts, no codes
    f.Show();
    QListWidget* widget = list->GetListWidget();
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {},
                      widget->visualItemRect(widget->item(1)).center());
    EXPECT_EQ(f.r->m_text, "tre");
}

TEST(ListComboBox, ItemsFromTheStringTableCarryTheirCodes) {
    AddNumberTexts();
    ControlTestHost f;
    f.Add<QComboBox>(601);
    auto combo = Wrap<CListComboBox>(f, 601, kLast);
    combo->AddItemFromResource(40, 64904);
    combo->AddItemFromResource(10, 64901);
    combo->SetCommitByIndex(true);
    QComboBox* box = combo->GetComboBox();
    f.Show();
    // The item list changed: it is filled before it drops down, even from empty.
    QTest::mouseClick(box, Qt::LeftButton);
    box->hidePopup();
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(0), "fire");
    EXPECT_EQ(box->itemText(1), "én");
    box->setCurrentIndex(1);
    EXPECT_EQ(combo->GetCodeOfText(), 10);
    EXPECT_EQ(combo->OnMessage(WM_VX_COMMIT, 0, 0), 0);
    EXPECT_EQ(f.r->m_last, 10);
}

// An editable combo whose hooks count the events of its edit part and answer as told.
class HookedCombo : public CDropComboBox {
public:
    using CDropComboBox::CDropComboBox;
    enum Hook { SetFocus, KillFocus, KeyDown, Char, Commit, Store, kHooks };
    LRESULT OnEditSetFocus() override { return Offer(SetFocus); }
    LRESULT OnEditKillFocus() override { return Offer(KillFocus); }
    LRESULT OnEditKeyDown(QKeyEvent*) override { return Offer(KeyDown); }
    LRESULT OnEditChar(QKeyEvent*) override { return Offer(Char); }
    LRESULT OnEditCommit() override { return Offer(Commit); }
    LRESULT OnEditStore() override { return Offer(Store); }
    LRESULT Offer(Hook hook) {
        ++calls[hook];
        return hook == handled ? 1 : 0;
    }
    int handled = -1;  // the hook that takes its event over
    int calls[kHooks] = {};
};

struct EditComboForm : ControlTestHost {
    EditComboForm() {
        other = Add<QLineEdit>(800);
        Add<QComboBox>(801)->setEditable(true);
        combo = Wrap<HookedCombo>(*this, 801, kText);
        combo->GetComboBox()->addItems({"tre", "fire"});
        combo->OnMessage(WM_VX_REFRESH, 0, 0);
        Show();
    }
    QComboBox* Box() const { return combo->GetComboBox(); }
    QLineEdit* Line() const { return combo->GetEdit()->GetLineEdit(); }
    // The focus moves into the combo as the user tabs there.
    void Enter() {
        other->setFocus();
        Box()->setFocus(Qt::TabFocusReason);
    }
    QLineEdit* other;
    std::unique_ptr<HookedCombo> combo;
};

TEST(EditComboBox, AHookThatAnswersTakesItsEventOverFromTheEditPart) {
    // What the edit part does of its own, checked once with the hook declining and once with
    // the hook answering; `done` tells whether the edit part's own handling took place.
    struct Case {
        HookedCombo::Hook hook;
        std::function<bool(EditComboForm&)> run;  // the event; answers whether the edit handled it
    };
    const auto typed = [](EditComboForm& f, auto key) {
        f.Enter();
        f.Line()->setCursorPosition(0);
        QTest::keyClick(f.Box(), key);
    };
    const Case cases[] = {
        {HookedCombo::SetFocus,
         [](EditComboForm& f) {
             f.other->setFocus();
             f.messages.clear();
             f.Box()->setFocus(Qt::TabFocusReason);
             return f.Count(WM_VX_FOCUS) == 1;
         }},
        {HookedCombo::KillFocus,
         [](EditComboForm& f) {
             f.Enter();
             f.Line()->setText("seks");
             f.combo->GetEdit()->MarkChanged();
             f.other->setFocus();
             return f.r->m_text == "seks";
         }},
        {HookedCombo::KeyDown,
         [&](EditComboForm& f) {
             typed(f, Qt::Key_Delete);  // Delete marks the text changed and removes a letter
             return f.Line()->text() == "bc" && f.combo->GetEdit()->IsChanged();
         }},
        {HookedCombo::Char,
         [&](EditComboForm& f) {
             typed(f, 'x');
             return f.Line()->text() == "xabc" && f.combo->GetEdit()->IsChanged();
         }},
        {HookedCombo::Commit,
         [](EditComboForm& f) {
             f.Line()->setText("sju");
             f.combo->GetEdit()->Commit();
             return f.r->m_text == "sju";
         }},
        {HookedCombo::Store,
         [](EditComboForm& f) {
             f.Line()->setText("åtte");
             f.combo->OnMessage(WM_VX_COMMIT, 0, 0);
             return f.r->m_text == "åtte";
         }},
    };
    for (const Case& c : cases) {
        for (const bool answers : {false, true}) {
            EditComboForm f;
            f.combo->handled = answers ? c.hook : -1;
            const int before = f.combo->calls[c.hook];
            const bool done = c.run(f);
            EXPECT_GT(f.combo->calls[c.hook], before) << c.hook << " answers " << answers;
            EXPECT_EQ(done, !answers) << c.hook << " answers " << answers;
        }
    }
}

TEST(EditComboBox, ArrowKeysWriteTheItemTheyMoveTo) {
    for (const auto key : {Qt::Key_Down, Qt::Key_Up}) {
        EditComboForm f;
        f.Enter();
        f.Box()->setCurrentIndex(key == Qt::Key_Down ? 0 : 1);
        QTest::keyClick(f.Box(), key);
        f.other->setFocus();
        EXPECT_EQ(f.r->m_text, key == Qt::Key_Down ? "fire" : "tre") << key;
        EXPECT_FALSE(f.combo->GetEdit()->IsChanged()) << key;
    }
}

// A picture of one colour.
QPixmap Square(Qt::GlobalColor colour) {
    QPixmap p(8, 8);
    p.fill(colour);
    return p;
}

// The button shows red normally, green pressed, blue focused, and red again disabled (it has no
// picture of its own for that state).
void ExpectRedGreenBlueRed(const CVxBitmapButton& button) {
    struct Case {
        QIcon::Mode mode;
        QColor colour;
    };
    const Case cases[] = {{QIcon::Normal, Qt::red},
                          {QIcon::Selected, Qt::green},
                          {QIcon::Active, Qt::blue},
                          {QIcon::Disabled, Qt::red}};
    for (const Case& c : cases) {
        const QImage shown = button.GetButton()->icon().pixmap(8, 8, c.mode).toImage();
        EXPECT_EQ(shown.pixelColor(4, 4), c.colour) << c.mode;
    }
}

TEST(BitmapButton, ShowsThePictureOfItsState) {
    ControlTestHost f;
    QLineEdit* elsewhere = f.Add<QLineEdit>(900);
    f.Add<QPushButton>(901);
    CVxBitmapButton button(&f.form, 901);
    button.LoadBitmaps(Square(Qt::red), Square(Qt::green), Square(Qt::blue), QPixmap());
    ExpectRedGreenBlueRed(button);
    button.SetOwner(&f);
    f.Show();
    elsewhere->setFocus();
    f.messages.clear();
    button.GetButton()->setFocus();
    EXPECT_EQ(f.Count(WM_VX_FOCUS), 1);
}

TEST(BitmapButton, LoadsThePicturesNamedByItsCaption) {
    CVxBitmapButton::RegisterPicture("PilU", [] { return Square(Qt::red); });
    CVxBitmapButton::RegisterPicture("PilD", [] { return Square(Qt::green); });
    CVxBitmapButton::RegisterPicture("PilF", [] { return Square(Qt::blue); });
    CVxBitmapButton::RegisterPicture("TomD", [] { return Square(Qt::green); });
    ControlTestHost f;
    f.Add<QPushButton>(901)->setText("Pil");
    f.Add<QPushButton>(902)->setText("Tom");  // a pressed picture only: no normal one
    f.Add<QPushButton>(903)->setText("Pil");
    CVxBitmapButton loaded(&f.form, 901, true);
    ExpectRedGreenBlueRed(loaded);
    EXPECT_TRUE(loaded.GetButton()->text().isEmpty());  // the pictures replace the caption
    CVxBitmapButton refused(&f.form, 902);
    EXPECT_FALSE(refused.LoadByCaption());
    EXPECT_TRUE(refused.GetButton()->icon().isNull());
    EXPECT_EQ(refused.GetButton()->text(), "Tom");
    CVxBitmapButton plain(&f.form, 903);  // only subclassed: the caption stays
    EXPECT_TRUE(plain.GetButton()->icon().isNull());
    EXPECT_EQ(plain.GetButton()->text(), "Pil");
    for (const char* name : {"PilU", "PilD", "PilF", "TomD"})
        CVxBitmapButton::RegisterPicture(name, nullptr);
    EXPECT_TRUE(CVxBitmapButton::Picture("PilU").isNull());
}

TEST(RichEditCtrl, WrapsOnlyATextEdit) {
    ControlTestHost f;
    f.Add<QTextEdit>(902);
    f.Add<QPushButton>(903);
    CVxRichEditCtrl rich(&f.form, 902);
    EXPECT_EQ(rich.GetTextEdit()->property("vxId").toInt(), 902);
    EXPECT_THROW(CVxRichEditCtrl(&f.form, 903), std::invalid_argument);
    EXPECT_THROW(CVxRichEditCtrl(&f.form, 999), std::invalid_argument);
}

}  // namespace
