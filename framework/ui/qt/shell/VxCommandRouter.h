// Commands as QActions: each command id has one action, carrying the id in property "vxId", its
// status prompt and tooltip from the string table ("prompt\ntip"). Triggering an action, or its
// key, routes the id along the chain the owner gives (focused control, view, document, child
// frame, main frame, application); the first target that handles it wins. The update pass asks the
// same chain for every action's state; a command nobody handles is disabled. A disabled command
// whose target gave a reason shows the reason as its status prompt.
//
// Keys are the router's, not the widgets': a key bound to a command reaches the command even in an
// edit field (Ctrl+V is the paste command, not the edit's own paste).
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <vector>

#include "framework/ui/VxCmdTarget.h"

class QAction;
class QMenu;
class QPoint;
class QWidget;

class CVxCommandRouter : public QObject {
public:
    using Chain = std::function<std::vector<CVxCmdTarget*>()>;

    // `scope`: keys count only while the focus is inside this window.
    CVxCommandRouter(QWidget* scope, Chain chain);
    ~CVxCommandRouter() override;

    // The action of the id, made on first use with `text` (the menu text) and key.
    QAction* AddAction(unsigned id, const QString& text, const QKeySequence& key = {});
    QAction* Action(unsigned id) const;
    // An entry of the command in one menu under a text of its own (a command that two menus name
    // differently): carried out like the command and brought up to date when its menu shows.
    QAction* AddMenuEntry(unsigned id, const QString& text);

    // Carries out the command through the chain; false when no target handled it. A command
    // other than copy, cut, paste, undo and redo first reads what was typed (ReadTypedInput),
    // and does not go on when that was refused.
    bool Execute(unsigned id);
    // Reads what was typed into the focused field, or into the open cell of a grid, and not yet
    // stored, as leaving it would: stored, or refused with its message and kept as typed. True
    // when whatever asked may go on (the document now holds what the window shows); false after
    // a refusal, with the document and its undo as they were. With `within`, only a field or
    // grid inside that window is read. A refused text waits as typed, and the next command (or
    // leaving the field) reads it again. While it is read, the program's posted messages and
    // idle work wait: a box it shows runs nothing that could take its window away.
    static bool ReadTypedInput(const QWidget* within = nullptr);
    // Carries the action's command (its "vxId") out by `run` through the same door as Execute,
    // for a bar inside a form whose window carries its commands out itself: what was typed is
    // read first, and nothing is carried out after a refusal, nor once the action has gone.
    static void Route(QAction* action, std::function<void()> run);
    // Whether the focused field, or the open cell of a grid, holds a text typed and not yet
    // stored: the window then shows a document other than the one stored.
    static bool HasTypedInput();
    // The command's state as the chain answers it.
    CVxCmdUI Query(unsigned id);
    // The update pass over every action, or over the actions of one menu.
    void UpdateActions();
    void UpdateMenu(QMenu* menu);
    // Lets the update pass run before the menu shows.
    void WatchMenu(QMenu* menu);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Apply(QAction* action);
    // The reason of the greyed entry under the pointer in the status bar.
    void ShowReason(QMenu* menu, const QPoint& at);

    QWidget* m_scope;
    Chain m_chain;
    std::map<unsigned, QAction*> m_actions;
    std::map<QKeySequence, unsigned> m_keys;
    std::vector<QPointer<QMenu>> m_menus;
};

// The status prompt of a command: its string-table text up to the last line break.
std::string CommandPrompt(unsigned id);
