// The graphics colours: the timber programs' default table, and the colours dialog editing the
// application's table through the system colour dialog, saving on OK (every view repaints) and
// leaving the settings untouched on Cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxIniFile.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxMultiDocTemplate.h"
#include "framework/output/tests/FakeFigureView.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/draw/TimberColours.h"
#include "framework/ui/qt/shell/PxtWinApp.h"
#include "framework/ui/qt/shell/VxTemplateDialog.h"
#include "framework/ui/qt/tests/FormDriving.h"
#include "platform/commondialog.h"
#include "platform/strings.h"
#include "platform/tests/settings_sandbox.h"

namespace {

// Checks a colour table at three levels: the table's values and names, the application that loads
// it, and the dialog that edits it. The fixture owns an application with one open document and a
// recording view. A test passes its clicks to RunColours, which plays them inside the modal
// dialog, and afterwards reads the application's table, the view's repaint count and the files
// under the sandbox root. The system colour dialog is scripted, so the chosen colour has to be
// queued before the edit button is clicked.
TEST(TimberColours, TheTableReadsDownTheLeftColumnThenTheRightAsBgr) {
    // Element, its string, and the RGB of the element table turned by hand into 0x00BBGGRR.
    struct Case {
        int index;
        const char* name;
        unsigned colour;
    } cases[] = {
        {0, "Grid-linjer", 0xC0C0C0},
        {6, "Koordinat-punkter", 0x0000FF},             // FF0000: red
        {13, "Jevn last", 0x800080},                    // last of the left column
        {14, "Trapeslast", 0x800080},                   // first of the right column
        {15, "Armeringsjern", 0x004080},                // 804000
        {17, "Kapasitet", 0xFF0000},                    // 0000FF: blue
        {19, "Overskridelser", 0x8080FF},               // FF8080
        {24, "Vindu med hjelpeinformasjon", 0x80FFFF},  // FFFF80
        {26, "Tre", 0x80FFFF},
        {28, "Omriss", 0x000000},
    };
    // Stops the test here on a wrong size, since the loop below indexes the table up to 28 without
    // a bounds check.
    ASSERT_EQ(TimberDefaultColours().size(), 29u);
    for (const Case& c : cases) {
        EXPECT_EQ(TimberDefaultColours()[std::size_t(c.index)], c.colour) << c.name;
        // The names are consecutive strings in table order, so the element's index is also its
        // offset from the first string id.
        EXPECT_EQ(LoadString(kTimberFirstColourName + unsigned(c.index)), c.name);
    }
}

class TimberApp : public CPxtWinApp {
public:
    // LoadColours is called in this constructor's body, after the count and first name are set. A
    // virtual call made from here reaches the GetDefaultColour below; from the base constructor it
    // would not.
    TimberApp() : CPxtWinApp(27, 2, 4) {
        m_colourCount = kTimberColourCount;
        m_firstColourName = kTimberFirstColourName;
        LoadColours();
    }
    unsigned GetDefaultColour(int index) const override {
        return TimberDefaultColours()[std::size_t(index)];
    }
};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every file under the folder with its bytes.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder, ec))
        if (e.is_regular_file()) files[e.path().string()] = ReadAll(e.path().string());
    return files;
}

class ColoursDialogTest : public SettingsSandbox {
protected:
    // Runs the colours command; `inside` acts on the dialog (which is left with Escape if it
    // stays).
    void RunColours(const std::function<void(CVxTemplateDialog*)>& inside) {
        // Queued before the command because OnCommand doesn't return while the modal dialog is
        // open; the timer fires in the dialog's own event loop. Capturing by reference works
        // because this call is still on the stack then.
        QTimer::singleShot(0, [&] {
            auto* dialog = dynamic_cast<CVxTemplateDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen = dialog->GetTemplateId();
            inside(dialog);
            formdriving::Escape(dialog);
        });
        app.OnCommand(kCmdGraphicsColours);
    }
    void SetUp() override {
        SettingsSandbox::SetUp();
        // The app member is constructed before SetUp runs, so this key applies to what it saves
        // later and to an application a test creates itself.
        SetApplicationProfileKey("Software\\KMR\\KVERK\\Revira\\TEST\\colours");
        auto made = std::make_unique<CVxMultiDocTemplate>(
            [] { return std::make_unique<CPxtDocument>(); }, "");
        docTemplate = app.AddDocTemplate(std::move(made));
        document = docTemplate->OpenDocumentFile(nullptr, false);
        ASSERT_NE(document, nullptr);
        document->AddView(&view);
    }
    void TearDown() override {
        // The view is declared after the app and so destroyed before it; detaching it here keeps
        // the document from holding a pointer to a dead view.
        document->RemoveView(&view);
        SetApplicationProfileKey({});
        SettingsSandbox::TearDown();
    }
    TimberApp app;
    CVxMultiDocTemplate* docTemplate = nullptr;
    CPxtDocument* document = nullptr;
    CRecordingTarget view;
    int seen = 0;
};

TEST_F(ColoursDialogTest, OkStoresTheEditedColourSavesItAndRepaintsTheViews) {
    CScriptedCommonDialogs dialogs;
    dialogs.QueueColour(0x123456u);
    std::vector<std::string> names;
    RunColours([&](CVxTemplateDialog* d) {
        auto* list = formdriving::Control<QListWidget>(d, "graphicElementsList");
        for (int i = 0; i < list->count(); ++i)
            names.push_back(list->item(i)->text().toStdString());
        EXPECT_EQ(list->currentRow(), 0);
        list->setCurrentRow(3);
        formdriving::ClickButton(d, "editColourButton");
        const QColor swatch =
            formdriving::Control(d, "colourSwatch")->palette().color(QPalette::Window);
        EXPECT_EQ(swatch, QColor(0x56, 0x34, 0x12));  // 0x00BBGGRR 0x123456
        formdriving::ClickOk(d);
    });
    EXPECT_EQ(seen, 910);
    ASSERT_EQ(names.size(), 29u);
    EXPECT_EQ(names[0], "Grid-linjer");
    EXPECT_EQ(names[28], "Omriss");
    EXPECT_EQ(app.GetColourTable()[3], 0x123456u);
    // The neighbouring row keeps its colour, so the edit went to the selected row alone.
    EXPECT_EQ(app.GetColourTable()[2], 0x000000u);
    EXPECT_EQ(view.Count(WM_VX_REPAINT), 1);
    // Saved: a new application reads the edited colour back.
    TimberApp again;
    EXPECT_EQ(again.GetColourTable()[3], 0x123456u);
    bool found = false;
    // Searches the bytes of each file, so the check doesn't depend on which file holds the
    // settings. Index 3 is stored as Farge4.
    for (const auto& [path, bytes] : Snapshot(Root()))
        found |= bytes.find("Farge4") != std::string::npos;
    EXPECT_TRUE(found) << "Farge + (index + 1)";
}

TEST_F(ColoursDialogTest, CancelLeavesTheSettingsFileByteIdentical) {
    // Writes the settings first so that there is a file to compare; two empty snapshots would be
    // equal and prove nothing.
    app.SaveColours();
    const auto before = Snapshot(Root());
    ASSERT_FALSE(before.empty());
    CScriptedCommonDialogs dialogs;
    dialogs.QueueColour(0x00FF00u);
    RunColours([&](CVxTemplateDialog* d) {
        formdriving::Control<QListWidget>(d, "graphicElementsList")->setCurrentRow(5);
        formdriving::ClickButton(d, "editColourButton");
        formdriving::ClickCancel(d);
    });
    // The maps compare paths as well as bytes, so a file added or removed by the cancelled dialog
    // fails too.
    EXPECT_EQ(Snapshot(Root()), before);
    EXPECT_EQ(app.GetColourTable()[5], 0x808080u);
    EXPECT_EQ(view.Count(WM_VX_REPAINT), 0);
}

}  // namespace
