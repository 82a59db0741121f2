/*
 * Supports read-only result grids and the forms around them. The lookups turn a missing document,
 * form or field into null, false or empty text, so callers can pass on what they have.
 * SetUpResultGrid gives a grid its column sources, binding and layout once; RebindResultGrid
 * serves later changes and relies on that set-up still being in place. MakeResultSketch picks the
 * help descriptor by template number.
 */
#include "beam/ui/qt/ResultFormSupport.h"

#include <QLineEdit>

#include "beam/ui/HovedTegneInfo.h"
#include "beam/ui/KrefterTegneInfo.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/output/TegneInfo.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/SpreadSheet.h"
#include "statics/StatBjelkVxRec.h"

namespace {
constexpr double kFontSize = 8;
constexpr double kHeaderHeight = 21;

// The first line edit whose vxId matches wins. An edit without that property reads as 0, so an id
// of 0 would match it.
QLineEdit* FindField(const QWidget* form, int id) {
    if (form == nullptr) return nullptr;
    for (QLineEdit* edit : form->findChildren<QLineEdit*>())
        if (edit->property("vxId").toInt() == id) return edit;
    return nullptr;
}
}  // namespace

// Also null when the document's run record is of another type, because the cast then fails.
CStatBjelkVxRec* BeamRunOf(const CPxtDocument* document) {
    return document != nullptr ? dynamic_cast<CStatBjelkVxRec*>(document->GetRunRecord()) : nullptr;
}

bool HasValidResults(const CPxtDocument* document, int kinds) {
    return document != nullptr && document->AreResultsValid(kinds);
}

void SetFormFieldText(QWidget* form, int id, const std::string& text) {
    if (QLineEdit* edit = FindField(form, id)) edit->setText(QString::fromStdString(text));
}

// A missing field and an empty one both give an empty string, so the caller cannot tell them
// apart.
std::string GetFormFieldText(const QWidget* form, int id) {
    const QLineEdit* edit = FindField(form, id);
    return edit != nullptr ? edit->text().toStdString() : std::string();
}

void SetUpResultGrid(CSpreadControl* grid, CVxSpreadInfo* info, unsigned heading,
                     const std::vector<CResultColumn>& columns, double width, double headingWidth) {
    if (grid == nullptr) return;
    for (const CResultColumn& c : columns)
        grid->SetColumnSource(c.gridColumn, static_cast<int>(c.help), c.bindingColumn);
    grid->SetReadOnly(true);
    grid->SetSpreadInfo(info);
    grid->SetFont({}, kFontSize, 0x000000, false, false, false, false);
    // Column -1 stands for every column, so the heading column gets its own width afterwards; in
    // the opposite order it would be overwritten.
    grid->SetColumnWidth(-1, width);
    grid->SetColumnWidth(0, headingWidth);
    for (const CResultColumn& c : columns)
        grid->SetColumnProperty18(SS_CELL_STATIC, c.gridColumn, false);
    grid->SetRowHeight(0, kHeaderHeight);
    grid->SetCellTextFromResource(heading, 0, 0);
    for (const CResultColumn& c : columns) {
        if (c.unit != 0)
            grid->SetCellTextFromTwoResources(c.symbol, c.unit, c.gridColumn, 0);
        else
            grid->SetCellTextFromResource(c.symbol, c.gridColumn, 0);
    }
    // The refresh comes last, when the sources, widths and headings are all in place.
    grid->OnMessage(WM_VX_REFRESH, 0, 0);
}

void RebindResultGrid(CSpreadControl* grid, CVxSpreadInfo* info) {
    if (grid == nullptr) return;
    // The grid stays bound to the same binding (unbinding would take the binding's column map
    // with it); only its rows are counted and shown again.
    if (grid->GetSpreadInfo() != info) grid->SetSpreadInfo(info);
    // Refreshed even when the binding object is the same one, since it may have been given other
    // records in the meantime.
    grid->FullRefresh();
    // Unbound (no valid results), the table has no rows and no stale numbers stay in its cells.
    if (info == nullptr || info->GetMainSource() == nullptr) {
        CSpreadSheet* sheet = grid->GetSheet();
        // The count is taken before the row number is set to zero below. Both loops start at 1,
        // which leaves the headings in row 0 alone.
        const int rows = sheet->GetRowCount();
        for (int row = 1; row <= rows; ++row) {
            for (int column = 1; column <= sheet->GetColumnCount(); ++column) {
                sheet->SetCurrentCell(column, row);
                sheet->SetText(SSP_TEXT, {});
            }
        }
        sheet->SetInt(SSP_VIRTUAL_ROWS, 0);
    }
}

// Every branch creates a descriptor, so the result is never null and the text id can be set
// without a test. Templates 216 and 217 share one kind of sketch.
std::unique_ptr<CTegneInfo> MakeResultSketch(int templateId, int formTextId) {
    std::unique_ptr<CTegneInfo> sketch;
    switch (templateId) {
        case kSpanForceTemplate:
        case kSectionForceTemplate:
            sketch = std::make_unique<CKrefterTegneInfo>();
            break;
        case kDisplacementTemplate:
            sketch = std::make_unique<CForskyvningerTegneInfo>();
            break;
        case kSupportForceTemplate:
            sketch = std::make_unique<COpplKrefterTegneInfo>();
            break;
        default:
            sketch = std::make_unique<CTegneInfo>();
    }
    sketch->m_formTextId = formTextId;
    return sketch;
}
