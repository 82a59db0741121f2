// The main window every program shows, on the framework's main frame: the menus the programs have
// in common (Fil, Rediger, Vis, Vindu and Hjelp, each with room for the program's own entries),
// the main toolbar built from command ids (0 a separator) with the shell's pictures, the status
// bar with the message pane and the CAPS, NUM and SCRL panes, and the docked help pane
// "Hjelpeinfo" on the right. The toolbar's context-help button opens the help as Help does.
//
// The framework's print view prints and previews. The printout asks the program's report writer
// for the document's report and hands it on closed. A writer that gives no file means the
// document has nothing to print; a report that fails (an exception, or a file that did not open)
// is shown to the user and leaves nothing to print.
#pragma once

#include <QKeySequence>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "framework/ui/qt/shell/VxMDIFrameWnd.h"

class CHelpDockingWnd;
class CPxtPrintFile;
class QIcon;
class QMenu;
class QToolBar;

class CVxProgramMainFrame : public CVxMDIFrameWnd {
public:
    // The window id of the help pane.
    static constexpr int kHelpPaneId = 16660;

    // `toolBarCaption` is the string id of the main toolbar's caption; 0 leaves it without one.
    explicit CVxProgramMainFrame(CVxWinApp* app, unsigned toolBarCaption = 0);
    ~CVxProgramMainFrame() override;

    QWidget* GetHelpPane() const override;
    CHelpDockingWnd* GetHelpDockingWnd() const { return m_help; }

    // ---- printing ----
    // The report of the document as an open printer file; null when it has none to print.
    using ReportWriter = std::function<std::unique_ptr<CPxtPrintFile>(CPxtDocument&)>;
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
    // False with no file when the document has nothing to print or its report failed.
    bool CreatePrintFile(CPxtDocument* document, CVxPrintFile*& file) override;

    // ---- commands ----
    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(CVxCmdUI& ui) override;

    // ---- building the menus and the toolbars ----
    QMenu* AddMenu(const QString& title);
    // A menu entry of the command; its picture shows on the toolbars only.
    void AddCommand(QMenu* menu, unsigned id, const QString& text, const QKeySequence& key = {});
    // Menu entries in order; id 0 a separator.
    struct MenuEntry {
        unsigned id;
        QString text;
        QKeySequence key = {};
    };
    void AddCommands(QMenu* menu, const std::vector<MenuEntry>& entries);
    // The picture of a command made already.
    void SetCommandIcon(unsigned id, const QIcon& icon);
    // The bar's buttons in order, 0 a separator. A command without a menu entry takes the short
    // text of its string (after the line break) and its picture.
    void SetToolBarButtons(QToolBar* bar, const std::vector<unsigned>& ids);
    // The main toolbar's buttons, 0 a separator: the file, print and undo buttons, the program's
    // data buttons, Beregn, its result buttons and the help buttons.
    static std::vector<unsigned> MainToolBarButtons(const std::vector<unsigned>& dataButtons,
                                                    const std::vector<unsigned>& resultButtons);
    // The main toolbar with those buttons.
    void SetMainToolBarButtons(const std::vector<unsigned>& dataButtons,
                               const std::vector<unsigned>& resultButtons);
    // The menus every program has. `addOwn` puts the program's entries in: in Fil after "Lagre
    // som..." between separators, in Vis after "Hjelpevindu".
    using MenuEntries = std::function<void(QMenu*)>;
    void AddFileMenu(const MenuEntries& addOwn = {});
    void AddEditMenu();
    void AddViewMenu(const MenuEntries& addOwn = {});
    void AddWindowMenu();
    void AddHelpMenu(const QString& aboutText);

protected:
    // The report of the document from `reportWriter`; a program frame may write it otherwise.
    virtual std::unique_ptr<CPxtPrintFile> MakeReport(CPxtDocument& document);
    // The picture of a command: the shell's; a program adds those of its own commands.
    virtual QIcon CommandIcon(unsigned id) const;

private:
    CHelpDockingWnd* m_help;
};
