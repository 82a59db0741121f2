// The user actions at random, weighted to what users do: mostly typing into fields and cells,
// picking from lists and moving between forms; now and then undo and redo, pastes, rows added
// and deleted, calculations, saves, closes and reopens, another document. Typed texts are the
// numbers users write (with a decimal comma or point, negative, huge) and what slips in beside
// them (stray characters, letters, nothing at all, a list item's name). Shrinks towards fewer,
// simpler actions.
#pragma once

#include <rapidcheck.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/user_actions/ActionChoice.h"

namespace user_actions {

rc::Gen<std::string> TypedTexts();
rc::Gen<std::string> PastedTexts();
// Each kind of step a random sequence takes, with its weight: how often it is chosen, as a share
// of the weights of all the kinds a program takes.
struct KindWeight {
    StepKind kind;
    int weight;
};
const std::vector<KindWeight>& ActionWeights();
// The random actions of the kinds of ActionWeights(), but those left out (which a program offers
// nowhere), each as often as its weight asks.
rc::Gen<ActionChoice> UserActions(const std::set<StepKind>& leftOut = {});
// How RapidCheck shows a choice in its report.
void showValue(const ActionChoice& choice, std::ostream& out);

}  // namespace user_actions
