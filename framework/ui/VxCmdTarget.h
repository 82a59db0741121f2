// A receiver of commands: the focused control, a view, a document, a frame or the application.
// A command id travels along the routing chain until one target handles it; its state (enabled,
// check mark, text, shown) is asked the same way before a menu shows and when the program is idle.
// A command no target handles is disabled.
#pragma once

#include <optional>
#include <string>

struct CVxCmdUI {
    unsigned id = 0;
    bool enabled = false;
    std::optional<bool> checked;
    std::optional<std::string> text;
    std::optional<bool> visible;
    // Why a disabled command cannot run now: the status bar shows it in place of the prompt.
    std::optional<std::string> reason;

    void Enable(bool on = true) { enabled = on; }
    // Enabled when `on`; otherwise disabled for the reason.
    void EnableOr(bool on, std::string why) {
        enabled = on;
        if (!on) reason = std::move(why);
    }
    void SetCheck(bool on = true) { checked = on; }
    void SetText(std::string t) { text = std::move(t); }
};

class CVxCmdTarget {
public:
    virtual ~CVxCmdTarget() = default;
    // Carries out the command; false when this target does not handle it.
    virtual bool OnCommand(unsigned id) {
        (void)id;
        return false;
    }
    // Fills in the command's state; false when this target does not handle it.
    virtual bool OnUpdateCommand(CVxCmdUI& ui) {
        (void)ui;
        return false;
    }
};
