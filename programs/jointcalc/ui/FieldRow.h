// A field of the connection forms is one row of a grid layout: its label, the control and the
// unit after it. Showing or hiding a field shows or hides that whole row.
#pragma once

class QWidget;

namespace jointcalc {

// Shows or hides the control `id` of `form` together with every widget in its row of the grid
// layout that holds it (its label and its unit). A control outside a grid layout is shown or
// hidden alone; nothing happens when `form` has no control `id`.
void ShowFieldRow(QWidget* form, int id, bool on);

}  // namespace jointcalc
