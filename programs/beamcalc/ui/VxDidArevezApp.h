// The beamcalc application: module 27, design standard 2 (EU), construction flags 4. It starts the
// framework, registers the document template of the timber beam document (shown, for now, in a
// plain document window with an empty view), makes the main window, and opens the document of
// the command line or else the most recent file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/PxtWinApp.h"

class CQtClipboard;
class CQtCommonDialogs;
class CQtMessageBox;
class CQtMessagePump;

class CVxDidArevezApp : public CPxtWinApp {
public:
    CVxDidArevezApp();
    ~CVxDidArevezApp() override;

    // Everything of the start-up but the event loop: `args` without the program name; with
    // `desktopServices` the message boxes, clipboard and common dialogs are the desktop's (tests
    // keep their scripted ones). False when the program is to end (usage text written to
    // `usage` for a bad command line).
    bool Start(const std::string& executable, const std::vector<std::string>& args,
               bool desktopServices, std::string* usage = nullptr);
    // The event loop, then ExitInstance; the program's exit code.
    int Run();

    // A new plain document window for the document.
    bool CreateDocumentFrame(CPxtDocument& document);

private:
    std::unique_ptr<CQtMessageBox> m_messageBox;
    std::unique_ptr<CQtClipboard> m_clipboard;
    std::unique_ptr<CQtCommonDialogs> m_dialogs;
    std::unique_ptr<CQtMessagePump> m_pump;
};
