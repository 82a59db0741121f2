// The main window of the continuous-beam programs: the framework's main frame with the docking
// help pane, the printout of a beam document from its report settings, and the toolbar layout
// kept in the user settings under "MainToolBar" when the window closes.
#pragma once

#include "beam/ui/StaBjeReport.h"
#include "framework/ui/VxMDIFrameWnd.h"

class CHelpDockingWnd;

class CBjelkeMainFrame : public CVxMDIFrameWnd {
public:
    explicit CBjelkeMainFrame(CVxWinApp* app);
    ~CBjelkeMainFrame() override;

    // No settings to ask for: the count is 0.
    bool PreparePrint(int& count) override;
    // The report of the document's first print-settings record (list 1212) as a closed printer
    // file. False with no file when the list is empty or the report failed; a failure is shown
    // to the user and its file is gone.
    bool CreatePrintFile(CPxtDocument* document, CVxPrintFile*& file) override;
    QWidget* GetHelpPane() const override;
    CHelpDockingWnd* GetHelpDockingWnd() const { return m_pHelpPane; }

    // What draws the report's figures and shows its progress: the beam's figures in print mode
    // unless a program layer gives its own.
    virtual CStaBjeReportContext* GetReportContext() { return &m_figures; }

    // The toolbars' layout as it was saved at the last close; false when none was saved.
    bool RestoreToolBarState();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CHelpDockingWnd* m_pHelpPane;
    CStaBjeFigureWriter m_figures;
};
