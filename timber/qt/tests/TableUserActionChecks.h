// The table windows under the user-action driver, the same in the three timber programs: a user
// shows the table windows from the File menu's "Tverrsnittstabeller", goes to a table's window,
// allows editing and reads a text file of profiles into it, each step keeping every invariant;
// the same read with the table then marking itself as saved (its file still the old one) is
// caught as a wrong modified flag.
#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <string>

#include "framework/ui/qt/shell/VxMDIChildWnd.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "tests/user_actions/TableSteps.h"
#include "tests/user_actions/UserActionDriver.h"
#include "timber/qt/VxProLibProfilDoc.h"

namespace tableuseractions {

inline user_actions::UserStep TableCommand(const std::string& entry, std::string text = {}) {
    user_actions::UserStep step;
    step.kind = user_actions::StepKind::TableCommand;
    step.target = entry;
    step.text = std::move(text);
    return step;
}

// The step taken and checked with `plant` run between the step and what is seen after it: the
// invariant it broke, or nothing.
inline std::optional<user_actions::Invariant> Broken(user_actions::CUserActionDriver& driver,
                                                     const user_actions::UserStep& step,
                                                     const std::function<void()>& plant = {}) {
    const auto violation = driver.TakePlanted(step, plant);
    if (violation) std::cout << user_actions::ToLine(step) << ": " << violation->what << "\n";
    return violation ? std::optional<user_actions::Invariant>(violation->invariant) : std::nullopt;
}

// The place (from 1) of the first table's window in the window list, 0 when none is listed.
inline int TableWindowPlace(CVxMDIFrameWnd& main) {
    const auto listed = main.GetListedChildren();
    for (std::size_t i = 0; i < listed.size(); ++i)
        if (dynamic_cast<CVxTreProfilDoc*>(listed[i]->GetDocument()) != nullptr)
            return static_cast<int>(i) + 1;
    return 0;
}

inline void CheckTableEditWithAWrongModifiedFlagIsCaught(user_actions::CUserActionDriver& driver) {
    using user_actions::Invariant;
    CVxMDIFrameWnd& main = *driver.App().GetMainFrame();
    EXPECT_EQ(Broken(driver, TableCommand("Tverrsnittstabeller")), std::nullopt);
    const int place = TableWindowPlace(main);
    ASSERT_GT(place, 0) << "no table window listed after Tverrsnittstabeller";
    user_actions::UserStep toTable;
    toTable.kind = user_actions::StepKind::SwitchWindow;
    toTable.row = place;
    EXPECT_EQ(Broken(driver, toTable), std::nullopt);
    auto* table = dynamic_cast<CVxTreProfilDoc*>(driver.ActiveDocument());
    ASSERT_NE(table, nullptr);
    if (!table->GetTableRun()->IsEditable()) {
        EXPECT_EQ(Broken(driver, TableCommand("Tillat editering")), std::nullopt);
    }
    ASSERT_TRUE(table->GetTableRun()->IsEditable());
    const std::string read = user_actions::ReadTableTextEntry();
    EXPECT_EQ(Broken(driver, TableCommand(read,
                                          "//STD/NOR/TIM/R/KSAW;0;'48x198';'';'';'';0;"
                                          "0.198;0.048\n")),
              std::nullopt);
    EXPECT_TRUE(table->IsModified());
    // The next read takes the table's file for what it now holds.
    EXPECT_EQ(Broken(driver,
                     TableCommand(read, "//STD/NOR/TIM/R/KSAW;0;'48x223';'';'';'';0;0.223;0.048\n"),
                     [&] { table->SetModifiedFlag(false); }),
              Invariant::ModifiedExactlyWhenChanged);
}

}  // namespace tableuseractions
