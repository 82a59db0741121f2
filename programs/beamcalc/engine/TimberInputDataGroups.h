// The data groups of the timber beam's input records and lists as plain data: the views a
// group's node shows, the tree-node class that shows it and the clipboard formats it accepts.
// The user interface reads them when it builds the nodes; nothing is returned for a group the
// continuous beam shows unchanged. A view name left null keeps the continuous beam's view.
#pragma once

#include <optional>
#include <vector>

#include "programs/beamcalc/engine/DidArevezDataGroups.h"

class CVxChangeView;
class CVxDisplayingNode;

struct InputDataGroup {
    DataGroupViews views;
    const char* treeNode;              // run-time class name of the tree node, null: the base's
    std::vector<const char*> formats;  // clipboard formats the node accepts
    bool labelEditable;                // the tree label may be edited in place
};

// The continuous beam's combination formats.
inline constexpr const char* kFormatAllBeamCombinations = "PXTW-EU ZazeVuvad Alle Kombinasjoner";
inline constexpr const char* kFormatOneBeamCombination = "PXTW-EU ZazeVuvad En Kombinasjon";
// The continuous beam's spans format.
inline constexpr const char* kFormatBeamSpans = "PXTW ZazeVuvad Hovedgeometri";

// A combination of the calculation type: group 0 always; 6 to 8 only for an ultimate one (0).
std::optional<InputDataGroup> CombinationDataGroup(int group, int calculationType);
// The combination list of the timber model: groups 2 and 6, and group 0's formats.
std::optional<InputDataGroup> CombinationListDataGroup(int group);
// The material list (its group 0).
InputDataGroup MaterialListDataGroup();
// The node list of the timber model: group 0.
std::optional<InputDataGroup> NodeListDataGroup(int group);
// A column geometry of the column type (the label of a profile column is the profile's name).
InputDataGroup ColumnDataGroup(int columnType);

// ---- the groups as nodes of the project tree ----

// Gives a group the views, flags, label rule and clipboard formats of the data (the formats by
// their registered clipboard numbers, each once).
void ApplyInputDataGroup(CVxChangeView* group, const InputDataGroup& data);
// The list nodes are made here; the nodes of the result branch are classes of the result views,
// which install a maker that makes a node of a run-time class name (null for one it does not
// know).
using TimberTreeNodeMaker = CVxDisplayingNode* (*)(const char* className);
void SetTimberTreeNodeMaker(TimberTreeNodeMaker maker);
// The node of the class name; the plain node for a null name or one the maker does not know.
CVxDisplayingNode* MakeTimberTreeNode(const char* className);
