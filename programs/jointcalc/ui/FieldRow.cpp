#include "programs/jointcalc/ui/FieldRow.h"

#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QWidget>

#include "framework/ui/qt/shell/VxWnd.h"

namespace jointcalc {

namespace {

// The grid layout, `layout` or one nested in it, that holds `widget` itself.
QGridLayout* GridHolding(QLayout* layout, QWidget* widget) {
    if (layout == nullptr) return nullptr;
    if (layout->indexOf(widget) >= 0) return qobject_cast<QGridLayout*>(layout);
    for (int i = 0; i < layout->count(); ++i)
        if (QGridLayout* grid = GridHolding(layout->itemAt(i)->layout(), widget)) return grid;
    return nullptr;
}

}  // namespace

void ShowFieldRow(QWidget* form, int id, bool on) {
    QWidget* control = CVxWnd::FindChildById(form, id);
    if (control == nullptr) return;
    control->setVisible(on);
    QWidget* parent = control->parentWidget();
    QGridLayout* grid = parent != nullptr ? GridHolding(parent->layout(), control) : nullptr;
    if (grid == nullptr) return;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(control), &row, &column, &rowSpan, &columnSpan);
    for (int c = 0; c < grid->columnCount(); ++c) {
        QLayoutItem* item = grid->itemAtPosition(row, c);
        if (item != nullptr && item->widget() != nullptr) item->widget()->setVisible(on);
    }
}

QLabel* GroupNote(QWidget* group, const QString& name, bool italic) {
    auto* grid = group != nullptr ? qobject_cast<QGridLayout*>(group->layout()) : nullptr;
    if (grid == nullptr) return nullptr;
    if (auto* note = group->findChild<QLabel*>(name)) return note;
    auto* note = new QLabel;
    note->setObjectName(name);
    note->setWordWrap(true);
    if (italic) {
        QFont font = note->font();
        font.setItalic(true);
        note->setFont(font);
    }
    grid->addWidget(note, grid->rowCount(), 0, 1, grid->columnCount());
    return note;
}

}  // namespace jointcalc
