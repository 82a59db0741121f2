/*
 * Drives a beam document as a user would, with fake sheets standing in for the windows. Input
 * either writes records directly or is typed into grids bound to the same document; the calculate
 * command then makes the results, and the readers bind a result table to a temporary sheet and
 * return its texts. The document, the host and the span grid are shared by these steps, and the
 * span grid must be bound again whenever the document is replaced. Spans come first, then load
 * cases, combinations and the calculation.
 */
#include "beam/ui/tests/BeamScenario.h"

#include "beam/ui/EnkKombKBInfo.h"
#include "beam/ui/KombKBSpreadControl.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxRecordList.h"
#include "statics/BeamFormInfos.h"
#include "statics/EnkLastKBInfo.h"
#include "statics/EnkLastVxRec.h"
#include "statics/GenMatKBRec.h"
#include "statics/KombKBRec.h"
#include "statics/LastKBRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomKBRec.h"
#include "statics/TGeomVxRec.h"
#include "statics/TverrGeomKBList.h"

BeamScenario::BeamScenario() {
    // Fixes the decimal sign to a point, so typed numbers and cell texts do not depend on the
    // machine's settings.
    CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", "."}});
    m_choice.modelType = 0;
    m_choice.annex = 0;
    m_doc = std::make_unique<CBjelkeDocument>(&m_choice);
    m_doc->OnNewDocument();
    CStatBjelkVxRec* run = Run();
    run->Materials()->GetAt(0)->SetFloat(10000, GENMAT_E);
    // Density 0 leaves no self-weight, so the results come from the loads a test enters.
    run->Materials()->GetAt(0)->SetFloat(0, GENMAT_DENSITY);
    CVxRecord* section = run->Geometries()->AddNew(true, 0, nullptr);
    section->SetString("S", TGEOM_NAME);
    // Area and inertia match a 300 x 600 mm rectangle: 300 * 600 = 180000 and 300 * 600^3 / 12 =
    // 5.4e9.
    section->SetFloat(180000, TGEOM_DIM1);       // area, mm2
    section->SetFloat(5.4e9f, TGEOMKB_INERTIA);  // mm4
    // Must follow the writes above, so that a test's Undo cannot reach back into this setup.
    m_doc->GetUndoList().Clear();
    BindSpanGrid();
}

// Members are destroyed in reverse order of declaration: the span grid before its binding, and
// both before the document they read.
BeamScenario::~BeamScenario() = default;

CStatBjelkVxRec* BeamScenario::Run() const {
    return m_doc->GetRun();
}

// Drops the old grid first, because it refers to the binding that the next line replaces. The
// source and the columns are set before the closing refresh, which fills the cells from them.
void BeamScenario::BindSpanGrid() {
    m_spanGrid.reset();
    m_spans = std::make_unique<CStavKBInfo>();
    m_spanGrid = std::make_unique<CStavKBSpreadControl>(&m_spanSheet, &m_host);
    m_spanGrid->Initialize(false);
    m_spanGrid->SetAllowInsertDelete(true);
    m_spans->SetRootSource(Run());
    m_spanGrid->SetColumnSource(1, STAV_LENGTH, 0);
    m_spanGrid->SetColumnSource(3, TGEOM_NAME, 2);
    m_spanGrid->SetSpreadInfo(m_spans.get());
    m_spanGrid->OnMessage(WM_VX_REFRESH, 0, 0);
}

void BeamScenario::TypeSpanCell(int column, int row, const std::string& text) {
    m_spanSheet.SetActiveCell(column, row);
    m_spanSheet.Type(text);
    // Moves to the other bound column, so the cell left is never the one entered: from 1 to 3,
    // from any other to 1.
    m_spanSheet.Leave(column == 1 ? 3 : 1, row);
}

std::string BeamScenario::SpanCell(int column, int row) {
    // Refreshes before reading, so changes made outside the grid, such as an undo, show in the
    // text.
    m_spanGrid->OnMessage(WM_VX_REFRESH, 0, 0);
    return m_spanSheet.Text(column, row);
}

void BeamScenario::AddSpan(const std::string& length) {
    // The append row follows the last span: with no spans it is row 1, with one span row 2.
    TypeSpanCell(1, Run()->Members()->GetCount() + 1, length);
}

CLastKBRec* BeamScenario::AddUniformCase(const std::string& name, double q) {
    auto* loadCase = DynamicDowncast<CLastKBRec>(Run()->LoadCases()->AddNew(true, 0, nullptr));
    loadCase->SetString(name, LAST_NAME);
    // Loads the spans present now; a span added later gets no load from this case.
    for (int i = 0; i < Run()->Members()->GetCount(); ++i) {
        CEnkLastVxRec* load = loadCase->AddLoad(0, Run()->Members()->GetAt(i));
        load->SetFloat(static_cast<float>(q), ENKLAST_Q1);
    }
    return loadCase;
}

CKombKBRec* BeamScenario::AddCombination(const std::string& name, int type, CLastKBRec* loadCase,
                                         float gamma) {
    auto* c = DynamicDowncast<CKombKBRec>(Run()->Combinations()->AddNew(true, 0, nullptr));
    c->SetString(name, KOMB_NAME);
    c->SetInt(type, KOMB_TYPE);
    // The factor is passed as both the largest and the smallest, so the entry does not vary with
    // which one governs.
    c->AddEntry(loadCase, gamma, 0, gamma, 1.0f);
    return c;
}

// The result is a set of bits, so callers compare it whole or mask out the kind they need.
int BeamScenario::Calculate() {
    m_doc->OnCalculate();
    return m_doc->GetValidResults();
}

bool BeamScenario::Undo() {
    return m_doc->GetUndoList().Undo();
}

// The new document is opened beside the old one, which stays in use if saving or opening fails. On
// success the old one is destroyed, and record pointers taken from it earlier must be fetched
// again through Run().
bool BeamScenario::SaveAndReopen(const std::string& path) {
    if (!m_doc->OnSaveDocument(path)) return false;
    auto reopened = std::make_unique<CBjelkeDocument>(&m_choice);
    if (!reopened->OnOpenDocument(path)) return false;
    m_doc = std::move(reopened);
    BindSpanGrid();
    return true;
}

std::vector<std::string> BeamScenario::Column(CFakeSpreadSheet& sheet, CVxSpreadInfo& info,
                                              int columns, int column, int rows) {
    CSpreadControl grid(&sheet, &m_host);
    grid.Initialize(false);
    grid.SetReadOnly(true);
    // Sheet columns count from 1 and binding columns from 0, hence c - 1.
    for (int c = 1; c <= columns; ++c) grid.SetColumnSource(c, -1, c - 1);
    grid.SetSpreadInfo(&info);
    grid.OnMessage(WM_VX_REFRESH, 0, 0);
    std::vector<std::string> texts;
    for (int row = 1; row <= rows; ++row) texts.push_back(sheet.Text(column, row));
    // The binding belongs to the caller and outlives this local grid, so the two are parted before
    // the grid goes.
    grid.SetSpreadInfo(nullptr);
    return texts;
}

std::vector<std::string> BeamScenario::SectionColumn(int span, int combination, int column) {
    CVxRecord* member = Run()->Members()->GetAt(span);
    CVxRecord* comb = Run()->Combinations()->GetAt(combination);
    CTKombKBSnittInfo info;
    info.BindSpan(Run(), member, comb, -1);
    // One row per section point of the span, so the number of texts returned follows the member's
    // own list.
    const int rows = static_cast<CStavVxElem*>(member)->GetList(kListSectionPoints)->GetCount();
    CFakeSpreadSheet sheet(9, rows + 1);
    return Column(sheet, info, 9, column, rows);
}

std::vector<std::string> BeamScenario::SectionExtremesColumn(int span, int index, int column) {
    CVxRecord* member = Run()->Members()->GetAt(span);
    CTKombKBSnittInfo info;
    // No combination is given; the index picks the extremes instead, the reverse of SectionColumn,
    // which passes a combination and -1.
    info.BindSpanAt(Run(), span, nullptr, index);
    const int rows = static_cast<CStavVxElem*>(member)->GetList(kListSectionPoints)->GetCount();
    CFakeSpreadSheet sheet(9, rows + 1);
    return Column(sheet, info, 9, column, rows);
}

std::vector<std::string> BeamScenario::SupportColumn(int combination, int column) {
    CTOpplKKreftKBInfo info;
    info.Bind(Run(), Run()->Combinations()->GetAt(combination), -1);
    const int rows = Run()->GetList(kListNodes)->GetCount();
    CFakeSpreadSheet sheet(12, rows + 1);
    return Column(sheet, info, 12, column, rows);
}

void BeamScenario::TypeInto(CFakeSpreadSheet& sheet, int column, int row, const std::string& text) {
    sheet.SetActiveCell(column, row);
    sheet.Type(text);
    sheet.Leave(column + 1, row);
}

// The caller passes the count because each list binding is filled from a different list of the
// run. The name goes into row count + 1, so an empty list takes it in row 1.
void BeamScenario::AddNameByGrid(CVxSpreadInfo& info, int count, const std::string& name) {
    info.SetRootSource(Run());
    CFakeSpreadSheet sheet(1, 20);
    CSpreadControl grid(&sheet, &m_host);
    grid.Initialize(false);
    grid.SetAllowInsertDelete(true);
    grid.SetColumnSource(1, -1, 0);
    grid.SetSpreadInfo(&info);
    grid.OnMessage(WM_VX_REFRESH, 0, 0);
    TypeInto(sheet, 1, count + 1, name);
    grid.SetSpreadInfo(nullptr);
}

void BeamScenario::AddLoadCaseByGrid(const std::string& name) {
    CLasterKBListInfo info;
    AddNameByGrid(info, Run()->LoadCases()->GetCount(), name);
}

// The span is typed as its 1-based number, just as the cell shows it.
void BeamScenario::AddUniformLoadByGrid(int loadCase, int span, const std::string& q) {
    CEnkLastKBInfo info;
    info.BindIndex(Run(), loadCase);
    CFakeSpreadSheet sheet(6, 20);
    CSpreadControl grid(&sheet, &m_host);
    grid.Initialize(false);
    grid.SetAllowInsertDelete(true);
    for (int c = 1; c <= 6; ++c) grid.SetColumnSource(c, -1, c - 1);
    grid.SetSpreadInfo(&info);
    grid.OnMessage(WM_VX_REFRESH, 0, 0);
    // Taken once, before typing. Entering the span can turn the append row into a real load and
    // raise the count, yet the value must go into that same row: with no loads, row 1 both times.
    const int row = info.GetMainSource()->GetCount() + 1;
    TypeInto(sheet, 2, row, std::to_string(span));
    grid.OnMessage(WM_VX_REFRESH, 0, 0);
    TypeInto(sheet, 5, row, q);
    grid.SetSpreadInfo(nullptr);
}

void BeamScenario::AddCombinationByGrid(const std::string& name) {
    CKombinasjonerKBListInfo info;
    AddNameByGrid(info, Run()->Combinations()->GetCount(), name);
}

// The load case is entered by name, so it must already exist under that name. Only columns 1, 2
// and 4 are typed; 3 and 5 keep what the new entry gives them.
void BeamScenario::AddEntryByGrid(int combination, const std::string& loadCase,
                                  const std::string& gammaMax, const std::string& gammaMin) {
    CEnkKombKBInfo info;
    info.BindCombinationAt(Run(), combination);
    CFakeSpreadSheet sheet(5, 20);
    CKombKBSpreadControl grid(&sheet, &m_host);
    grid.Initialize(false);
    grid.SetAllowInsertDelete(true);
    for (int c = 1; c <= 5; ++c) grid.SetColumnSource(c, -1, c - 1);
    grid.BindEntries(&info);
    grid.OnMessage(WM_VX_REFRESH, 0, 0);
    // Fixed before the name is typed, for the same reason as in AddUniformLoadByGrid: the factors
    // belong in the row the name created.
    const int row = info.GetEntryCount() + 1;
    TypeInto(sheet, 1, row, loadCase);
    grid.OnMessage(WM_VX_REFRESH, 0, 0);
    TypeInto(sheet, 2, row, gammaMax);
    TypeInto(sheet, 4, row, gammaMin);
    grid.BindEntries(nullptr);
}

std::vector<std::string> BeamScenario::EntryColumn(int combination, int column) {
    CEnkKombKBInfo info;
    info.BindCombinationAt(Run(), combination);
    CFakeSpreadSheet sheet(5, 20);
    CKombKBSpreadControl grid(&sheet, &m_host);
    grid.Initialize(false);
    for (int c = 1; c <= 5; ++c) grid.SetColumnSource(c, -1, c - 1);
    grid.BindEntries(&info);
    grid.OnMessage(WM_VX_REFRESH, 0, 0);
    std::vector<std::string> texts;
    // Stops at the entry count, which leaves the empty append row out of the answer.
    for (int row = 1; row <= info.GetEntryCount(); ++row) texts.push_back(sheet.Text(column, row));
    grid.BindEntries(nullptr);
    return texts;
}

void BeamScenario::SetCombinationType(int combination, int type) {
    CKombKBInfo info;
    info.BindIndex(Run(), combination);
    // Writes through the form's binding with the flags of a cell edit, whereas AddCombination sets
    // the type directly on the record.
    info.SetInt(type, CSpreadControl::kCellWriteFlags, nullptr, 0, 0);
}
