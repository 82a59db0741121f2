// The table layer's menu as a user of any of the three programs finds it in the main window: the
// File menu's submenu "T&verrsnittstabeller" holds every command of the tables, each does what its
// handler does, a standard table is switched to editing there, and while a table window is active
// the File menu's Save As is the table's own (with its check) and print and preview are off.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIChildWnd.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/tests/MenuStates.h"
#include "timber/ProLibTextFile.h"
#include "timber/qt/tests/TableAppFixture.h"

namespace tablemenutest {

inline const QString kFile = "&Fil";
inline const QString kTables = "T&verrsnittstabeller";

// The entry of the submenu with the text as the user sees it; an entry with no text when missing.
inline ShownCommand Shown(CVxMDIFrameWnd& main, const QString& text) {
    for (const ShownCommand& shown : SubmenuCommands(main, kFile, kTables))
        if (shown.text == text) return shown;
    ADD_FAILURE() << "no entry " << text.toStdString();
    return {};
}

inline void Click(CVxMDIFrameWnd& main, const QString& text) {
    ClickInSubmenu(main, kFile, kTables, text);
}

// The open table of the file, or null.
inline CVxTreProfilDoc* TableOf(CProLibAppLayer& tables, const std::string& path) {
    for (CVxTreProfilDoc* doc : tables.GetTableDocuments())
        if (std::filesystem::path(doc->GetPathName()).filename() ==
            std::filesystem::path(path).filename())
            return doc;
    return nullptr;
}

inline std::string TextOf(CVxTreProfilDoc& table) {
    return ProLibTextFile::Write(*table.GetTableRun());
}

inline std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Drives the table menu of a program just started with its table windows hidden. `folder` takes
// the test's table files.
inline void CheckTableMenu(CVxMDIFrameWnd& main, CProLibAppLayer& tables,
                           CScriptedMessageBox& boxes, CScriptedCommonDialogs& dialogs,
                           const std::string& folder) {
    // Every command of the table layer is in the submenu.
    {
        QMenu* menu = OpenSubmenu(main, kFile, kTables);
        ASSERT_NE(menu, nullptr);
        std::set<unsigned> ids;
        for (QAction* action : menu->actions()) ids.insert(action->property("vxId").toUInt());
        CloseMenus(main);
        for (unsigned id : std::initializer_list<unsigned>{
                 kCmdShowTables, kCmdNewTable, kCmdOpenTable, kCmdOpenTableText, kCmdCloseTable,
                 kCmdSaveTable, kCmdSaveTableAs, kCmdSaveTableAsText, kCmdReadTableText,
                 kCmdAllowEditing, kCmdNewProfilList, kCmdNewUserProfil, kCmdFirstRecentTable,
                 kCmdFirstRecentTable + 1, kCmdFirstRecentTable + 2, kCmdLastRecentTable})
            EXPECT_EQ(ids.count(id), 1u) << id;
    }
    ASSERT_TRUE(tables.AreTableWindowsHidden());
    Click(main, "&Tverrsnittstabeller");
    ASSERT_FALSE(tables.AreTableWindowsHidden());

    // A standard table opened with "Åpne...", its window active.
    const std::string standard = folder + "/standard.tpr";
    tabletest::WriteTable(standard, 0, {{tabletest::kSawn, "48x98", 0.098, 0.048}});
    dialogs.QueueFile(standard);
    Click(main, "&Åpne...");
    CVxTreProfilDoc* table = TableOf(tables, standard);
    ASSERT_NE(table, nullptr);
    main.ActivateDocument(table);
    QApplication::processEvents();
    ASSERT_NE(main.GetActiveChild(), nullptr);
    ASSERT_EQ(main.GetActiveChild()->GetDocument(), table);

    // Not to be changed: the table's commands that change it are off, and so are the File menu's
    // print commands. Save As (the File menu's is the table's own) changes nothing in the table
    // and is offered.
    EXPECT_EQ(Shown(main, "&Lukk"), (ShownCommand{"&Lukk", true, false}));
    EXPECT_EQ(Shown(main, "Lagre &som..."), (ShownCommand{"Lagre &som...", true, false}));
    EXPECT_EQ(Shown(main, "Lagre som ASC&II..."),
              (ShownCommand{"Lagre som ASC&II...", false, false}));
    EXPECT_EQ(Shown(main, "Ny tverrsnitts&liste"),
              (ShownCommand{"Ny tverrsnitts&liste", false, false}));
    EXPECT_EQ(Shown(main, "Tillat e&ditering"), (ShownCommand{"Tillat e&ditering", true, false}));
    const std::map<unsigned, bool> off{
        {kCmdFileSaveAs, true}, {kCmdFilePrint, false}, {kCmdFilePrintPreview, false}};
    EXPECT_EQ(EnabledInMenu(main, kFile, {kCmdFileSaveAs, kCmdFilePrint, kCmdFilePrintPreview}),
              off);
    EXPECT_FALSE(
        main.GetRouter().Query(kCmdFilePrintDirect).enabled);  // the toolbar's print without asking

    // The File menu's Save As of the standard table writes the table as it is under the new name,
    // which the table then carries; its old file stays as it was, and the table is still one
    // that may not be modified, with nothing to save.
    const std::string standardBytes = FileText(standard);
    const std::string standardCopy = folder + "/standard-kopi.tpr";
    dialogs.QueueFile(standardCopy);
    ClickInMenu(main, kFile, kCmdFileSaveAs);
    ASSERT_TRUE(std::filesystem::exists(standardCopy));
    EXPECT_NE(FileText(standardCopy).find("48x98"), std::string::npos);
    EXPECT_EQ(FileText(standard), standardBytes);
    EXPECT_EQ(table->GetPathName(), standardCopy);
    EXPECT_FALSE(table->IsModified());
    EXPECT_EQ(table->GetTreRun()->GetStatus(), 0);
    EXPECT_FALSE(table->GetTreRun()->MayModify());
    {
        CVxTreProfilDoc reread;
        ASSERT_TRUE(reread.OnOpenDocument(standardCopy));
        EXPECT_EQ(TextOf(reread), TextOf(*table));
    }

    // "Tillat editering", after the warning, opens the standard table to changes.
    boxes.QueueAnswer(IDOK);
    Click(main, "Tillat e&ditering");
    EXPECT_TRUE(table->GetTableRun()->IsEditable());
    EXPECT_EQ(Shown(main, "Tillat e&ditering"), (ShownCommand{"Tillat e&ditering", true, true}));
    EXPECT_TRUE(Shown(main, "Lagre &som...").enabled);
    const std::map<unsigned, bool> saveOnly{
        {kCmdFileSaveAs, true}, {kCmdFilePrint, false}, {kCmdFilePrintPreview, false}};
    EXPECT_EQ(EnabledInMenu(main, kFile, {kCmdFileSaveAs, kCmdFilePrint, kCmdFilePrintPreview}),
              saveOnly);
    EXPECT_FALSE(main.GetRouter().Query(kCmdFilePrintDirect).enabled);

    // Saved as text, and a text file read into it.
    const std::string text = folder + "/standard.sd";
    dialogs.QueueFile(text);
    Click(main, "Lagre som ASC&II...");
    EXPECT_NE(FileText(text).find("48x98"), std::string::npos);
    const std::string more = folder + "/mer.sd";
    {
        CVxTreProfilDoc other;
        ASSERT_TRUE(other.OnNewDocument());
        ASSERT_GT(other.GetTreRun()->ReadTextLine(std::string(tabletest::kSawn) +
                                                  ";0;'48x198';'';'';'';0;0.198;0.048"),
                  0);
        std::ofstream(more, std::ios::binary) << TextOf(other);
    }
    dialogs.QueueFile(more);
    Click(main, "&Les inn ASCII i denne...");
    EXPECT_NE(TextOf(*table).find("48x198"), std::string::npos);
    EXPECT_TRUE(table->IsModified());

    // The File menu's Save As is the table's: now allowed, it writes the table.
    const std::string copy = folder + "/kopi.tpr";
    dialogs.QueueFile(copy);
    ClickInMenu(main, kFile, kCmdFileSaveAs);
    ASSERT_TRUE(std::filesystem::exists(copy));
    EXPECT_NE(FileText(copy).find("48x198"), std::string::npos);

    // A text file opened as a table of its own with "Åpne ASCII...".
    dialogs.QueueFile(more);
    Click(main, "Åpne AS&CII...");
    CVxTreProfilDoc* fromText = TableOf(tables, folder + "/mer.tpr");
    ASSERT_NE(fromText, nullptr);
    EXPECT_NE(TextOf(*fromText).find("48x198"), std::string::npos);

    // A user table: listed among the tables used last once opened; closed with "Lukk" and its
    // dialog, and opened again from the list.
    const std::string own = folder + "/egne.tpr";
    tabletest::WriteTable(own, 1, {{"//OPS/NOR/TIM/R/EGENK0", "60x200", 0.200, 0.060}});
    dialogs.QueueFile(own);
    Click(main, "&Åpne...");
    CVxTreProfilDoc* user = TableOf(tables, own);
    ASSERT_NE(user, nullptr);
    main.ActivateDocument(user);
    QApplication::processEvents();
    EXPECT_TRUE(Shown(main, "Ny tverrsnitts&liste").enabled);
    EXPECT_EQ(Shown(main, "&1 egne.tpr"), (ShownCommand{"&1 egne.tpr", true, false}));
    tabletest::OnModal<CCloseProLibProfileDlg>(
        [](CCloseProLibProfileDlg* dialog) { tabletest::Click(dialog, "close"); });
    Click(main, "&Lukk");
    ASSERT_EQ(TableOf(tables, own), nullptr);
    Click(main, "&1 egne.tpr");
    EXPECT_NE(TableOf(tables, own), nullptr);

    // "Lukk" on the standard table: its dialog hides the table windows, the table stays open.
    main.ActivateDocument(table);
    QApplication::processEvents();
    tabletest::OnModal<CCloseProLibProfileDlg>(
        [](CCloseProLibProfileDlg* dialog) { tabletest::Click(dialog, "hide"); });
    Click(main, "&Lukk");
    EXPECT_TRUE(tables.AreTableWindowsHidden());
    EXPECT_EQ(TableOf(tables, copy), table);  // saved as the copy above
}

}  // namespace tablemenutest
