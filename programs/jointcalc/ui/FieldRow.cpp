/*
 * Shows or hides whole rows of a form and puts note labels into a group's grid. Both functions
 * work on cell positions in a QGridLayout: ShowFieldRow searches nested layouts for the control's
 * grid, while GroupNote accepts only the group's own layout.
 */
#include "programs/jointcalc/ui/FieldRow.h"

#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QWidget>
#include <vector>

#include "framework/ui/qt/shell/VxWnd.h"

namespace jointcalc {

namespace {

// The grid layout, `layout` or one nested in it, that holds `widget` itself.
QGridLayout* GridHolding(QLayout* layout, QWidget* widget) {
    // Items that are widgets or spacers have no layout, which ends the recursion here.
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
        // An item spanning columns turns up once per column, which does no harm. Nested layouts in
        // the row are left as they are.
        QLayoutItem* item = grid->itemAtPosition(row, c);
        if (item != nullptr && item->widget() != nullptr) item->widget()->setVisible(on);
    }
}

QLabel* GroupNote(QWidget* group, const QString& name, bool italic, int afterRow) {
    auto* grid = group != nullptr ? qobject_cast<QGridLayout*>(group->layout()) : nullptr;
    if (grid == nullptr) return nullptr;
    // Later calls return the same label; italic and afterRow count only when it is made.
    if (auto* note = group->findChild<QLabel*>(name)) return note;
    auto* note = new QLabel;
    note->setObjectName(name);
    note->setWordWrap(true);
    if (italic) {
        QFont font = note->font();
        font.setItalic(true);
        note->setFont(font);
    }
    int row = grid->rowCount();
    // With 5 rows and afterRow 1, rows 2 to 4 become 3 to 5 and the note takes row 2. With
    // afterRow 4 it is simply appended as row 5.
    if (afterRow >= 0 && afterRow + 1 < row) {
        // Every item below the row moves down one, to make room.
        struct Placed {
            QLayoutItem* item;
            int row, column, rows, columns;
        };
        std::vector<Placed> placed;
        while (grid->count() > 0) {
            Placed p{};
            // The position must be read before takeAt removes the item from the grid.
            grid->getItemPosition(0, &p.row, &p.column, &p.rows, &p.columns);
            p.item = grid->takeAt(0);
            placed.push_back(p);
        }
        for (const Placed& p : placed)
            grid->addItem(p.item, p.row > afterRow ? p.row + 1 : p.row, p.column, p.rows,
                          p.columns);
        row = afterRow + 1;
    }
    // Adding the label also gives it its parent, which from then on owns it.
    grid->addWidget(note, row, 0, 1, grid->columnCount());
    return note;
}

}  // namespace jointcalc
