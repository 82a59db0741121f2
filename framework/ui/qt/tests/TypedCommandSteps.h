// The commands a user gives on a program's main window while a typed text still waits in a field
// or a cell editor: the same six in every program's tests, each as the user gives it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <string>

#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/tests/MenuStates.h"
#include "platform/commondialog.h"
#include "platform/messagebox.h"

namespace typedcommands {

enum class Act { CtrlS, SaveMenu, CloseMenu, CloseMainWindow, Calculate, Print };

struct ActCase {
    Act act;
    const char* name;
};

inline constexpr ActCase kActs[] = {
    {Act::CtrlS, "Ctrl+S"},         {Act::SaveMenu, "Fil > Lagre"},
    {Act::CloseMenu, "Fil > Lukk"}, {Act::CloseMainWindow, "the main window closed"},
    {Act::Calculate, "Beregn"},     {Act::Print, "Fil > Skriv ut"},
};

// Gives `act` on the main window: Ctrl+S to the focused control; Fil > Lagre; Fil > Lukk and the
// main window's close with the save question (where one comes) answered `answer`; the program's
// calculation as `calculate` starts and answers it; Fil > Skriv ut with every page to the PDF
// file `pdf`. An answer no message box took is forgotten afterwards.
inline void Give(Act act, int answer, const std::string& pdf, CVxMDIFrameWnd& main,
                 CScriptedMessageBox& boxes, CScriptedCommonDialogs& dialogs,
                 const std::function<void()>& calculate) {
    switch (act) {
        case Act::CtrlS: {
            QWidget* focus = QApplication::focusWidget();
            if (focus == nullptr) {
                ADD_FAILURE() << "Ctrl+S with no control that has the focus";
                break;
            }
            QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier);
            break;
        }
        case Act::SaveMenu:
            ClickInMenu(main, "&Fil", kCmdFileSave);
            break;
        case Act::CloseMenu:
            boxes.QueueAnswer(answer);
            ClickInMenu(main, "&Fil", kCmdFileClose);
            break;
        case Act::CloseMainWindow:
            boxes.QueueAnswer(answer);
            main.close();
            break;
        case Act::Calculate:
            calculate();
            break;
        case Act::Print:
            dialogs.QueuePrinter(VxPrintRequest{.fromPage = 1,
                                                .toPage = 9999,
                                                .allPages = true,
                                                .printerName = {},
                                                .outputFile = pdf});
            ClickInMenu(main, "&Fil", kCmdFilePrint);
            break;
    }
    QApplication::processEvents();
    boxes.ForgetAnswers();
}

}  // namespace typedcommands
