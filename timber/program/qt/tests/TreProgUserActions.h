// The user-action driver's view of a timber program of one member or one joint: the program's
// application fixture started afresh for each sequence of steps, with a new document in its
// active main window; its results checked against a fresh calculation in a document of its own
// class shown nowhere, and its timber materials against the rules of their kind and class.
#pragma once

#include <QApplication>
#include <QTest>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/C3WaySplitterFrame.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "tests/user_actions/FreshResults.h"
#include "tests/user_actions/ProgramUnderTest.h"
#include "tests/user_actions/TimberMaterialRules.h"
#include "timber/TreMatEuroRec.h"
#include "timber/program/qt/tests/PrintBlock.h"
#include "timber/program/qt/tests/TreProgAppFixture.h"
#include "timber/qt/tests/ProfileChoiceUserActions.h"

namespace treprogtest {

// `Fixture`: the program's TreProgAppTest.
template <class Fixture>
class TreProgUserActions : public Fixture, public user_actions::CProgramUnderTest {
protected:
    TreProgUserActions(std::string name) : m_name(std::move(name)) {}

    std::string Name() const override { return m_name; }
    // The windows of a member's or a joint's program hold no drawing and no button the user can
    // press.
    std::set<user_actions::StepKind> KindsOfferedNowhere() const override {
        return {user_actions::StepKind::ClickButton, user_actions::StepKind::ClickDrawing,
                user_actions::StepKind::DragDrawing, user_actions::StepKind::DeleteInDrawing};
    }
    // The kinds of the timber material (sectioncalc) and of each part of a joint (jointcalc),
    // and the values their change gives: gamma_M and the characteristic values.
    std::vector<KindList> KindLists() const override {
        std::vector<KindList> lists = {
            {"timberMaterialCombo",
             {"materialFactorEdit", "bendingStrengthEdit", "tensionStrengthParallelEdit",
              "compressionStrengthParallelEdit"}}};
        for (const std::string part : {"part1", "part2"})
            lists.push_back({part + "MaterialKindCombo",
                             {part + "MaterialFactorEdit", part + "TensionStrengthParallelEdit",
                              part + "CompressionStrengthParallelEdit", part + "DensityEdit"}});
        return lists;
    }
    CVxWinApp& Start() override {
        Stop();
        m_materials.Forget();
        C3WaySplitterFrame::ResetShownCount();
        auto& app = Fixture::Start();
        CVxMDIFrameWnd* main = app.GetMainFrame();
        main->resize(1100, 800);
        main->show();
        Fixture::NewDocument();
        main->activateWindow();
        QApplication::setActiveWindow(main);
        (void)QTest::qWaitForWindowActive(main);
        QApplication::processEvents();
        return app;
    }
    void Stop() override { CloseApplication(this->m_app); }
    CScriptedMessageBox& Boxes() override { return this->m_boxes; }
    CScriptedCommonDialogs& Dialogs() override { return this->m_dialogs; }
    std::string DocumentFolder() const override { return this->Root() + "/documents"; }
    std::string HomeFolder() const override { return this->Root(); }
    std::vector<std::string> StaleResults(CPxtDocument& document) override {
        // A document of the program's class, as its File New makes it.
        using Document = std::remove_pointer_t<decltype(this->NewDocument())>;
        Document fresh;
        return user_actions::StaleResults(document, fresh, DocumentFolder() + "/fresh-calculation");
    }
    // gamma_M and the characteristic values of each timber material of the run record.
    std::vector<std::string> StaleDerivedInputs(CPxtDocument& document) override {
        using Document = std::remove_pointer_t<decltype(this->NewDocument())>;
        std::vector<std::string> stale;
        auto* doc = dynamic_cast<Document*>(&document);
        CVxRecordList* materials =
            doc != nullptr && doc->GetRun() != nullptr ? doc->GetRun()->GetMaterialList() : nullptr;
        for (int i = 0; materials != nullptr && i < materials->GetCount(); ++i)
            if (CVxRecord* material = materials->GetAt(i)) {
                // The program's own gamma_M for a kind the rules know none of (a panel's).
                auto* euro = dynamic_cast<CTreMatEuroRec*>(material);
                const std::optional<double> own =
                    euro != nullptr ? std::optional<double>(euro->GetAnnexGammaM()) : std::nullopt;
                for (std::string& line : m_materials.Stale(
                         &document, i, *material, "material " + std::to_string(i + 1), own))
                    stale.push_back(std::move(line));
            }
        return stale;
    }
    // The sections of the member or the joint, each with its profile from the tables.
    user_actions::ProfilesHeld ProfilesHeldIn(CPxtDocument& document) override {
        return profilechoice::ProfilesHeldIn(document);
    }
    std::string ProfileAt(const user_actions::ProfilePlace& place) override {
        return profilechoice::ProfileAt(place);
    }
    // The blocks as the program's PrintBlocksOf (found beside its run record's class) says them.
    std::vector<std::string> TickedBlockTexts(CPxtDocument& document) override {
        using Document = std::remove_pointer_t<decltype(this->NewDocument())>;
        auto* doc = dynamic_cast<Document*>(&document);
        if (doc == nullptr || doc->GetRun() == nullptr) return {};
        return treprogtest::TickedBlockTexts(*doc->GetRun(), PrintBlocksOf(*doc->GetRun()));
    }

private:
    std::string m_name;
    user_actions::CTimberMaterialRules m_materials;
};

}  // namespace treprogtest
