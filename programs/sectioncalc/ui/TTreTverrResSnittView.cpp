/*
 * Shows one section result at a time in the fields of a form. FillControls binds m_info to the run
 * and its first result and attaches each field to a spread column of m_info. BindResult later
 * points the same m_info at another result, so the fields need not be attached again. The run is
 * fetched from the document at each use and not kept.
 */
#include "programs/sectioncalc/ui/TTreTverrResSnittView.h"

#include "framework/data/PxtDocument.h"
#include "framework/data/VxRecordList.h"
#include "framework/ui/qt/shell/VxViewClass.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/ui/TreTverrTegneinfoKraft.h"
#include "ui_0193_TTreTverrResSnittView.h"

namespace sectioncalc {

namespace {

// (field, spread column) of the form.
constexpr std::pair<int, int> kFields[] = {
    {1236, 1},  {1240, 3},  {1244, 2},  {1248, 5},  {1252, 4},  {1256, 6},  {1412, 7},
    {1316, 17}, {1388, 8},  {1392, 9},  {1396, 10}, {1400, 11}, {1404, 12}, {1408, 13},
    {1416, 14}, {1420, 15}, {1424, 16}, {1372, 18}, {1376, 19}, {1364, 20}, {1368, 21},
    {1380, 22}, {1384, 23}, {1332, 24}, {1336, 25}, {1340, 26}, {1436, 37}, {1440, 38},
    {1456, 40}, {1320, 27}, {1324, 28}, {1328, 29}, {1344, 30}, {1348, 31}, {1352, 32},
    {1428, 33}, {1432, 34}, {1444, 35}, {1448, 36}, {1452, 39}, {1460, 41}, {1464, 42},
};

// Gives null without a document, so callers test only the run.
CTreTverrAnalVxRec* RunOf(CPxtDocument* doc) {
    return doc != nullptr ? AsTreTverrAnalVxRec(doc->GetRunRecord()) : nullptr;
}

}  // namespace

CTTreTverrResSnittView::CTTreTverrResSnittView(CPxtDocument* document, QWidget* parent)
    : CTreProgResultItemView(kTemplateId, parent),
      m_ui(std::make_unique<Ui::TTreTverrResSnittView>()) {
    setObjectName("snittResultatView");
    m_ui->setupUi(GetForm());
    SetFormTextId(1638);
    SetHelpId(0x200C1);
    SetHelpDescriptor(std::make_unique<CTreTverrTegneinfoKraft>());
    SetDocument(document);
}

// The fields were attached with the address of m_info, so they are detached before that member is
// destroyed.
CTTreTverrResSnittView::~CTTreTverrResSnittView() {
    GetFormData().DetachControls();
}

// The list belongs to the run; callers get a plain pointer, or null when there is no run.
CVxRecordList* CTTreTverrResSnittView::GetResultList() const {
    CTreTverrAnalVxRec* run = RunOf(GetDocument());
    return run != nullptr ? run->GetSectionResultList() : nullptr;
}

// Both levels are bound together, the run for values common to the member and the section result
// for those of one load set.
bool CTTreTverrResSnittView::BindResult(CVxRecord* sectionResult) {
    return m_info.BindRecord(RunOf(GetDocument()), sectionResult);
}

void CTTreTverrResSnittView::FillControls() {
    CTreTverrAnalVxRec* run = RunOf(GetDocument());
    CVxRecordList* results = run != nullptr ? run->GetSectionResultList() : nullptr;
    // A run without results leaves the fields unattached, as there is no record to read from.
    if (results == nullptr || results->GetHead() == nullptr) return;
    if (!m_info.BindRecord(run, results->GetHead())) return;
    // The table pairs a control id with a spread column, and the two do not rise together: control
    // 1240 reads column 3 and control 1244 column 2.
    for (const auto& [id, spread] : kFields) GetFormData().AttachControl(id, &m_info, spread);
}

void RegisterTTreTverrResSnittView() {
    CVxViewClass::Register("CTTreTverrResSnittView", [](CPxtDocument* doc) -> QWidget* {
        return new CTTreTverrResSnittView(doc);
    });
}

}  // namespace sectioncalc
