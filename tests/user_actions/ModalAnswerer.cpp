#include "tests/user_actions/ModalAnswerer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <algorithm>

#include "framework/ui/qt/tests/FormDriving.h"
#include "platform/messagebox.h"
#include "tests/user_actions/DriverWidgets.h"

namespace user_actions {
namespace {

bool InsideAnItemView(const QWidget* widget, const QWidget* root) {
    for (const QWidget* w = widget->parentWidget(); w != nullptr && w != root;
         w = w->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(w) != nullptr) return true;
    return false;
}

// The controls of a dialog a user gives inputs to, in the order the dialog made them: fields
// (edits, editable combo boxes, spin boxes), lists and check boxes; the calculation's option is
// the step's own.
std::vector<QPointer<QWidget>> DialogControls(QWidget* dialog) {
    std::vector<QPointer<QWidget>> controls;
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || w->objectName() == "option" ||
            InsideAnItemView(w, dialog))
            continue;
        const bool part = qobject_cast<QComboBox*>(w->parentWidget()) != nullptr ||
                          qobject_cast<QAbstractSpinBox*>(w->parentWidget()) != nullptr;
        auto* edit = qobject_cast<QLineEdit*>(w);
        auto* list = qobject_cast<QComboBox*>(w);
        if ((edit != nullptr && !edit->isReadOnly() && !part) ||
            (list != nullptr && (list->isEditable() || list->count() > 0)) ||
            qobject_cast<QCheckBox*>(w) != nullptr || qobject_cast<QAbstractSpinBox*>(w) != nullptr)
            controls.emplace_back(w);
    }
    return controls;
}

int ButtonIdOf(const std::string& button) {
    if (button == "Yes") return IDYES;
    if (button == "No") return IDNO;
    if (button == "Cancel") return IDCANCEL;
    if (button == "OK") return IDOK;
    return 0;
}

void ClickOrEscape(QWidget* window, QAbstractButton* button) {
    if (button != nullptr && button->isVisible() && button->isEnabled())
        QTest::mouseClick(button, Qt::LeftButton);
    else
        QTest::keyClick(window, Qt::Key_Escape);
}

// The list's item chosen as a user does: a click opens its popup, the arrow keys move to the
// item and Return takes it. The item of the input's name, else one the input's letters pick.
std::string PickInList(QComboBox* list, const std::string& input) {
    int wanted = list->findText(QString::fromStdString(input));
    if (wanted < 0) {
        unsigned sum = 0;
        for (const char c : input) sum += static_cast<unsigned char>(c);
        wanted = static_cast<int>(sum % static_cast<unsigned>(list->count()));
    }
    const std::string name = list->itemText(wanted).toStdString();
    QPointer<QComboBox> kept(list);
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(4, list->height() / 2));
    QApplication::processEvents();
    if (!kept) return name;
    PickWithArrowKeys(kept, wanted);
    return name;
}

}  // namespace

CModalAnswerer::CModalAnswerer() {
    m_timer.setInterval(20);
    QObject::connect(&m_timer, &QTimer::timeout, this, &CModalAnswerer::Look);
    m_timer.start();
}

void CModalAnswerer::SetAnswers(std::vector<Answer> answers, std::string otherwise) {
    m_answers = std::move(answers);
    m_otherwise = std::move(otherwise);
    m_taken.clear();
}

void CModalAnswerer::Look() {
    QPointer<QWidget> window(qobject_cast<QDialog*>(QApplication::activeModalWidget()));
    if (window == nullptr || !window->isVisible()) return;
    if (std::find(m_busy.begin(), m_busy.end(), window) != m_busy.end()) return;
    // Every window, box or dialog, is answered from a timer of its own: an answer that brings up
    // another window (a box whose closing gives the focus back to a field that refuses its text)
    // waits in that window's loop, where this watch answers it. Answered from the watch itself,
    // the watch would not run again until the answer returned (a timer never fires inside its
    // own handler), and the second window would wait for ever.
    m_busy.push_back(window);
    QTimer::singleShot(1, this, [this, window] {
        if (window) AnswerWindow(window);
        std::erase_if(m_busy, [&](const QPointer<QWidget>& busy) {
            return busy == nullptr || busy == window;
        });
    });
}

Answer CModalAnswerer::NextAnswer() {
    if (m_answers.empty()) return Answer{{}, m_otherwise};
    return m_taken.size() < m_answers.size() ? m_answers[m_taken.size()] : m_answers.back();
}

void CModalAnswerer::AnswerWindow(QWidget* window) {
    // How often this window was answered: a dialog that refused its answer with a box of its
    // own comes back after the box, and is then left.
    std::erase_if(m_tried, [](const auto& tried) { return tried.first == nullptr; });
    auto tried = std::find_if(m_tried.begin(), m_tried.end(),
                              [&](const auto& t) { return t.first == window; });
    if (tried == m_tried.end()) {
        m_tried.emplace_back(window, 0);
        m_tries = 0;
    } else {
        m_tries = ++tried->second;
    }
    ++m_answered;
    if (m_windowAnswered) m_windowAnswered();
    // The window found on the screen takes the focus a window manager gives a new window.
    window->activateWindow();
    QApplication::setActiveWindow(window);
    auto* dialog = qobject_cast<QDialog*>(window);
    if (m_tries == 0) {
        const Answer answer = NextAnswer();
        if (qobject_cast<QMessageBox*>(window) != nullptr) {
            AnswerBox(window, answer.button);
            m_taken.push_back(Answer{{}, answer.button});
        } else {
            m_taken.push_back(AnswerDialog(window, answer));
        }
        return;
    }
    // Still there after its answer (it refused what it was given): the user leaves it.
    if (m_tries < 4) {
        QTest::keyClick(window, Qt::Key_Escape);
        return;
    }
    if (dialog != nullptr) dialog->reject();
}

void CModalAnswerer::AnswerBox(QWidget* box, const std::string& button) {
    const auto find = [&](int id) -> QAbstractButton* {
        for (QAbstractButton* b : static_cast<QMessageBox*>(box)->buttons())
            if (b->property("vxId").toInt() == id) return b;
        return nullptr;
    };
    QAbstractButton* chosen = nullptr;
    if (button.empty())
        chosen = find(IDYES) != nullptr ? find(IDYES) : find(IDOK);
    else if (button != "Escape")
        chosen = find(ButtonIdOf(button));
    ClickOrEscape(box, chosen);
}

Answer CModalAnswerer::AnswerDialog(QWidget* dialog, const Answer& answer) {
    if (m_dialogOpened) m_dialogOpened(dialog);
    QPointer<QWidget> kept(dialog);
    for (std::size_t i = 0; i < m_sizingChecks.size(); ++i) {
        auto* check = dialog->findChild<QCheckBox*>(QString::fromStdString(m_sizingChecks[i]));
        if (check == nullptr || !check->isEnabled()) continue;
        const bool last = i + 1 == m_sizingChecks.size();
        if (m_sizing ? !check->isChecked() : last && check->isChecked()) check->click();
    }
    if (!m_choice.empty())
        if (auto* choice = dialog->findChild<QAbstractButton*>(QString::fromStdString(m_choice));
            choice != nullptr && choice->isEnabled() &&
            !(choice->isCheckable() && choice->isChecked()))
            // On its mark, at the left: a button as wide as the dialog takes a click only there.
            QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(4, choice->height() / 2));
    Answer given{{}, answer.button};
    const std::vector<QPointer<QWidget>> controls = DialogControls(dialog);
    for (std::size_t i = 0; kept && i < answer.inputs.size() && i < controls.size(); ++i) {
        QWidget* control = controls[i];
        const std::string& input = answer.inputs[i];
        if (control == nullptr) break;
        // A control an earlier answer disabled (a support's width once it is a cantilever) takes
        // nothing: the user cannot click into it. Its answer stays in the script, which then
        // replays the same.
        if (!control->isEnabled()) {
            given.inputs.push_back(input);
            continue;
        }
        if (auto* check = qobject_cast<QCheckBox*>(control)) {
            const bool click = input == "click" || (input != "leave" && input.size() % 2 == 1);
            if (click) QTest::mouseClick(check, Qt::LeftButton);
            given.inputs.push_back(click ? "click" : "leave");
        } else if (auto* list = qobject_cast<QComboBox*>(control);
                   list != nullptr && !list->isEditable()) {
            given.inputs.push_back(PickInList(list, input));
        } else {
            // Clicked into, its text selected and replaced, left with Tab; nothing typed: the
            // selected text deleted, as in a form's field.
            QPointer<QWidget> field(control);
            QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, control->height() / 2));
            QApplication::processEvents();
            if (QWidget* focus = QApplication::focusWidget()) {
                QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
                if (input.empty()) QTest::keyClick(focus, Qt::Key_Delete);
                for (const QChar c : QString::fromStdString(input))
                    if (QWidget* target = QApplication::focusWidget())
                        QTest::keyClicks(target, QString(c));
                if (QWidget* target = QApplication::focusWidget())
                    QTest::keyClick(target, Qt::Key_Tab);
            }
            QApplication::processEvents();
            given.inputs.push_back(input);
            if (field && m_fieldTyped) m_fieldTyped(field, input);
        }
        QApplication::processEvents();
    }
    if (!kept) return given;
    const std::string& button = answer.button;
    QAbstractButton* chosen = nullptr;
    if (button.empty() || button == "Yes" || button == "OK")
        chosen = formdriving::DialogButton(kept, IDOK);
    else if (button == "No" || button == "Cancel")
        chosen = formdriving::DialogButton(kept, IDCANCEL);
    ClickOrEscape(kept, chosen);
    // A dialog that refused its OK stays, and is answered again.
    if (auto* closed = qobject_cast<QDialog*>(kept.data());
        closed != nullptr && !closed->isVisible() && m_dialogClosed)
        m_dialogClosed(closed, closed->result() == QDialog::Accepted);
    return given;
}

}  // namespace user_actions
