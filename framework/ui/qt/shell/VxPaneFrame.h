// A frame that the three-pane frame puts into its graphic pane instead of a view (a data group's
// graphic flag 0x20): it creates its own view inside the pane, and the commands go to it first
// while its view is active.
#pragma once

class CPxtDocument;
class QWidget;

class CVxPaneFrame {
public:
    virtual ~CVxPaneFrame() = default;
    // Builds the frame's contents for the document inside the pane; false when it fails.
    virtual bool CreateInPane(CPxtDocument* document) = 0;
    // The view the frame shows (the graphic pane); null when none.
    virtual QWidget* GetActiveView() const = 0;
};
