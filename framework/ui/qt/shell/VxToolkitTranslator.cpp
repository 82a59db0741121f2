/*
 * Looks up Bokmål texts in a fixed table for Qt's translation calls. Qt passes a context and a
 * source text; a pair found in the table gives its text, and any other pair gives a null string,
 * which sends Qt on to the translators installed earlier. The object holds no state of its own, so
 * the table is the only thing to extend.
 */
#include "framework/ui/qt/shell/VxToolkitTranslator.h"

#include <cstring>

namespace {

// One entry: the context and the source text together are the key, and the third member is the
// answer in UTF-8. A marker such as %1 must stay in the answer, as Qt fills it in after the
// translation; an & marks the letter of the keyboard shortcut.
struct BokmalText {
    const char* context;
    const char* source;
    const char* text;
};

// Qt 6's source texts, exactly; the Nynorsk catalogue words these as Nynorsk.
constexpr BokmalText kTexts[] = {
    {"QPlatformTheme", "Open", "Åpne"},
    {"QPlatformTheme", "Save", "Lagre"},
    {"QPlatformTheme", "Save All", "Lagre alt"},
    {"QPlatformTheme", "Retry", "Prøv igjen"},
    {"QFileDialog", "%1 already exists.\nDo you want to replace it?",
     "%1 finnes allerede.\nVil du erstatte den?"},
    {"QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
     "%1\nFant ikke mappen.\nKontroller at riktig mappenavn er oppgitt."},
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
     "%1\nFant ikke filen.\nKontroller at riktig filnavn er oppgitt."},
    {"QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?",
     "«%1» er skrivebeskyttet.\nVil du slette den likevel?"},
    {"QFileDialog", "Are you sure you want to delete '%1'?",
     "Er du sikker på at du vil slette «%1»?"},
    {"QFileDialog", "Could not delete directory.", "Kunne ikke slette mappen."},
    {"QFileDialog", "&Choose", "&Velg"},
    {"QFileDialog", "&Open", "&Åpne"},
    {"QFileDialog", "&Rename", "&Gi nytt navn"},
    {"QFileDialog", "&Save", "&Lagre"},
    {"QFileDialog", "Open", "Åpne"},
    {"QFileDialog", "Save As", "Lagre som"},
    {"QFileDialog", "Look in:", "Søk i:"},
    {"QFileDialog", "File &name:", "Fil&navn:"},
    {"QFileDialog", "Find Directory", "Finn mappe"},
    {"QFileDialog", "Create a New Folder", "Lag en ny mappe"},
    {"QFileDialog", "Change to detail view mode", "Bytt til detaljert visning"},
    {"QFileDialog", "Change to list view mode", "Bytt til listevisning"},
    {"QFileDialog", "Detail View", "Detaljert visning"},
    {"QFileDialog", "List View", "Listevisning"},
    {"QFileDialog", "Forward", "Frem"},
    {"QFileDialog", "Go forward", "Gå frem"},
    {"QFileDialog", "Go to the parent directory", "Gå til overordnet mappe"},
    {"QFileDialog", "Parent Directory", "Overordnet mappe"},
    {"QFileDialog", "List of places and bookmarks", "Liste over steder og bokmerker"},
    {"QFileDialog", "Recent Places", "Nylig brukte steder"},
    {"QFileDialog", "My Computer", "Datamaskin"},
    {"QFileDialog", "Shortcut", "Snarvei"},
    {"QFileDialog", "Show &hidden files", "Vis &skjulte filer"},
    {"QFileDialog", "Sidebar", "Sidepanel"},
    {"QFileDialog", "Unknown", "Ukjent"},
    {"QFileSystemModel", "Name", "Navn"},
    {"QFileSystemModel", "Size", "Størrelse"},
    {"QFileSystemModel", "Kind", "Type"},
    {"QFileSystemModel", "Date Modified", "Sist endret"},
    {"QFileSystemModel", "My Computer", "Datamaskin"},
    {"QFileSystemModel", "Invalid filename", "Ugyldig filnavn"},
};

}  // namespace

// The disambiguation and the number are ignored, so a source text has one answer within its
// context, whatever the plural or the remark Qt passes with it.
QString CVxToolkitTranslator::translate(const char* context, const char* sourceText,
                                        const char* disambiguation, int n) const {
    (void)disambiguation, (void)n;
    // strcmp must not be given a null pointer, so such a call counts as a text not found.
    if (context == nullptr || sourceText == nullptr) return {};
    // The match is exact, including case, line breaks and the ampersand: in QFileDialog, "&Open"
    // gives "&Åpne" while "Open" gives "Åpne". The table is searched from the top, so of two
    // entries with the same key the first would win.
    for (const BokmalText& t : kTexts)
        if (std::strcmp(t.context, context) == 0 && std::strcmp(t.source, sourceText) == 0)
            return QString::fromUtf8(t.text);
    // The string must be null and not just empty: Qt takes an empty string that is not null as a
    // translation and would ask no further.
    return {};
}
