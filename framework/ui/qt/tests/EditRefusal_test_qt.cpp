// A text typed into a data-aware edit that is refused, or given up, as a user meets it on the
// offscreen platform with the real message boxes, answered on the screen: whatever the field
// shows afterwards is either the stored value or a text still being edited, which leaving the
// field or the next command reads again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxMessageIds.h"
#include "framework/ui/VxCmdTarget.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/controls/VxEdit.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/tests/ControlTestHost.h"
#include "framework/ui/qt/tests/DialogsWhile.h"
#include "framework/ui/qt/tests/ShownBoxes.h"
#include "platform/messagebox.h"

namespace {

using ShownBoxes = CShownBoxes;

// The save command of the window, counted where it is carried out.
class SaveCommand : public CVxCmdTarget {
public:
    bool OnCommand(unsigned id) override {
        if (id != kCmdFileSave) return false;
        ++runs;
        return true;
    }
    bool OnUpdateCommand(CVxCmdUI& ui) override {
        if (ui.id != kCmdFileSave) return false;
        ui.Enable();
        return true;
    }
    int runs = 0;
};

// How the user answers a message box: its button clicked, or Escape.
enum class Answer { Click, Escape };

// A window with two float fields bound to the record (the first showing 1,50) and Ctrl+S.
struct SaveForm : ControlTestHost {
    SaveForm() {
        CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", ","}});
        Add<QLineEdit>(101);
        Add<QLineEdit>(102);
        r->m_float = 1.5f;
        field = Bound(101);
        next = Bound(102);
        router.AddAction(kCmdFileSave, "&Lagre", QKeySequence("Ctrl+S"));
        Show();
    }
    std::unique_ptr<CVxEdit> Bound(int id) {
        auto e = std::make_unique<CVxEdit>(&form, id);
        e->SetOwner(this);
        AddControl(e.get());
        e->OnMessage(WM_VX_ATTACH, static_cast<WPARAM>(kFloat), Info());
        e->OnMessage(WM_VX_REFRESH, 0, 0);
        return e;
    }
    QLineEdit* Line() const { return field->GetLineEdit(); }
    // A key given to the focused control, each message box that comes answered as `answer`
    // says: how many came. A closed box gives the activation back to the window, as the window
    // manager does (the offscreen platform leaves no window active).
    int KeyAnswering(Qt::Key key, Qt::KeyboardModifiers modifiers, Answer answer) {
        const int shown = formdriving::AnswerDialogsWhile<QMessageBox>(
            [&] {
                QWidget* focus = QApplication::focusWidget();
                ASSERT_NE(focus, nullptr);
                QTest::keyClick(focus, key, modifiers);
                QApplication::processEvents();
            },
            [answer](QMessageBox* box) {
                if (answer == Answer::Click)
                    QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
                else
                    QTest::keyClick(box, Qt::Key_Escape);
            });
        if (QApplication::activeWindow() == nullptr) {
            form.activateWindow();
            QApplication::setActiveWindow(&form);
            QApplication::processEvents();
        }
        return shown;
    }

    SaveCommand save;
    CVxCommandRouter router{&form, [this] { return std::vector<CVxCmdTarget*>{&save}; }};
    std::unique_ptr<CVxEdit> field, next;
};

// Selects the field's text and types over it; nothing typed deletes it.
void TypeOver(QLineEdit* line, const QString& text) {
    line->setFocus();
    QApplication::processEvents();
    line->selectAll();
    if (text.isEmpty())
        QTest::keyClick(line, Qt::Key_Delete);
    else
        QTest::keyClicks(line, text);
}

}  // namespace

// A text that is no number typed and not left, then Ctrl+S: the command stops at the message
// (answered with its button or Escape), and the text is still being edited: it stays as typed,
// the focus is in the field, and nothing is stored. What the user does next reads it again or
// gives it up: Ctrl+S once more asks again and stops again; Tab leaves the field, refused with
// its message, which shows the stored 1,50 again; Escape gives the typing up without a word.
// Whichever, the field never shows a text no command reads: once it shows 1,50 the save runs,
// with nothing asked and nothing stored.
TEST(EditRefusal, ATextACommandRefusedIsStillEditedUntilReadAgainOrGivenUp) {
    enum class Then { CommandAgain, Tab, Escape };
    struct Case {
        const char* typed;
        const char* message;
        Answer answer;
        Then then;
    } const cases[] = {
        {"3;2", "Kan ikke konvertere \"3;2\" til flyttall.\nUlovlig tegn.", Answer::Escape,
         Then::CommandAgain},
        {"3;2", "Kan ikke konvertere \"3;2\" til flyttall.\nUlovlig tegn.", Answer::Click,
         Then::Tab},
        {"", "Kan ikke konvertere \"\" til flyttall.\nTom tekst.", Answer::Escape, Then::Tab},
        {"", "Kan ikke konvertere \"\" til flyttall.\nTom tekst.", Answer::Click, Then::Escape},
        {"1,2,3", "Kan ikke konvertere \"1,2,3\" til flyttall.\nUlovlig tegn.", Answer::Click,
         Then::CommandAgain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\", then " +
                     (c.then == Then::CommandAgain ? "Ctrl+S"
                      : c.then == Then::Tab        ? "Tab"
                                                   : "Escape"));
        SaveForm f;
        ShownBoxes boxes;
        const int actions = f.t.Undo().GetUndoCount();
        TypeOver(f.Line(), c.typed);
        ASSERT_TRUE(f.field->IsChanged());

        EXPECT_EQ(f.KeyAnswering(Qt::Key_S, Qt::ControlModifier, c.answer), 1);
        ASSERT_EQ(boxes.texts.size(), 1u);
        EXPECT_EQ(boxes.texts[0], c.message);
        EXPECT_EQ(f.save.runs, 0);
        EXPECT_EQ(f.Line()->text(), c.typed);
        EXPECT_EQ(QApplication::focusWidget(), f.Line());
        EXPECT_TRUE(f.field->IsChanged());
        EXPECT_FLOAT_EQ(f.r->m_float, 1.5f);

        switch (c.then) {
            case Then::CommandAgain:
                EXPECT_EQ(f.KeyAnswering(Qt::Key_S, Qt::ControlModifier, c.answer), 1);
                EXPECT_EQ(boxes.texts.size(), 2u);
                EXPECT_EQ(f.save.runs, 0);
                EXPECT_EQ(f.Line()->text(), c.typed);
                EXPECT_EQ(QApplication::focusWidget(), f.Line());
                // Given up at last.
                EXPECT_EQ(f.KeyAnswering(Qt::Key_Escape, Qt::NoModifier, c.answer), 0);
                break;
            case Then::Tab:
                EXPECT_EQ(f.KeyAnswering(Qt::Key_Tab, Qt::NoModifier, c.answer), 1);
                ASSERT_EQ(boxes.texts.size(), 2u);
                EXPECT_EQ(boxes.texts[1], c.message);
                break;
            case Then::Escape:
                EXPECT_EQ(f.KeyAnswering(Qt::Key_Escape, Qt::NoModifier, c.answer), 0);
                EXPECT_EQ(QApplication::focusWidget(), f.Line());
                break;
        }
        EXPECT_EQ(f.Line()->text(), "1,50");
        EXPECT_FALSE(f.field->IsChanged());

        const std::size_t shown = boxes.texts.size();
        EXPECT_EQ(f.KeyAnswering(Qt::Key_S, Qt::ControlModifier, c.answer), 0);
        EXPECT_EQ(boxes.texts.size(), shown);
        EXPECT_EQ(f.save.runs, 1);
        EXPECT_FLOAT_EQ(f.r->m_float, 1.5f);
        EXPECT_EQ(f.t.Undo().GetUndoCount(), actions);
    }
}

// A number typed and given up with Escape: the field shows the stored 1,50 again at once and
// stores nothing, however it is left afterwards (Tab, a click into the other field, Return) or
// whatever command comes next; the field keeps the focus. Escape with nothing typed leaves the
// field as it is.
TEST(EditRefusal, EscapeGivesTheTypingUpAndStoresNothing) {
    enum class Leave { Tab, ClickOther, Return, Save };
    for (const Leave leave : {Leave::Tab, Leave::ClickOther, Leave::Return, Leave::Save}) {
        SCOPED_TRACE(static_cast<int>(leave));
        SaveForm f;
        ShownBoxes boxes;
        const int actions = f.t.Undo().GetUndoCount();
        TypeOver(f.Line(), "1,10");
        QTest::keyClick(f.Line(), Qt::Key_Escape);
        EXPECT_EQ(f.Line()->text(), "1,50");
        EXPECT_FALSE(f.field->IsChanged());
        EXPECT_EQ(QApplication::focusWidget(), f.Line());
        switch (leave) {
            case Leave::Tab:
                QTest::keyClick(f.Line(), Qt::Key_Tab);
                break;
            case Leave::ClickOther:
                QTest::mouseClick(f.next->GetLineEdit(), Qt::LeftButton);
                break;
            case Leave::Return:
                QTest::keyClick(f.Line(), Qt::Key_Return);
                break;
            case Leave::Save:
                QTest::keyClick(f.Line(), Qt::Key_S, Qt::ControlModifier);
                EXPECT_EQ(f.save.runs, 1);
                break;
        }
        QApplication::processEvents();
        EXPECT_TRUE(boxes.texts.empty());
        EXPECT_FLOAT_EQ(f.r->m_float, 1.5f);
        EXPECT_EQ(f.t.Undo().GetUndoCount(), actions);
        EXPECT_EQ(f.Line()->text(), "1,50");
    }
    // Nothing typed: Escape changes nothing in the field.
    SaveForm f;
    f.Line()->setFocus();
    QTest::keyClick(f.Line(), Qt::Key_Escape);
    EXPECT_EQ(f.Line()->text(), "1,50");
    EXPECT_FALSE(f.field->IsChanged());
}

// In a dialog Escape is the dialog's: with a text typed into one of its fields, the first Escape
// closes the dialog with its Cancel.
TEST(EditRefusal, EscapeInADialogsFieldIsTheDialogsCancel) {
    ControlTestHost host;
    QDialog dialog;
    auto* line = new QLineEdit(&dialog);
    line->setProperty("vxId", 101);
    CVxEdit field(&dialog, 101);
    field.SetOwner(&host);
    field.OnMessage(WM_VX_ATTACH, static_cast<WPARAM>(kFloat), host.Info());
    field.OnMessage(WM_VX_REFRESH, 0, 0);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    TypeOver(line, "7");
    ASSERT_TRUE(field.IsChanged());
    QTest::keyClick(line, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}
