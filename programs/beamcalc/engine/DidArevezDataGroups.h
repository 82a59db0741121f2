// The data groups of the timber beam's project tree as plain data: which views a group's node
// shows in the form pane and in the lower pane, with their flags. The user interface reads them
// when it builds the nodes; the groups the continuous beam shows unchanged have no entry.
#pragma once

#include <cstdint>
#include <optional>

struct DataGroupViews {
    const char* formView;       // run-time class name of the form-pane view
    std::uint32_t groupFlags;   // the node's flags
    std::uint32_t treeFlags;    // the node's tree flags
    const char* detailView;     // run-time class name of the lower-pane view
    std::uint32_t detailFlags;  // flags of the lower-pane view
    bool onlyWhenCreated;       // set only on the call that made the node
};

// The views of a data group of the timber model: 0 the supports, 5 the results, 6 and above
// empty panes; nothing for the other groups.
std::optional<DataGroupViews> TimberDataGroupViews(int group);

// The data group whose node always shows itself finished in the timber model.
inline constexpr int kAlwaysFinishedGroup = 6;
