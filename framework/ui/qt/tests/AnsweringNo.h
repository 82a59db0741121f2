// A step that may bring up the program's questions, each answered Nei as a user does: through the
// scripted message boxes, or on the screen, the program's own QMessageBox clicked.
#pragma once

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "framework/ui/qt/tests/DialogsWhile.h"
#include "framework/ui/qt/tests/ShownBoxes.h"
#include "platform/messagebox.h"

namespace formdriving {

// Runs the step, each box that comes answered Nei (or its only button): with `realBoxes` the
// program's own boxes shown on the screen and clicked, then `back` (a closed box leaves no window
// active on the offscreen platform: the user is back in the main window); otherwise the scripted
// `boxes` answer. The texts shown, in order.
inline std::vector<std::string> AnsweringNo(bool realBoxes, CScriptedMessageBox& boxes,
                                            const std::function<void()>& step,
                                            const std::function<void()>& back) {
    if (!realBoxes) {
        const std::size_t before = boxes.Calls().size();
        for (int i = 0; i < 4; ++i) boxes.QueueAnswer(IDNO);
        step();
        boxes.ForgetAnswers();
        std::vector<std::string> texts;
        for (std::size_t i = before; i < boxes.Calls().size(); ++i)
            texts.push_back(boxes.Calls()[i].text);
        return texts;
    }
    CShownBoxes shown;
    AnswerDialogsWhile<QMessageBox>(step, [](QMessageBox* box) {
        for (QAbstractButton* button : box->buttons())
            if (button->property("vxId").toInt() == IDNO || box->buttons().size() == 1) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
    });
    back();
    return shown.texts;
}

}  // namespace formdriving
