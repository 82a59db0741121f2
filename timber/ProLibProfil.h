// One profile of a cross-section table: its name (its key within the table), a description and
// its kind. Subclasses add their numeric columns from 3 on; the base answers neutral values.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "statics/VxElemData.h"

class CPxtDocument;
class CProLibProfil;
class CVxDrawing;
class CVxPrintFile;
class CVxRecordList;
class CVxSpreadInfo;

// A modal dialog over one profile of a table document (the section constants, or the input of a
// new section). The windowed programs install the makers; without them a profile has no dialog.
class IProLibProfilDialog {
public:
    virtual ~IProLibProfilDialog() = default;
    // Runs the dialog; 1 for OK.
    virtual int DoModal() = 0;
};
using ProLibDialogMaker =
    std::function<std::unique_ptr<IProLibProfilDialog>(CProLibProfil* profil, CPxtDocument* doc)>;

enum ProLibProfilColumn {
    PROFIL_NAME = 0,
    PROFIL_TEXT = 1,
    PROFIL_KIND = 2,
};

class CProLibProfil : public CVxElemData {
    VX_DECLARE_SERIAL(CProLibProfil)
public:
    void DeclareColumns(CVxDataExchange& dx) override;

    // Copies every column of another profile and its origin (below), without notification.
    virtual void CopyFrom(CProLibProfil* other);
    // Prints the section constants as one label / symbol / value / unit group of the printer
    // file's report layer, with the profile's name as the first row when `withName` is set;
    // 1 when something was printed (nothing in this class: 0). A `title` (string id) heads the
    // group as a heading of level 1, listed in the printout's contents; 0 prints none.
    virtual int PrintConstants(CVxPrintFile& pf, bool withName, unsigned title = 0);
    // The profile's values as one text line of the table file; empty in this class.
    virtual std::string WriteLine() { return {}; }
    // Reads the values of a text line; the number read (0 in this class).
    virtual int ParseValues(const std::string& values);
    // Number of columns the user enters (the class's column count here).
    virtual int GetInputColumnCount();

    // Draws the profile: the sketch's figure, then the labelled section. Nothing while the
    // record's state byte is set (it is being torn down or replaced); answers that byte.
    int Draw(CVxDrawing& dc, const std::string& name);
    // Begins the figure the section is drawn in; nothing in this class.
    virtual void DrawSketch(CVxDrawing& dc) { (void)dc; }
    // The section with its dimension lines and the name; nothing in this class.
    virtual void DrawLabelled(CVxDrawing& dc, const std::string& name) { (void)dc, (void)name; }
    // The section-constants dialog, the input dialog of a new profile and the binding of all
    // columns; none in this class.
    virtual std::unique_ptr<IProLibProfilDialog> CreateGeometryDialog(CPxtDocument* doc);
    virtual std::unique_ptr<IProLibProfilDialog> CreateInputDialog(CPxtDocument* doc);
    virtual std::unique_ptr<CVxSpreadInfo> CreateProfilInfo();

    // The cross-section table of the profile. With `local`, or for a profile outside a project
    // (one of a table document), the list that holds it. Otherwise the profile is a project's
    // copy: the list of its library profile in the open tables; when no open table holds it the
    // document warns once (warning 16, "Ingen tverrsnittstabell med valgt dimensjon er åpen. Kan
    // ikke finne nødvendig informasjon om tverrsnittet.") and the answer is null.
    CVxRecordList* GetTable(bool local = false);
    // Column 0 (the kind) and column 1 (the key) of the holder of the list that holds the
    // profile; -1 and an empty key when that list has no holder. Callers pass library profiles.
    int GetTableKind() const;
    std::string GetTableKey() const;

    // 1 when `other` is of the same class, every column value is equal and so is the origin.
    int IsSameAs(CProLibProfil* other);
    // 1 when `other` is the same section: of the same class with every column value equal,
    // whatever the origins. A table's profile and the project's copy of it answer 1.
    int IsSameProfil(CProLibProfil* other);

    // A project's copy remembers the key of the table it was taken from, its origin. Two tables
    // may hold the same section (48x198 stands in the sawn and the planed table with the same
    // values); the key is what tells which one the user took, in the document's file and after a
    // restart. The description column holds the description alone, so that no reader of the
    // column (table lines, clipboard rows, grids, printouts) can show the key. The file keeps
    // the origin in the column's text, after a line break (a description from a table never
    // holds one: a table line ends at one); GetStoredText and SplitStoredText are the only
    // writer and reader of that text.
    const std::string& GetDescription() const { return m_text; }
    // The key of the table the copy came from; empty for a profile of a table or a copy without.
    const std::string& GetOrigin() const { return m_origin; }
    // Keeps `tableKey` as the origin (no undo, no notification: the copy is being made).
    void SetOrigin(const std::string& tableKey) { m_origin = tableKey; }
    // Sets the description column and the origin of a profile being made.
    void SetDescription(const std::string& description, const std::string& origin);
    // The description column's text as the file holds it: the description, then the origin after
    // a line break when there is one.
    std::string GetStoredText() const;
    // The description and the origin a stored text holds.
    struct StoredText {
        std::string description, origin;
    };
    static StoredText SplitStoredText(std::string_view text);
    // The text import: name, description, kind, then the values; answers ParseValues.
    int SetFromLine(const std::string& name, const std::string& text, int kind,
                    const std::string& values);

    std::string m_name;
    std::string m_text;  // the description (without the origin)
    std::int32_t m_kind = 0;

    // The file's text of the description column: description and origin.
    bool GetLoadFlags(CArchive& ar, int& flags) override;
    void OnColumnLoaded(int column, CArchive& ar) override;
    void WriteFileText(CArchive& ar, const std::string& member) const override;

private:
    std::string m_origin;
};
