// The start-up and the event loop every program runs, in this order: the command line (a bad one
// gives the usage text and ends the program), the splash and, on the desktop, the desktop's
// message boxes, clipboard and common dialogs; the settings key, the regional settings, the
// framework's start-up and the output dialogs; the program's registrations (formats, templates,
// views); the program's icon for every window without its own and the desktop entry; the main
// window at 1024 x 700 with its bars and placement of the last session, the title and the
// installation paths; the program's step before the documents; the command line's document or
// else the most recent file; the main window shown; the program's step after it; and the idle
// work of the message pump.
#pragma once

#include <QIcon>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CPxtWinApp;
class CQtClipboard;
class CQtCommonDialogs;
class CQtMessageBox;
class CQtMessagePump;
class CVxMDIFrameWnd;

class CVxProgramStart {
public:
    // The main window's size at a program's first start (later starts restore the last one).
    static constexpr int kFirstWidth = 1024, kFirstHeight = 700;

    // What the program gives and does at its places in the start-up.
    struct Steps {
        // The program's name (usage text, desktop entry).
        std::string programName;
        // The registry key of the program's settings.
        std::string settingsKey;
        // After the framework's start-up: the clipboard formats, templates and views.
        std::function<void()> registerAll;
        // The icon of every window without its own; none when null.
        QIcon icon;
        // The main window (it becomes the application's); null stops the start-up.
        std::function<CVxMDIFrameWnd*()> createMainFrame;
        // The program's own layout of the main window restored, before its placement.
        std::function<void(CVxMDIFrameWnd&)> restoreLayout;
        // Before the documents are opened, and after the main window is shown.
        std::function<void()> beforeDocuments;
        std::function<void()> afterShow;
    };

    explicit CVxProgramStart(CPxtWinApp& app);
    ~CVxProgramStart();
    CVxProgramStart(const CVxProgramStart&) = delete;
    CVxProgramStart& operator=(const CVxProgramStart&) = delete;

    // Everything of the start-up but the event loop: `args` without the program name; with
    // `desktopServices` the message boxes, clipboard and common dialogs are the desktop's (tests
    // keep their scripted ones). False when the program is to end (the usage text in `usage`
    // for a bad command line).
    bool Start(const Steps& steps, const std::string& executable,
               const std::vector<std::string>& args, bool desktopServices, std::string* usage);
    // The event loop, then the idle work ends.
    void Run();

private:
    CPxtWinApp& m_app;
    std::unique_ptr<CQtMessageBox> m_messageBox;
    std::unique_ptr<CQtClipboard> m_clipboard;
    std::unique_ptr<CQtCommonDialogs> m_dialogs;
    std::unique_ptr<CQtMessagePump> m_pump;
};
