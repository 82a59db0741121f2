// The table layer of the applications whose projects take their sections from cross-section
// tables: the table template, the two recent-table lists (standard tables "SisteProfiler" /
// "Profil", one entry; user tables "SisteSveisProfiler" / "SveisProfil%d", four entries, menu
// commands 26217-26220), the hiding of the table windows, the start-up search for a table and
// the commands of the tables.
//
// The layer is written once over any engineering application: CVxProLibWinApp and CVxTreWinApp
// put it on the application base of the program (CPxtWinApp here; the beam program's
// application on its own base), and it works on that base through CPxtWinApp.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "framework/program/qt/VxProgramStart.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/PxtWinApp.h"
#include "timber/qt/ProLibTableApp.h"

class CProLibProfil;
class CVxProLibProfilDoc;
class CVxProfilMDTemplate;
class CVxTreProfilDoc;
struct CVxCmdUI;

class CProLibAppLayer {
public:
    static constexpr int kUserRecentCount = 4;

    explicit CProLibAppLayer(CPxtWinApp& app) : m_app(app) {}

    // ---- lists, names and filters ----
    void LoadRecentTables();
    void SaveRecentTables();
    void AddRecentTable(const std::string& path, bool userTable);
    const std::string& GetStandardRecent() const { return m_standardRecent; }
    const std::array<std::string, kUserRecentCount>& GetUserRecent() const { return m_userRecent; }
    std::string GetTableDocName() const;
    std::string GetTableFilterName() const;
    std::string GetBinaryFilter() const;
    std::string GetTextFilter() const;
    std::string GetTableFileTypeId() const { return "KverkModulTPR"; }
    std::string GetTableFileTypeName() const;

    // ---- the table template ----
    // Registers the table template after the program's own templates (its windows: the table
    // frame with the table tree in the main frame), with the table dialogs and tree nodes.
    CVxProfilMDTemplate* RegisterTableTemplate();
    CVxProfilMDTemplate* GetTableTemplate() const { return m_template; }
    // The template of the projects: the application's first template.
    CVxMultiDocTemplate* GetProjectTemplate() const;
    // The open table documents, in the order they were opened.
    std::vector<CVxTreProfilDoc*> GetTableDocuments() const;

    // ---- opening ----
    // With the opening-a-table flag the table template, else the base and the table check.
    CPxtDocument* OpenDocumentFile(const std::string& path);
    // The header checked first (binary mode), then the table template opens the file.
    CVxTreProfilDoc* OpenWithTableTemplate(const std::string& path);
    // A new untitled table (opening flag set).
    CVxTreProfilDoc* NewTable();
    int OnTableOpened(CVxProLibProfilDoc* table);
    void OnTableClosing(CVxProLibProfilDoc* table);
    bool AreTableWindowsHidden() const { return m_hidden; }
    void SetTableWindowsHidden(bool hide);
    // Whether an open table has the path (both resolved to the file's full path).
    bool IsTableOpen(const std::string& path) const;
    void ReopenLastUserTable();
    // The start, before the documents open: the standard table and, beside it, the user's last
    // table, so that a project opened next finds its profiles in either. The standard table is
    // the one the last session had open ("SisteProfiler"), else "tretverrsnitt.tpr" beside the
    // program; a user table the list named that is gone is told (22419, with its folder).
    void OpenStartTables();
    // The table layer's steps of a program's start, the same in every timber program: the start
    // tables before the documents open (OpenStartTables); once the main window shows, a standard
    // table made sure of (OpenStandardTable, which may ask for one), the projects opened so far
    // checked against the tables when the standard table came only then, and the table windows
    // hidden.
    void AddStartSteps(CVxProgramStart::Steps& steps);
    void OnMainWindowShown();
    // Makes sure a standard table (one that is not a user table) is open: an open one, one of
    // the places of GetStandardTablePlaces, or one the user finds after being told where it was
    // looked for (22420); 22401 when no table at all is open then. 1 when a table is open.
    int OpenStandardTable();
    // Where the standard table is looked for, in order: the one the last session had open (also
    // when its file is gone), then "tretverrsnitt.tpr" in the program folder.
    std::vector<std::string> GetStandardTablePlaces() const;
    // Whether an open table is not a user table.
    bool IsStandardTableOpen() const;
    // After a project opened: its profiles looked for in the user's recent table, then in
    // "Egendef1.tpr", then in a table the user finds (22402); 22403 when still missing.
    int CheckTables(CPxtDocument* project);
    // Command 26216 of a project: a new profile in the first open user table, else in the user's
    // recent table, "Egendef1.tpr" or a new untitled table.
    CProLibProfil* NewUserProfil();
    // The open-table command (26201, 26203 in text mode): file dialog, then the table.
    CVxTreProfilDoc* OnOpenTable(bool textMode);
    // A table the user opened from the menu is the window the user works in next: the table
    // windows are shown and its window is made the active one (nothing for null).
    void BringForward(CVxTreProfilDoc* table);
    // At program end: the recent-table lists take the open tables' paths, the first standard
    // table the standard list and every other table the user's list, so that the next start
    // opens them again. The documents are then closed with the rest, each modified one asked
    // about first.
    void RememberOpenTables();

    // Whether a project answers that its profiles are in the open tables; the beam program's
    // document answers through this hook (none: every project does).
    std::function<int(CPxtDocument*)> areProfilesAvailable;

    bool OnCommand(unsigned id);
    bool OnUpdateCommand(CVxCmdUI& ui);

    bool m_openingTable = false;
    bool m_skipSearch = false;

private:
    CVxTreProfilDoc* OpenCandidate(const std::string& path);

    CPxtWinApp& m_app;
    CVxProfilMDTemplate* m_template = nullptr;
    std::string m_standardRecent;
    // The standard table the settings named, also when its file is gone.
    std::string m_standardRemembered;
    // The user's last table as the settings named it, when its file is gone (told at the start).
    std::string m_userRecentGone;
    std::array<std::string, kUserRecentCount> m_userRecent;
    bool m_hidden = false;
    bool m_loaded = false;
};

// The four table clipboard formats ("PXTW TreBib ..."), registered with the clipboard.
void RegisterTimberTableFormats();
// The default drawing colour of the timber programs at the index (0 outside the table).
unsigned TimberDefaultColourAt(int index);

// The profile-library application over a base application class.
template <class TBase>
class TProLibWinApp : public TBase, public IProLibTableApp {
public:
    template <class... Args>
    explicit TProLibWinApp(Args&&... args) : TBase(std::forward<Args>(args)...), m_tables(*this) {}

    CProLibAppLayer& Tables() { return m_tables; }

    bool LoadUserSettings() override {
        const bool ok = TBase::LoadUserSettings();
        m_tables.LoadRecentTables();
        return ok;
    }
    bool SaveUserSettings() override {
        m_tables.SaveRecentTables();
        return TBase::SaveUserSettings();
    }
    CPxtDocument* OpenDocumentFile(std::string path) override {
        return m_tables.OpenDocumentFile(path);
    }
    bool OnCommand(unsigned id) override { return m_tables.OnCommand(id) || TBase::OnCommand(id); }
    bool OnUpdateCommand(CVxCmdUI& ui) override {
        return m_tables.OnUpdateCommand(ui) || TBase::OnUpdateCommand(ui);
    }
    // The open tables go to the recent-table lists before the documents close.
    void OnClosingMainWindow() override {
        m_tables.RememberOpenTables();
        TBase::OnClosingMainWindow();
    }

    void AddRecentTable(const std::string& path, bool userTable) override {
        m_tables.AddRecentTable(path, userTable);
    }
    int OnTableOpened(CVxProLibProfilDoc* table) override { return m_tables.OnTableOpened(table); }
    void OnTableClosing(CVxProLibProfilDoc* table) override { m_tables.OnTableClosing(table); }
    bool AreTableWindowsHidden() const override { return m_tables.AreTableWindowsHidden(); }
    void SetTableWindowsHidden(bool hide) override { m_tables.SetTableWindowsHidden(hide); }
    std::string GetTableDocName() const override { return m_tables.GetTableDocName(); }
    std::string GetBinaryFilter() const override { return m_tables.GetBinaryFilter(); }
    std::string GetTextFilter() const override { return m_tables.GetTextFilter(); }
    CProLibProfil* NewUserProfil() override { return m_tables.NewUserProfil(); }
    CPxtDocument* OpenBaseDocumentFile(const std::string& path) override {
        return TBase::OpenDocumentFile(path);
    }

private:
    CProLibAppLayer m_tables;
};

// The timber layer: the drawing colours of the timber programs and the four table clipboard
// formats; module 72 (the tables) counts as the program's own.
template <class TBase>
class TTreWinApp : public TProLibWinApp<TBase> {
public:
    template <class... Args>
    explicit TTreWinApp(Args&&... args) : TProLibWinApp<TBase>(std::forward<Args>(args)...) {
        RegisterTimberTableFormats();
    }
    unsigned GetDefaultColour(int index) const override { return TimberDefaultColourAt(index); }
    bool IsOwnModule(int module) const override {
        return module == 72 || TProLibWinApp<TBase>::IsOwnModule(module);
    }
};

using CVxProLibWinApp = TProLibWinApp<CPxtWinApp>;
using CVxTreWinApp = TTreWinApp<CPxtWinApp>;
