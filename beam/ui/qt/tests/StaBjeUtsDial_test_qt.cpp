// The print-contents dialog over a calculated beam: the tree of the report's parts with check
// boxes drawn from the dialog's state images, the level buttons, OK as one undo action
// "Egenskaper...", and the report the choices give, read back from the printer file; the
// choices of spans added and inserted; the report printed to PDF through the print view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "beam/ui/StaBjeReport.h"
#include "beam/ui/qt/BjelkeApp.h"
#include "beam/ui/qt/StaBjeUtsDial.h"
#include "beam/ui/tests/BeamScenario.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxUndoList.h"
#include "framework/output/VxPrintFile.h"
#include "framework/output/VxPrintFileDecoder.h"
#include "framework/output/qt/VxPrintPreview.h"
#include "framework/output/qt/VxPrintView.h"
#include "framework/ui/qt/controls/VxWrapperKinds.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/tests/FormDriving.h"
#include "framework/ui/qt/tree/TreeCtrlEx.h"
#include "platform/commondialog.h"
#include "platform/strings.h"
#include "platform/tests/settings_sandbox.h"
#include "statics/KombKBRec.h"
#include "statics/KombValgRec.h"
#include "statics/KombVxRec.h"
#include "statics/StaBjeUtsRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "statics/tests/ReportFile610.h"

namespace {

// Two 6 m spans under 10 kN/m, an ultimate combination "Brudd", a characteristic one "Bruk" and
// an inactive one "Av", calculated.
struct PrintBeam {
    PrintBeam() {
        RegisterFormWrapperKinds();
        CVxPrintFile::SetIntermediateFileSetting(3, 0);
        s.AddSpan("6000");
        s.AddSpan("6000");
        CLastKBRec* q = s.AddUniformCase("Nyttelast", 10);
        uls = s.AddCombination("Brudd", 0, q, 1.0f);
        sls = s.AddCombination("Bruk", 1, q, 1.0f);
        s.AddCombination("Av", -2, q, 1.0f);
        status = s.Calculate();
    }
    CStaBjeUtsRec* Settings() { return FindReportSettings(s.Run()); }
    std::vector<std::string> ReportHeadings() {
        CVxPrintFile* file = nullptr;
        EXPECT_TRUE(CreateStaticsPrintFile(&s.Doc(), file));
        std::unique_ptr<CVxPrintFile> owned(file);
        std::vector<std::string> titles;
        if (!owned) return titles;
        for (const CVxPrintFileRecord& r :
             CVxPrintFileDecoder::Decode(owned->GetMemoryBytes()).records)
            if (r.code == VXPR_HEADING) titles.push_back(r.Str(1));
        return titles;
    }
    BeamScenario s;
    CKombKBRec* uls = nullptr;
    CKombKBRec* sls = nullptr;
    int status = 0;
};

// The dialog over the beam, initialised and shown as DoModal does.
struct Contents {
    explicit Contents(PrintBeam& b) {
        dialog.SetDocument(&b.s.Doc());
        EXPECT_TRUE(dialog.OnInitDialog());
        dialog.show();
        tree = dialog.GetTree();
    }
    // The item reached through the labels from the top.
    HTREEITEM Item(std::initializer_list<std::string> path) const {
        HTREEITEM item = 0;
        for (const std::string& label : path) {
            item = dialog.FindItem(label, item);
            if (item == 0) return 0;
        }
        return item;
    }
    bool Checked(std::initializer_list<std::string> path) const {
        const HTREEITEM item = Item(path);
        EXPECT_NE(item, 0u);
        return item != 0 && tree->GetItemCheck(item);
    }
    void Check(std::initializer_list<std::string> path, bool on) {
        const HTREEITEM item = Item(path);
        ASSERT_NE(item, 0u);
        tree->SetItemCheck(item, on);
    }
    std::vector<std::string> Children(std::initializer_list<std::string> path) const {
        std::vector<std::string> labels;
        for (HTREEITEM c = tree->GetChildItem(Item(path)); c != 0; c = tree->GetNextSiblingItem(c))
            labels.push_back(tree->GetItemText(c));
        return labels;
    }
    void Click(const char* name) { formdriving::ClickButton(&dialog, name); }

    CStaBjeUtsDial dialog;
    CTreeCtrlEx* tree = nullptr;
};

const std::string kRoot = "Kontinuerlig bjelke";
const std::string kResults = "Statikkresultater";
const std::string kUls = "Ekstremverdier Alle bruddgrense-kombinasjoner";
const std::string kSls = "Ekstremverdier alle bruksgrense-kombinasjoner";
const std::string kSingle = "Resultater fra enkelte kombinasjoner";
const std::string kSummary = "Sammendrag snittkrefter";

// Whether `part` stands in `all` in the same order (other entries may lie between).
bool InOrder(const std::vector<std::string>& all, const std::vector<std::string>& part) {
    auto it = all.begin();
    for (const std::string& p : part) {
        it = std::find(it, all.end(), p);
        if (it == all.end()) return false;
        ++it;
    }
    return true;
}

bool Has(const std::vector<std::string>& all, const std::string& text) {
    return std::find(all.begin(), all.end(), text) != all.end();
}

TEST(StaBjeUtsDial, TheTreeHoldsThePartsOfTheReportWithTheirChoices) {
    PrintBeam b;
    ASSERT_EQ(b.status, kResultStatics | kResultDeflections);
    Contents c(b);
    ASSERT_NE(c.tree, nullptr);
    EXPECT_EQ(c.dialog.windowTitle(), "Utskrift");
    EXPECT_EQ(c.Children({kRoot}),
              (std::vector<std::string>{"Materialdata", "Utskrift Geometri", "Utskrift Laster",
                                        "Utskrift Kombinasjoner", kResults}));
    EXPECT_EQ(c.Children({kRoot, kResults}), (std::vector<std::string>{kUls, kSls, kSingle}));
    EXPECT_EQ(c.Children({kRoot, kResults, kUls, kSummary}),
              (std::vector<std::string>{"Snittkrefter felt 1", "Snittkrefter felt 2"}));
    // The inactive combination has no entry; only the serviceability one has deflections.
    EXPECT_EQ(c.Children({kRoot, kResults, kSingle}),
              (std::vector<std::string>{"Kombinasjon: Brudd", "Kombinasjon: Bruk"}));
    EXPECT_EQ(
        c.Children({kRoot, kResults, kSingle, "Kombinasjon: Brudd"}),
        (std::vector<std::string>{kSummary, "Oppleggsreaksjoner", "Kurver for snittkrefter"}));
    EXPECT_EQ(c.Children({kRoot, kResults, kSingle, "Kombinasjon: Bruk"}),
              (std::vector<std::string>{kSummary, "Oppleggsreaksjoner", "Kurver for snittkrefter",
                                        "Nedbøyninger", "Kurver for nedbøyninger"}));
    // The boxes show the stored choices.
    EXPECT_TRUE(c.Checked({kRoot, "Materialdata"}));
    EXPECT_FALSE(c.Checked({kRoot, "Utskrift Kombinasjoner", "Figur Kombinasjoner"}));
    EXPECT_TRUE(c.Checked({kRoot, kResults, kUls, kSummary, "Snittkrefter felt 2"}));
    EXPECT_FALSE(c.Checked({kRoot, kResults, kSingle, "Kombinasjon: Bruk", "Nedbøyninger"}));
    // Items without a choice of their own have no box.
    const QTreeWidgetItem* root = CTreeCtrlEx::ItemOf(c.Item({kRoot}));
    EXPECT_FALSE(root->data(0, Qt::CheckStateRole).isValid());
}

TEST(StaBjeUtsDial, TheCheckBoxesAreTheDialogsStateImages) {
    PrintBeam b;
    {
        Contents c(b);
        ASSERT_EQ(c.dialog.GetStateImages().size(), 3u);
        // The tree draws its boxes through the dialog's style from those images.
        EXPECT_NE(c.tree->style(), QApplication::style());
        // Each check state draws its picture.
        for (const auto& [state, index] :
             {std::pair{QStyle::State_On, 2}, {QStyle::State_Off, 1}}) {
            QImage drawn(16, 16, QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::transparent);
            QPainter painter(&drawn);
            QStyleOptionViewItem option;
            option.rect = QRect(0, 0, 16, 16);
            option.state = state;
            c.tree->style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &option, &painter,
                                           c.tree);
            painter.end();
            const QImage expected = c.dialog.GetStateImages()[static_cast<std::size_t>(index)]
                                        .toImage()
                                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            EXPECT_EQ(drawn, expected) << index;
        }
        // The ticked and the empty box differ where the tick is.
        EXPECT_NE(c.dialog.GetStateImages()[1].toImage(), c.dialog.GetStateImages()[2].toImage());
    }
    // Without state images the items show no boxes.
    CStaBjeUtsDial dialog;
    dialog.SetImageLists({}, {});
    dialog.SetDocument(&b.s.Doc());
    ASSERT_TRUE(dialog.OnInitDialog());
    const HTREEITEM item = dialog.FindItem("Materialdata", dialog.FindItem(kRoot));
    ASSERT_NE(item, 0u);
    EXPECT_FALSE(CTreeCtrlEx::ItemOf(item)->data(0, Qt::CheckStateRole).isValid());
}

TEST(StaBjeUtsDial, TheLevelButtonsSetWholeLevels) {
    PrintBeam b;
    Contents c(b);
    auto levels = [&] {
        return std::vector<bool>{
            c.Checked({kRoot, "Materialdata"}), c.Checked({kRoot, "Utskrift Geometri"}),
            c.Checked({kRoot, "Utskrift Kombinasjoner", "Figur Kombinasjoner"}),
            c.Checked({kRoot, kResults, kSingle, "Kombinasjon: Bruk", "Nedbøyninger"})};
    };
    c.Click("noPrintButton");  // "Ingen Utskrift"
    EXPECT_EQ(levels(), (std::vector<bool>{false, false, false, false}));
    c.Click("smallPrintButton");  // "Liten Utskrift"
    EXPECT_EQ(levels(), (std::vector<bool>{true, false, false, false}));
    c.Click("fullPrintButton");  // "Full Utskrift"
    EXPECT_EQ(levels(), (std::vector<bool>{true, true, false, false}));
    c.Click("hugePrintButton");  // "Enorm Utskrift"
    EXPECT_EQ(levels(), (std::vector<bool>{true, true, true, true}));
    // Nothing is written before OK.
    EXPECT_EQ(b.Settings()->GetInt(STABJEUTS_COMBINATION_DRAWINGS), 0);
}

TEST(StaBjeUtsDial, OkIsOneUndoActionAndCancelWritesNothing) {
    PrintBeam b;
    CVxUndoList& undo = b.s.Doc().GetUndoList();
    {
        Contents c(b);
        c.Click("hugePrintButton");
        formdriving::ClickCancel(&c.dialog);
        EXPECT_EQ(b.Settings()->GetInt(STABJEUTS_COMBINATION_DRAWINGS), 0);
        EXPECT_EQ(undo.GetUndoCount(), 0);
    }
    Contents c(b);
    c.Click("hugePrintButton");
    formdriving::ClickOk(&c.dialog);
    EXPECT_EQ(c.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(b.Settings()->GetInt(STABJEUTS_COMBINATION_DRAWINGS), 1);
    EXPECT_EQ(b.Settings()->FindCombinationChoice(b.sls)->GetInt(KOMBVALG_DEFLECTIONS), 1);
    ASSERT_EQ(undo.GetUndoCount(), 1);
    EXPECT_EQ(undo.GetUndoLabel(), 27443U);  // "Egenskaper..."
    EXPECT_EQ(LoadString(27443), "Egenskaper...");
    // The choices change no result: the results stay valid.
    EXPECT_EQ(b.s.Doc().GetValidResults(), kResultStatics | kResultDeflections);
    ASSERT_TRUE(undo.Undo());
    EXPECT_EQ(b.Settings()->GetInt(STABJEUTS_COMBINATION_DRAWINGS), 0);
    EXPECT_EQ(b.Settings()->FindCombinationChoice(b.sls)->GetInt(KOMBVALG_DEFLECTIONS), 0);
}

// Runs the dialog, presses the level button and OK, and answers the report's headings.
std::vector<std::string> HeadingsAfter(PrintBeam& b, const char* button,
                                       std::initializer_list<std::string> cleared = {}) {
    Contents c(b);
    c.Click(button);
    for (const std::string& combination : cleared) {
        const HTREEITEM item = c.Item({kRoot, kResults, kSingle, combination});
        std::vector<HTREEITEM> stack{item};
        while (!stack.empty()) {
            const HTREEITEM i = stack.back();
            stack.pop_back();
            c.tree->SetItemCheck(i, false);
            for (HTREEITEM k = c.tree->GetChildItem(i); k != 0; k = c.tree->GetNextSiblingItem(k))
                stack.push_back(k);
        }
    }
    formdriving::ClickOk(&c.dialog);
    return b.ReportHeadings();
}

TEST(StaBjeUtsDial, TheReportFollowsTheChoicesOfTheDialog) {
    PrintBeam b;
    const std::string inputDrawings = LoadString(5189);   // "Grafisk presentasjon av inndata"
    const std::string resultDrawings = LoadString(5190);  // "... snittkrefter og nedbøyninger"
    const std::string signs = LoadString(1824);           // "Fortegnsregler"
    const std::string ulsResults =
        "Resultater for kombinasjon: Brudd (" + b.uls->GetOwnTypeText() + ")";
    const std::string slsResults =
        "Resultater for kombinasjon: Bruk (" + b.sls->GetOwnTypeText() + ")";

    // Nothing chosen: the result part's heading and the sign conventions only.
    EXPECT_EQ(HeadingsAfter(b, "noPrintButton"), (std::vector<std::string>{resultDrawings, signs}));

    // Level 0: drawings of the loads and the beam, the material, the combination table, the
    // support reactions of the envelope; no load-case table, no single combination.
    const auto small = HeadingsAfter(b, "smallPrintButton");
    EXPECT_TRUE(InOrder(small, {inputDrawings, "Lasttilfeller", "Geometri", "Laster",
                                resultDrawings, "Oppleggskrefter", signs}));
    // The combination table, but no combination drawings under the same title.
    EXPECT_EQ(std::count(small.begin(), small.end(), "Lastkombinasjoner"), 1);
    EXPECT_FALSE(Has(small, ulsResults));

    // Levels 0 and 1: the same parts and more; still no single combination.
    const auto full = HeadingsAfter(b, "fullPrintButton");
    EXPECT_GT(full.size(), small.size());
    EXPECT_TRUE(InOrder(full, {inputDrawings, "Lasttilfeller", "Geometri", "Laster", resultDrawings,
                               "Oppleggskrefter", signs}));
    EXPECT_FALSE(Has(full, ulsResults));

    // All levels: the combination drawings and each calculated combination's own part.
    const auto all = HeadingsAfter(b, "hugePrintButton");
    EXPECT_TRUE(InOrder(all, {inputDrawings, "Lasttilfeller", "Lastkombinasjoner", "Geometri",
                              "Laster", "Lastkombinasjoner", resultDrawings, "Oppleggskrefter",
                              ulsResults, LoadString(5195), slsResults, resultDrawings, signs}));
    EXPECT_FALSE(Has(all, "Resultater for kombinasjon: Av (" +
                              b.s.Run()->Combinations()->GetAt(2)->GetText(KOMB_NAME) + ")"));

    // A combination whose boxes are all cleared gets nothing at all.
    const auto without = HeadingsAfter(b, "hugePrintButton", {"Kombinasjon: Brudd"});
    EXPECT_FALSE(Has(without, ulsResults));
    EXPECT_FALSE(Has(without, LoadString(5195)));
    EXPECT_TRUE(Has(without, slsResults));

    // Without valid results only the input part is printed, without the sign conventions.
    b.s.TypeSpanCell(1, 1, "5000");
    ASSERT_EQ(b.s.Doc().GetStatusFlags(), 0);
    const auto input = b.ReportHeadings();
    EXPECT_TRUE(InOrder(input, {inputDrawings, "Lasttilfeller", "Geometri", "Laster"}));
    EXPECT_FALSE(Has(input, resultDrawings));
    EXPECT_FALSE(Has(input, signs));
    EXPECT_FALSE(Has(input, slsResults));
}

TEST(StaBjeUtsDial, TheChoicesFollowSpansAddedAndInserted) {
    PrintBeam b;
    {
        Contents c(b);
        c.Click("hugePrintButton");  // every span of every combination chosen
        formdriving::ClickOk(&c.dialog);
    }
    // A span at the end: chosen in the envelope, not in the combinations.
    b.s.AddSpan("4000");
    {
        Contents c(b);
        EXPECT_TRUE(c.Checked({kRoot, kResults, kUls, kSummary, "Snittkrefter felt 3"}));
        for (const char* combination : {"Kombinasjon: Brudd", "Kombinasjon: Bruk"}) {
            EXPECT_TRUE(c.Checked(
                {kRoot, kResults, kSingle, combination, kSummary, "Snittkrefter felt 1"}));
            EXPECT_FALSE(c.Checked(
                {kRoot, kResults, kSingle, combination, kSummary, "Snittkrefter felt 3"}));
        }
        c.Click("smallPrintButton");  // level 0 only: no span chosen anywhere
        formdriving::ClickOk(&c.dialog);
    }
    // A span inserted at the start: chosen everywhere, the others keep their choices.
    b.s.Run()->InsertSpan(0, 3000);
    Contents c(b);
    EXPECT_EQ(c.Children({kRoot, kResults, kUls, kSummary}).size(), 4u);
    EXPECT_TRUE(c.Checked({kRoot, kResults, kUls, kSummary, "Snittkrefter felt 1"}));
    EXPECT_FALSE(c.Checked({kRoot, kResults, kUls, kSummary, "Snittkrefter felt 2"}));
    for (const char* combination : {"Kombinasjon: Brudd", "Kombinasjon: Bruk"}) {
        EXPECT_TRUE(
            c.Checked({kRoot, kResults, kSingle, combination, kSummary, "Snittkrefter felt 1"}));
        EXPECT_FALSE(
            c.Checked({kRoot, kResults, kSingle, combination, kSummary, "Snittkrefter felt 4"}));
    }
}

// The main frame's printout of a beam document is its statics report.
class BeamReportFrame : public CVxMDIFrameWnd {
public:
    explicit BeamReportFrame(CVxWinApp* app) : CVxMDIFrameWnd(app) { CVxPrintView::Install(*this); }
    bool CreatePrintFile(CPxtDocument* document, CVxPrintFile*& file) override {
        ++made;
        return CreateStaticsPrintFile(document, file);
    }
    int made = 0;
};

class PrintingApp : public CBjelkeApp {
public:
    PrintingApp() : CBjelkeApp(27, 2, 4) {}
};

std::string FirstBytes(const std::string& path, std::size_t count) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Printing reads and writes the user's settings: in a folder of the test's own.
using StaBjeReportPrinting = SettingsSandbox;

TEST_F(StaBjeReportPrinting, ThePreviewShowsPagesAndThePdfIsAPdf) {
    PrintBeam b;  // outlives the windows
    PrintingApp app;
    BeamReportFrame frame(&app);
    CScriptedCommonDialogs dialogs;
    {
        Contents c(b);
        c.Click("hugePrintButton");
        formdriving::ClickOk(&c.dialog);
    }
    ASSERT_TRUE(frame.PrintPreviewDocument(&b.s.Doc()));
    auto* view = dynamic_cast<CVxPrintView*>(frame.GetPrintView());
    ASSERT_NE(view, nullptr);
    CVxPrintPreview* preview = view->GetPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(preview->PageImage(1).isNull());
    EXPECT_FALSE(preview->PageImage(2).isNull());
    preview->ClosePreview();

    QTemporaryDir dir;
    const std::string pdf = dir.path().toStdString() + "/bjelke.pdf";
    VxPrintRequest request;
    request.outputFile = pdf;
    request.allPages = true;
    request.fromPage = 1;
    request.toPage = 9999;
    dialogs.QueuePrinter(request);
    ASSERT_TRUE(frame.PrintDocument(&b.s.Doc()));
    EXPECT_EQ(frame.made, 2);
    EXPECT_EQ(FirstBytes(pdf, 4), "%PDF");
}

TEST_F(StaBjeReportPrinting, APrinterFileThatCannotBeMadeIsNeitherPreviewedNorPrinted) {
    PrintBeam b;
    PrintingApp app;
    BeamReportFrame frame(&app);
    CScriptedCommonDialogs dialogs;
    const char* old = std::getenv("TMPDIR");
    const std::string kept = old != nullptr ? old : "";
    setenv("TMPDIR", "/nonexistent-folder-of-the-printing-test", 1);
    CVxPrintFile::SetIntermediateFileSetting(1, 0);
    const std::size_t before = b.s.Messages().Calls().size();

    EXPECT_FALSE(frame.PrintPreviewDocument(&b.s.Doc()));
    auto* view = dynamic_cast<CVxPrintView*>(frame.GetPrintView());
    // The print view is made, but no preview stands in it.
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetPreview(), nullptr);

    QTemporaryDir dir;
    const std::string pdf = dir.path().toStdString() + "/bjelke.pdf";
    VxPrintRequest request;
    request.outputFile = pdf;
    request.allPages = true;
    dialogs.QueuePrinter(request);
    EXPECT_FALSE(frame.PrintDocument(&b.s.Doc()));
    EXPECT_FALSE(std::filesystem::exists(pdf));

    CVxPrintFile::SetIntermediateFileSetting(3, 0);
    if (old != nullptr)
        setenv("TMPDIR", kept.c_str(), 1);
    else
        unsetenv("TMPDIR");
    // Each attempt told the user once.
    EXPECT_EQ(b.s.Messages().Calls().size(), before + 2);
}

// A file of version 610 holds no combination choices: it opens with one per combination, shown
// unchecked in the dialog.
class StaBjeUtsDialOldFile : public StaticsTest {};

TEST_F(StaBjeUtsDialOldFile, AFileOfVersion610OpensWithOneChoicePerCombination) {
    RegisterFormWrapperKinds();
    BeamModel b;
    b.AddSpan(4000);
    b.AddSpan(3000);
    b.AddCombination("KombA", 0);
    b.AddCombination("KombB", 8);
    b.Run()->SetInt(4, STATBJ_RELIABILITY);
    for (int span : {0, 1}) b.Span(span)->GetList(kListSpanDeflections)->RemoveAll();
    const Bytes file = MakeReportFile610(b);
    ASSERT_FALSE(file.empty());
    BeamModel opened;
    ASSERT_TRUE(OpenFromBytes(opened.Document(), file, "v610.vxr"));

    CStaBjeUtsDial dialog;
    dialog.SetDocument(&opened.Document());
    ASSERT_TRUE(dialog.OnInitDialog());
    CTreeCtrlEx* tree = dialog.GetTree();
    const HTREEITEM single =
        dialog.FindItem(kSingle, dialog.FindItem(kResults, dialog.FindItem(kRoot)));
    ASSERT_NE(single, 0u);
    std::vector<std::string> combinations;
    for (HTREEITEM c = tree->GetChildItem(single); c != 0; c = tree->GetNextSiblingItem(c)) {
        combinations.push_back(tree->GetItemText(c));
        // Nothing of the combination is chosen, its spans included.
        std::vector<HTREEITEM> stack{tree->GetChildItem(c)};
        while (!stack.empty()) {
            const HTREEITEM i = stack.back();
            stack.pop_back();
            if (i == 0) continue;
            EXPECT_FALSE(tree->GetItemCheck(i)) << tree->GetItemText(i);
            stack.push_back(tree->GetNextSiblingItem(i));
            stack.push_back(tree->GetChildItem(i));
        }
    }
    EXPECT_EQ(combinations, (std::vector<std::string>{"Kombinasjon: KombA", "Kombinasjon: KombB"}));
    const HTREEITEM summary =
        dialog.FindItem(kSummary, dialog.FindItem("Kombinasjon: KombB", single));
    int spans = 0;
    for (HTREEITEM c = tree->GetChildItem(summary); c != 0; c = tree->GetNextSiblingItem(c))
        ++spans;
    EXPECT_EQ(spans, 2);
}

}  // namespace
