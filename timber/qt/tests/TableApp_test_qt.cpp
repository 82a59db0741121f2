// The cross-section tables in a small application over the engineering application, on the
// offscreen platform with scripted message boxes, file dialogs and modal dialogs: the table tree
// of a standard table, editing allowed, the close dialog, a text table opened and saved, a new
// user section through its dialogs, the start-up search for a table, hidden table windows with
// the notices to the projects, and leaving the program with a modified hidden table.
#include <QMessageBox>

#include "framework/ui/VxCommandIds.h"
#include "platform/qt/messagebox_qt.h"
#include "timber/ProLibProfil.h"
#include "timber/ProLibProfilTabellHolder.h"
#include "timber/qt/tests/TableAppFixture.h"

namespace {

using namespace tabletest;

// The tree of a standard table: root, group, tables, profiles with their images; the profile
// commands disabled and labels refused; "Tillat editering" makes it an edited table.
TEST_F(TableAppTest, StandardTableTreeAndEditing) {
    Start();
    WriteStandard();
    CVxTreProfilDoc* doc = OpenTable(Standard());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetPathName(), Standard());
    EXPECT_EQ(doc->GetTreRun()->GetStatus(), 0);
    CProLibProfil3WaySplitter* frame = FrameOf(doc);
    ASSERT_NE(frame, nullptr);
    CVxTreProfilTreeCView* tree = frame->GetTableTree();
    ASSERT_NE(tree, nullptr);

    const CTreeItemRef root = tree->GetRootItem();
    EXPECT_EQ(root.GetText(), "Tverrsnittsdimensjoner etter Norsk Standard");
    EXPECT_EQ(root.GetSelectedImage(), 2);
    const CTreeItemRef group = root.GetChild();
    ASSERT_FALSE(group.IsNull());
    EXPECT_EQ(group.GetText(), "Rektangulært virke");
    EXPECT_EQ(group.GetSelectedImage(), 5);
    const CTreeItemRef sawn = group.GetChild();
    ASSERT_FALSE(sawn.IsNull());
    EXPECT_EQ(sawn.GetText(), "Tverrsnitt av skurlast");
    EXPECT_EQ(sawn.GetSelectedImage(), 8);
    const CTreeItemRef glue = sawn.GetNextSibling();
    ASSERT_FALSE(glue.IsNull());
    EXPECT_EQ(glue.GetText(), "Standard tverrsnitt av limtre");
    EXPECT_EQ(glue.GetSelectedImage(), 17);
    const CTreeItemRef first = sawn.GetChild();
    ASSERT_FALSE(first.IsNull());
    EXPECT_EQ(first.GetText(), "48x98");
    EXPECT_EQ(first.GetSelectedImage(), 11);
    EXPECT_EQ(first.GetNextSibling().GetText(), "48x148");
    EXPECT_EQ(glue.GetChild().GetText(), "90x225");
    EXPECT_EQ(glue.GetChild().GetSelectedImage(), 20);
    EXPECT_EQ(tree->TableImages().size(), 42u);

    // Not modifiable: new and delete profile are off, labels are not edited; Save As, which
    // changes nothing in the table, is offered.
    for (unsigned id : {kCmdInsertRecord, kCmdCutRecord, kCmdSaveTable, kCmdNewProfilList,
                        kCmdNewUserProfil, kCmdFilePrint, kCmdFilePrintPreview}) {
        CVxCmdUI ui;
        ui.id = id;
        ui.enabled = true;
        ASSERT_TRUE(frame->OnUpdateCommand(ui)) << id;
        EXPECT_FALSE(ui.enabled) << id;
    }
    {
        CVxCmdUI ui;
        ui.id = kCmdSaveTableAs;
        ui.enabled = false;
        ASSERT_TRUE(frame->OnUpdateCommand(ui));
        EXPECT_TRUE(ui.enabled);
    }
    first.GetChangeView()->SetLabelEditable(true);
    EXPECT_FALSE(tree->CanEditLabel(first));
    tree->EditItemLabel(first.GetHandle());
    EXPECT_EQ(tree->findChild<QLineEdit*>(), nullptr);  // no label editor opened

    // "Tillat editering": OK to the warning gives status 2, editable constants, no history.
    doc->GetUndoList().BeginAction(27446);
    doc->GetTreRun()->FindTableByKind(0)->GetAt(0)->ChangeString("x", 0x1800, nullptr, PROFIL_TEXT);
    doc->GetUndoList().EndAction();
    box.QueueAnswer(IDOK);
    ASSERT_TRUE(frame->OnCommand(kCmdAllowEditing));
    EXPECT_EQ(doc->GetTreRun()->GetStatus(), 2);
    EXPECT_TRUE(doc->GetTreRun()->IsEditable());
    EXPECT_EQ(doc->GetUndoList().GetUndoCount(), 0);
    EXPECT_TRUE(tree->CanEditLabel(first));
    CVxCmdUI check;
    check.id = kCmdAllowEditing;
    ASSERT_TRUE(frame->OnUpdateCommand(check));
    EXPECT_TRUE(check.checked.value_or(false));
    CVxCmdUI save;
    save.id = kCmdSaveTableAs;
    ASSERT_TRUE(frame->OnUpdateCommand(save));
    EXPECT_TRUE(save.enabled);
}

// The close dialog of a standard table: only close, hide and cancel; what each does.
TEST_F(TableAppTest, CloseDialogOfAStandardTable) {
    Start();
    WriteStandard();
    CVxTreProfilDoc* doc = OpenTable(Standard());
    ASSERT_NE(doc, nullptr);
    CProLibProfil3WaySplitter* frame = FrameOf(doc);
    ASSERT_NE(frame, nullptr);

    std::vector<std::pair<std::string, bool>> enabled;
    OnModal<CCloseProLibProfileDlg>([&](CCloseProLibProfileDlg* d) {
        for (const char* name : {"close", "saveClose", "hide", "hideSave", "cancel"}) {
            const QWidget* button = Control(d, name);
            enabled.push_back({name, button != nullptr && button->isEnabled()});
        }
        EXPECT_EQ(d->windowTitle(), "Advarsel");
        Click(d, "cancel");
    });
    frame->close();
    QApplication::processEvents();
    EXPECT_EQ(enabled, (std::vector<std::pair<std::string, bool>>{{"close", true},
                                                                  {"saveClose", false},
                                                                  {"hide", true},
                                                                  {"hideSave", false},
                                                                  {"cancel", true}}));
    ASSERT_EQ(FrameOf(doc), frame);  // Cancel: open and shown
    EXPECT_FALSE(frame->isHidden());

    // Hide: every table window hidden and disabled, the table still open.
    OnModal<CCloseProLibProfileDlg>([](CCloseProLibProfileDlg* d) { Click(d, "hide"); });
    frame->close();
    QApplication::processEvents();
    ASSERT_EQ(FrameOf(doc), frame);
    EXPECT_TRUE(frame->isHidden());
    EXPECT_FALSE(frame->isEnabled());
    EXPECT_TRUE(Tables().AreTableWindowsHidden());
    EXPECT_EQ(CProLibOpenTables::All().size(), 1u);

    // Close: the document goes, and with it its table.
    Tables().SetTableWindowsHidden(false);
    OnModal<CCloseProLibProfileDlg>([](CCloseProLibProfileDlg* d) { Click(d, "close"); });
    frame->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_TRUE(Tables().GetTableDocuments().empty());
    EXPECT_TRUE(CProLibOpenTables::All().empty());
    EXPECT_TRUE(box.Calls().empty());  // an unmodified table is not asked about
}

// "x.sd" opens as "x.tpr"; where that file is another table, the first save asks first.
TEST_F(TableAppTest, TextTableOpensUnderTheBinaryNameAndSavesSafely) {
    Start();
    const std::string other = Root() + "/work/x.tpr";
    WriteTable(other, 1, {{"//OPS/NOR/TIM/R/EGENK0", "annen", 0.1, 0.05}});
    const std::string text = Root() + "/work/x.sd";
    WriteFileBytes(text, "! tabell\r\n//OPS/NOR/TIM/R/EGENK0;0;'50x200';'';'';'';0;0.2;0.05\r\n");
    dialogs.QueueFile(text);
    ASSERT_TRUE(m_app->OnCommand(kCmdOpenTableText));
    QApplication::processEvents();
    ASSERT_EQ(Tables().GetTableDocuments().size(), 1u);
    CVxTreProfilDoc* doc = Tables().GetTableDocuments().front();
    EXPECT_EQ(doc->GetPathName(), other);
    EXPECT_TRUE(doc->IsPathFromText());
    EXPECT_FALSE(doc->IsTextMode());
    EXPECT_EQ(doc->GetTreRun()->GetStatus(), 1);
    EXPECT_EQ(doc->GetTreRun()->FindTableByKind(5)->GetAt(0)->GetText(PROFIL_NAME), "50x200");
    EXPECT_TRUE(Tables().GetUserRecent().front().empty());  // text mode: no recent entry

    // No: the other table stays; a new name is asked for instead (cancelled here).
    box.QueueAnswer(IDNO);
    EXPECT_FALSE(doc->DoSave(doc->GetPathName()));
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_NE(box.Calls()[0].text.find(other), std::string::npos);
    EXPECT_EQ(dialogs.FileRequests().size(), 2u);
    CVxTreProfilDoc reread;
    ASSERT_TRUE(reread.OnOpenDocument(other));
    EXPECT_EQ(reread.GetTreRun()->FindTableByKind(5)->GetAt(0)->GetText(PROFIL_NAME), "annen");

    // Yes replaces it; later saves do not ask again.
    box.QueueAnswer(IDYES);
    EXPECT_TRUE(doc->DoSave(doc->GetPathName()));
    EXPECT_FALSE(doc->IsPathFromText());
    EXPECT_TRUE(doc->DoSave(doc->GetPathName()));
    EXPECT_EQ(box.Calls().size(), 2u);
    CVxTreProfilDoc saved;
    ASSERT_TRUE(saved.OnOpenDocument(other));
    EXPECT_EQ(saved.GetTreRun()->FindTableByKind(5)->GetAt(0)->GetText(PROFIL_NAME), "50x200");

    // A text file without a profile line read into the table: told as a file of a wrong format,
    // and the table is left as it was.
    const std::string junk = Root() + "/work/notater.sd";
    WriteFileBytes(junk, "Huskeliste\r\nkj\u00f8p 48x198; 6 stk\r\n");
    EXPECT_EQ(doc->ReadTextInto(junk), 0);
    ASSERT_EQ(box.Calls().size(), 3u);
    EXPECT_EQ(box.Calls()[2].text, LoadString(27346) + "\n" + LoadString(27365));
    EXPECT_EQ(doc->GetTreRun()->FindTableByKind(5)->GetCount(), 1);
    EXPECT_EQ(doc->GetTreRun()->GetGroups()->GetCount(), 1);
    EXPECT_FALSE(doc->IsModified());

    // A profile line whose width is no section's (below 0 here) among good ones: the same
    // message, and nothing of the file is read.
    const std::string damaged = Root() + "/work/skadet.sd";
    WriteFileBytes(damaged,
                   "//OPS/NOR/TIM/R/EGENK0;0;'48x148';'';'';'';0;0.148;0.048\r\n"
                   "//OPS/NOR/TIM/R/GLUE;0;'90x225';'';'';'';0;0.225;-0.09\r\n");
    EXPECT_EQ(doc->ReadTextInto(damaged), 0);
    ASSERT_EQ(box.Calls().size(), 4u);
    EXPECT_EQ(box.Calls()[3].text, LoadString(27346) + "\n" + LoadString(27365));
    EXPECT_EQ(doc->GetTreRun()->FindTableByKind(5)->GetCount(), 1);
    EXPECT_EQ(doc->GetTreRun()->GetGroups()->GetCount(), 1);
    EXPECT_EQ(doc->GetTreRun()->FindTableByKind(3), nullptr);
    EXPECT_FALSE(doc->IsModified());
}

// A new user section with no recent user table and no "Egendef1.tpr", the table windows hidden
// (as the beam program starts): an untitled table takes the profile through the table-type
// dialog and dialog 428, whose sketch follows the typing; Cancel takes a new profile out again.
TEST_F(TableAppTest, NewUserSectionMakesAnUntitledTable) {
    Start();
    Tables().SetTableWindowsHidden(true);
    float sketchH = 0, sketchB = 0;
    std::string sketchName;
    int paintsBefore = 0, paintsAfter = 0;
    OnModal<CTreTabellDlg>([&](CTreTabellDlg* d) {
        EXPECT_EQ(d->windowTitle(), "Velg tabelltype");
        EXPECT_TRUE(formdriving::Control<QRadioButton>(d, "sawn")->isChecked());
        ClickOk(d);
        OnModal<CTre_Rekt_InputDialog>([&](CTre_Rekt_InputDialog* input) {
            EXPECT_EQ(input->windowTitle(), "Firkant-profil");
            auto* name = input->findChild<QLineEdit*>("name");
            auto* h = input->findChild<QLineEdit*>("height");
            auto* b = input->findChild<QLineEdit*>("width");
            ASSERT_TRUE(name && h && b);
            QApplication::processEvents();
            paintsBefore = input->GetPaintCount();
            name->setFocus();
            QTest::keyClicks(name, "Bjelke");
            h->setFocus();
            h->selectAll();
            QTest::keyClicks(h, "0,3");
            b->setFocus();
            b->selectAll();
            QTest::keyClicks(b, "0,1");
            sketchH = input->GetSketchHeight();
            sketchB = input->GetSketchWidth();
            sketchName = input->GetSketchName();
            QApplication::processEvents();
            paintsAfter = input->GetPaintCount();
            name->setFocus();
            ClickOk(input);
        });
    });
    ASSERT_TRUE(m_app->OnCommand(kCmdNewUserProfil));
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(sketchH, 0.3f);
    EXPECT_FLOAT_EQ(sketchB, 0.1f);
    EXPECT_EQ(sketchName, "Bjelke");
    EXPECT_GT(paintsAfter, paintsBefore);
    ASSERT_EQ(Tables().GetTableDocuments().size(), 1u);
    CVxTreProfilDoc* doc = Tables().GetTableDocuments().front();
    EXPECT_EQ(doc->GetTitle(), "Egendef1");
    EXPECT_EQ(doc->GetTreRun()->GetStatus(), 1);
    CProLibProfilTabell* list = doc->GetTreRun()->FindTableByKind(5);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetOwnerRecord()->GetText(HOLDER_KEY), "//OPS/NOR/TIM/R/EGENK0");
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(list->GetAt(0)->GetText(PROFIL_NAME), "Bjelke");
    EXPECT_FLOAT_EQ(list->GetAt(0)->GetFloat(REKT_H), 0.3f);
    EXPECT_FLOAT_EQ(list->GetAt(0)->GetFloat(REKT_B), 0.1f);
    EXPECT_NEAR(list->GetAt(0)->GetFloat(REKT_AREA), 0.03, 1e-7);  // recalculated: 0.3 x 0.1
    // Modified exactly when it differs from what it was made as: a new table holds no section.
    CVxTreProfilDoc made;
    ASSERT_TRUE(made.OnNewDocument());
    EXPECT_NE(doc->ContentAsWritten(), made.ContentAsWritten());
    EXPECT_TRUE(doc->IsModified());

    // The next one goes to the same table; Cancel in dialog 428 takes it out again.
    OnModal<CTreTabellDlg>([](CTreTabellDlg* d) {
        ClickOk(d);
        OnModal<CTre_Rekt_InputDialog>([](CTre_Rekt_InputDialog* input) { ClickCancel(input); });
    });
    ASSERT_TRUE(m_app->OnCommand(kCmdNewUserProfil));
    QApplication::processEvents();
    EXPECT_EQ(list->GetCount(), 1);
    EXPECT_EQ(Tables().GetTableDocuments().size(), 1u);

    // Saved under a name: it then holds what its file holds, and says so.
    const std::string path = Root() + "/work/egne.tpr";
    dialogs.QueueFile(path);
    ASSERT_TRUE(doc->DoSave({}));
    EXPECT_FALSE(doc->IsModified());
    CVxTreProfilDoc reread;
    ASSERT_TRUE(reread.OnOpenDocument(path));
    EXPECT_EQ(reread.ContentAsWritten(), doc->ContentAsWritten());
}

// "Tillat editering" on a new user table, its question answered with Escape in the real box:
// the table, its modified state and its undo history stay as they were, and it stays locked.
TEST_F(TableAppTest, AllowEditingAnsweredCancelKeepsTheNewTable) {
    Start();
    Tables().SetTableWindowsHidden(true);
    OnModal<CTreTabellDlg>([](CTreTabellDlg* d) {
        ClickOk(d);
        OnModal<CTre_Rekt_InputDialog>([](CTre_Rekt_InputDialog* input) {
            auto* name = input->findChild<QLineEdit*>("name");
            ASSERT_NE(name, nullptr);
            name->setFocus();
            QTest::keyClicks(name, "Bjelke");
            ClickOk(input);
        });
    });
    ASSERT_TRUE(m_app->OnCommand(kCmdNewUserProfil));
    QApplication::processEvents();
    ASSERT_EQ(Tables().GetTableDocuments().size(), 1u);
    CVxTreProfilDoc* doc = Tables().GetTableDocuments().front();
    Tables().SetTableWindowsHidden(false);
    QApplication::processEvents();
    CProLibProfil3WaySplitter* frame = FrameOf(doc);
    ASSERT_NE(frame, nullptr);
    ASSERT_FALSE(frame->isHidden());
    ASSERT_EQ(doc->GetTreRun()->GetStatus(), 1);
    ASSERT_FALSE(doc->GetTreRun()->IsEditable());

    const auto content = doc->ContentAsWritten();
    const bool modified = doc->IsModified();
    const int undos = doc->GetUndoList().GetUndoCount();
    ASSERT_GT(undos, 0);  // the new section can be taken back
    std::string question;
    {
        CQtMessageBox real(Main());
        OnModal<QMessageBox>([&question](QMessageBox* shown) {
            question = shown->text().toStdString();
            QTest::keyClick(shown, Qt::Key_Escape);
        });
        ASSERT_TRUE(frame->OnCommand(kCmdAllowEditing));
    }
    EXPECT_EQ(question.rfind("Du velger å endre data i din tverrsnittsltabell.", 0), 0u)
        << question;
    EXPECT_EQ(doc->ContentAsWritten(), content);
    EXPECT_EQ(doc->IsModified(), modified);
    EXPECT_EQ(doc->GetUndoList().GetUndoCount(), undos);
    EXPECT_EQ(doc->GetTreRun()->GetStatus(), 1);
    EXPECT_FALSE(doc->GetTreRun()->IsEditable());
    CVxCmdUI check;
    check.id = kCmdAllowEditing;
    ASSERT_TRUE(frame->OnUpdateCommand(check));
    EXPECT_FALSE(check.checked.value_or(false));
}

// Start-up: the standard table beside the program opens; without it the user is asked, told where
// it was looked for.
TEST_F(TableAppTest, StartUpFindsTheStandardTableOrAsks) {
    Start();
    // No table: the question names the file beside the program; No gives 22401.
    box.QueueAnswer(IDNO);
    EXPECT_EQ(Tables().OpenStandardTable(), 0);
    ASSERT_EQ(box.Calls().size(), 2u);
    EXPECT_EQ(box.Calls()[0].text,
              "Programmet finner ikke standardtabellen med tverrsnitt.\nDen ble lett etter "
              "her:\n" +
                  Root() +
                  "/prog/tretverrsnitt.tpr\n\u00d8nsker du \u00e5 s\u00f8ke etter en "
                  "tverrsnittstabell?");
    EXPECT_EQ(box.Calls()[0].type, static_cast<unsigned>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(box.Calls()[1].text, LoadString(22401));
    // Yes opens the file dialog (cancelled: 22401 again).
    box.QueueAnswer(IDYES);
    EXPECT_EQ(Tables().OpenStandardTable(), 0);
    EXPECT_EQ(dialogs.FileRequests().size(), 1u);
    EXPECT_EQ(box.Calls().back().text, LoadString(22401));
    // Yes and a table chosen in the dialog: open.
    WriteTable(Root() + "/work/valgt.tpr", 0, {{kSawn, "48x98", 0.098, 0.048}});
    box.QueueAnswer(IDYES);
    dialogs.QueueFile(Root() + "/work/valgt.tpr");
    EXPECT_EQ(Tables().OpenStandardTable(), 1);
    EXPECT_EQ(Tables().GetTableDocuments().size(), 1u);
    EXPECT_EQ(Tables().GetStandardRecent(), Root() + "/work/valgt.tpr");

    // With "tretverrsnitt.tpr" beside the program it opens without a question.
    m_app->GetMainFrame()->close();  // unmodified: nothing asked
    QApplication::processEvents();
    const std::size_t asked = box.Calls().size();
    TearDown();
    SetUp();
    Start();
    WriteStandard();
    EXPECT_EQ(Tables().OpenStandardTable(), 1);
    ASSERT_EQ(Tables().GetTableDocuments().size(), 1u);
    EXPECT_EQ(Tables().GetTableDocuments().front()->GetPathName(), Standard());
    EXPECT_EQ(box.Calls().size(), asked);
    // An open table is enough.
    EXPECT_EQ(Tables().OpenStandardTable(), 1);
    EXPECT_EQ(Tables().GetTableDocuments().size(), 1u);
}

// The start opens the standard table beside the user's last table, before any project: the one
// the last session had ("SisteProfiler"), else the one beside the program. A table that is not
// found is named with where it was looked for, and the start goes on without it.
TEST_F(TableAppTest, TheStartOpensTheStandardTableBesideTheUsersLastTable) {
    struct Case {
        const char* what;
        bool besideProgram;      // "tretverrsnitt.tpr" in the program folder
        const char* remembered;  // "SisteProfiler" (relative to the work folder), or ""
        bool rememberedExists;
        bool userTableExists;           // "SisteSveisProfiler" 1 names "mine.tpr"
        std::vector<std::string> open;  // the open tables afterwards, in order (file names)
        std::vector<std::string> told;  // the messages, in order
    };
    const std::vector<Case> cases = {
        {"beside the program", true, "", false, true, {"tretverrsnitt.tpr", "mine.tpr"}, {}},
        {"the last session's", true, "annen.tpr", true, true, {"annen.tpr", "mine.tpr"}, {}},
        {"the last session's gone",
         true,
         "annen.tpr",
         false,
         true,
         {"tretverrsnitt.tpr", "mine.tpr"},
         {}},
        {"the user's gone",
         true,
         "",
         false,
         false,
         {"tretverrsnitt.tpr"},
         {"Finner ikke tverrsnittstabellen mine.tpr.\nDen ble lett etter i @work."}},
        {"none",
         false,
         "annen.tpr",
         false,
         true,
         {"mine.tpr"},
         {"Programmet finner ikke standardtabellen med tverrsnitt.\nDen ble lett etter her:\n"
          "@work/annen.tpr\n@prog/tretverrsnitt.tpr\n\u00d8nsker du \u00e5 s\u00f8ke etter en "
          "tverrsnittstabell?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        const std::string folder = Root() + "/work";
        const auto expand = [&](std::string text) {
            for (const auto& [at, path] : {std::pair{std::string("@work"), folder},
                                           std::pair{std::string("@prog"), Root() + "/prog"}})
                for (std::size_t i = text.find(at); i != std::string::npos; i = text.find(at))
                    text.replace(i, at.size(), path);
            return text;
        };
        if (c.besideProgram) WriteStandard();
        if (c.rememberedExists)
            WriteTable(folder + "/" + c.remembered, 0, {{kGlue, "140x315", 0.315, 0.140}});
        if (c.userTableExists)
            WriteTable(folder + "/mine.tpr", 1, {{"//OPS/NOR/TIM/R/EGENK0", "a", 0.1, 0.05}});
        {
            CAppUserFile settings;
            settings.WriteString("SisteSveisProfiler", "SveisProfil1", folder + "/mine.tpr");
            settings.WriteString("SisteProfiler", "Profil",
                                 *c.remembered != '\0' ? folder + "/" + c.remembered : "");
        }
        const std::size_t before = box.Calls().size();
        Start();
        Tables().OpenStartTables();
        // The check at the end of the start asks only when no standard table is open.
        if (!Tables().IsStandardTableOpen()) box.QueueAnswer(IDNO);
        EXPECT_EQ(Tables().OpenStandardTable(), 1);
        std::vector<std::string> open;
        for (CVxTreProfilDoc* doc : Tables().GetTableDocuments())
            open.push_back(std::filesystem::path(doc->GetPathName()).filename().string());
        EXPECT_EQ(open, c.open);
        std::vector<std::string> told;
        for (std::size_t i = before; i < box.Calls().size(); ++i)
            told.push_back(box.Calls()[i].text);
        std::vector<std::string> expected;
        for (const std::string& text : c.told) expected.push_back(expand(text));
        EXPECT_EQ(told, expected);
        EXPECT_EQ(Tables().IsStandardTableOpen(), c.besideProgram);
    }
}

// The table check after a project opened: the user's recent table, then "Egendef1.tpr", then
// the user is asked (22402) and told (22403).
TEST_F(TableAppTest, CheckTablesTriesRecentThenEgendefThenAsks) {
    const std::string recent = Root() + "/work/mine.tpr";
    const std::string gone = Root() + "/work/gone.tpr";
    WriteTable(recent, 1, {{"//OPS/NOR/TIM/R/EGENK0", "a", 0.1, 0.05}});
    {
        CAppUserFile settings;
        settings.WriteString("SisteSveisProfiler", "SveisProfil1", gone);
        settings.WriteString("SisteSveisProfiler", "SveisProfil2", recent);
        settings.WriteString("SisteProfiler", "Profil", gone);
    }
    Start();
    // The dead entries are gone from both lists.
    EXPECT_EQ(Tables().GetUserRecent()[0], recent);
    EXPECT_TRUE(Tables().GetUserRecent()[1].empty());
    EXPECT_TRUE(Tables().GetStandardRecent().empty());

    int available = 0;
    Tables().areProfilesAvailable = [&](CPxtDocument*) { return available; };
    CPxtDocument* project = NewProject();
    // Candidate 1 opens but does not hold the profiles; 22402 No, 22403.
    box.QueueAnswer(IDNO);
    EXPECT_EQ(Tables().CheckTables(project), 0);
    ASSERT_EQ(Tables().GetTableDocuments().size(), 1u);
    EXPECT_EQ(Tables().GetTableDocuments().front()->GetPathName(), recent);
    ASSERT_EQ(box.Calls().size(), 2u);
    EXPECT_EQ(box.Calls()[0].text, LoadString(22402));
    EXPECT_EQ(box.Calls()[1].text, LoadString(22403));

    // Candidate 1 open already: "Egendef1.tpr" in the start folder is tried next.
    WriteTable(Root() + "/work/Egendef1.tpr", 1, {{"//OPS/NOR/TIM/R/EGENK0", "b", 0.1, 0.05}});
    box.QueueAnswer(IDNO);
    EXPECT_EQ(Tables().CheckTables(project), 0);
    EXPECT_EQ(Tables().GetTableDocuments().size(), 2u);
    // Found: no question.
    available = 1;
    const std::size_t asked = box.Calls().size();
    EXPECT_EQ(Tables().CheckTables(project), 1);
    EXPECT_EQ(box.Calls().size(), asked);
    // The skip-search flag answers without searching.
    available = 0;
    Tables().m_skipSearch = true;
    EXPECT_EQ(Tables().CheckTables(project), 0);
    EXPECT_EQ(box.Calls().size(), asked);
}

// The table layer's start steps, which every timber program takes: the start tables before the
// documents, then, once the main window shows, a standard table made sure of, the projects checked
// again only when the standard table came then, and the table windows hidden.
TEST_F(TableAppTest, TheStartStepsCheckTheProjectsOnlyAgainstATableThatCameLate) {
    struct Case {
        const char* what;
        bool besideProgram;          // "tretverrsnitt.tpr" in the program folder
        std::vector<int> answers;    // to the questions, in order
        const char* chosen;          // the table picked in the file dialog, or ""
        std::vector<unsigned> told;  // the messages after the main window showed
    };
    const unsigned kAskForStandard = 22420;
    const std::vector<Case> cases = {
        // The projects were checked when they opened, against the same tables: no question.
        {"standard table beside the program", true, {}, "", {}},
        // Found only when asked for: the projects are checked against it (22402 No, 22403).
        {"standard table chosen",
         false,
         {IDYES, IDNO},
         "valgt.tpr",
         {kAskForStandard, 22402, 22403}},
        // None: nothing to check against.
        {"no table", false, {IDNO}, "", {kAskForStandard, 22401}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Start();
        if (c.besideProgram) WriteStandard();
        WriteTable(Root() + "/work/valgt.tpr", 0, {{kSawn, "48x98", 0.098, 0.048}});
        CVxProgramStart::Steps steps;
        Tables().AddStartSteps(steps);
        ASSERT_TRUE(steps.beforeDocuments && steps.afterShow);
        steps.beforeDocuments();
        EXPECT_EQ(Tables().IsStandardTableOpen(), c.besideProgram);

        // A project whose profiles no table holds; opened without the start's own check.
        Tables().areProfilesAvailable = [](CPxtDocument*) { return 0; };
        NewProject();
        const std::size_t before = box.Calls().size();
        for (int answer : c.answers) box.QueueAnswer(answer);
        if (*c.chosen != '\0') dialogs.QueueFile(Root() + "/work/" + c.chosen);
        steps.afterShow();
        std::vector<unsigned> told;
        for (std::size_t i = before; i < box.Calls().size(); ++i) {
            const std::string& text = box.Calls()[i].text;
            unsigned id = 0;
            for (unsigned candidate : {kAskForStandard, 22401u, 22402u, 22403u})
                if (text == LoadString(candidate) ||
                    (candidate == kAskForStandard &&
                     text.rfind("Programmet finner ikke standardtabellen", 0) == 0))
                    id = candidate;
            told.push_back(id);
        }
        EXPECT_EQ(told, c.told);
        EXPECT_TRUE(Tables().AreTableWindowsHidden());
        TearDown();
    }
    SetUp();
}

// Hiding the table windows keeps the tables open and out of the Window menu; projects hear of
// tables opening and closing.
TEST_F(TableAppTest, HiddenTableWindowsAndProjectNotices) {
    Start();
    WriteStandard();
    CPxtDocument* project = NewProject();
    HintLog log;
    project->AddView(&log);
    CVxTreProfilDoc* doc = OpenTable(Standard());
    ASSERT_NE(doc, nullptr);
    ASSERT_FALSE(log.hints.empty());
    EXPECT_EQ(log.hints.back(), (std::pair<unsigned, const void*>{
                                    WM_VX_TABLECHANGED, static_cast<CVxProLibProfilDoc*>(doc)}));
    CProLibProfil3WaySplitter* frame = FrameOf(doc);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Main()->GetListedChildren().size(), 1u);

    ASSERT_TRUE(m_app->OnCommand(kCmdShowTables));
    EXPECT_TRUE(Tables().AreTableWindowsHidden());
    EXPECT_TRUE(frame->isHidden());
    EXPECT_FALSE(frame->isEnabled());
    EXPECT_TRUE(Main()->GetListedChildren().empty());
    EXPECT_EQ(CProLibOpenTables::All().size(), 1u);
    // The profiles stay available to the projects.
    C_Rekt_Tre_Profil copy;
    copy.CopyFrom(dynamic_cast<CProLibProfil*>(doc->GetTreRun()->FindTableByKind(0)->GetAt(0)));
    EXPECT_NE(CProLibOpenTables::FindProfil(&copy), nullptr);
    CVxCmdUI ui;
    ui.id = kCmdShowTables;
    ASSERT_TRUE(m_app->OnUpdateCommand(ui));
    EXPECT_TRUE(ui.enabled);
    EXPECT_FALSE(ui.checked.value_or(true));
    CVxCmdUI newTable;
    newTable.id = kCmdNewTable;
    ASSERT_TRUE(m_app->OnUpdateCommand(newTable));
    EXPECT_FALSE(newTable.enabled);

    ASSERT_TRUE(m_app->OnCommand(kCmdShowTables));
    EXPECT_FALSE(frame->isHidden());
    EXPECT_TRUE(frame->isEnabled());

    // Closing the table tells the projects.
    OnModal<CCloseProLibProfileDlg>([](CCloseProLibProfileDlg* d) { Click(d, "close"); });
    frame->close();
    QApplication::processEvents();
    EXPECT_EQ(log.hints.back(), (std::pair<unsigned, const void*>{
                                    WM_VX_TABLECLOSING, static_cast<CVxProLibProfilDoc*>(doc)}));
    project->RemoveView(&log);
}

// Leaving the program with a modified table in a hidden window asks about it: Cancel keeps the
// program open, No lets it go without saving.
TEST_F(TableAppTest, LeavingWithAModifiedHiddenTableAsks) {
    Start();
    const std::string path = Root() + "/work/mine.tpr";
    WriteTable(path, 1, {{"//OPS/NOR/TIM/R/EGENK0", "a", 0.1, 0.05}});
    CVxTreProfilDoc* doc = OpenTable(path);
    ASSERT_NE(doc, nullptr);
    doc->GetTreRun()->FindTableByKind(5)->GetAt(0)->ChangeString("b", 0x1800, nullptr, PROFIL_NAME);
    ASSERT_TRUE(doc->IsModified());
    Tables().SetTableWindowsHidden(true);

    box.QueueAnswer(IDCANCEL);
    EXPECT_FALSE(Main()->close());
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_NE(box.Calls()[0].text.find("mine.tpr"), std::string::npos);
    EXPECT_EQ(Tables().GetTableDocuments().size(), 1u);
    // The open user table went to the user list on the way.
    EXPECT_EQ(Tables().GetUserRecent().front(), path);

    box.QueueAnswer(IDNO);
    EXPECT_TRUE(Main()->close());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Tables().GetTableDocuments().empty());
    CVxTreProfilDoc reread;
    ASSERT_TRUE(reread.OnOpenDocument(path));
    EXPECT_EQ(reread.GetTreRun()->FindTableByKind(5)->GetAt(0)->GetText(PROFIL_NAME), "a");
}

}  // namespace
