// The main window of the timber programs of one member or one joint: the toolbar with the
// program's buttons (ids, 0 a separator; its caption string 1901), the status bar with the message
// pane and the CAPS, NUM and SCRL panes, and the docked help pane "Hjelpeinfo" on the right. The
// print request asks the program's report writer for the active document's report and hands it
// on closed; a report writer that fails (an exception or no file) leaves nothing to print.
#pragma once

#include <QKeySequence>
#include <functional>
#include <initializer_list>
#include <memory>

#include "framework/ui/VxMDIFrameWnd.h"

class CHelpDockingWnd;
class CPxtPrintFile;
class QMenu;

class CTreProgMainFrame : public CVxMDIFrameWnd {
public:
    // The window id of the help pane.
    static constexpr int kHelpPaneId = 16660;

    explicit CTreProgMainFrame(CVxWinApp* app);
    ~CTreProgMainFrame() override;

    // The report of the document as an open printer file; null when there is none.
    std::function<std::unique_ptr<CPxtPrintFile>(CPxtDocument&)> reportWriter;
    bool CreatePrintFile(CPxtDocument* document, CVxPrintFile*& file) override;
    QWidget* GetHelpPane() const override;
    // The toolbar's print button (57608) prints the active document.
    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(CVxCmdUI& ui) override;

    // ---- building the menus and the toolbar ----
    QMenu* AddMenu(const QString& title);
    QMenu* AddSubMenu(QMenu* menu, const QString& title);
    void AddCommand(QMenu* menu, unsigned id, const QString& text, const QKeySequence& key = {});
    // The picture of a command made with its menu entry.
    void SetCommandIcon(unsigned id, const QIcon& icon);
    // The toolbar's buttons in order; 0 a separator. Commands take the text of their menu entry.
    void SetToolBarButtons(std::initializer_list<unsigned> ids);
    // The entries of the standard menus every program has.
    void AddFileMenu();
    void AddEditMenu();
    void AddViewMenu();
    void AddWindowMenu();
    void AddHelpMenu(const QString& aboutText);

private:
    CVxWinApp* m_app;
    CHelpDockingWnd* m_help;
};
