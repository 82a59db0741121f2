// The application of the timber programs of one member or one joint (the cross-section and the
// connection program), on the timber application layer: standard 2 (EU), framework flags 4,
// document version 623, the 18 drawing colours named from 15000, the program's clipboard formats
// registered at start, the national annex of new documents (1, Norwegian, until the user chooses)
// with the annex commands 32845 "Default" and 32847 "Norsk", File New without a model dialog, and
// the start-up: registry key from string 1900, recent files, the table layer, the main template
// (id 3: the program's document in its three-pane frame with the model tree), the table template,
// the main window, the tables of the last session (the standard table and the user's last one),
// the command line's file or the most recent one, and a standard timber table open, the table
// windows hidden. A program gives its module, name, formats, document and windows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/program/qt/VxProgramStart.h"
#include "framework/ui/VxCommandIds.h"
#include "timber/qt/ProLibAppLayer.h"

class QIcon;

class CVxTreProgApp : public CVxTreWinApp {
public:
    static constexpr int kMainTemplateId = 3;
    static constexpr int kStandard = 2;
    static constexpr int kFrameworkFlags = 4;
    // The undo label of the annex commands, "Skrive data".
    static constexpr unsigned kAnnexAction = 27446;

    explicit CVxTreProgApp(int module);
    ~CVxTreProgApp() override;

    // ---- what the program gives ----
    // The program's name (command line usage, desktop entry, settings key).
    virtual std::string GetProgramName() const = 0;
    // The names of the program's clipboard formats, registered at start in this order.
    virtual std::vector<std::string> GetClipboardFormatNames() const = 0;
    // A new document of the main template.
    virtual std::unique_ptr<CPxtDocument> CreateDocument() = 0;
    // The main window; it becomes the application's main window.
    virtual CVxMDIFrameWnd* CreateMainFrame() = 0;
    // The three-pane frame of the document in the main window; false when none was made.
    virtual bool CreateDocumentFrame(CPxtDocument& document) = 0;
    virtual std::string GetFrameClass() const = 0;
    virtual std::string GetViewClass() const = 0;
    // The icon every window without its own shows; none in the base.
    virtual QIcon GetProgramIcon() const;

    // ---- start and run ----
    // Everything of the start-up but the event loop: `args` without the program name; with
    // `desktopServices` the message boxes, clipboard and common dialogs are the desktop's (tests
    // keep their scripted ones). False when the program is to end (the usage text in `usage`
    // for a bad command line).
    bool Start(const std::string& executable, const std::vector<std::string>& args,
               bool desktopServices, std::string* usage = nullptr);
    // The event loop, then ExitInstance; the exit code.
    int Run();
    // The main window's title refreshed, then the framework's exit.
    int ExitInstance() override;

    // ---- application state ----
    unsigned GetDefaultColour(int index) const override;
    CVxMultiDocTemplate* GetMainTemplate() const { return m_mainTemplate; }
    const std::vector<unsigned>& GetClipboardFormats() const { return m_formats; }
    // The program type of new documents (always 0).
    int GetProgramType() const { return 0; }
    int GetAnnex() const { return m_annex; }
    // The annex of new documents; with an active document also its run record's, in one undo
    // action "Skrive data" written as a user edit (the run record hands it on to the materials).
    void SetAnnex(int annex);
    // File New without a model dialog.
    void NewDocument();
    // The document the annex commands see: the active one.
    virtual CPxtDocument* GetCommandDocument() const { return GetActiveDocument(); }

    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(CVxCmdUI& ui) override;

private:
    void RegisterClipboardFormats();
    void AddDocTemplates();

    CVxProgramStart m_start{*this};
    std::vector<unsigned> m_formats;
    CVxMultiDocTemplate* m_mainTemplate = nullptr;
    int m_annex = 1;
};
