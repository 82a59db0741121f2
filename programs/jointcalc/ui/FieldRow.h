// A field of the connection forms is one row of a grid layout: its label, the control and the
// unit after it. Showing or hiding a field shows or hides that whole row. A note of a group (what
// a count means, what a change reset) is a wrapped label in a last row of the group's grid.
#pragma once

class QLabel;
class QString;
class QWidget;

namespace jointcalc {

// Shows or hides the control `id` of `form` together with every widget in its row of the grid
// layout that holds it (its label and its unit). A control outside a grid layout is shown or
// hidden alone; nothing happens when `form` has no control `id`.
void ShowFieldRow(QWidget* form, int id, bool on);

// The note `name` of `group`, a word-wrapped label across a row of the group's grid layout, italic
// when asked; made on the first call, in a new row after row `afterRow` (the rows below move down
// one) or, with -1, after the last row. Null when the group has no grid layout.
QLabel* GroupNote(QWidget* group, const QString& name, bool italic = false, int afterRow = -1);

}  // namespace jointcalc
