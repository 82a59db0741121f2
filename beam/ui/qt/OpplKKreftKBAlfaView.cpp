/*
 * Shows the support forces in a read-only grid, for one combination or for the extremes of a kind.
 * FillControls, SetDataGroup and a change of the document's flags all lead to Bind, which points
 * the shared binding m_nodes at the run and the choice, withholds the node list while the results
 * are invalid, and then sets the grid up or rebinds it. m_pCombination and m_kind remember the
 * choice so that it can be bound again later.
 */
#include "beam/ui/qt/OpplKKreftKBAlfaView.h"

#include "beam/ui/BeamResultViews.h"
#include "beam/ui/qt/ResultFormSupport.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxMessageIds.h"
#include "framework/ui/qt/forms/VxFormData.h"
#include "framework/ui/qt/grid/SpreadControlWnd.h"
#include "platform/strings.h"
#include "statics/KombKBRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "ui_0214_OpplKKreftKBAlfaView.h"

namespace {
constexpr int kGridId = 2004, kCaptionField = 1141;
constexpr int kHelpContext = 0x20010;
constexpr int kFormText = 1888;
constexpr int kCombinationName = 1;
constexpr int kCombinationSupportForces = 5;
constexpr double kColumnWidth = 5.52, kHeadingWidth = 4.09;
// N, M below and M above at the largest and smallest support force, then at the largest and
// smallest support moment; 1322 "Oppl" heads the rows.
const std::vector<CResultColumn> kColumns = {
    {1, 0, 1334, 1335, 1332},  {2, 1, 1338, 1339, 1336},  {3, 2, 1342, 1343, 1340},
    {4, 3, 1346, 1347, 1344},  {5, 4, 1350, 1351, 1348},  {6, 5, 1354, 1355, 1352},
    {7, 9, 1358, 1359, 1356},  {8, 10, 1362, 1363, 1360}, {9, 11, 1366, 1367, 1364},
    {10, 6, 1370, 1371, 1368}, {11, 7, 1374, 1375, 1372}, {12, 8, 1378, 1379, 1376},
};
}  // namespace

COpplKKreftKBAlfaView::COpplKKreftKBAlfaView(CPxtDocument* document, QWidget* parent)
    : CPxtAlfaFormView(kTemplateId, parent), m_ui(std::make_unique<Ui::OpplKKreftKBAlfaView>()) {
    setObjectName("supportForceView");
    m_ui->setupUi(GetForm());
    SetHelpId(kHelpContext);
    SetFormTextId(kFormText);
    SetHelpDescriptor(MakeResultSketch(kTemplateId, kFormText));
    GetFormData().SetFlag(VX_FORM_STRETCHWIDTH | VX_FORM_STRETCHHEIGHT, true);
    SetDocument(document);
}

// Members are destroyed after this body, so the controls let go of m_nodes while it still exists.
COpplKKreftKBAlfaView::~COpplKKreftKBAlfaView() {
    GetFormData().DetachControls();
}

// Null when the form has no such grid; the two grid helpers that Bind calls return at once in that
// case.
CSpreadControl* COpplKKreftKBAlfaView::GetGrid() const {
    return CSpreadControlWnd::GridOf(
        const_cast<COpplKKreftKBAlfaView*>(this)->GetFormData().FindSpreadControl(kGridId));
}

// A combination wins over the kind: with one given, m_kind becomes -1 whatever the caller passed.
void COpplKKreftKBAlfaView::Bind(CVxRecord* combination, int kind, const std::string& caption) {
    m_kind = combination != nullptr ? -1 : kind;
    m_pCombination = combination;
    CStatBjelkVxRec* run = BeamRunOf(GetDocument());
    m_nodes.Bind(run, combination, m_kind);
    const bool valid = run != nullptr && HasValidResults(GetDocument(), kResultStatics);
    // With a null source a rebind blanks the cells and sets the row count to zero, so invalid
    // results leave no old numbers on view.
    m_nodes.SetMainSource(valid ? run->GetList(kListNodes) : nullptr);
    if (!m_bGridSetUp) {
        // Set up once, when the template's grid exists.
        m_bGridSetUp = GetGrid() != nullptr;
        // If the grid was not found the flag is still false, and the next Bind tries again. The
        // columns do not follow the binding's order: grid columns 7 to 9 show binding columns 9 to
        // 11, and grid columns 10 to 12 show 6 to 8.
        SetUpResultGrid(GetGrid(), &m_nodes, 1322, kColumns, kColumnWidth, kHeadingWidth);
    } else {
        RebindResultGrid(GetGrid(), &m_nodes);
    }
    SetFormFieldText(GetForm(), kCaptionField, caption);
}

void COpplKKreftKBAlfaView::FillControls() {
    // The ultimate extremes until the tree selects a group.
    Bind(nullptr, 0, "");
}

LRESULT COpplKKreftKBAlfaView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    const LRESULT answer = CPxtAlfaFormView::OnMessage(message, wParam, lParam);
    // The results became valid or invalid: the rows follow.
    if (message == WM_VX_DOCFLAGS) {
        // Without valid results the combination is forgotten: an input change may remove it.
        const bool valid = HasValidResults(GetDocument(), kResultStatics);
        if (!valid) m_pCombination = nullptr;
        // A remembered combination is bound again under its own name. Otherwise the extremes are
        // bound; an m_kind of -1, left behind by a combination just forgotten, falls back to 0.
        if (m_pCombination != nullptr)
            Bind(m_pCombination, -1, m_pCombination->GetText(kCombinationName));
        else
            Bind(nullptr, m_kind < 0 ? 0 : m_kind,
                 valid ? GetFormFieldText(GetForm(), kCaptionField) : "");
    }
    return answer;
}

// The type of the source is tested before the number, so a combination that comes with number 1 or
// 2 is refused instead of being taken for the extremes.
int COpplKKreftKBAlfaView::SetDataGroup(CVxChangeView* group) {
    CVxDataSource* source = group != nullptr ? group->GetDataSource() : nullptr;
    if (source == nullptr) return 0;
    const int number = group->GetGroupIndex();
    if (auto* combination = dynamic_cast<CKombKBRec*>(source)) {
        if (number != kCombinationSupportForces) return 0;
        Bind(combination, -1, combination->GetText(kCombinationName));
        return 1;
    }
    if (number != 1 && number != 2) return 0;
    CStatBjelkVxRec* run = BeamRunOf(GetDocument());
    const CResultChoice choice =
        SupportForceExtremes(number, HasUlsCombination(run), HasSlsCombination(run));
    Bind(nullptr, choice.kind, LoadString(choice.caption));
    return 1;
}
