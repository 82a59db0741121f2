// beamcalc as the user-action driver sees it: its acceptance fixture started afresh for each
// sequence of steps, with a new timber beam in its main window, and the derived inputs only
// beamcalc knows.
#pragma once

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

namespace beamcalctest {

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
    // File New's model dialog: a timber beam or a plain statics beam, by its buttons.
    std::vector<std::string> NewDocumentChoices() const override { return {"timber", "statics"}; }
    // The calculation dialog's "Øke tverrsnitt ved behov", enabled by "Tredimensjonering".
    std::vector<std::string> SizingChecks() const override {
        return {"timberDesignCheck", "increaseSectionCheck"};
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

}  // namespace beamcalctest
