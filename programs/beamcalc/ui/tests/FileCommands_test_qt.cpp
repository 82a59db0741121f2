// beamcalc's file commands on the real main window, offscreen in a temporary home: a file that is
// no document (a text file, a document cut short) refused with a message that names it, the
// file dialogs starting in the folder of the file last opened or saved (the home folder on a
// first start), Save As refused onto the file another window holds, the print preview opened at
// the main window's size, and a paste of a section list that holds no sections refused.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/data/VxRecordList.h"
#include "framework/data/VxUndoList.h"
#include "framework/data/tests/saved_document.h"
#include "framework/output/qt/VxPrintPreview.h"
#include "framework/ui/VxCommandIds.h"
#include "platform/clipboard.h"
#include "platform/messagebox.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/ui/tests/BeamcalcAppFixture.h"
#include "statics/StavVxElem.h"

namespace {

class FileCommandsTest : public beamcalctest::BeamcalcAcceptanceTest {
protected:
    void TearDown() override {
        ExitUnasked();
        BeamcalcAcceptanceTest::TearDown();
    }
    std::string Home() const { return Root() + "/home"; }
    // The folder `name` of the test's folder, made.
    std::string Folder(const std::string& name) const {
        const std::string folder = Root() + "/" + name;
        std::filesystem::create_directories(folder);
        return folder;
    }
    static void WriteFile(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    // The folder the last file dialog started in: its initial path without the file name it
    // offered (a save offers one).
    std::string LastDialogFolder(bool withName) const {
        const std::string start = m_dialogs.FileRequests().back().initialPath;
        return withName ? std::filesystem::path(start).parent_path().string() : start;
    }
};

// Files that are no beamcalc document, opened with "Åpne": a short text file, a long one and
// saved documents cut short in their header and in their body. Each is refused with one message
// that names the file as no document of the program or a damaged one, and no document or window
// is opened.
TEST_F(FileCommandsTest, AFileThatIsNoDocumentIsRefusedNamingIt) {
    ASSERT_TRUE(StartProgram());
    const std::string whole = ReadFileBytes(MakeDocument("hel.vxr"));
    ASSERT_GT(whole.size(), 200u);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"notater.vxr", "Handleliste\n2 brett 48x198, 3 m\n"},
        {"tom.vxr", ""},
        {"header-kuttet.vxr", whole.substr(0, 20)},
        {"halv.vxr", whole.substr(0, whole.size() / 2)},
        {"nesten-hel.vxr", whole.substr(0, whole.size() - 1)},
    };
    for (const auto& c : cases) {
        const std::string path = Path(c.name);
        WriteFile(path, c.bytes);
        const std::size_t told = m_boxes.Calls().size();
        m_dialogs.QueueFile(path);
        ASSERT_TRUE(Command(kCmdFileOpen)) << c.name;
        ASSERT_EQ(m_boxes.Calls().size(), told + 1) << c.name;
        EXPECT_EQ(m_boxes.Calls().back().text,
                  "Filen " + path +
                      " er ikke et dokument for dette programmet, eller den er "
                      "skadet.")
            << c.name;
        EXPECT_TRUE(Documents(*m_app).empty()) << c.name;
        EXPECT_TRUE(ProjectWindows(*m_app).empty()) << c.name;
    }
    // The whole document opens.
    m_dialogs.QueueFile(Path("hel.vxr"));
    ASSERT_TRUE(Command(kCmdFileOpen));
    EXPECT_EQ(ProjectWindows(*m_app).size(), 1u);
}

// The file dialogs start in the home folder on a first start, and after a file was saved or
// opened in the folder of that file: "Åpne", "Lagre som" (which offers the document's name) and
// the cross-section tables' "Åpne...". A later start of the program begins where the last one
// left off.
TEST_F(FileCommandsTest, FileDialogsStartInTheFolderOfTheLastFile) {
    ASSERT_TRUE(StartProgram());
    m_dialogs.QueueFile(std::nullopt);
    ASSERT_TRUE(Command(kCmdFileOpen));
    EXPECT_EQ(LastDialogFolder(false), Home());

    ASSERT_NO_FATAL_FAILURE(NewDocument("statics"));
    const std::string saved = Folder("prosjekt/bjelker") + "/lagret.vxr";
    m_dialogs.QueueFile(saved);
    ASSERT_TRUE(Command(kCmdFileSaveAs));
    ASSERT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(m_dialogs.FileRequests().back().initialPath, Home() + "/vxdok1.vxr");

    const std::string other = MakeDocument("annen.vxr");
    std::filesystem::rename(other, Folder("arkiv") + "/annen.vxr");
    const struct {
        const char* what;
        unsigned command;
        std::string folder;  // where the dialog is to start, after the file below
        std::string openFirst;
    } cases[] = {
        {"open after a save", kCmdFileOpen, Root() + "/prosjekt/bjelker", ""},
        {"tables after a save", kCmdOpenTable, Root() + "/prosjekt/bjelker", ""},
        {"open after an open", kCmdFileOpen, Root() + "/arkiv", Root() + "/arkiv/annen.vxr"},
        {"save as after an open", kCmdFileSaveAs, Root() + "/arkiv", ""},
        {"tables after an open", kCmdOpenTable, Root() + "/arkiv", ""},
    };
    for (const auto& c : cases) {
        if (!c.openFirst.empty()) {
            m_dialogs.QueueFile(c.openFirst);
            ASSERT_TRUE(Command(kCmdFileOpen)) << c.what;
            ASSERT_EQ(Doc()->GetPathName(), c.openFirst) << c.what;
        }
        const std::size_t asked = m_dialogs.FileRequests().size();
        m_dialogs.QueueFile(std::nullopt);
        ASSERT_TRUE(Command(c.command)) << c.what;
        ASSERT_EQ(m_dialogs.FileRequests().size(), asked + 1) << c.what;
        EXPECT_EQ(LastDialogFolder(c.command == kCmdFileSaveAs), c.folder) << c.what;
    }

    ExitUnasked();
    ASSERT_TRUE(StartProgram());
    m_dialogs.QueueFile(std::nullopt);
    ASSERT_TRUE(Command(kCmdFileOpen));
    EXPECT_EQ(LastDialogFolder(false), Root() + "/arkiv");
}

// "Lagre som" onto the file that another document's window has open is refused with a message
// that names the file and that window: the other file keeps its bytes, and the document saved
// keeps its name, its state and its undo history.
TEST_F(FileCommandsTest, SaveAsOntoAFileAnotherWindowHoldsIsRefused) {
    ASSERT_TRUE(StartProgram());
    ASSERT_NO_FATAL_FAILURE(NewDocument("statics"));
    const std::string held = Path("felles.vxr");
    m_dialogs.QueueFile(held);
    ASSERT_TRUE(Command(kCmdFileSaveAs));
    const std::string bytes = ReadFileBytes(held);
    ASSERT_FALSE(bytes.empty());

    ASSERT_NO_FATAL_FAILURE(NewDocument("statics"));
    ASSERT_NO_FATAL_FAILURE(DrawSpans({4000}));
    CVxDidArevezDoc* second = Doc();
    const int steps = second->GetUndoList().GetUndoCount();
    ASSERT_TRUE(second->IsModified());
    for (const std::string& spelled : {held, Root() + "/./felles.vxr"}) {
        const std::size_t told = m_boxes.Calls().size();
        m_dialogs.QueueFile(spelled);
        Command(kCmdFileSaveAs);
        ASSERT_EQ(m_boxes.Calls().size(), told + 1) << spelled;
        EXPECT_EQ(m_boxes.Calls().back().text,
                  "Filen " + spelled +
                      " er åpen i vinduet felles.vxr. Lukk det vinduet først, eller lagre under "
                      "et annet navn.")
            << spelled;
        EXPECT_EQ(ReadFileBytes(held), bytes) << spelled;
        EXPECT_EQ(Doc(), second) << spelled;
        EXPECT_EQ(second->GetPathName(), "") << spelled;
        EXPECT_EQ(second->GetTitle(), "vxdok2") << spelled;
        EXPECT_TRUE(second->IsModified()) << spelled;
        EXPECT_EQ(second->GetUndoList().GetUndoCount(), steps) << spelled;
    }
    // Another name is taken.
    m_dialogs.QueueFile(Path("egen.vxr"));
    ASSERT_TRUE(Command(kCmdFileSaveAs));
    EXPECT_EQ(second->GetPathName(), Path("egen.vxr"));
    EXPECT_EQ(ReadFileBytes(held), bytes);
}

// The print preview opens over the main window at its size, where a page can be read.
TEST_F(FileCommandsTest, ThePrintPreviewOpensAtTheMainWindowsSize) {
    ASSERT_TRUE(StartProgram());
    ASSERT_NO_FATAL_FAILURE(NewDocument("statics"));
    ASSERT_NO_FATAL_FAILURE(DrawSpans({4000}));
    ASSERT_TRUE(Command(kCmdFilePrintPreview));
    CVxPrintPreview* preview = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = dynamic_cast<CVxPrintPreview*>(w); p != nullptr && p->isVisible())
            preview = p;
    ASSERT_NE(preview, nullptr);
    const QSize main = m_app->GetMainFrame()->size();
    EXPECT_GE(preview->width(), main.width() * 9 / 10);
    EXPECT_GE(preview->height(), main.height() * 9 / 10);
    preview->close();
    QApplication::processEvents();
}

// The sections of a timber beam that has none copied from its model tree, and pasted over the
// section of another beam (made with "Nytt tverrsnitt") that its span uses: refused with a message;
// the other beam's sections, its saved content and its undo history are as they were.
TEST_F(FileCommandsTest, APasteOfNoSectionsIsRefusedAndChangesNothing) {
    ASSERT_TRUE(StartProgram());
    ASSERT_NO_FATAL_FAILURE(NewDocument("timber"));
    ASSERT_TRUE(NewSection(kRectangularBeam));
    ReturnToMainWindow();
    ASSERT_NO_FATAL_FAILURE(DrawSpans({4000}));
    CVxDidArevezDoc* target = Doc();
    CVxRecordList* sections = Beam()->Geometries();
    ASSERT_GE(sections->GetCount(), 1);
    CVxRecord* used =
        static_cast<CStavVxElem*>(Beam()->Members()->GetAt(0))->GetSectionGeometry(0.0f, true);
    ASSERT_NE(used, nullptr);
    const std::string before = Path("foer.vxr");
    m_dialogs.QueueFile(before);
    ASSERT_TRUE(Command(kCmdFileSaveAs));
    const int steps = target->GetUndoList().GetUndoCount();

    ASSERT_NO_FATAL_FAILURE(NewDocument("timber"));
    ASSERT_EQ(Beam()->Geometries()->GetCount(), 0);
    ASSERT_TRUE(ClickTreeItem("Tverrsnittsgeometrier"));
    ASSERT_TRUE(TreeCommand(kCmdEditCopy));
    const auto copied = Clipboard().GetData(Clipboard().RegisterFormat(kFormatAllProfileSections));
    ASSERT_TRUE(copied.has_value());
    EXPECT_EQ(*copied, (std::vector<std::uint8_t>{0, 0, 0, 0}));  // a count of none

    m_app->GetMainFrame()->ActivateDocument(target);
    QApplication::processEvents();
    ASSERT_EQ(Doc(), target);
    ASSERT_TRUE(ClickTreeItem("Tverrsnittsgeometrier"));
    const std::size_t told = m_boxes.Calls().size();
    TreeCommand(kCmdEditPaste);
    ASSERT_EQ(m_boxes.Calls().size(), told + 1);
    EXPECT_EQ(m_boxes.Calls().back().text,
              "Utklippet inneholder ingen tverrsnitt. Ingenting er limt inn.");
    EXPECT_EQ(sections->GetCount(), 1);
    EXPECT_EQ(sections->GetAt(0), used);
    EXPECT_EQ(
        static_cast<CStavVxElem*>(Beam()->Members()->GetAt(0))->GetSectionGeometry(0.0f, true),
        used);
    EXPECT_EQ(target->GetUndoList().GetUndoCount(), steps);
    EXPECT_FALSE(target->IsModified());
    const std::string after = Path("etter.vxr");
    ASSERT_TRUE(target->OnSaveDocument(after));
    EXPECT_EQ(saved_document::SavedContent(after), saved_document::SavedContent(before));
}

}  // namespace
