// The profile choice tree of the section forms (the tree "profilValg" with the open cross-section
// tables under "Tilgjenglige tverrsnittsdimensjoner") as a user picks from it: a click on a
// profile's item, then a double click on it or a click on one of the choice buttons of the bar
// above it ("Velg dette tverrsnitt", in jointcalc also the one for the second part). Profiles are
// counted from 1 in the tree's order, every table's branch opened. What the pick must leave: the
// profile picked is the one the section then holds, and no other section changed.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/user_actions/Invariants.h"
#include "tests/user_actions/UserStep.h"

class QWidget;

namespace user_actions {

// Where a profile item stands in the tree: the place of its table among the open tables (from 0,
// as the tree lists them), its group's, list's and own captions.
struct ProfilePlace {
    int table = 0;
    std::string group;
    std::string list;
    std::string name;
};

// Each record of a document that takes a profile from the choice tree, by where it is, with the
// profile it holds as ProfileSaid says it ("(none)" without one).
using ProfilesHeld = std::map<std::string, std::string>;

// What a pick from the tree met: the profile picked as the tables hold it, whether the window
// offered the pick (the choice command enabled once the item was selected) and whether a message
// answered it, and what every record held before and after.
struct ProfilePick {
    std::string picked;
    bool offered = false;
    bool messaged = false;
    ProfilesHeld before;
    ProfilesHeld after;
};

// The profile picked is held: every record that changed holds it, and, where the pick was offered
// and no message came, some record holds it afterwards.
std::optional<Violation> ProfilePickedIsHeld(const std::optional<ProfilePick>& pick);

// The choice tree of the window, shown; null when it shows none.
QWidget* ChoiceTreeOf(const QWidget* window);
// The captions of the tree's profiles in its order (every branch), for a step to pick from.
std::vector<std::string> ProfileCaptions(const QWidget* window);
// The texts of the choice buttons of the tree's bar, as the user reads them.
std::vector<std::string> ChoiceTools(const QWidget* window);

// Whether the step is the bar's tool for a new user-defined section ("Lag nytt egendefinert
// tverrsnitt"): the section is made in the user's table (opened, or made when there is none)
// and, while the table windows are shown, that table's window comes forward with the section
// selected, for the user to fill it in there; the section is then set on the form's geometry.
bool MakesUserProfil(const UserStep& step);

// The pick the step names played on the window: the item found, selected with a click, then
// double-clicked or the tool clicked. `place` receives where the item stands and `offered`
// whether the choice command was enabled; the first thing not found on the screen, or empty.
std::string PlayProfilePick(const QWidget* window, const UserStep& step, ProfilePlace& place,
                            bool& offered);

}  // namespace user_actions
