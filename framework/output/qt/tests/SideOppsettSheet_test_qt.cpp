// The page-setup sheet over a document's report layout: pages exchange their values through the
// shared info, OK writes it into the run record without undo and without touching the results,
// Cancel leaves the run record as it was; the enabling rules and edit limits of the pages; the
// standard layout and template files through the common dialogs.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "framework/data/ProjectIniFile.h"
#include "framework/data/SkriftRecord.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/tests/test_documents.h"
#include "framework/output/qt/OutputDialogs.h"
#include "framework/output/qt/SideOppsettSheet.h"
#include "framework/output/qt/tests/DialogTestSupport.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/controls/VxEdit.h"
#include "framework/ui/qt/shell/PxtDocumentCommands.h"
#include "framework/ui/qt/tests/FormDriving.h"
#include "platform/commondialog.h"
#include "platform/messagebox.h"
#include "platform/tests/settings_sandbox.h"

namespace {

// Drives the modal sheet through its own widgets and compares what the pages show, and what the
// run record holds afterwards, with what was typed. A test hands RunSheet a callback that acts on
// the open sheet; page texts are read inside it and the record after it. Document, run record and
// recorded message boxes are shared by the tests' helpers and made anew for each test. Scripted
// answers for the common dialogs must be queued before the button that opens such a dialog is
// clicked.
class SideOppsettTest : public SettingsSandbox {
protected:
    void SetUp() override {
        SettingsSandbox::SetUp();
        // The country settings are shared by the whole process, so the decimal sign is fixed to a
        // point here, before any document or number text is made.
        CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", "."}});
        NewDocument(doc);
        // The cast is unchecked; it holds because NewDocument has just installed a CLayoutRun as
        // the run record.
        run = static_cast<CKjoringRecord*>(doc.GetRunRecord());
    }
    void TearDown() override {
        // An empty source drops the decimal sign set by SetUp, so that it does not leak into tests
        // that run later in the same process.
        CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{});
        SettingsSandbox::TearDown();
    }
    static void NewDocument(CTestCalcDocument& d) {
        // The run record has to be in place before OnNewDocument, which prepares the document with
        // it. SaveStandardReachesANewDocument depends on this order to see the stored standard in
        // a second document.
        d.SetRunRecord(std::make_unique<CLayoutRun>());
        d.OnNewDocument();
    }
    // Runs the sheet on the document; `inside` acts on it. True when it ended with OK.
    bool RunSheet(const std::function<void(CSideOppsettSheet&)>& inside) {
        // Set when Run returns, which is after `inside` has acted on the sheet and the sheet has
        // been closed.
        bool ok = false;
        WhileModal<CSideOppsettSheet>([&] { ok = CSideOppsettSheet::Run(doc, nullptr); }, inside);
        return ok;
    }
    static QWidget* Page(CSideOppsettSheet& s, int index) { return s.GetPage(index); }
    static QLineEdit* Line(CSideOppsettSheet& s, int page, const char* name) {
        return Control<QLineEdit>(Page(s, page), name);
    }
    static QCheckBox* Box(CSideOppsettSheet& s, int page, const char* name) {
        return Control<QCheckBox>(Page(s, page), name);
    }
    // The text a number edit of the page shows for the value.
    static QString Shown(CSideOppsettSheet& s, int page, const char* name, double value) {
        // Goes from the widget's vxId property to the page's form control and lets that control
        // format the value, so that tests need not know the decimals or unit a field shows. A
        // field that is not found, or is not a CVxEdit, gives "?" instead of a null access.
        const QWidget* field = Control(Page(s, page), name);
        if (field == nullptr) return "?";
        auto* edit = dynamic_cast<CVxEdit*>(
            s.GetPage(page)->GetFormData().FindControl(field->property("vxId").toInt()));
        return edit != nullptr ? QString::fromStdString(edit->GetEditData().Format(value))
                               : QString("?");
    }
    static void Click(CSideOppsettSheet& s, int page, const char* name) {
        formdriving::ClickButton(Page(s, page), name);
    }
    static void Ok(CSideOppsettSheet& s) { formdriving::ClickOk(&s); }

    // Records the message boxes, so a test can check both that the user was told something and
    // that nothing was said.
    CScriptedMessageBox boxes;
    CTestCalcDocument doc;
    // Not owned: the document took the record as a unique_ptr, so this is valid only while `doc`
    // keeps that record.
    CKjoringRecord* run = nullptr;
};

TEST_F(SideOppsettTest, SevenPagesInOrderOnOneRowOfTabs) {
    RunSheet([](CSideOppsettSheet& s) {
        EXPECT_EQ(s.windowTitle(), "Utskriftsformat");
        // An ASSERT inside the callback leaves the callback only; the code after RunSheet still
        // runs. Here it guards the loop, which indexes pages 0 to 6.
        ASSERT_EQ(s.GetPageCount(), 7);
        const char* captions[] = {"Sideoppsett", "Første side", "Siste side",   "Topptekst",
                                  "Bunntekst",   "Skrift",      "Blanke linjer"};
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(s.GetTabWidget()->tabText(i), captions[i]);
            // Template ids follow the page order without gaps: 901 for page 0, 907 for page 6.
            EXPECT_EQ(s.GetPage(i)->GetTemplateId(), 901 + i);
        }
        EXPECT_TRUE(s.GetTabWidget()->usesScrollButtons());
        EXPECT_EQ(s.GetActiveIndex(), 0);
        // OK and Cancel only.
        EXPECT_NE(formdriving::DialogButton(&s, IDOK), nullptr);
        EXPECT_NE(formdriving::DialogButton(&s, IDCANCEL), nullptr);
    });
}

// Uses one control of each kind, a line edit, a check box and a multi-line edit, since each has
// its own way to and from the shared info.
TEST_F(SideOppsettTest, ValuesTypedOnAPageComeBackAfterSwitchingPages) {
    RunSheet([&](CSideOppsettSheet& s) {
        Line(s, 0, "pageNumberPrefixEdit")->setText("Sidenr ");
        Line(s, 0, "topMarginEdit")->setText(Shown(s, 0, "topMarginEdit", 25.5));
        Box(s, 0, "repeatTableHeaderCheck")->setChecked(false);
        ASSERT_TRUE(s.SetActivePage(1));
        Box(s, 1, "documentHeadingCheck")->setChecked(true);
        Line(s, 1, "documentHeadingEdit")->setText("Dokumentets overskrift");
        Control<QPlainTextEdit>(Page(s, 1), "projectHeadingEdit")
            ->setPlainText("Prosjekt\nlinje 2");
        // Going by way of page 6 means that page 1 has been left as well as page 0, so both are
        // filled anew before their values are compared.
        ASSERT_TRUE(s.SetActivePage(6));
        ASSERT_TRUE(s.SetActivePage(0));
        EXPECT_EQ(Line(s, 0, "pageNumberPrefixEdit")->text(), "Sidenr ");
        EXPECT_EQ(Line(s, 0, "topMarginEdit")->text(), Shown(s, 0, "topMarginEdit", 25.5));
        EXPECT_FALSE(Box(s, 0, "repeatTableHeaderCheck")->isChecked());
        ASSERT_TRUE(s.SetActivePage(1));
        EXPECT_TRUE(Box(s, 1, "documentHeadingCheck")->isChecked());
        EXPECT_EQ(Line(s, 1, "documentHeadingEdit")->text(), "Dokumentets overskrift");
        EXPECT_EQ(Control<QPlainTextEdit>(Page(s, 1), "projectHeadingEdit")->toPlainText(),
                  "Prosjekt\nlinje 2");
        Ok(s);
    });
    EXPECT_EQ(run->m_prefix, "Sidenr ");
    // 25.5 is exact in binary, so the value survives text and float unchanged and can be compared
    // with ==.
    EXPECT_EQ(run->m_top, 25.5f);
    // Clearing the repeat-header box on page 0 must clear bit 0x2, and checking the document
    // heading on page 1 must set bit 0x200.
    EXPECT_EQ(run->m_reportFlags & 0x2, 0);
    EXPECT_NE(run->m_reportFlags & 0x200, 0);
    EXPECT_EQ(run->m_front, "Dokumentets overskrift");
    EXPECT_EQ(run->m_projFront, "Prosjekt\nlinje 2");
}

TEST_F(SideOppsettTest, OkAfterOnlyTheFontsPageWritesTheFontWithoutUndoAndKeepsResults) {
    // Three status bits are set beforehand so that the loss of any of them shows; the modified
    // flag is cleared so that only OK can have set it at the end.
    doc.SetStatusFlags(2 | 4 | 8);
    doc.SetModifiedFlag(false);
    const int undo = doc.GetUndoList().GetUndoCount();
    CScriptedCommonDialogs dialogs;
    VxFontChoice chosen;
    chosen.font.lfFaceName = "DejaVu Serif";
    // A negative lfHeight asks for a character height rather than a cell height, by the Windows
    // font convention; the sign has to survive the trip into the record.
    chosen.font.lfHeight = -16;
    chosen.font.lfWeight = 700;
    chosen.size = 120;
    chosen.colour = 0x0000C0;
    dialogs.QueueFontChoice(chosen);
    const bool ok = RunSheet([&](CSideOppsettSheet& s) {
        ASSERT_TRUE(s.SetActivePage(5));
        auto* list = Control<QListWidget>(Page(s, 5), "textTypesList");
        ASSERT_EQ(list->count(), 12);
        EXPECT_EQ(list->item(0)->text(), "Firmanavn");
        EXPECT_EQ(list->item(11)->text(), "Forklaringer");
        // List rows and the record's fonts share one zero-based index: row 2 here is GetAt(2) in
        // the check below.
        list->setCurrentRow(2);
        Click(s, 5, "editFontButton");
        // The sample: the chosen colour on white.
        const QImage sample = Control<QLabel>(Page(s, 5), "fontSample")->pixmap().toImage();
        ASSERT_FALSE(sample.isNull());
        EXPECT_EQ(sample.pixelColor(0, 0), QColor(Qt::white));
        // One pixel of the exact colour is enough. Smoothed glyph edges blend with the white, so
        // most inked pixels may differ; both loops stop at the first match.
        bool inked = false;
        for (int y = 0; y < sample.height() && !inked; ++y)
            for (int x = 0; x < sample.width() && !inked; ++x)
                inked = sample.pixelColor(x, y) == QColor(0xC0, 0, 0);  // 0x0000C0 as 0x00BBGGRR
        EXPECT_TRUE(inked);
        Ok(s);
    });
    EXPECT_TRUE(ok);
    ASSERT_EQ(dialogs.FontChoiceRequests().size(), 1u);
    // The font dialog must be opened with the font's present values, so the request still carries
    // the old size and not the 120 that the answer brings.
    EXPECT_EQ(dialogs.FontChoiceRequests()[0].size, 90);  // font 3 as it was
    LOGFONT font;
    int size = 0;
    long colour = 0;
    static_cast<CSkriftRecord*>(run->GetFonts().GetAt(2))->GetFont(font, size, colour);
    EXPECT_EQ(font.lfFaceName, "DejaVu Serif");
    EXPECT_EQ(font.lfHeight, -16);
    EXPECT_EQ(size, 120);
    EXPECT_EQ(colour, 0x0000C0);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetUndoList().GetUndoCount(), undo);
    EXPECT_EQ(doc.GetStatusFlags(), 2 | 4 | 8);
}

TEST_F(SideOppsettTest, CancelAfterVisitingEveryPageLeavesTheRunRecordsBytes) {
    // The carriage return makes a stray write visible: a plain text edit gives back "\n" alone, so
    // storing its text would change the record's bytes.
    run->m_projFront = "To\r\nlinjer";
    // Comparing the whole record as bytes also catches fields that no check names. The snapshot
    // has to come after the text above is set.
    const auto before = RunRecordBytes(doc);
    CScriptedCommonDialogs dialogs;
    dialogs.QueueFontChoice(VxFontChoice{});
    const bool ok = RunSheet([&](CSideOppsettSheet& s) {
        // Leaving page 0 passes this margin on, and the font button below changes a font, so
        // Cancel has both a page value and a working font to throw away.
        Line(s, 0, "topMarginEdit")->setText(Shown(s, 0, "topMarginEdit", 44));
        for (int i = 1; i < 7; ++i) ASSERT_TRUE(s.SetActivePage(i)) << i;
        ASSERT_TRUE(s.SetActivePage(5));
        Click(s, 5, "editFontButton");
        formdriving::ClickCancel(&s);
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(RunRecordBytes(doc), before);
    EXPECT_FALSE(doc.IsModified());
}

// The edit shows "To\r\nlinjer" with a bare "\n". If OK stored the shown text, its ten characters
// would become nine, so a text the user has not changed must keep its stored form.
TEST_F(SideOppsettTest, OkKeepsTheLineBreaksOfAnUnchangedText) {
    run->m_projFront = "To\r\nlinjer";
    const auto before = RunRecordBytes(doc);
    RunSheet([&](CSideOppsettSheet& s) {
        // Each page is entered, so that each has filled its controls and had the chance to write
        // them back before OK.
        for (int i = 1; i < 7; ++i) ASSERT_TRUE(s.SetActivePage(i)) << i;
        Ok(s);
    });
    EXPECT_EQ(RunRecordBytes(doc), before);
}

TEST_F(SideOppsettTest, EditsAreEnabledByTheirCheckBoxes) {
    struct Case {
        int page;
        // Only the line width has two boxes, and either one alone must enable it. Some control
        // names occur on both page 1 and page 3, so a lookup always needs the page too.
        std::vector<const char*> boxes;  // any of them checked enables the control
        const char* control;
    };
    const Case cases[] = {
        {0, {"pageFrameCheck", "figureFrameCheck"}, "lineWidthEdit"},
        {1, {"projectHeadingCheck"}, "projectHeadingEdit"},
        {1, {"documentHeadingCheck"}, "documentHeadingEdit"},
        {1, {"signatureCheck"}, "signatureEdit"},
        {2, {"textCheck"}, "textEdit"},
        {3, {"projectHeadingCheck"}, "projectHeadingEdit"},
        {3, {"documentHeadingCheck"}, "documentHeadingEdit"},
        {4, {"footerCheck"}, "footerEdit"},
    };
    RunSheet([&](CSideOppsettSheet& s) {
        for (const Case& c : cases) {
            ASSERT_TRUE(s.SetActivePage(c.page));
            // This pointer is used again after switching away and back, so a page's widgets have
            // to outlive a page switch.
            QWidget* control = Control(Page(s, c.page), c.control);
            ASSERT_NE(control, nullptr) << c.control;
            // All boxes are cleared first, since one left checked would keep the control enabled
            // and hide the effect of the others.
            for (const char* box : c.boxes) Box(s, c.page, box)->setChecked(false);
            EXPECT_FALSE(control->isEnabled()) << c.control;
            for (const char* box : c.boxes) {
                Box(s, c.page, box)->setChecked(true);
                EXPECT_TRUE(control->isEnabled()) << c.control << " by " << box;
                Box(s, c.page, box)->setChecked(false);
                EXPECT_FALSE(control->isEnabled()) << c.control << " by " << box;
            }
            // The rule holds on activation too.
            Box(s, c.page, c.boxes.front())->setChecked(true);
            // Another page has to come between, or the page would not be activated again: page 0
            // goes by way of page 1, the others by way of page 0.
            ASSERT_TRUE(s.SetActivePage(c.page == 0 ? 1 : 0));
            ASSERT_TRUE(s.SetActivePage(c.page));
            EXPECT_TRUE(control->isEnabled()) << c.control;
        }
    });
}

TEST_F(SideOppsettTest, EditLimitsOfThePages) {
    RunSheet([&](CSideOppsettSheet& s) {
        struct Case {
            int page;
            const char* name;
            int length;
        } cases[] = {{0, "firstPageNumberEdit", 3},
                     {0, "topMarginEdit", 5},
                     {0, "rightMarginEdit", 5},
                     {0, "lineWidthEdit", 4},
                     {6, "blankLinesEdit", 2}};
        // Page 6 has not been activated yet at this point, so the limits must be set when the page
        // is made, not when it is first shown.
        for (const Case& c : cases) EXPECT_EQ(Line(s, c.page, c.name)->maxLength(), c.length);
        ASSERT_TRUE(s.SetActivePage(6));
        QLineEdit* count = Line(s, 6, "blankLinesEdit");
        count->setFocus();
        // The typed digits must replace the count already shown, or they would be added to it.
        // With room for two characters, "100" then ends as "10".
        count->selectAll();
        QTest::keyClicks(count, "100");
        EXPECT_EQ(count->text(), "10");
    });
}

// One edit serves all seven rows, so changing the row must first store the count for the old row
// and then show that of the new one.
TEST_F(SideOppsettTest, BlankLinesFollowTheSelectedLine) {
    RunSheet([&](CSideOppsettSheet& s) {
        ASSERT_TRUE(s.SetActivePage(6));
        auto* list = Control<QListWidget>(Page(s, 6), "textTypesList");
        ASSERT_EQ(list->count(), 7);
        EXPECT_EQ(list->item(0)->text(), "Etter topptekst");
        EXPECT_EQ(list->currentRow(), 0);
        QLineEdit* count = Line(s, 6, "blankLinesEdit");
        EXPECT_EQ(count->text(), "1");
        list->setCurrentRow(6);
        EXPECT_EQ(count->text(), "0");
        // This 3 belongs to row 6. Selecting row 5 next has to store it there and show row 5's own
        // 1. As row 5 is current when OK is clicked, the 3 can only have been stored by the row
        // change.
        count->setText("3");
        list->setCurrentRow(5);
        EXPECT_EQ(count->text(), "1");
        Ok(s);
    });
    EXPECT_EQ(run->GetBlankLines().GetAt(6)->GetInt(BLANKE_LINES), 3);
    EXPECT_EQ(run->GetBlankLines().GetAt(5)->GetInt(BLANKE_LINES), 1);
}

TEST_F(SideOppsettTest, AnUnreadableFirstPageNumberKeepsTheMarginsTypedAfterIt) {
    RunSheet([&](CSideOppsettSheet& s) {
        // A lone minus sign is no number. The transfer must report it, keep the old first page
        // number and still go on to the fields after it.
        Line(s, 0, "firstPageNumberEdit")->setText("-");
        Line(s, 0, "topMarginEdit")->setText(Shown(s, 0, "topMarginEdit", 31));
        Line(s, 0, "rightMarginEdit")->setText(Shown(s, 0, "rightMarginEdit", 12));
        Line(s, 0, "lineWidthEdit")->setText(Shown(s, 0, "lineWidthEdit", 0.5));
        // The unreadable number does not hold the user on the page: the switch must succeed.
        ASSERT_TRUE(s.SetActivePage(1));
        ASSERT_TRUE(s.SetActivePage(0));
        EXPECT_EQ(Line(s, 0, "firstPageNumberEdit")->text(), "1");  // kept
        EXPECT_EQ(Line(s, 0, "topMarginEdit")->text(), Shown(s, 0, "topMarginEdit", 31));
        EXPECT_EQ(Line(s, 0, "rightMarginEdit")->text(), Shown(s, 0, "rightMarginEdit", 12));
        EXPECT_EQ(Line(s, 0, "lineWidthEdit")->text(), Shown(s, 0, "lineWidthEdit", 0.5));
        Ok(s);
    });
    EXPECT_FALSE(boxes.Calls().empty()) << "the unreadable number is told";
    EXPECT_EQ(run->m_firstPage, 1);
    EXPECT_EQ(run->m_top, 31.0f);
    EXPECT_EQ(run->m_right, 12.0f);
    EXPECT_EQ(run->m_pen, 0.5f);
}

TEST_F(SideOppsettTest, LoadStandardOnAFreshHomeShowsTheDefaultsOnEveryPage) {
    // Values that differ from the defaults are put in first, so that the checks below cannot pass
    // on values that were never loaded.
    run->m_reportFlags = 0;
    run->m_top = run->m_left = 50;
    run->m_pen = 1;
    run->m_prefix = "p";
    static_cast<CSkriftRecord*>(run->GetFonts().GetAt(0))->m_size = 10;
    // SetInt takes the value first and the column after it: five blank lines are stored in column
    // BLANKE_LINES.
    run->GetBlankLines().GetAt(0)->SetInt(5, BLANKE_LINES);
    RunSheet([&](CSideOppsettSheet& s) {
        // The sandbox holds no saved standard, so the button has to fall back on the built-in
        // defaults.
        Click(s, 0, "loadDefaultButton");
        EXPECT_EQ(Line(s, 0, "pageNumberPrefixEdit")->text(), "Side:  ");
        EXPECT_EQ(Line(s, 0, "firstPageNumberEdit")->text(), "1");
        EXPECT_EQ(Line(s, 0, "topMarginEdit")->text(), Shown(s, 0, "topMarginEdit", 10));
        EXPECT_EQ(Line(s, 0, "leftMarginEdit")->text(), Shown(s, 0, "leftMarginEdit", 20));
        EXPECT_EQ(Line(s, 0, "lineWidthEdit")->text(), Shown(s, 0, "lineWidthEdit", 0.1));
        // Every bit but 0x1, 0x20, 0x8000, 0x800000, 0x8000000 and 0x10000000.
        const struct {
            int page;
            const char* name;
            bool checked;
        } boxes[] = {{0, "newPageAtChapterCheck", false},
                     {0, "repeatTableHeaderCheck", true},
                     {0, "pageFrameCheck", true},
                     {0, "figureFrameCheck", false},
                     {1, "firmNameCheck", true},
                     {1, "documentIdCheck", true},
                     {2, "textCheck", false},
                     {3, "pageNumberCheck", true},
                     {3, "lineBeforeCheck", false},
                     {3, "lineAfterCheck", true},
                     {4, "footerCheck", true},
                     {4, "lineAfterCheck", false},
                     {4, "documentIdCheck", false},
                     {4, "lineBeforeCheck", true}};
        for (const auto& b : boxes) {
            ASSERT_TRUE(s.SetActivePage(b.page));
            EXPECT_EQ(Box(s, b.page, b.name)->isChecked(), b.checked) << b.name;
        }
        ASSERT_TRUE(s.SetActivePage(5));
        auto* fonts = dynamic_cast<CSkriftPage*>(s.GetPage(5));
        ASSERT_EQ(fonts->GetWorkingFonts().size(), 12u);
        // Read from the page's working fonts before OK: the size 10 put into the record above must
        // already have given way to the default here.
        EXPECT_EQ(fonts->GetWorkingFonts()[0].size, 200);
        ASSERT_TRUE(s.SetActivePage(6));
        EXPECT_EQ(Line(s, 6, "blankLinesEdit")->text(), "1");
        Ok(s);
    });
    // 125796318 is 0x77F7FDE: the low 27 bits, 0x7FFFFFF, less 0x1, 0x20, 0x8000 and 0x800000.
    EXPECT_EQ(run->m_reportFlags, 125796318);
    EXPECT_EQ(run->m_top, 10.0f);
    EXPECT_EQ(run->m_left, 20.0f);
    // 0.1 has no exact binary form, so the expected value must be the float 0.1f; compared with
    // the double 0.1 this would fail.
    EXPECT_EQ(run->m_pen, 0.1f);
    EXPECT_EQ(run->m_prefix, "Side:  ");
    EXPECT_EQ(run->GetBlankLines().GetAt(0)->GetInt(BLANKE_LINES), 1);
}

TEST_F(SideOppsettTest, SaveStandardReachesANewDocument) {
    RunSheet([&](CSideOppsettSheet& s) {
        Line(s, 0, "bottomMarginEdit")->setText(Shown(s, 0, "bottomMarginEdit", 17));
        Box(s, 0, "newPageAtChapterCheck")->setChecked(true);
        // The button has to take the values straight from the open page, as page 0 has not been
        // left since they were typed. OK is not clicked: the standard is stored by the button
        // itself.
        Click(s, 0, "saveDefaultButton");
    });
    EXPECT_TRUE(boxes.Calls().empty());
    CTestCalcDocument fresh;
    NewDocument(fresh);
    auto* layout = static_cast<CKjoringRecord*>(fresh.GetRunRecord());
    EXPECT_EQ(layout->m_bottom, 17.0f);
    // New page at chapter is bit 0x1, which is off in the defaults, so checking it gives
    // 125796319.
    EXPECT_EQ(layout->m_reportFlags, 125796318 | 0x1);
}

TEST_F(SideOppsettTest, ATemplateSavedAndLoadedAgainGivesTheSameLayout) {
    const std::string path = Root() + "/mal.pxp";
    CScriptedCommonDialogs dialogs;
    // The answers are used in order: the first goes to saving the template, the second to loading
    // it from the same path.
    dialogs.QueueFile(path);
    dialogs.QueueFile(path);
    VxFontChoice chosen;
    chosen.font.lfFaceName = "DejaVu Sans Mono";
    chosen.size = 100;
    chosen.colour = 0xFF0000;
    dialogs.QueueFontChoice(chosen);
    RunSheet([&](CSideOppsettSheet& s) {
        ASSERT_TRUE(s.SetActivePage(5));
        // No row is selected first, so the edit goes to the first font, which is the one checked
        // at the end.
        Click(s, 5, "editFontButton");
        ASSERT_TRUE(s.SetActivePage(4));
        // Footer and font lie on pages that are left before the template is saved from page 0, so
        // saving and loading there must not lose what other pages have passed on.
        Line(s, 4, "footerEdit")->setText("Fottekst");
        ASSERT_TRUE(s.SetActivePage(0));
        Line(s, 0, "leftMarginEdit")->setText(Shown(s, 0, "leftMarginEdit", 30));
        Line(s, 0, "pageNumberPrefixEdit")->setText("s. ");
        Click(s, 0, "saveTemplateButton");
        // Everything changed again, then the template read back.
        Line(s, 0, "leftMarginEdit")->setText(Shown(s, 0, "leftMarginEdit", 5));
        Line(s, 0, "pageNumberPrefixEdit")->setText("x");
        Click(s, 0, "loadTemplateButton");
        EXPECT_EQ(Line(s, 0, "leftMarginEdit")->text(), Shown(s, 0, "leftMarginEdit", 30));
        EXPECT_EQ(Line(s, 0, "pageNumberPrefixEdit")->text(), "s. ");
        Ok(s);
    });
    ASSERT_EQ(dialogs.FileRequests().size(), 2u);
    EXPECT_FALSE(dialogs.FileRequests()[0].open);
    EXPECT_TRUE(dialogs.FileRequests()[1].open);
    // Text and pattern alternate between the bars, and a double bar ends the list.
    EXPECT_EQ(dialogs.FileRequests()[0].filter, "Prosjekt (*.pxp)|*.pxp|Alle filer (*.*)|*.*||");
    EXPECT_EQ(dialogs.FileRequests()[0].defaultExt, ".pxp");
    EXPECT_EQ(run->m_left, 30.0f);
    EXPECT_EQ(run->m_prefix, "s. ");
    EXPECT_EQ(run->m_footer, "Fottekst");
    LOGFONT font;
    int size = 0;
    long colour = 0;
    static_cast<CSkriftRecord*>(run->GetFonts().GetAt(0))->GetFont(font, size, colour);
    EXPECT_EQ(font.lfFaceName, "DejaVu Sans Mono");
    // Blue is the high byte in 0x00BBGGRR, so 0xFF0000 is pure blue.
    EXPECT_EQ(colour, 0xFF0000);
    std::string title;
    CProjectIniFile(path).GetString("Project", "Title", "", title);
    // The title is the file name without folder and extension: "mal" from "mal.pxp".
    EXPECT_EQ(title, "mal");
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(SideOppsettTest, ATemplateThatCannotBeWrittenIsTold) {
    // A folder below a plain file: no file can be made there, whoever runs the test.
    WriteFileBytes(Root() + "/fil", "x");
    const std::string path = Root() + "/fil/mal.pxp";
    CScriptedCommonDialogs dialogs;
    dialogs.QueueFile(path);
    RunSheet([&](CSideOppsettSheet& s) { Click(s, 0, "saveTemplateButton"); });
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, "Malen " + path + " kunne ikke lagres.");
    // The type also carries the button bits, so the mask picks out the icon before comparing.
    EXPECT_EQ(boxes.Calls()[0].type & MB_ICONMASK, unsigned(MB_ICONSTOP));
}

TEST_F(SideOppsettTest, TheDocumentsPageSetupCommandRunsTheSheet) {
    // Done before the command is queried or run, as this test reaches the sheet through the
    // command object and never calls the sheet's Run itself.
    VxInstallOutputDialogs();
    CPxtDocumentCommands commands(&doc, nullptr);
    CVxCmdUI ui;
    ui.id = kCmdFilePageSetup;
    EXPECT_TRUE(commands.OnUpdateCommand(ui));
    EXPECT_TRUE(ui.enabled);
    // OnCommand returns only when the sheet has closed, so the typed prefix is in the record by
    // the time of the last check.
    WhileModal<CSideOppsettSheet>([&] { EXPECT_TRUE(commands.OnCommand(kCmdFilePageSetup)); },
                                  [&](CSideOppsettSheet& s) {
                                      Line(s, 0, "pageNumberPrefixEdit")->setText("S ");
                                      Ok(s);
                                  });
    EXPECT_EQ(run->m_prefix, "S ");
}

}  // namespace
