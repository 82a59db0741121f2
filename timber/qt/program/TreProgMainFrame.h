// The main window of the timber programs of one member or one joint: the toolbar with the
// program's buttons (ids, 0 a separator; its caption string 1901), the status bar with the message
// pane and the CAPS, NUM and SCRL panes, and the docked help pane "Hjelpeinfo" on the right. The
// print request asks the program's report writer for the active document's report and hands it
// on closed; a report writer that fails (an exception or no file) leaves nothing to print.
// The programs' menus are alike: Fil, Rediger, Data, Resultater, Eurocode, Vis, Vindu and Hjelp;
// each program names its data and result commands, its about text and its toolbar's buttons.
#pragma once

#include <QKeySequence>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "framework/ui/VxMDIFrameWnd.h"

class CHelpDockingWnd;
class CPxtPrintFile;
class QMenu;

class CTreProgMainFrame : public CVxMDIFrameWnd {
public:
    // The window id of the help pane.
    static constexpr int kHelpPaneId = 16660;

    // A command of the Data or Resultater menu: its id, its menu text and the number of its
    // picture among the model tree's group pictures.
    struct GroupCommand {
        unsigned id;
        QString text;
        int picture;
    };
    // What a program puts in the shared menus and toolbar.
    struct ProgramCommands {
        // Data's group commands, above "Nytt vilkårlig tverrsnitt" and "Beregn".
        std::vector<GroupCommand> data;
        // Resultater's commands.
        std::vector<GroupCommand> results;
        // The text of Hjelp's about command.
        QString about;
        // The toolbar's buttons between the undo buttons and "Beregn", and between "Beregn" and
        // the help buttons.
        std::vector<unsigned> dataButtons;
        std::vector<unsigned> resultButtons;
    };
    using ReportWriter = std::function<std::unique_ptr<CPxtPrintFile>(CPxtDocument&)>;

    explicit CTreProgMainFrame(CVxWinApp* app);
    ~CTreProgMainFrame() override;

    // The report of the document as an open printer file; null when there is none.
    ReportWriter reportWriter;
    // The report writer of the program's document `Document`: `write` on its run record; no
    // report for another document or one without a run record.
    template <class Document, class Run>
    static ReportWriter ReportOf(std::unique_ptr<CPxtPrintFile> (*write)(Run&)) {
        return [write](CPxtDocument& document) -> std::unique_ptr<CPxtPrintFile> {
            auto* own = dynamic_cast<Document*>(&document);
            Run* run = own != nullptr ? own->GetRun() : nullptr;
            if (run == nullptr) return nullptr;
            return write(*run);
        };
    }
    bool CreatePrintFile(CPxtDocument* document, CVxPrintFile*& file) override;
    QWidget* GetHelpPane() const override;

    // ---- building the menus and the toolbar ----
    QMenu* AddMenu(const QString& title);
    void AddCommand(QMenu* menu, unsigned id, const QString& text, const QKeySequence& key = {});
    // The picture of a command made with its menu entry.
    void SetCommandIcon(unsigned id, const QIcon& icon);
    // The toolbar's buttons in order; 0 a separator. Commands take the text of their menu entry.
    void SetToolBarButtons(const std::vector<unsigned>& ids);
    // The menus, the pictures of the group commands and the toolbar of the program.
    void AddProgramCommands(const ProgramCommands& commands);
    // The entries of the standard menus every program has.
    void AddFileMenu();
    void AddEditMenu();
    void AddViewMenu();
    void AddWindowMenu();
    void AddHelpMenu(const QString& aboutText);

private:
    CHelpDockingWnd* m_help;
};
