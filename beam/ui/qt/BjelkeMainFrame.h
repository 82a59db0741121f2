// The main window of the continuous-beam programs: the programs' shell with the printout of a beam
// document from its report settings, and the toolbar layout kept in the user settings under
// "MainToolBar" when the window closes.
#pragma once

#include "beam/ui/StaBjeReport.h"
#include "framework/program/qt/VxProgramMainFrame.h"

class CBjelkeMainFrame : public CVxProgramMainFrame {
public:
    // `toolBarCaption` as the shell's.
    explicit CBjelkeMainFrame(CVxWinApp* app, unsigned toolBarCaption = 0);

    // No settings to ask for: the count is 0.
    bool PreparePrint(int& count) override;

    // What draws the report's figures and shows its progress: the beam's figures in print mode
    // unless a program layer gives its own.
    virtual CStaBjeReportContext* GetReportContext() { return &m_figures; }

    // The toolbars' layout as it was saved at the last close; false when none was saved.
    bool RestoreToolBarState();

protected:
    // The report of the document's first print-settings record (list 1212); none when the list
    // is empty. A report that writes no file fails.
    std::unique_ptr<CPxtPrintFile> MakeReport(CPxtDocument& document) override;
    void closeEvent(QCloseEvent* event) override;

private:
    CStaBjeFigureWriter m_figures;
};
