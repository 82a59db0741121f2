// What the three-pane frame asks of a view in its graphic pane that draws the data (the drawing
// and output views): the display flags of the selected data group, the hook after the view was
// placed in the pane, and the group itself when the group hands itself over.
#pragma once

#include <cstdint>

class CVxChangeView;

class CVxGraphicPaneView {
public:
    virtual ~CVxGraphicPaneView() = default;
    virtual void SetPaneFlags(std::uint32_t flags) = 0;
    virtual void OnPlacedInPane() {}
    // The selected data group shows in the view; the base does nothing and answers 1.
    virtual int ShowDataGroup(CVxChangeView* group) { return (void)group, 1; }
    // The pane has put another view in this one's place: it leaves its document now, as the
    // document may be closed before the view is deleted.
    virtual void LeaveDocument() {}
};
