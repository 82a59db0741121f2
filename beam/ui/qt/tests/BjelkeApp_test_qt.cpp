// The continuous-beam application layer without its windows: the colour defaults and the colour
// slots, the clipboard formats in their order, the model command and the annex commands with and
// without an active document.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/ui/BeamEditorView.h"
#include "beam/ui/qt/BjelkeApp.h"
#include "framework/data/KjoringRecord.h"
#include "framework/data/VxUndoList.h"
#include "platform/clipboard.h"
#include "platform/strings.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/TekNasjonalNorwegian.h"

namespace {

// The application with the document the commands see set by the test, and frames that are
// "made" without windows.
class TestApp : public CBjelkeApp {
public:
    TestApp() : CBjelkeApp(27, 2, 4) {}
    CPxtDocument* GetCommandDocument() const override { return active; }
    bool CreateDocumentFrame(CPxtDocument& document) override {
        active = &document;
        return true;
    }
    CPxtDocument* active = nullptr;
};

CVxCmdUI Update(CBjelkeApp& app, unsigned id) {
    CVxCmdUI ui;
    ui.id = id;
    EXPECT_TRUE(app.OnUpdateCommand(ui)) << id;
    return ui;
}

TEST(BjelkeApp, TheColourTableHasTheBeamsDefaultsAndFeedsTheFrameworkSlots) {
    TestApp app;
    EXPECT_EQ(app.GetFirstColourNameId(), 5088U);
    EXPECT_EQ(LoadString(5088), "Grid-linjer");
    EXPECT_EQ(LoadString(5088 + 25), "Felter med resultater");
    // The defaults as 0x00BBGGRR, entry by entry.
    const unsigned expected[26] = {
        0xC0C0C0, 0xC0C0C0, 0x000000, 0x000000, 0x808080, 0x808080, 0x0000FF, 0x000000, 0x000000,
        0x808080, 0xC0C0C0, 0x800080, 0x800080, 0x800080, 0x800080, 0x004080, 0x004080, 0xFF0000,
        0x0000FF, 0x8080FF, 0x0000FF, 0xFF0000, 0x004080, 0x0000FF, 0x80FFFF, 0x80FFFF};
    for (int i = 0; i < 26; ++i) EXPECT_EQ(app.GetDefaultColour(i), expected[i]) << i;
    // Before the user's colours are loaded the slots answer the defaults.
    EXPECT_EQ(app.GetGridColour(), 0xC0C0C0U);
    EXPECT_EQ(app.GetMarkColour(), 0x8080FFU);
    EXPECT_EQ(app.GetHighlightColour(), 0x0000FFU);
    EXPECT_EQ(app.GetHelpPaneColour(), 0x80FFFFU);
    EXPECT_EQ(app.GetReadOnlyColour(), 0x80FFFFU);
    // With the user's colours each slot reads its own entry.
    std::vector<unsigned> user(26);
    for (unsigned i = 0; i < 26; ++i) user[i] = 0x100 + i;
    app.SetColourTable(user);
    EXPECT_EQ(app.GetGridColour(), 0x100U);
    EXPECT_EQ(app.GetMarkColour(), 0x100U + 19);
    EXPECT_EQ(app.GetHighlightColour(), 0x100U + 23);
    EXPECT_EQ(app.GetHelpPaneColour(), 0x100U + 24);
    EXPECT_EQ(app.GetReadOnlyColour(), 0x100U + 25);
}

// The beam's figures and sketches draw in the table's colours while the application lives.
TEST(BjelkeApp, TheBeamDrawingsTakeTheirColoursFromTheTable) {
    {
        TestApp app;
        EXPECT_EQ(BeamColour(9), 0x808080U);  // the default of "Felt i dekke/bjelke"
        std::vector<unsigned> user(26);
        for (unsigned i = 0; i < 26; ++i) user[i] = 0x200 + i;
        app.SetColourTable(user);
        EXPECT_EQ(BeamColour(9), 0x209U);
        EXPECT_EQ(BeamColour(10), 0x20AU);
    }
    EXPECT_EQ(BeamColour(9), 0U);
}

TEST(BjelkeApp, TheTenClipboardFormatsAreRegisteredInTheirOrder) {
    TestApp app;
    const std::vector<std::string> names = {
        "PXTW ZazeVuvad Materialdata",
        "PXTW ZazeVuvad Hovedgeometri",
        "PXTW ZazeVuvad Alle Tverrsnittsgeometrier",
        "PXTW ZazeVuvad En Tverrsnittsgeometri",
        "PXTW ZazeVuvad Alle Søylegeometrier",
        "PXTW ZazeVuvad En Søylegeometri",
        "PXTW ZazeVuvad Alle Lasttilfeller",
        "PXTW ZazeVuvad Et Lasttilfelle",
        "PXTW-EU ZazeVuvad Alle Kombinasjoner",
        "PXTW-EU ZazeVuvad En Kombinasjon",
    };
    std::vector<std::string> registered;
    for (unsigned format : app.GetClipboardFormats())
        registered.push_back(Clipboard().GetFormatName(format));
    EXPECT_EQ(registered, names);
    // The same name gives the same number: the lists' own registrations agree with the app's.
    EXPECT_EQ(Clipboard().RegisterFormat(names[2]), app.GetClipboardFormats()[2]);
}

TEST(BjelkeApp, TheAnnexCommandsWithoutADocumentChangeOnlyTheApplication) {
    TestApp app;
    EXPECT_EQ(app.GetNationalAnnex(), 1);
    EXPECT_TRUE(*Update(app, kCmdAnnexNorwegian).checked);
    EXPECT_FALSE(*Update(app, kCmdAnnexDefault).checked);
    ASSERT_TRUE(app.OnCommand(kCmdAnnexDefault));
    EXPECT_EQ(app.GetNationalAnnex(), 0);
    EXPECT_TRUE(Update(app, kCmdAnnexDefault).enabled);
    EXPECT_TRUE(*Update(app, kCmdAnnexDefault).checked);
    EXPECT_FALSE(*Update(app, kCmdAnnexNorwegian).checked);
    // The next new document takes it.
    CBjelkeDocument doc(&app.GetModelChoice());
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.GetRun()->GetNationalAnnex(), 0);
}

TEST(BjelkeApp, TheAnnexCommandOnADocumentIsOneUndoableActionThatClearsResults) {
    TestApp app;
    CBjelkeDocument doc(&app.GetModelChoice());
    ASSERT_TRUE(doc.OnNewDocument());
    app.active = &doc;
    ASSERT_EQ(doc.GetRun()->GetNationalAnnex(), 1);
    ASSERT_NE(DynamicDowncast<CTekNasjonalNorwegian>(doc.GetRun()->GetNationalAnnexObject()),
              nullptr);
    doc.SetStatusFlags(2 | 4);

    ASSERT_TRUE(app.OnCommand(kCmdAnnexDefault));
    EXPECT_EQ(doc.GetRun()->GetNationalAnnex(), 0);
    EXPECT_EQ(app.GetNationalAnnex(), 0);
    EXPECT_EQ(DynamicDowncast<CTekNasjonalNorwegian>(doc.GetRun()->GetNationalAnnexObject()),
              nullptr);
    EXPECT_EQ(doc.GetStatusFlags(), 0);
    EXPECT_EQ(doc.GetUndoList().GetUndoCount(), 1);
    EXPECT_EQ(doc.GetUndoList().GetUndoLabel(), 27446U);
    EXPECT_TRUE(*Update(app, kCmdAnnexDefault).checked);

    ASSERT_TRUE(doc.GetUndoList().Undo());
    EXPECT_EQ(doc.GetRun()->GetNationalAnnex(), 1);
    EXPECT_NE(DynamicDowncast<CTekNasjonalNorwegian>(doc.GetRun()->GetNationalAnnexObject()),
              nullptr);
    // The check marks follow the document, not the application.
    EXPECT_TRUE(*Update(app, kCmdAnnexNorwegian).checked);
}

TEST(BjelkeApp, TheStaticsModelCommandMakesANewDocumentOfThatModel) {
    TestApp app;
    app.AddDocTemplates();
    ASSERT_NE(app.GetMainTemplate(), nullptr);
    EXPECT_EQ(app.GetMainTemplate()->GetFrameClass(), "CStatBjelk3WaySplitter");
    EXPECT_EQ(app.GetMainTemplate()->GetViewClass(), "CTreeViewEx");
    // The result curves' template: their view's saved settings are kept under its id.
    const CVxMultiDocTemplate* curves =
        app.FindDocTemplate("CTKombKBSnittGrafFrame", "CTKombKBSnittGrafView");
    ASSERT_NE(curves, nullptr);
    EXPECT_EQ(curves->GetResourceId(), 19);
    EXPECT_EQ(app.GetFirstDocTemplate(), app.GetMainTemplate());
    EXPECT_FALSE(*Update(app, kCmdModelStatics).checked);

    ASSERT_TRUE(app.OnCommand(kCmdModelStatics));
    ASSERT_EQ(app.GetMainTemplate()->GetDocuments().size(), 1U);
    auto* doc = DynamicDowncast<CBjelkeDocument>(app.GetMainTemplate()->GetDocuments()[0].get());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(app.GetModelType(), 0);
    EXPECT_EQ(app.GetModelName(), "Statikk for kontinuerlig bjelke");
    EXPECT_EQ(doc->GetRun()->GetProgramType(), 0);
    EXPECT_EQ(doc->GetModelName(), "Statikk for kontinuerlig bjelke");
    EXPECT_EQ(doc->GetRun()->GetText(KJ_HEADER), "Statikk for kontinuerlig bjelke");
    app.active = doc;
    EXPECT_TRUE(*Update(app, kCmdModelStatics).checked);
    EXPECT_TRUE(Update(app, kCmdFileNew).enabled);

    // A type this layer does not know keeps the model name.
    std::string name = "uendret";
    app.GetDefaultTitle(4, name);
    EXPECT_EQ(name, "uendret");
}

}  // namespace
