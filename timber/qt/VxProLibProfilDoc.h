// The cross-section table documents: a table of profiles kept open beside the projects, read from
// and written to the binary table file (".tpr") or, in text mode, the text table file (".sd").
// An open table enters the program's open tables (the projects look their profiles up there) and
// leaves them when it closes.
//
// A table read from "x.sd" takes the path "x.tpr". When a file of that name exists already (it
// is another table), the first plain save asks before replacing it.
#pragma once

#include <string>

#include "framework/data/PxtDocument.h"

class CProLibProfil;
class CProLibProfilKjoringRec;
class CProLibProfilTabell;
class CTreProfilKjoringRec;
class CTreeViewEx;

// The outcomes of the close dialog (351).
enum : int {
    kCloseTable = 21532,
    kSaveAndCloseTable = 21533,
    kHideTable = 21534,
    kHideAndSaveTable = 21535,
};

class CVxProLibProfilDoc : public CPxtDocument {
public:
    CVxProLibProfilDoc() = default;
    // Leaves the open tables (a document deleted without being closed too).
    ~CVxProLibProfilDoc() override;
    CProLibProfilKjoringRec* GetTableRun() const;
    bool IsTextMode() const { return m_textMode; }
    void SetTextMode(bool text) { m_textMode = text; }

    // Text mode: a fresh document read from the text file; else the binary file.
    bool OnOpenDocument(const std::string& path) override;
    bool OnNewDocument() override;
    void OnCloseDocument() override;
    // The path without the program's recent-file list; a text-mode path becomes the binary path
    // (".tpr"). With `addToRecent`, the path goes to the recent-table list of its kind.
    void SetTablePath(const std::string& path, bool addToRecent);
    void SetPathName(const std::string& path) override { SetTablePath(path, !m_textMode); }
    // The first save to a path taken from a text file asks before replacing an existing file.
    bool DoSave(const std::string& path) override;
    std::string AskSavePath() override;
    bool CanCalculate() const override { return false; }
    // Writes the tables as a text file; false (after the message) when it failed.
    bool SaveAsText(const std::string& path);
    // Reads a text file into this table (inside one undo action); the profiles read, -1 when the
    // file could not be read, 0 (told as a file of a wrong format, the table left as it was) when
    // it held no profile line or a profile of no section's size.
    int ReadTextInto(const std::string& path);

    // The close dialog and its outcome: false keeps the frame open. The frame asks this before
    // its last window closes.
    bool CanCloseFrame();

    // A default profile appended to the list inside "Sett inn"; taken out again inside "Slett"
    // when its edit does not end with OK. The profile or null.
    CProLibProfil* AddNewProfil(CProLibProfilTabell* list);
    // Removes the profile of the list inside "Slett"; false when it is not the list's.
    bool DeleteProfil(CProLibProfilTabell* list, CProLibProfil* profil);
    // With the table windows hidden the profile's input dialog (1 for OK); otherwise the profile
    // shown in the table's tree (1).
    int EditProfil(CProLibProfil* profil);
    // A new profile in the user table of the document (warning first when it may not be
    // modified).
    CProLibProfil* AddUserProfil();
    // Shows or hides the document's windows (hidden ones are disabled too).
    void ShowFrames(bool hide);
    // Command 26210: editing allowed or forbidden, the history cleared, the views told.
    void ToggleEditing();
    virtual CProLibProfilTabell* NewTableList(bool fixedNumber) {
        (void)fixedNumber;
        return nullptr;
    }

    // Set while the path is one made from a text file and no save has replaced the file there.
    bool IsPathFromText() const { return m_pathFromText; }

private:
    bool m_textMode = false;
    bool m_pathFromText = false;
};

class CVxTreProfilDoc : public CVxProLibProfilDoc {
public:
    static constexpr int kModule = 72;
    CVxTreProfilDoc();
    bool OnNewDocument() override;
    bool OnOpenDocument(const std::string& path) override;
    CTreProfilKjoringRec* GetTreRun() const;
    // The table tree: the root named by the table status (21670 + status) over the groups, each
    // group over its tables, each table over its profiles. Data groups are made on the first
    // build only.
    void BuildModelTree(CTreeViewEx* tree);
    // The table-type dialog (429), then a new user table of the chosen kind inside "Sett inn";
    // its profile list, or null.
    CProLibProfilTabell* NewTableList(bool fixedNumber) override;
    // Hook of the table-type dialog (tests and programs without windows replace it): the chosen
    // group and table kind, false for Cancel.
    static bool (*chooseTableKind)(int& groupKind, int& tableKind);

private:
    bool m_treeBuilt = false;
};
