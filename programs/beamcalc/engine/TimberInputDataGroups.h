// The data groups of the timber beam's input records and lists as plain data: the views a
// group's node shows, the tree-node class that shows it and the clipboard formats it accepts.
// The user interface reads them when it builds the nodes; nothing is returned for a group the
// continuous beam shows unchanged. A view name left null keeps the continuous beam's view.
#pragma once

#include <optional>
#include <vector>

#include "programs/beamcalc/engine/DidArevezDataGroups.h"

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
