// The capacity formulas of the result forms (501, 193): for capacity i (0-5) the formula's text in
// the label 1696 + 4i and its icon in the label 2087 + i, read from the formula column of the
// form's binding (spread first + 3i, a string id). A slot without a value, or with results that
// are no longer valid, shows neither.
//
// The icons 250-272 are drawn here: icon 250 (a slot no formula filled) a crossed-out frame,
// the others the formula's letter with the clause it belongs to. No other icon id is drawn.
// The governing mode, the one whose capacity is Fv,Rk, is marked on the application's mark
// colour, as over-utilised values are.
#pragma once

#include <QPixmap>

class QWidget;
class CVxSpreadInfo;

namespace jointcalc {

inline constexpr int kFormulaIconSize = 32;

// The picture of formula icon `iconId` (250-272); a null picture for any other id.
QPixmap FormulaIcon(int iconId);

// Sets the six formula texts and icons of `form` from `info` (spread first + 3i), row 0, and
// marks the governing mode's formula text (the weakest mode that applies; between a thin and a
// thick steel plate the weakest of each, Fv,Rk being interpolated between them) in the
// application's mark colour, bold, property vxGoverning.
void ShowFormulas(QWidget* form, CVxSpreadInfo& info, int firstSpread);

// The document messages after which the formula columns may have changed (a calculation, an
// undo, a bulk change, the results made invalid, a refresh).
bool FormulasMayHaveChanged(unsigned message);

}  // namespace jointcalc
