// The tree control of the projects' section forms for choosing a section: a right button press
// while it has the focus opens menu 371 ("Profilvalg") at the cursor for the item pressed, its
// commands going to the window that owns the control. A right press that would take the focus
// from a field or grid of its window with a text typed there reads that text first, as every
// command does: refused, the press does nothing and the text waits as typed.
#pragma once

#include <QPointer>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/ui/qt/tree/TreeCtrlEx.h"

class QMenu;
class QWindow;

class CTreGeomValgTreeCtrl : public CTreeCtrlEx {
public:
    explicit CTreGeomValgTreeCtrl(QWidget* parent = nullptr);
    // Fills the menu with the commands of menu 371.
    static void FillChoiceMenu(QMenu& menu);
    // A program's own commands for the menu (the connection's menu 134 adds 32848): with any, the
    // choice command 26046 goes below a separator and they follow it.
    void SetExtraCommands(std::vector<std::pair<unsigned, std::string>> commands) {
        m_extra = std::move(commands);
    }
    // Fills the menu the right press shows: menu 371 and the extra commands.
    void FillMenu(QMenu& menu) const;
    // Shows the filled menu at the point, its commands' states brought up to date first, and
    // carries out the command chosen.
    static void ExecMenu(QMenu& menu, const QPoint& at);
    // Hook of the menu's showing (tests): the menu is shown at the point unless it answers true.
    std::function<bool(QMenu& menu, const QPoint& at)> showMenu;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<std::pair<unsigned, std::string>> m_extra;
    // The window whose presses are watched before they move the focus.
    QPointer<QWindow> m_window;
};
