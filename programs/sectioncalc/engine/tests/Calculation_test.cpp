// The calculation command of the cross-section document: validation before the settings, the
// settings answer, the undo history, the warning memory of each run, and the status word after
// a successful, a failed and a cancelled run.
#include <gtest/gtest.h>

#include "framework/data/AppUserFile.h"
#include "framework/data/VxApp.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxUndoList.h"
#include "framework/data/tests/document_reopen.h"
#include "platform/format.h"
#include "platform/strings.h"
#include "programs/sectioncalc/engine/SectionModel.h"
#include "programs/sectioncalc/engine/TResTreTverrSnittList.h"
#include "programs/sectioncalc/engine/TTreTverrKapSnittRec.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/engine/TreTverrBerRec.h"
#include "programs/sectioncalc/engine/TreTverrReport.h"
#include "programs/sectioncalc/engine/tests/section_test_model.h"
#include "timber/TreKapStavResult.h"
#include "timber/TreMaterVxRec.h"

using namespace sectioncalc;

namespace {

// A progress window that cancels the calculation after a number of value writes.
class CCancellingWindow : public CVxProgressWindow {
public:
    explicit CCancellingWindow(int after) : m_after(after) {}
    void PumpOneMessage() override {
        if (++m_pumps >= m_after) CalculationCancelled = true;
    }

private:
    int m_after;
    int m_pumps = 0;
};

class CCancellingShell : public CVxAppShell {
public:
    explicit CCancellingShell(int after) : m_after(after), m_previous(VxApp().shell) {
        VxApp().shell = this;
    }
    ~CCancellingShell() override { VxApp().shell = m_previous; }
    std::unique_ptr<CVxProgressWindow> CreateProgressWindow(bool) override {
        return std::make_unique<CCancellingWindow>(m_after);
    }

private:
    int m_after;
    CVxAppShell* m_previous;
};

// C24 45 x 195, medium-term, My = 5 kNm: 17.53 / 15.36 = 1.14, does not hold.
void FailingCase(SectionModel& s) {
    s.SetMaterial(0, 5, 0);
    s.SetMember(3000, false, 3000, false, 3000, false, 0);
    s.AddLoadSet({0, 0, 5, 0, 0, 0}, 2);
}

TEST_F(SectionTest, IncompleteInputStopsBeforeTheSettings) {
    SectionModel s;
    int asked = 0;
    s.Document().askSettings = [&](CVxTreTverrDoc&) { return ++asked, true; };
    EXPECT_FALSE(s.Calculate());
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{LoadString(1651)});
    EXPECT_EQ(s.Document().GetStatusFlags(), 0);
}

TEST_F(SectionTest, CancelledSettingsCalculateNothing) {
    SectionModel s;
    FailingCase(s);
    bool suspended = false;
    s.Document().askSettings = [&](CVxTreTverrDoc& doc) {
        suspended = doc.GetUndoList().IsSuspended();
        return false;
    };
    EXPECT_FALSE(s.Calculate());
    EXPECT_TRUE(suspended);
    EXPECT_EQ(s.MemberResult(0)->GetFloat(STAVRES_FMD2), 0.0f);
    EXPECT_EQ(Shown(22413), 0);
}

TEST_F(SectionTest, EveryRunWarnsAgainAndClearsTheHistory) {
    SectionModel s;
    FailingCase(s);
    EXPECT_GT(s.Document().GetUndoList().GetUndoCount(), 0);
    ASSERT_TRUE(s.Calculate());
    EXPECT_EQ(Shown(22413), 1);
    EXPECT_EQ(s.Document().GetUndoList().GetUndoCount(), 0);
    ASSERT_TRUE(s.Calculate());
    EXPECT_EQ(Shown(22413), 2);
    EXPECT_EQ(IconOf(22413), unsigned{MB_ICONINFORMATION});
}

TEST_F(SectionTest, ResultsAreValidUntilTheInputChanges) {
    SectionModel s;
    FailingCase(s);
    auto* results = dynamic_cast<CTResTreTverrSnittList*>(s.Run()->GetMemberResultList());
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->GetStatusFlags(), 0);
    ASSERT_TRUE(s.Calculate());
    EXPECT_EQ(s.Document().GetStatusFlags(), 1);
    EXPECT_EQ(results->GetStatusFlags(), 1);
    EXPECT_TRUE(s.MemberResult(0)->IsColumnAvailable(STAVRES_AXIAL_KM3));
    EXPECT_TRUE(s.MemberResult(0)->IsOverUtilised(STAVRES_AXIAL_KM3));
    // The calculation option keeps the results; a force does not.
    s.Run()->GetCalculationOptions()->ChangeInt(1, VXC_AFTER, nullptr, TVERRBER_INCREASE);
    EXPECT_EQ(s.Document().GetStatusFlags(), 1);
    s.LoadSet(0)->ChangeFloat(4.0f, VXC_AFTER, nullptr, KAPTVERR_M2);
    EXPECT_EQ(s.Document().GetStatusFlags(), 0);
    EXPECT_EQ(results->GetStatusFlags(), 0);
    EXPECT_FALSE(s.MemberResult(0)->IsColumnAvailable(STAVRES_AXIAL_KM3));
    EXPECT_EQ(s.Run()->Validate(kValidateResults), 0);
}

// Sizing tells the section it changed once the run has ended, and the change stays the
// document's news until the user's next change: C24 45 x 195, medium-term, My = 5 kNm does not
// hold (1.14); 45 x 220: 5e6 / 363000 = 13.77 MPa, 13.77 / 15.36 = 0.90 holds. A plain check
// and a sizing that keeps the section tell nothing.
TEST_F(SectionTest, SizingTellsTheSectionItChanged) {
    SectionModel s({{0.195, 0.045}, {0.220, 0.045}});
    FailingCase(s);
    ASSERT_TRUE(s.Calculate(false));
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{LoadString(22413)});
    EXPECT_TRUE(s.Document().GetCalculationChanges().empty());
    const std::string told = "Tverrsnitt endret: 45x195 -> 45x220";
    ASSERT_TRUE(s.Calculate(true));
    EXPECT_EQ(s.ProfilName(), "45x220");
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{LoadString(22413), told}));
    EXPECT_EQ(box.Calls().back().type, unsigned{MB_OK | MB_ICONINFORMATION});
    EXPECT_EQ(s.Document().GetCalculationChanges(), std::vector<std::string>{told});
    ASSERT_TRUE(s.Calculate(true));
    EXPECT_EQ(ShownTexts().size(), 2u);
    EXPECT_TRUE(s.Document().GetCalculationChanges().empty());
}

// A run that cannot compute a case: sizing steps from 45 x 195 (does not hold) to a section
// without size, which no check can use. The calculation is refused, naming the section the sizing
// came from and the one it reached, and all it wrote is taken back: the section, the results of
// 45 x 195 still valid (neither the option nor the print settings clear them), the saved bytes,
// and the undo history with the edit made before.
TEST_F(SectionTest, ARunRefusedAfterSizingBeganLeavesTheDocumentAsItWas) {
    SectionModel s({{0.195, 0.045}, {0.0, 0.0}});
    FailingCase(s);
    ASSERT_TRUE(s.Calculate(false));
    ASSERT_EQ(s.Document().GetStatusFlags(), 1);
    {
        CVxUndoActionScope edit(&s.Document().GetUndoList(), 27446);
        s.Run()->GetPrintSettings()->ChangeInt(0, VXC_AFTER, nullptr, kReportMaterial);
    }
    s.Run()->GetCalculationOptions()->ChangeInt(1, VXC_AFTER, nullptr, TVERRBER_INCREASE);
    ASSERT_EQ(s.Document().GetStatusFlags(), 1);
    ASSERT_EQ(s.Document().GetUndoList().GetUndoCount(), 1);
    const float before = s.MemberResult(0)->GetFloat(STAVRES_AXIAL_KM3);
    const std::vector<std::uint8_t> bytes = document_reopen::RunRecordBytes(s.Document());
    const std::size_t shown = box.Calls().size();

    s.Document().OnCalculate();

    // The sizing says first that no profile of the table holds (it reached the table's end),
    // then the refusal why.
    ASSERT_EQ(box.Calls().size(), shown + 2);
    EXPECT_EQ(box.Calls()[shown].text, LoadString(22414));
    EXPECT_EQ(box.Calls().back().text,
              VxFormat(LoadString(22674), "45x195", "0x0",
                       CountrySettings().FormatDouble(0.0, "%.3f", false, 3),
                       CountrySettings().FormatDouble(0.0, "%.3f", false, 3)));
    EXPECT_EQ(box.Calls().back().type, unsigned{MB_OK | MB_ICONSTOP});
    EXPECT_EQ(s.ProfilName(), "45x195");
    EXPECT_EQ(s.Document().GetStatusFlags(), 1);
    EXPECT_EQ(s.MemberResult(0)->GetFloat(STAVRES_AXIAL_KM3), before);
    EXPECT_EQ(document_reopen::RunRecordBytes(s.Document()), bytes);
    ASSERT_EQ(s.Document().GetUndoList().GetUndoCount(), 1);
    EXPECT_EQ(s.Document().GetUndoList().GetUndoLabel(), 27446u);
}

// A characteristic value every check divides by, typed as 0, is refused before the calculation
// settings are asked, naming the value: nothing is calculated or written, and the undo history
// keeps the edit (which undoes).
TEST_F(SectionTest, AStrengthOfZeroIsRefusedBeforeTheCalculationNamingIt) {
    const struct {
        int column;
        unsigned message;
    } cases[] = {{TREMAT_FMK, 22676},
                 {TREMAT_FT0K, 22677},
                 {TREMAT_FC0K, 22678},
                 {TREMAT_FVK, 22679},
                 {TREMAT_E005, 22680}};
    for (const auto& c : cases) {
        SectionModel s;
        FailingCase(s);
        CVxRecord* material = s.Run()->GetFirstMaterial();
        const float value = material->GetFloat(c.column);
        {
            CVxUndoActionScope edit(&s.Document().GetUndoList(), 27446);
            material->ChangeFloat(0.0f, VXC_AFTER, nullptr, c.column);
        }
        const std::vector<std::uint8_t> bytes = document_reopen::RunRecordBytes(s.Document());
        const int history = s.Document().GetUndoList().GetUndoCount();
        int asked = 0;
        s.Document().askSettings = [&](CVxTreTverrDoc&) { return ++asked, true; };
        const std::size_t shown = box.Calls().size();
        s.Document().OnCalculate();
        EXPECT_EQ(asked, 0) << c.column;
        ASSERT_EQ(box.Calls().size(), shown + 1) << c.column;
        EXPECT_EQ(box.Calls().back().text, LoadString(c.message)) << c.column;
        EXPECT_EQ(s.Run()->Validate(kValidateMaterial), 0) << c.column;
        EXPECT_EQ(s.Document().GetStatusFlags(), 0) << c.column;
        EXPECT_EQ(document_reopen::RunRecordBytes(s.Document()), bytes) << c.column;
        ASSERT_EQ(s.Document().GetUndoList().GetUndoCount(), history) << c.column;
        EXPECT_EQ(s.Document().GetUndoList().GetUndoLabel(), 27446u) << c.column;
        s.Document().OnEditUndo();
        EXPECT_EQ(material->GetFloat(c.column), value) << c.column;
        EXPECT_EQ(s.Run()->Validate(kValidateMaterial), 1) << c.column;
    }
}

TEST_F(SectionTest, CancelledRunPutsTheDocumentBackWithoutResults) {
    SectionModel s;
    FailingCase(s);
    ASSERT_TRUE(s.Calculate());
    const float before = s.MemberResult(0)->GetFloat(STAVRES_AXIAL_KM3);
    CAppUserFile().WriteInt("Oppsett", "AvbrytBeregning", 2);
    CCancellingShell shell(5);
    EXPECT_FALSE(s.Calculate());
    EXPECT_EQ(s.Document().GetStatusFlags(), 0);
    EXPECT_FALSE(CalculationCancelled);
    // The run record as it was before the run: the earlier values, companions still aligned.
    ASSERT_EQ(s.LoadSetCount(), 1);
    EXPECT_EQ(s.LoadSet(0)->GetCompanion(), s.Companion(0));
    EXPECT_EQ(s.MemberResult(0)->GetFloat(STAVRES_AXIAL_KM3), before);
}

}  // namespace
