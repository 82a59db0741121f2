// What the model tree asks of the frame it sits in (the three-pane frame): show the views a
// selected group names, hand the group to them, and let the title follow the selected item.
#pragma once

#include <cstdint>
#include <string>

class CVxChangeView;
class CVxMessageTarget;

class CVxTreeFrame {
public:
    virtual ~CVxTreeFrame() = default;
    // Shows a view of the run-time class in the form pane (upper right); `force` asks for a new
    // view even when one of that class shows.
    virtual void ShowFormView(const std::string& viewClass, bool force) = 0;
    // Shows a view of the run-time class in the graphic pane (lower right) with the group's flags.
    virtual void ShowGraphicView(const std::string& viewClass, std::uint32_t flags, bool force) = 0;
    // The form pane's view; null when none.
    virtual CVxMessageTarget* GetFormPane() = 0;
    // The form pane's view learns the selected group's index in its data source.
    virtual void SetFormDataGroupIndex(int index) = 0;
    // The form pane's view gets the group itself.
    virtual void SetFormDataGroup(CVxChangeView* group) = 0;
    // The graphic pane's drawing or output view shows the group and is redrawn.
    virtual void ShowGraphicDataGroup(CVxChangeView* group) = 0;
    // The title shows the selected item's caption again.
    virtual void RefreshTitle() = 0;
};
