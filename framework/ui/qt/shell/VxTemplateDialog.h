// The dialog base: a modal dialog built from its template (a Qt Designer form whose controls carry
// their ids as property "vxId"), centred over its parent, the main window or the screen, and
// answering IDOK or IDCANCEL.
#pragma once

#include <QDialog>

#include "framework/ui/qt/shell/VxWnd.h"

class CVxTemplateDialog : public QDialog, public CVxWnd {
public:
    CVxTemplateDialog(int templateId, QWidget* parent);

    int GetTemplateId() const { return m_templateId; }
    // The control of the id; null when the template has none.
    QWidget* GetDlgItem(int id) const;
    // The text of a label, edit or button control.
    QString GetDlgItemText(int id) const;
    void SetDlgItemText(int id, const QString& text);

    // Initialises (OnInitDialog), centres and runs the dialog modally; IDOK or IDCANCEL.
    int DoModal();
    // Centred over the parent, else the main window, else the screen.
    void CentreWindow();

protected:
    // After the template is built, before the dialog shows; false cancels it.
    virtual bool OnInitDialog() { return true; }

private:
    int m_templateId;
};
