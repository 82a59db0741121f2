// What a form view asks of the frame it sits in (the three-pane frame with the model tree):
// select the tree item that shows a data source's data group, which shows that group's form, or
// show again what the selected item shows.
#pragma once

class CVxDataSource;
class QWidget;

class CVxDataGroupFrame {
public:
    virtual ~CVxDataGroupFrame() = default;
    // Selects the tree item of the source's data group `index`; false when the tree has none.
    virtual bool SelectDataGroup(CVxDataSource* source, int index) = 0;
    // Shows what the tree's selected item shows, as a click on it would (the form shown held a
    // record that is no longer in the document); the frame's default form where the form left in
    // place still holds one. Nothing in a frame without a tree.
    virtual void ShowSelectedDataGroup() {}
};

// The nearest frame around the window that selects data groups; null when there is none.
CVxDataGroupFrame* FindDataGroupFrame(const QWidget* window);
