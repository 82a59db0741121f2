// The faults the output invariants must catch, planted in a program's own road on its real
// window, for each program's tests: a Save As that writes the new file and leaves the document
// under its old name, a print whose PDF is left empty, a menu command that is gone. Each first
// passes the same step unplanted, so that the catch is the fault's.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>

#include "framework/data/PxtDocument.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "tests/user_actions/UserActionDriver.h"

namespace user_actions::planted {

inline UserStep Step(StepKind kind, std::string text = {}) {
    UserStep step;
    step.kind = kind;
    step.text = std::move(text);
    return step;
}

// The invariant the step broke with `plant` run between the step and what is seen after it, or
// nothing.
inline std::optional<Invariant> Broken(CUserActionDriver& driver, const UserStep& step,
                                       const std::function<void()>& plant = {}) {
    const std::optional<Violation> violation = driver.TakePlanted(step, plant);
    if (violation) std::cout << violation->what << "\n";
    return violation ? std::optional<Invariant>(violation->invariant) : std::nullopt;
}

// The document's command road writes the new file and leaves the document under its old name.
inline void ExpectSaveAsUnderTheOldNameCaught(CUserActionDriver& driver) {
    EXPECT_EQ(Broken(driver, Step(StepKind::Save)), std::nullopt);
    EXPECT_EQ(Broken(driver, Step(StepKind::SaveAs)), std::nullopt);
    CPxtDocument* document = driver.ActiveDocument();
    ASSERT_NE(document, nullptr);
    const std::string named = document->GetPathName();
    ASSERT_FALSE(named.empty());
    EXPECT_EQ(Broken(driver, Step(StepKind::SaveAs), [&] { document->SetPathName(named); }),
              Invariant::OutputAsAsked);
    // The new file came, the name stayed: the document still carries the earlier one.
    EXPECT_EQ(document->GetPathName(), named);
}

// The print road ends without writing the pages into the PDF file it made.
inline void ExpectAnEmptyPrintoutCaught(CUserActionDriver& driver, const std::string& folder) {
    EXPECT_EQ(Broken(driver, Step(StepKind::PrintToPdf)), std::nullopt);
    EXPECT_EQ(Broken(driver, Step(StepKind::PrintToPdf),
                     [&] {
                         for (const auto& file : std::filesystem::directory_iterator(folder))
                             if (file.path().extension() == ".pdf")
                                 std::filesystem::resize_file(file.path(), 0);
                     }),
              Invariant::OutputAsAsked);
}

// A command the script names is gone from the menus: the step fails instead of passing.
inline void ExpectAMenuCommandGoneCaught(CUserActionDriver& driver) {
    const UserStep contents = Step(StepKind::ChooseMenu, "Fil > Innhold utskrift...");
    EXPECT_EQ(Broken(driver, contents), std::nullopt);
    QAction* action = driver.App().GetMainFrame()->GetRouter().Action(kCmdPrintContents);
    ASSERT_NE(action, nullptr);
    action->setVisible(false);
    EXPECT_EQ(Broken(driver, contents), Invariant::StepFindsItsTarget);
    action->setVisible(true);
}

}  // namespace user_actions::planted
