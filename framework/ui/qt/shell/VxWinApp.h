// The framework's application: which program and design standard it is, the folders it runs
// from, the installation folder, user id and help file of the product family, the recent files,
// the document templates, the framework's colours, and the services the documents ask of the
// running program (status bar, wait cursor, beep, where to save). One object per program.
//
// Colours are 0x00BBGGRR.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/VxApp.h"
#include "framework/data/VxMultiDocTemplate.h"
#include "framework/ui/VxCmdTarget.h"
#include "platform/object.h"

class CVxMDIFrameWnd;
class CVxMDIChildWnd;
class QPixmap;
class QWidget;

class CVxWinApp : public CVxCmdTarget, public CVxAppShell {
public:
    static constexpr int kRecentFiles = 4;

    CVxWinApp(int module, int standard, int flags);
    ~CVxWinApp() override;
    CVxWinApp(const CVxWinApp&) = delete;
    CVxWinApp& operator=(const CVxWinApp&) = delete;

    // The one application object (null before one is made).
    static CVxWinApp* Get();

    // ---- start-up and exit ----
    // Loads Qt's Norwegian catalogue of its standard buttons and dialogs ("Avbryt", the file and
    // print dialogs) once per run, Bokmål or else Nynorsk with Bokmål laid over the texts the
    // user meets; false when the toolkit's translations are not installed.
    static bool InstallToolkitTranslations();
    // The framework's start-up: data-group clipboard format, low-memory text, start folder (the
    // current folder), program folder (the executable's), user settings, the hook. False stops
    // the program (after message 27104 or 27105 where one belongs).
    virtual bool InitInstance(const std::string& executable);
    // Saves the recent files, destroys the main window, runs the hook; 0.
    virtual int ExitInstance();
    virtual bool LoadUserSettings();
    virtual bool SaveUserSettings();
    virtual bool InitInstanceHook() { return true; }
    virtual void ExitInstanceHook() {}
    // The main window is about to close its documents (before each modified one is asked about).
    virtual void OnClosingMainWindow() {}
    virtual bool IsOwnModule(int module) const { return module == m_module; }
    virtual void ShowCreditsDialog() {}
    // The document of the active child frame; null without one.
    CPxtDocument* GetActiveDocument() const;
    // Called by every child frame before it is activated; may change the show command.
    virtual void OnActivateChildFrame(CVxMDIChildWnd* frame, int& showCmd) {
        (void)frame, (void)showCmd;
    }
    // Installation folder, user id and help file of the product family; empty ones stay empty.
    void InitInstallationPaths();

    // ---- names, extensions and filters ----
    virtual std::string GetDocTypeName() const;
    // kind 1: this program's documents; kind 0: every module's (".vx?").
    virtual std::string GetFileFilter(int kind) const;
    virtual std::string GetDocTypeTag() const;
    virtual std::string GetDocExtension(int kind) const;
    virtual std::string GetModuleKey() const;
    virtual std::string GetAppDocTitle() const;
    // ".vx" and the module's character ("0"-"9", "a"-"z"); empty for a number outside 0-35.
    static std::string MakeDocExtension(int module);
    int GetLanguageCode() const;
    std::string GetLanguageName() const;
    std::string GetStandardDescription() const;
    // The text of the first template's document strings (1 name, 3 filter, 4 extension, 5 file
    // type id, 6 file type name); false for another template or index.
    bool GetDocString(const CVxMultiDocTemplate* docTemplate, int index, std::string& out) const;
    // The kind GetDocString answers with: 0 while the File Open dialog runs, else 1.
    virtual int GetFilterKind() const { return 1; }

    // ---- colours ----
    virtual unsigned GetBackgroundColour() const { return 0xFFFFFF; }
    virtual unsigned GetGridColour() const { return 0; }
    virtual unsigned GetMarkColour() const { return 0xFF7FFF; }
    virtual unsigned GetHighlightColour() const { return 0x0000FF; }
    virtual unsigned GetHelpPaneColour() const { return 0x93FFFF; }
    virtual unsigned GetReadOnlyColour() const { return 0x93FFFF; }
    virtual int GetSplashBitmapId() const { return 0; }
    // The picture of splash bitmap `id`; none (no splash window) in the base.
    virtual QPixmap MakeSplashBitmap(int id) const;
    // Whether the start-up shows the splash window: a start on the desktop does, a test need not.
    void SetSplashShown(bool shown) { m_splashShown = shown; }

    // ---- recent files ----
    void AddToRecentFileList(const std::string& path) override;
    const std::array<std::string, kRecentFiles>& GetRecentFiles() const { return m_recent; }
    // "&" + n + " " + the path of entry n (1 to 4), without the folder when it is the current one.
    std::string GetRecentFileMenuText(int n) const;

    // ---- templates ----
    CVxMultiDocTemplate* AddDocTemplate(std::unique_ptr<CVxMultiDocTemplate> docTemplate);
    CVxMultiDocTemplate* GetFirstDocTemplate() const;
    // The first template, in registration order, with these frame and view classes.
    CVxMultiDocTemplate* FindDocTemplate(const std::string& frameClass,
                                         const std::string& viewClass) const;
    const std::vector<std::unique_ptr<CVxMultiDocTemplate>>& GetDocTemplates() const {
        return m_templates;
    }

    // ---- drawing-view settings ----
    CObject* LookupDrawViewData(unsigned key) const;
    void SetDrawViewData(unsigned key, std::unique_ptr<CObject> data);

    // ---- main window and services ----
    CVxMDIFrameWnd* GetMainFrame() const { return m_mainFrame; }
    void SetMainFrame(CVxMDIFrameWnd* frame) { m_mainFrame = frame; }
    // The status bar: a string-table text by id, or the text itself with id 0.
    void SetStatusText(unsigned textId, const std::string& text, bool updateNow);
    void SetStatusText(unsigned textId) override { SetStatusText(textId, {}, true); }
    // The lasting text of the status bar, and whose it is.
    void SetLastingStatusText(const CVxDocument* owner, const std::string& text) override;
    void SetWaitCursor(bool on) override;
    void EnableMainWindow(bool enable) override;
    void FocusMainWindow() override;
    void Beep() override;
    // The calculation's progress window, made by the maker the output library installs; none
    // without one.
    std::unique_ptr<CVxProgressWindow> CreateProgressWindow(bool cancelAtOnce) override;
    using ProgressWindowMaker = std::function<std::unique_ptr<CVxProgressWindow>(bool)>;
    static void SetProgressWindowMaker(ProgressWindowMaker maker);
    void OnDocumentTitleChanged(CVxDocument& document) override;
    std::string AskSavePath(CVxDocument& document) override;
    std::string GetFileDialogFolder() override;
    CVxDocument* FindDocumentHolding(const std::string& path, const CVxDocument& document) override;
    // The low-memory text in a stop box; Cancel (when allowed) ends the program at once.
    void ShowOutOfMemory(bool allowCancel) override;

    // ---- commands ----
    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(CVxCmdUI& ui) override;

    // ---- members ----
    int GetModule() const { return m_module; }
    int GetStandard() const { return m_standard; }
    int GetFlags() const { return m_flags; }
    int GetOsClass() const { return m_osClass; }
    int GetCancelMode() const { return m_cancelMode; }
    unsigned GetDataGroupFormat() const { return m_dataGroupFormat; }
    // The clipboard format of the drawing views.
    unsigned GetDrawViewFormat() const { return m_drawViewFormat; }
    const std::string& GetStartFolder() const { return m_startFolder; }
    const std::string& GetProgramFolder() const { return m_programFolder; }
    const std::string& GetInstallDir() const { return m_installDir; }
    const std::string& GetHelpFile() const { return m_helpFile; }
    const std::string& GetUserId() const { return m_userId; }
    // The program's own help file (none is shipped: empty).
    virtual std::string GetProgramHelpFile() const { return {}; }
    // Opens the help file at a help context (a form's F1). No viewer for the family's help files
    // is part of the programs, so the base opens nothing.
    virtual void WinHelp(unsigned context) { (void)context; }

protected:
    std::array<std::string, kRecentFiles> m_recent;

private:
    int m_osClass = 0;  // no Windows version applies
    int m_standard;
    int m_flags;
    int m_module;
    int m_cancelMode = 1;
    unsigned m_dataGroupFormat = 0;
    unsigned m_drawViewFormat = 0;
    std::string m_lowMemoryText;
    std::string m_startFolder;
    std::string m_programFolder;
    std::string m_installDir;
    std::string m_helpFile;
    std::string m_userId;
    std::map<unsigned, std::unique_ptr<CObject>> m_drawViewData;
    std::vector<std::unique_ptr<CVxMultiDocTemplate>> m_templates;
    CVxMDIFrameWnd* m_mainFrame = nullptr;
    // The document whose text the status bar shows as its lasting text; only compared.
    const CVxDocument* m_lastingOwner = nullptr;
    int m_waitCursor = 0;
    bool m_splashShown = true;
    CVxAppShell* m_previousShell = nullptr;
};
