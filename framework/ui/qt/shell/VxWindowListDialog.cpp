/*
 * Fills the template's list with the window titles and, on OK, keeps the current row before
 * handing on to the base class.
 */
#include "framework/ui/qt/shell/VxWindowListDialog.h"

#include <QListWidget>

#include "ui_0930_VxWindowListDialog.h"

CVxWindowListDialog::CVxWindowListDialog(const QStringList& titles, int current, QWidget* parent)
    : CVxTemplateDialog(kTemplateId, parent) {
    Ui::VxWindowListDialog().setupUi(this);
    QListWidget* list = List();
    list->addItems(titles);
    // -1, or an index past the end, sets no row here.
    if (current >= 0 && current < list->count()) list->setCurrentRow(current);
    list->setFocus();
}

QListWidget* CVxWindowListDialog::List() const {
    return qobject_cast<QListWidget*>(GetDlgItem(kListId));
}

void CVxWindowListDialog::accept() {
    m_chosen = List()->currentRow();
    CVxTemplateDialog::accept();
}
