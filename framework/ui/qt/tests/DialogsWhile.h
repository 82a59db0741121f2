// Dialogs answered while a step runs, and only then: a step that may or may not open a dialog
// leaves nothing waiting for the next dialog of that class.
#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

namespace formdriving {

// Runs `run`, answering each modal dialog of the class T that shows meanwhile with `answer`:
// how many showed.
template <class T>
int AnswerDialogsWhile(const std::function<void()>& run, const std::function<void(T*)>& answer) {
    int shown = 0;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = dynamic_cast<T*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) return;
        ++shown;
        answer(dialog);
    });
    watch.start();
    run();
    return shown;
}

}  // namespace formdriving
