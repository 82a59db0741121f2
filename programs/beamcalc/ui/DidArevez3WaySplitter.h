// The document frame of beamcalc: the continuous beam's three-pane frame with the program's
// model tree, and command 31003 ("Sammendrag dimensjonering"), which selects the run record's
// design summary (data group 5) in the tree: enabled when the document's run record is a design
// program, checked while that group is selected.
#pragma once

#include "beam/ui/qt/StatBjelk3WaySplitter.h"
#include "framework/ui/VxCommandIds.h"

class CDidArevez3WaySplitter : public CStatBjelk3WaySplitter {
public:
    static constexpr int kDesignSummaryGroup = 5;

    CDidArevez3WaySplitter(CVxMDIFrameWnd* mainFrame, CPxtDocument* document);

    // A new frame of the document shown active in the main window, the model's root item
    // selected; null when its panes could not be made.
    static CDidArevez3WaySplitter* Open(CVxMDIFrameWnd* mainFrame, CPxtDocument* document);

    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(CVxCmdUI& ui) override;
};
