// The three roads a user takes to the change-limits dialog ("Endre grenser") of a field or a grid
// cell of a program's real main window: the limits question of a value typed beyond them answered
// Ja, Ctrl+F1 in the field or cell, and the Edit menu's "Endre grenser..." opened by a click and
// chosen with the keys. The dialog is answered as a user does: a user limit checked, its value
// typed and OK clicked.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "framework/data/AppUserFile.h"
#include "framework/data/VxColInfo.h"
#include "framework/data/VxRecord.h"
#include "framework/data/VxRecordInfo.h"
#include "framework/output/qt/EndreGrenserDialog.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/tests/MenuStates.h"
#include "platform/messagebox.h"

namespace limitsroads {

enum class Road { question, ctrlF1, command };

inline const char* RoadName(Road road) {
    switch (road) {
        case Road::question:
            return "the limits question answered Ja";
        case Road::ctrlF1:
            return "Ctrl+F1";
        default:
            return "the Edit menu's Endre grenser";
    }
}

// The kinds of column whose limits a test changes: each put back to the limits the program
// declared when Restore is called (as a program started afresh has them before it reads the
// user's own), at the test's end and wherever the test ends the program.
class TouchedLimits {
public:
    // The column's kind, with its declared limits, kept to be put back.
    CVxColInfo* Touch(CVxRecord* record, int column) {
        CVxColInfo* c = record->GetRecordInfo()->GetColInfo(column);
        if (c != nullptr) {
            c->RestoreDeclaredLimits();
            m_touched.push_back(c);
        }
        return c;
    }
    void Restore() {
        for (CVxColInfo* c : m_touched) c->RestoreDeclaredLimits();
    }

private:
    std::vector<CVxColInfo*> m_touched;
};

// The limits of the record's column as the user's settings keep them ("Grenser:" + the class,
// "Felt" + the column); empty when they keep none.
inline std::string StoredLimits(CVxRecord* record, int column) {
    return CAppUserFile().GetString(record->GetRecordInfo()->GetLimitsSection(),
                                    "Felt" + std::to_string(column), "");
}

// What the next change-limits dialog shows and what the user gives it: the user limit of the
// check and edit named (`userMaximum` or `userMinimum`) checked and typed, then OK.
struct DialogAnswer {
    DialogAnswer(const char* limitName, const QString& text) : limit(limitName), typed(text) {}
    const char* limit;
    QString typed;
    int shown = 0;        // how many dialogs came
    QString shownBefore;  // the limit's text as the dialog showed it
};

// Answers the next change-limits dialog with `answer` (which must outlive the dialog).
inline void AnswerNextDialog(DialogAnswer& answer) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, &answer] {
        auto* dialog = dynamic_cast<CEndreGrenserDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        ++answer.shown;
        const std::string name = answer.limit;
        auto* check = dialog->findChild<QCheckBox*>(QString::fromStdString(name + "Check"));
        auto* edit = dialog->findChild<QLineEdit*>(QString::fromStdString(name + "Edit"));
        auto* ok = dialog->findChild<QPushButton*>("okButton");
        if (check == nullptr || edit == nullptr || ok == nullptr) {
            ADD_FAILURE() << "the limits dialog has no " << name;
            dialog->reject();
            return;
        }
        answer.shownBefore = edit->text();
        if (!check->isChecked()) QTest::mouseClick(check, Qt::LeftButton);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, answer.typed);
        QPointer<CEndreGrenserDialog> kept(dialog);
        QTest::mouseClick(ok, Qt::LeftButton);
        // A dialog that refused its limits (with a message) would wait for a user who is not
        // there: the test says so and leaves it.
        if (kept && kept->isVisible()) {
            ADD_FAILURE() << "the limits dialog refused " << answer.typed.toStdString();
            kept->reject();
        }
    });
    timer->start();
}

// The Edit menu's "Endre grenser..." as the user chooses it: the menu opened with a click on its
// title, the arrow keys down to the entry and Return. False when the entry is missing or greyed.
inline bool ChooseChangeLimits(CVxMDIFrameWnd& main) {
    QMenuBar* bar = main.menuBar();
    QAction* top = nullptr;
    for (QAction* action : bar->actions())
        if (action->text() == "&Rediger") top = action;
    if (top == nullptr) return false;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
    QApplication::processEvents();
    QMenu* menu = top->menu();
    QAction* entry = nullptr;
    for (QAction* action : menu->actions())
        if (action->property("vxId").toUInt() == kCmdChangeLimits) entry = action;
    if (entry == nullptr || !entry->isEnabled() || !MoveTo(menu, entry)) {
        CloseMenus(main);
        return false;
    }
    QTest::keyClick(menu, Qt::Key_Return);
    QApplication::processEvents();
    return true;
}

// Takes the road to the dialog, which `answer` answers, then types the text into the field or cell
// and leaves it (`type`); `focus` puts the focus where Ctrl+F1 and the command act. The question
// of the first road is answered Ja. Answers how many message boxes came meanwhile.
inline std::size_t TakeRoad(Road road, DialogAnswer& answer, CScriptedMessageBox& boxes,
                            CVxMDIFrameWnd& main, const std::function<void()>& focus,
                            const std::function<void()>& type) {
    const std::size_t before = boxes.Calls().size();
    AnswerNextDialog(answer);
    if (road == Road::question) boxes.QueueAnswer(IDYES);
    if (road != Road::question) focus();
    if (road == Road::ctrlF1)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::ControlModifier);
    if (road == Road::command) {
        EXPECT_TRUE(ChooseChangeLimits(main));
    }
    QApplication::processEvents();
    type();
    boxes.ForgetAnswers();
    return boxes.Calls().size() - before;
}

}  // namespace limitsroads
