// beamcalc played by the user-action driver: its kept scripts, then random sequences of user
// actions on its real main window with a new timber beam, every invariant checked after each
// step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "programs/beamcalc/ui/tests/BeamcalcAppFixture.h"
#include "statics/EgenLastKBRec.h"
#include "statics/EnkLastVxRec.h"
#include "statics/GenMatVxRec.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomVxRec.h"
#include "tests/user_actions/ProgramUnderTest.h"
#include "tests/user_actions/UserActionDriver.h"
#include "tests/user_actions/UserActionTests.h"

namespace beamcalctest {
namespace {

class BeamcalcUserActions : public BeamcalcAcceptanceTest, public user_actions::CProgramUnderTest {
protected:
    std::string Name() const override { return "beamcalc"; }
    CVxWinApp& Start() override {
        Stop();
        C3WaySplitterFrame::ResetShownCount();
        EXPECT_TRUE(StartProgram());
        NewDocument("timber");
        return *m_app;
    }
    // The main window closed as the user closes it, every question to save answered No, and
    // the program ended.
    void Stop() override {
        if (!m_app) return;
        for (int i = 0; i < 16; ++i) m_boxes.QueueAnswer(IDNO);
        CloseMainWindow(*m_app);
        m_boxes.ForgetAnswers();
        m_app->ExitInstance();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_app.reset();
    }
    CScriptedMessageBox& Boxes() override { return m_boxes; }
    CScriptedCommonDialogs& Dialogs() override { return m_dialogs; }
    std::string DocumentFolder() const override { return Root() + "/documents"; }
    // The computed self-weight case's load on each member: q = density x A with g taken as
    // 10 m/s2, kN/m from kg/m3 and mm2 (1e-8), the density of the first material and the area
    // of the member's section at its start.
    std::vector<std::string> StaleDerivedInputs(CPxtDocument& document) override {
        std::vector<std::string> stale;
        auto* doc = dynamic_cast<CVxDidArevezDoc*>(&document);
        CDidArevezVxRec* run = doc != nullptr ? doc->GetRun() : nullptr;
        if (run == nullptr || run->LoadCases() == nullptr || run->Materials() == nullptr ||
            run->Materials()->GetCount() == 0)
            return stale;
        const double density = run->Materials()->GetAt(0)->GetFloat(GENMAT_DENSITY);
        for (int c = 0; c < run->LoadCases()->GetCount(); ++c) {
            auto* selfWeight = dynamic_cast<CEgenLastKBRec*>(run->LoadCases()->GetAt(c));
            if (selfWeight == nullptr || selfWeight->GetLoads() == nullptr) continue;
            for (int i = 0; i < selfWeight->GetLoads()->GetCount(); ++i) {
                CVxRecord* load = selfWeight->GetLoads()->GetAt(i);
                auto* member = dynamic_cast<CStavVxElem*>(load->GetLink(ENKLAST_MEMBER));
                CVxRecord* section =
                    member != nullptr ? member->GetSectionGeometry(0.0f, false) : nullptr;
                if (section == nullptr) continue;
                const double q = density * section->GetFloat(TGEOM_DIM1) * 1e-8;
                const double held = load->GetFloat(ENKLAST_Q1);
                if (std::abs(held - q) > 1e-5 * std::abs(q) + 1e-9)
                    stale.push_back("self weight of member " + std::to_string(i + 1) + ": " +
                                    std::to_string(held) + " kN/m, its section and material give " +
                                    std::to_string(q));
            }
        }
        return stale;
    }
    void TearDown() override {
        Stop();
        BeamcalcAcceptanceTest::TearDown();
    }
};

TEST_F(BeamcalcUserActions, KeptScriptsKeepEveryInvariant) {
    user_actions::ExpectKeptScriptsPass(*this, USER_ACTIONS_SCRIPTS "/beamcalc");
}

TEST_F(BeamcalcUserActions, RandomUserActionsKeepEveryInvariant) {
    user_actions::ExpectRandomSequencesPass(*this, USER_ACTIONS_SCRIPTS "/beamcalc/open");
}

// The invariant of derived inputs catches a self weight left stale: a statics beam of one span
// with its computed self-weight case, whose load is then changed behind the step's back.
TEST_F(BeamcalcUserActions, UserActionInvariantsCatchAStaleSelfWeight) {
    user_actions::CUserActionDriver driver(*this);
    driver.AnswerDialogs(false);
    ASSERT_NO_FATAL_FAILURE(NewDocument("statics"));
    ASSERT_TRUE(TreeCommand(kCmdNewSection));
    ASSERT_NO_FATAL_FAILURE(DrawSpans({6000}));
    ASSERT_TRUE(Command(kCmdLoadCases));
    driver.AnswerDialogs(true);
    user_actions::UserStep compute;
    compute.kind = user_actions::StepKind::ClickButton;
    compute.target = "computeSelfWeightButton";
    EXPECT_EQ(driver.Take(compute), std::nullopt);
    auto* cases = Beam()->LoadCases();
    ASSERT_EQ(cases->GetCount(), 1);
    auto* selfWeight = dynamic_cast<CEgenLastKBRec*>(cases->GetAt(0));
    ASSERT_NE(selfWeight, nullptr);
    ASSERT_EQ(selfWeight->GetLoads()->GetCount(), 1);
    EXPECT_TRUE(StaleDerivedInputs(*Doc()).empty());
    selfWeight->GetLoads()->GetAt(0)->SetFloat(1.5f, ENKLAST_Q1);
    user_actions::UserStep tab;
    tab.kind = user_actions::StepKind::Press;
    tab.target = "Tab";
    const std::optional<user_actions::Violation> caught = driver.Take(tab);
    ASSERT_TRUE(caught.has_value());
    EXPECT_EQ(caught->invariant, user_actions::Invariant::DerivedInputsFollowSources);
}

}  // namespace
}  // namespace beamcalctest
