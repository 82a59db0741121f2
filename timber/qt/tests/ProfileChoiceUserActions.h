// The profile choice tree under the user-action driver, the same in the three timber programs:
// what each section of a document holds from the tables, a profile of the open tables by its
// place in the tree, and the check that a pick whose profile does not stay on the section (the
// section's record set back behind the step) is caught, after the same pick passed untouched.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxRecord.h"
#include "framework/data/VxRecordList.h"
#include "framework/ui/qt/shell/C3WaySplitterFrame.h"
#include "framework/ui/qt/shell/VxMDIChildWnd.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "framework/ui/qt/tree/TreeViewEx.h"
#include "tests/user_actions/ProfileChoice.h"
#include "tests/user_actions/UserActionDriver.h"
#include "timber/ProLibGeomVxRec.h"
#include "timber/ProLibOpenTables.h"
#include "timber/ProLibProfil.h"
#include "timber/ProLibProfilGruppeHolder.h"
#include "timber/ProLibProfilKjoringRec.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/ProLibProfilTabellHolder.h"
#include "timber/TreProfil.h"

namespace profilechoice {

// The profile as the checks compare it: its name and, for a timber profile, its width and
// height (m); "(none)" for no profile.
inline std::string ProfileSaid(CProLibProfil* profil) {
    if (profil == nullptr) return "(none)";
    std::ostringstream said;
    said << profil->GetText(PROFIL_NAME);
    if (auto* tre = dynamic_cast<CTreProfil*>(profil))
        said << " b " << tre->GetWidth() << " h " << tre->GetHeight();
    return said.str();
}

// Every record under the document's run record, its own lists' records after it.
inline void ForEachRecord(CVxRecord* record, const std::function<void(CVxRecord&)>& visit) {
    if (record == nullptr) return;
    visit(*record);
    for (CVxRecordList* list : record->GetSubLists())
        for (int i = 0; list != nullptr && i < list->GetCount(); ++i)
            ForEachRecord(list->GetAt(i), visit);
}

// The profile a record takes from the choice tree: a section geometry's linked profile. A
// program adds its own records (a column of a timber profile) through `other`, which answers
// whether the record is one of them.
using OtherHolder = std::function<bool(CVxRecord&, CProLibProfil*& held)>;

// Each record of the document that holds a profile from the tables, by its kind's name and its
// place among them.
inline user_actions::ProfilesHeld ProfilesHeldIn(CPxtDocument& document,
                                                 const OtherHolder& other = {}) {
    user_actions::ProfilesHeld held;
    int sections = 0;
    int others = 0;
    ForEachRecord(document.GetRunRecord(), [&](CVxRecord& record) {
        CProLibProfil* profil = nullptr;
        if (auto* geometry = dynamic_cast<CProLibGeomVxRec*>(&record))
            held["section " + std::to_string(++sections)] = ProfileSaid(geometry->GetProfil());
        else if (other && other(record, profil))
            held["member " + std::to_string(++others)] = ProfileSaid(profil);
    });
    return held;
}

// The profile of the open tables at the tree's place; null when none stands there.
inline CProLibProfil* LibraryProfileAt(const user_actions::ProfilePlace& place) {
    const auto& tables = CProLibOpenTables::All();
    if (place.table < 0 || place.table >= static_cast<int>(tables.size())) return nullptr;
    CVxRecordList* groups = tables[place.table]->GetGroups();
    for (int g = 0; groups != nullptr && g < groups->GetCount(); ++g) {
        auto* group = dynamic_cast<CProLibProfilGruppeHolder*>(groups->GetAt(g));
        if (group == nullptr || group->GetTables() == nullptr ||
            group->GetText(GRUPPE_NAME) != place.group)
            continue;
        for (int t = 0; t < group->GetTables()->GetCount(); ++t) {
            auto* holder = dynamic_cast<CProLibProfilTabellHolder*>(group->GetTables()->GetAt(t));
            if (holder == nullptr || holder->GetProfiles() == nullptr ||
                holder->GetText(HOLDER_NAME) != place.list)
                continue;
            CProLibProfilTabell* profiles = holder->GetProfiles();
            for (int p = 0; p < profiles->GetCount(); ++p)
                if (auto* profil = dynamic_cast<CProLibProfil*>(profiles->GetAt(p));
                    profil != nullptr && profil->GetText(PROFIL_NAME) == place.name)
                    return profil;
        }
    }
    return nullptr;
}

inline std::string ProfileAt(const user_actions::ProfilePlace& place) {
    CProLibProfil* profil = LibraryProfileAt(place);
    return profil != nullptr ? ProfileSaid(profil) : "(no profile at " + place.name + ")";
}

inline std::optional<user_actions::Invariant> Broken(user_actions::CUserActionDriver& driver,
                                                     const user_actions::UserStep& step,
                                                     const std::function<void()>& plant = {}) {
    const auto violation = driver.TakePlanted(step, plant);
    if (violation) std::cout << user_actions::ToLine(step) << ": " << violation->what << "\n";
    return violation ? std::optional<user_actions::Invariant>(violation->invariant) : std::nullopt;
}

inline QWidget* ActiveWindow(user_actions::CUserActionDriver& driver) {
    return driver.App().GetMainFrame()->GetActiveChild();
}

// Clicks the model tree's items in turn until a form with the choice tree shows; false when none
// shows one.
inline bool GoToChoiceTree(user_actions::CUserActionDriver& driver) {
    for (int place = 1; user_actions::ChoiceTreeOf(ActiveWindow(driver)) == nullptr; ++place) {
        auto* frame = dynamic_cast<C3WaySplitterFrame*>(ActiveWindow(driver));
        if (frame == nullptr || place > static_cast<int>(frame->GetTreeView()->AllItems().size()))
            return false;
        user_actions::UserStep click;
        click.kind = user_actions::StepKind::ClickTreeItem;
        click.row = place;
        if (Broken(driver, click)) return false;
    }
    return true;
}

// The pick of the tree's first profile held by no section, through the choice tool or a double
// click: nothing when every profile is held already.
inline std::optional<user_actions::UserStep> PickOfAProfileNotHeld(
    user_actions::CUserActionDriver& driver, user_actions::CProgramUnderTest& program,
    bool doubleClick) {
    const std::vector<std::string> captions = user_actions::ProfileCaptions(ActiveWindow(driver));
    const user_actions::ProfilesHeld held = program.ProfilesHeldIn(*driver.ActiveDocument());
    for (std::size_t i = 0; i < captions.size(); ++i) {
        bool heldAlready = false;
        for (const auto& [where, profile] : held)
            heldAlready |= profile.rfind(captions[i] + " ", 0) == 0;
        if (heldAlready) continue;
        user_actions::UserStep pick;
        pick.kind = user_actions::StepKind::PickProfile;
        pick.row = static_cast<int>(i) + 1;
        pick.target = captions[i];
        pick.option = doubleClick;
        if (!doubleClick) pick.text = user_actions::ChoiceTools(ActiveWindow(driver)).at(0);
        return pick;
    }
    return std::nullopt;
}

// A pick through the choice tool keeps every invariant and leaves its profile on a section; the
// next pick, with the sections' records set back to the profile they held before it (through
// the geometry's own SetProfil, as a command that wrote and then undid its link would), is
// caught; and a double click on a third profile keeps every invariant again.
inline void CheckAPickNotHeldIsCaught(user_actions::CUserActionDriver& driver,
                                      user_actions::CProgramUnderTest& program) {
    using user_actions::Invariant;
    ASSERT_TRUE(GoToChoiceTree(driver)) << "no form of the document shows the choice tree";
    const auto first = PickOfAProfileNotHeld(driver, program, false);
    ASSERT_TRUE(first.has_value()) << "the tree offers no profile";
    EXPECT_EQ(Broken(driver, *first), std::nullopt);
    bool taken = false;
    for (const auto& [where, profile] : program.ProfilesHeldIn(*driver.ActiveDocument()))
        taken |= profile.rfind(first->target + " ", 0) == 0;
    ASSERT_TRUE(taken) << ToLine(*first) << " left no section with the profile";

    const auto second = PickOfAProfileNotHeld(driver, program, false);
    ASSERT_TRUE(second.has_value()) << "the tree offers no second profile";
    CPxtDocument* document = driver.ActiveDocument();
    // The table's profile each section held before the second pick.
    std::map<CProLibGeomVxRec*, CProLibProfil*> was;
    ForEachRecord(document->GetRunRecord(), [&](CVxRecord& record) {
        if (auto* geometry = dynamic_cast<CProLibGeomVxRec*>(&record))
            was[geometry] = geometry->GetTableProfil();
    });
    const auto setBack = [&] {
        for (const auto& [geometry, library] : was) {
            CProLibProfil* held = geometry->GetProfil();
            if (library != nullptr && held != nullptr &&
                held->GetText(PROFIL_NAME) == second->target)
                geometry->SetProfil(library);
        }
    };
    EXPECT_EQ(Broken(driver, *second, setBack), Invariant::ProfilePickedIsHeld);

    const auto third = PickOfAProfileNotHeld(driver, program, true);
    ASSERT_TRUE(third.has_value()) << "the tree offers no third profile";
    EXPECT_EQ(Broken(driver, *third), std::nullopt);
}

}  // namespace profilechoice
