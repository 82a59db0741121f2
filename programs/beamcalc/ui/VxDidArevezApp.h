// The beamcalc application: module 27, design standard 2 (EU), construction flags 4, on the
// continuous-beam application layer. It starts the framework, registers the main template with the
// timber beam document (shown in the beam's three-pane frame with the model tree), makes the
// main window, and opens the document of the command line or else the most recent file. New
// documents are of the timber model (4) until the user chooses another; the colour table has the
// beam's 26 colours and the timber drawings' three.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "beam/ui/qt/BjelkeApp.h"

class CQtClipboard;
class CQtCommonDialogs;
class CQtMessageBox;
class CQtMessagePump;

class CVxDidArevezApp : public CBjelkeApp {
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

    // ---- the main template ----
    int GetMainTemplateId() const override;
    // A timber beam document that takes the application's model.
    std::unique_ptr<CPxtDocument> CreateDocument() override;
    // The timber beam's title for model 4, the continuous beam's for 0.
    void GetDefaultTitle(int modelType, std::string& name) const override;

private:
    std::unique_ptr<CQtMessageBox> m_messageBox;
    std::unique_ptr<CQtClipboard> m_clipboard;
    std::unique_ptr<CQtCommonDialogs> m_dialogs;
    std::unique_ptr<CQtMessagePump> m_pump;
};
