// What a form view asks of the frame it sits in (the three-pane frame with the model tree):
// select the tree item that shows a data source's data group, which shows that group's form.
#pragma once

class CVxDataSource;
class QWidget;

class CVxDataGroupFrame {
public:
    virtual ~CVxDataGroupFrame() = default;
    // Selects the tree item of the source's data group `index`; false when the tree has none.
    virtual bool SelectDataGroup(CVxDataSource* source, int index) = 0;
};

// The nearest frame around the window that selects data groups; null when there is none.
CVxDataGroupFrame* FindDataGroupFrame(const QWidget* window);
