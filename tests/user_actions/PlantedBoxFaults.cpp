#include "tests/user_actions/PlantedBoxFaults.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <iostream>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxColInfo.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/VxControlSource.h"
#include "framework/ui/qt/controls/VxDataControl.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIChildWnd.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"

namespace user_actions {
namespace {

CVxControlSource* BoundSource(QWidget* widget) {
    auto* control = dynamic_cast<CVxDataControl*>(CVxWnd::FromWidget(widget));
    return control != nullptr ? control->GetSource() : nullptr;
}

// A fault of a refusal: by the time its message box comes up, another number of the form has
// been written into the document.
class WriteWhileRefusing : public QObject {
public:
    explicit WriteWhileRefusing(CVxControlSource& other) : m_other(other) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched) != nullptr) {
            if (m_other.GetCellType() == VXCOL_FLOAT) {
                float v = 0;
                m_other.GetFloat(v);
                m_other.SetFloat(v != 0 ? v * 1.02f : 1.0f, 0, nullptr);
            } else {
                double v = 0;
                m_other.GetDouble(v);
                m_other.SetDouble(v != 0 ? v * 1.02 : 1.0, 0, nullptr);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    CVxControlSource& m_other;
};

// A second box brought up inside the answer to the first: shown the moment the first one hides,
// which its answer's click does. Left on the screen for a minute at most (then closed here and
// noted), so that a driver that cannot answer it fails instead of waiting for ever.
class BoxOnHide : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* first = qobject_cast<QMessageBox*>(watched);
        if (event->type() != QEvent::Hide || first == nullptr || m_shown) return false;
        m_shown = true;
        QMessageBox second(QMessageBox::Information, "", "planted", QMessageBox::Ok,
                           first->parentWidget());
        QTimer::singleShot(60000, &second, [&] {
            m_leftOpen = true;
            second.done(QMessageBox::Ok);
        });
        second.exec();
        return false;
    }
    bool m_shown = false;
    bool m_leftOpen = false;
};

UserStep Typed(const std::string& field, const std::string& text, const std::string& button) {
    UserStep step;
    step.kind = StepKind::TypeField;
    step.target = field;
    step.text = text;
    step.answers = {Answer{{}, button}};
    return step;
}

std::optional<Invariant> Broken(CUserActionDriver& driver, const UserStep& step,
                                const std::function<void()>& plant = {}) {
    const std::optional<Violation> violation = driver.TakePlanted(step, plant);
    if (violation) std::cout << ToLine(step) << ": " << violation->what << "\n";
    return violation ? std::optional<Invariant>(violation->invariant) : std::nullopt;
}

QWidget* ActiveForm(CUserActionDriver& driver) {
    return driver.App().GetMainFrame()->GetActiveChild();
}

}  // namespace

void ExpectRefusalAfterAChangeCaught(CUserActionDriver& driver, const LimitedField& field) {
    EXPECT_EQ(Broken(driver, field.showForm), std::nullopt);
    const UserStep refused = Typed(field.name, field.refused, "No");
    const std::size_t shown = driver.Messages().size();
    EXPECT_EQ(Broken(driver, refused), std::nullopt);
    // The refusal was a real box (its question whether to change the limits answered No on the
    // screen).
    ASSERT_EQ(driver.Messages().size(), shown + 1) << field.name << " took " << field.refused;
    EXPECT_EQ(driver.Messages().back().answer, IDNO);
    QWidget* form = ActiveForm(driver);
    ASSERT_NE(form, nullptr);
    auto* edit = form->findChild<QLineEdit*>(QString::fromStdString(field.name));
    ASSERT_NE(edit, nullptr);
    // Another number of the form, bound to the document.
    CVxControlSource* other = nullptr;
    for (QLineEdit* candidate : form->findChildren<QLineEdit*>()) {
        CVxControlSource* source = BoundSource(candidate);
        if (candidate != edit && candidate->isVisible() && source != nullptr &&
            !source->IsNotCalculated() &&
            (source->GetCellType() == VXCOL_FLOAT || source->GetCellType() == VXCOL_DOUBLE))
            other = source;
    }
    ASSERT_NE(other, nullptr) << "no other number on the form of " << field.name;
    WriteWhileRefusing plant(*other);
    qApp->installEventFilter(&plant);
    EXPECT_EQ(Broken(driver, refused), Invariant::StoredAsGiven);
    qApp->removeEventFilter(&plant);
}

void ExpectCancelThatStillActsCaught(CProgramUnderTest& program, CUserActionDriver& driver,
                                     const LimitedField& field) {
    EXPECT_EQ(Broken(driver, field.showForm), std::nullopt);
    EXPECT_EQ(Broken(driver, Typed(field.name, field.taken, "OK")), std::nullopt);
    UserStep close;
    close.kind = StepKind::Close;
    close.answers = {Answer{{}, "Cancel"}};
    const void* changed = driver.ActiveDocument();
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(Broken(driver, close), std::nullopt);
    // The question to save was a real box, answered Cancel on the screen, and the document stayed.
    ASSERT_FALSE(driver.Messages().empty());
    EXPECT_EQ(driver.Messages().back().answer, IDCANCEL);
    EXPECT_EQ(driver.ActiveDocument(), changed);
    // The close goes ahead all the same, as if the answer were No.
    EXPECT_EQ(Broken(driver, close,
                     [&] {
                         program.Boxes().QueueAnswer(IDNO);
                         driver.App().GetMainFrame()->GetRouter().Execute(kCmdFileClose);
                         program.Boxes().ForgetAnswers();
                         QApplication::processEvents();
                     }),
              Invariant::CancelChangesNothing);
}

void ExpectABoxAnAnswerBringsUpAnswered(CUserActionDriver& driver, const LimitedField& field) {
    EXPECT_EQ(Broken(driver, field.showForm), std::nullopt);
    const std::size_t shown = driver.Messages().size();
    BoxOnHide plant;
    qApp->installEventFilter(&plant);
    EXPECT_EQ(Broken(driver, Typed(field.name, field.refused, "No")), std::nullopt);
    qApp->removeEventFilter(&plant);
    // The refusal's own box was answered on the screen, then the box it brought up.
    ASSERT_EQ(driver.Messages().size(), shown + 1) << field.name << " took " << field.refused;
    EXPECT_EQ(driver.Messages().back().answer, IDNO);
    EXPECT_TRUE(plant.m_shown);
    EXPECT_FALSE(plant.m_leftOpen) << "the box the answer brought up was left unanswered";
}

void ExpectFieldWithoutClickFocusCaught(CUserActionDriver& driver, const LimitedField& field) {
    EXPECT_EQ(Broken(driver, field.showForm), std::nullopt);
    EXPECT_EQ(Broken(driver, Typed(field.name, field.taken, "OK")), std::nullopt);
    QWidget* form = ActiveForm(driver);
    ASSERT_NE(form, nullptr);
    auto* edit = form->findChild<QLineEdit*>(QString::fromStdString(field.name));
    ASSERT_NE(edit, nullptr);
    // The next field has the focus now; a click on this one leaves it there.
    edit->setFocusPolicy(Qt::NoFocus);
    EXPECT_EQ(Broken(driver, Typed(field.name, field.taken, "OK")), Invariant::ClickGivesFocus);
    edit->setFocusPolicy(Qt::StrongFocus);
}

}  // namespace user_actions
