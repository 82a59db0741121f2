// What the table documents and their windows ask of the application that keeps the tables: the
// recent-table lists, the hiding of table windows, the names and filters of table files, and the
// notices to the projects when a table opens or closes. The application layer implements it.
#pragma once

#include <string>

class CProLibProfil;
class CPxtDocument;
class CVxProLibProfilDoc;

class IProLibTableApp {
public:
    // The table path to the user list (a user table) or the standard list.
    virtual void AddRecentTable(const std::string& path, bool userTable) = 0;
    // Every project hears that the table opened (0x8066) or closes (0x8065).
    virtual int OnTableOpened(CVxProLibProfilDoc* table) = 0;
    virtual void OnTableClosing(CVxProLibProfilDoc* table) = 0;
    virtual bool AreTableWindowsHidden() const = 0;
    virtual void SetTableWindowsHidden(bool hide) = 0;
    // "Egendef" ("Tverrsn" in table-administration mode).
    virtual std::string GetTableDocName() const = 0;
    // "Tabell med tverrsnitt (*.tpr)" and "Tabell med tverrsnitt (*.sd)".
    virtual std::string GetBinaryFilter() const = 0;
    virtual std::string GetTextFilter() const = 0;

    // A new user-defined profile (command 26216 of a project's section form); null when none was
    // made.
    virtual CProLibProfil* NewUserProfil() = 0;

    // The application base's own open (a project file).
    virtual CPxtDocument* OpenBaseDocumentFile(const std::string& path) = 0;

    // The application's table layer; null when the program keeps no tables.
    static IProLibTableApp* Get();

protected:
    ~IProLibTableApp() = default;
};
