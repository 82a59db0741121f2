// The data-aware button base: a wrapper over a push button, check box or radio button of a
// template, bound (when the host binds it) to one cell; it tells its host when it gains the focus.
#pragma once

#include "framework/ui/qt/controls/VxDataControl.h"

class QAbstractButton;

class CVxButton : public CVxDataControl {
public:
    // Attaches to the button with the id under `parent`.
    CVxButton(QWidget* parent, int id);
    QAbstractButton* GetButton() const;

    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Writes the value through the source in one undo action with this button as sender, then
    // the hints after a commit. Nothing without a source.
    void WriteInt(CVxControlSource* source, CVxMessageTarget* sender, int value,
                  std::uint32_t flags);
};
