// Edits inside a table's window under the user-action driver, the same in the three timber
// programs: the table windows shown and one brought to the front, editing allowed, then a new
// profile, a typed cell and a removal, each through the window's own tree menu and grid and each
// keeping every invariant; a typed cell whose commit goes nowhere (the table's last action taken
// back behind the step) is caught.
#pragma once

#include <gtest/gtest.h>

#include "tests/user_actions/ActionChoice.h"
#include "tests/user_actions/TableEditSteps.h"
#include "tests/user_actions/UserActionDriver.h"
#include "timber/ProLibProfilGruppeHolder.h"
#include "timber/ProLibProfilKjoringRec.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/ProLibProfilTabellHolder.h"
#include "timber/qt/VxProLibProfilDoc.h"
#include "timber/qt/tests/TableUserActionChecks.h"

namespace tableuseractions {

// The profiles of the table, over all its groups and lists.
inline int ProfileCount(CVxTreProfilDoc& table) {
    int count = 0;
    CVxRecordList* groups = table.GetTableRun()->GetGroups();
    for (int g = 0; groups != nullptr && g < groups->GetCount(); ++g) {
        auto* group = dynamic_cast<CProLibProfilGruppeHolder*>(groups->GetAt(g));
        for (int t = 0; group != nullptr && group->GetTables() != nullptr &&
                        t < group->GetTables()->GetCount();
             ++t) {
            auto* holder = dynamic_cast<CProLibProfilTabellHolder*>(group->GetTables()->GetAt(t));
            if (holder != nullptr && holder->GetProfiles() != nullptr)
                count += holder->GetProfiles()->GetCount();
        }
    }
    return count;
}

// The step the driver makes of a choice of the kind on the screen of the moment.
inline user_actions::UserStep Resolved(user_actions::CUserActionDriver& driver,
                                       user_actions::StepKind kind, std::string text = {}) {
    user_actions::ActionChoice choice;
    choice.kind = kind;
    choice.text = std::move(text);
    return driver.Resolve(choice);
}

inline void CheckTableEditsKeepEveryInvariant(user_actions::CUserActionDriver& driver) {
    using user_actions::Invariant;
    using user_actions::StepKind;
    CVxMDIFrameWnd& main = *driver.App().GetMainFrame();
    // Asked from the program's own window, the step first shows the table windows (and goes to
    // one where showing them does not bring one to the front).
    const user_actions::UserStep show = Resolved(driver, StepKind::TableNewProfile);
    ASSERT_EQ(show.kind, StepKind::TableCommand) << ToLine(show);
    EXPECT_EQ(Broken(driver, show), std::nullopt);
    ASSERT_GT(TableWindowPlace(main), 0);
    if (user_actions::TableTreeOf(main.GetActiveChild()) == nullptr) {
        const user_actions::UserStep toTable = Resolved(driver, StepKind::TableNewProfile);
        ASSERT_EQ(toTable.kind, StepKind::SwitchWindow) << ToLine(toTable);
        EXPECT_EQ(toTable.row, TableWindowPlace(main));
        EXPECT_EQ(Broken(driver, toTable), std::nullopt);
    }
    auto* table = dynamic_cast<CVxTreProfilDoc*>(driver.ActiveDocument());
    ASSERT_NE(table, nullptr);
    if (!table->GetTableRun()->IsEditable()) {
        EXPECT_EQ(Broken(driver, TableCommand("Tillat editering")), std::nullopt);
    }
    ASSERT_TRUE(table->GetTableRun()->IsEditable());

    const int profiles = ProfileCount(*table);
    const user_actions::UserStep add = Resolved(driver, StepKind::TableNewProfile);
    ASSERT_EQ(add.kind, StepKind::TableNewProfile) << ToLine(add);
    EXPECT_EQ(Broken(driver, add), std::nullopt);
    EXPECT_EQ(ProfileCount(*table), profiles + 1) << ToLine(add);
    EXPECT_TRUE(table->IsModified());

    // The new profile's own form shows; the list's grid comes back with a click on the list.
    user_actions::UserStep toList;
    toList.kind = StepKind::ClickTreeItem;
    toList.row = add.row;
    toList.target = add.target;
    EXPECT_EQ(Broken(driver, toList), std::nullopt);
    const user_actions::UserStep cell = Resolved(driver, StepKind::TableTypeCell, "Prøve 1");
    ASSERT_EQ(cell.kind, StepKind::TableTypeCell) << ToLine(cell);
    EXPECT_EQ(Broken(driver, cell), std::nullopt);

    const user_actions::UserStep remove = Resolved(driver, StepKind::TableRemoveProfile);
    ASSERT_EQ(remove.kind, StepKind::TableRemoveProfile) << ToLine(remove);
    EXPECT_EQ(Broken(driver, remove), std::nullopt);
    EXPECT_EQ(ProfileCount(*table), profiles) << ToLine(remove);

    // A typed cell whose commit is taken back behind the step: the text shows nowhere stored.
    const user_actions::UserStep lost = Resolved(driver, StepKind::TableTypeCell, "Prøve 2");
    ASSERT_EQ(lost.kind, StepKind::TableTypeCell) << ToLine(lost);
    const int actions = table->GetUndoList().GetUndoCount();
    EXPECT_EQ(Broken(driver, lost,
                     [&] {
                         if (table->GetUndoList().GetUndoCount() > actions)
                             table->GetUndoList().Undo();
                     }),
              Invariant::StoredAsGiven);
}

}  // namespace tableuseractions
