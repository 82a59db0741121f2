// The window shown while a calculation runs (917): modeless, over the main window, with a Cancel
// button only when cancelling needs no question. Cancel (the button, Escape, or closing the
// window) sets the calculation's cancel flag, after the question "Vil du avbryte beregningen?"
// unless cancelling goes at once; the next value write of the calculation then stops it, and the
// document is put back as it was. The window stays until its owner destroys it.
#pragma once

#include <QElapsedTimer>
#include <memory>

#include "framework/data/VxApp.h"
#include "framework/ui/qt/shell/VxDialog.h"

namespace Ui {
class VxCalcDialog;
}

class CVxCalcDialog : public CVxDialog, public CVxProgressWindow {
public:
    // Shown at once, over `parent` (null: the application's main window).
    explicit CVxCalcDialog(bool cancelAtOnce, QWidget* parent = nullptr);
    ~CVxCalcDialog() override;

    bool IsCancelAtOnce() const { return m_cancelAtOnce; }
    // Lets the window and the user's clicks be handled: pending events at most every few tens of
    // milliseconds, so the calculation's many value writes cost next to nothing.
    void PumpOneMessage() override;
    bool HasFocus() const override;

    void reject() override;
    void accept() override {}

    // Makes this dialog the progress window of every calculation.
    static void Install();

protected:
    bool OnInitDialog() override;

private:
    std::unique_ptr<Ui::VxCalcDialog> m_ui;
    bool m_cancelAtOnce;
    bool m_asking = false;
    bool m_focusWhenHidden = false;
    QElapsedTimer m_sincePump;
};
