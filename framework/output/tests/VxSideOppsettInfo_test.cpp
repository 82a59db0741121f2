// The report layout the page-setup dialog edits: taken from the run record and written back
// without undo and without touching the results, and read from and written to a layout store.
#include "framework/output/VxSideOppsettInfo.h"

#include <gtest/gtest.h>

#include "framework/data/ProjectIniFile.h"
#include "framework/data/SkriftRecord.h"
#include "framework/data/tests/test_documents.h"
#include "platform/tests/settings_sandbox.h"

namespace {

class SideOppsettInfoTest : public SettingsSandbox {
protected:
    void SetUp() override {
        SettingsSandbox::SetUp();
        doc.SetRunRecord(std::make_unique<CLayoutRun>());
        doc.OnNewDocument();
        run = static_cast<CKjoringRecord*>(doc.GetRunRecord());
        info.SetDocument(&doc);
    }
    CTestCalcDocument doc;
    CKjoringRecord* run = nullptr;
    CVxSideOppsettInfo info;
};

TEST_F(SideOppsettInfoTest, LoadCopiesTheRunRecordsLayout) {
    run->m_top = 12.5f;
    run->m_prefix = "Side ";
    run->m_projFront = "Linje 1\r\nLinje 2";
    run->m_header = "Dokument";
    ASSERT_TRUE(info.Attach(nullptr, true));
    EXPECT_EQ(info.m_flags, CKjoringRecord::kStandardFlags);
    EXPECT_EQ(info.m_top, 12.5f);
    EXPECT_EQ(info.m_left, 20.0f);
    EXPECT_EQ(info.m_prefix, "Side ");
    EXPECT_EQ(info.m_frontProject, "Linje 1\r\nLinje 2");
    EXPECT_EQ(info.m_headerDocument, "Dokument");
    ASSERT_EQ(info.m_fonts.size(), 12u);
    EXPECT_EQ(info.m_fonts[0].font.lfHeight, -27);
    EXPECT_EQ(info.m_fonts[0].size, 200);
    ASSERT_EQ(info.m_blankLines.size(), 7u);
    EXPECT_EQ(info.m_blankLines[6], 0);
    EXPECT_EQ(info.m_blankLines[0], 1);
    // Without a run record nothing loads.
    CVxSideOppsettInfo none;
    EXPECT_FALSE(none.Attach(nullptr, true));
    EXPECT_FALSE(info.Attach(nullptr, false));
}

TEST_F(SideOppsettInfoTest, SaveOfTheSettingsAsTheyWereLeavesTheDocumentUnmodified) {
    ASSERT_TRUE(info.Load());
    ASSERT_TRUE(info.Save());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(SideOppsettInfoTest, SaveWritesBackMarksModifiedAndKeepsResultsAndHistory) {
    doc.SetStatusFlags(2 | 4);
    const int undoBefore = doc.GetUndoList().GetUndoCount();
    ASSERT_TRUE(info.Load());
    info.m_right = 7.5f;
    info.m_footer = "Bunn";
    info.m_fonts[3].font.lfFaceName = "Liberation Serif";
    info.m_fonts[3].size = 140;
    info.m_fonts[3].colour = 0x0000FF;
    info.m_blankLines[2] = 4;
    ASSERT_TRUE(info.Save());
    EXPECT_EQ(run->m_right, 7.5f);
    EXPECT_EQ(run->m_footer, "Bunn");
    LOGFONT font;
    int size = 0;
    long colour = 0;
    static_cast<CSkriftRecord*>(run->GetFonts().GetAt(3))->GetFont(font, size, colour);
    EXPECT_EQ(font.lfFaceName, "Liberation Serif");
    EXPECT_EQ(size, 140);
    EXPECT_EQ(colour, 0x0000FF);
    EXPECT_EQ(run->GetBlankLines().GetAt(2)->GetInt(BLANKE_LINES), 4);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetStatusFlags(), 2 | 4);
    EXPECT_EQ(doc.GetUndoList().GetUndoCount(), undoBefore);
    EXPECT_TRUE(info.m_fonts.empty());
    EXPECT_TRUE(info.m_blankLines.empty());
}

TEST_F(SideOppsettInfoTest, FlagsSetClearAndTest) {
    info.m_flags = 0;
    info.SetFlag(VXRF_PAGE_FRAME, true);
    info.SetFlag(VXRF_FOOT_DOCUMENTID, true);
    EXPECT_EQ(info.m_flags, 0x10000010);
    EXPECT_TRUE(info.TestFlag(VXRF_PAGE_FRAME));
    EXPECT_FALSE(info.TestFlag(VXRF_FIGURE_FRAME));
    info.SetFlag(VXRF_PAGE_FRAME, false);
    EXPECT_EQ(info.m_flags, 0x10000000);
}

TEST_F(SideOppsettInfoTest, AFreshStandardGivesTheDefaults) {
    ASSERT_TRUE(info.Load());
    info.m_flags = 0;
    info.m_top = info.m_bottom = info.m_left = info.m_right = 1;
    info.m_pen = 2;
    info.m_firstPage = 9;
    info.m_prefix = "x";
    info.m_signature = "ABC";
    info.m_fonts[5].size = 1;
    info.m_blankLines[0] = 9;
    const CProjectIniFile standard;
    info.LoadFromSettings(standard);
    EXPECT_EQ(info.m_flags, 125796318);
    EXPECT_EQ(info.m_top, 10.0f);
    EXPECT_EQ(info.m_bottom, 10.0f);
    EXPECT_EQ(info.m_left, 20.0f);
    EXPECT_EQ(info.m_right, 10.0f);
    EXPECT_EQ(info.m_pen, 0.1f);
    EXPECT_EQ(info.m_firstPage, 1);
    EXPECT_EQ(info.m_prefix, "Side:  ");
    EXPECT_EQ(info.m_signature, "");
    EXPECT_EQ(info.m_fonts[5].size, 110);
    EXPECT_EQ(info.m_fonts[5].font.lfUnderline, 1);
    EXPECT_EQ(info.m_blankLines[0], 1);
}

TEST_F(SideOppsettInfoTest, ATemplateWrittenReadsBackAndAnUnwritableOneAnswersFalse) {
    ASSERT_TRUE(info.Load());
    info.m_flags = 0x15;
    info.m_top = 15.5f;
    info.m_pen = 0.25f;
    info.m_firstPage = 3;
    info.m_prefix = "s. ";
    info.m_lastPage = "A\r\nB\r\nC";
    info.m_headerProject = "Prosjekt";
    info.m_footer = "Fot";
    info.m_signature = "KNU";
    info.m_fonts[11].font.lfFaceName = "DejaVu Sans";
    info.m_fonts[11].colour = 0x123456;
    info.m_blankLines[6] = 2;
    CProjectIniFile file(Root() + "/mal.pxp");
    ASSERT_TRUE(info.SaveToSettings(file));
    CVxSideOppsettInfo back;
    back.SetDocument(&doc);
    ASSERT_TRUE(back.Load());
    back.LoadFromSettings(CProjectIniFile(Root() + "/mal.pxp"));
    EXPECT_EQ(back.m_flags, 0x15);
    EXPECT_EQ(back.m_top, 15.5f);
    EXPECT_EQ(back.m_pen, 0.25f);
    EXPECT_EQ(back.m_firstPage, 3);
    EXPECT_EQ(back.m_prefix, "s. ");
    EXPECT_EQ(back.m_lastPage, "A\r\nB\r\nC");
    EXPECT_EQ(back.m_headerProject, "Prosjekt");
    EXPECT_EQ(back.m_footer, "Fot");
    EXPECT_EQ(back.m_signature, "KNU");
    EXPECT_EQ(back.m_fonts, info.m_fonts);
    EXPECT_EQ(back.m_blankLines, info.m_blankLines);

    // A folder below a plain file cannot exist: nothing can be written there.
    WriteFileBytes(Root() + "/fil", "x");
    CProjectIniFile unwritable(Root() + "/fil/mal.pxp");
    EXPECT_FALSE(info.SaveToSettings(unwritable));
}

}  // namespace
