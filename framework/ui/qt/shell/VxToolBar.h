// The framework's toolbar: command buttons, and data-aware controls placed on the bar, which its
// form data wraps and whose queries (committed, validating, cell states) the bar answers as their
// host.
#pragma once

#include <QToolBar>

#include "framework/ui/qt/forms/VxFormData.h"
#include "framework/ui/qt/shell/VxWnd.h"

class CVxToolBar : public QToolBar, public CVxWnd {
public:
    CVxToolBar(const QString& title, int id, QWidget* parent = nullptr);
    ~CVxToolBar() override;

    CVxFormData& GetFormData() { return m_formData; }
    // Wraps the controls placed on the bar (once, after they are added).
    void AttachControls() { m_formData.AttachControls(this); }

    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

private:
    CVxFormData m_formData;
};
