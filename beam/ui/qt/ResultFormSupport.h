// What the beam's result forms share: the run record of their document, the text of a form field
// that shows a caption or a number rather than a bound value, and the set-up of a read-only result
// grid (row heading, value columns with their symbol above their unit, widths, static cells).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/output/TegneInfo.h"

class CPxtDocument;
class CSpreadControl;
class CStatBjelkVxRec;
class CVxSpreadInfo;
class QWidget;

// One value column of a result grid: its 1-based grid column, the binding column it shows, the
// string ids of its symbol and unit (unit 0: none) and of its long explanation, which is the
// column's tool tip and the field the help sketch highlights while the column has the focus.
struct CResultColumn {
    int gridColumn;
    int bindingColumn;
    unsigned symbol;
    unsigned unit;
    unsigned help;
};

// The beam run record of the document; null without one.
CStatBjelkVxRec* BeamRunOf(const CPxtDocument* document);
// Whether the document says the results of the kinds (EResultKind, ORed) are valid. A result
// table shows no rows without them: masked results are not numbers to read.
bool HasValidResults(const CPxtDocument* document, int kinds);
// Sets the text of the form's line edit with the id; nothing when there is none.
void SetFormFieldText(QWidget* form, int id, const std::string& text);
std::string GetFormFieldText(const QWidget* form, int id);
// Binds the grid to the binding column by column and lays it out: the default face at 8 points,
// every column `width` wide (column 0 `headingWidth`), every cell static text and read-only, the
// heading string over column 0, each value column headed by its symbol, a line break and its unit.
void SetUpResultGrid(CSpreadControl* grid, CVxSpreadInfo* info, unsigned heading,
                     const std::vector<CResultColumn>& columns, double width, double headingWidth);
// Shows the binding's rows again (after it was bound to other records).
void RebindResultGrid(CSpreadControl* grid, CVxSpreadInfo* info);

// The result forms' templates that have an explanatory sketch.
inline constexpr int kDisplacementTemplate = 213, kSupportForceTemplate = 214,
                     kSpanForceTemplate = 216, kSectionForceTemplate = 217;
// The template's sketch (the force sketch for the span-force and section-force forms, the
// displacement and support-force sketches), or the plain descriptor; the form text id is set on
// either.
std::unique_ptr<CTegneInfo> MakeResultSketch(int templateId, int formTextId);
