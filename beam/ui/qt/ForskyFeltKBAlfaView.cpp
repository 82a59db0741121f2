/*
 * Shows the deflections of the spans in a grid, with a caption saying whose they are.
 * FillControls, SetDataGroup and the document-flags message all end in Bind, which points m_spans
 * at one combination or at the extremes, takes its source away when the results are not valid, and
 * then sets up or rebinds the grid. m_pCombination keeps the choice between calls, so that a flags
 * message can repeat the same binding.
 */
#include "beam/ui/qt/ForskyFeltKBAlfaView.h"

#include "beam/ui/BeamResultViews.h"
#include "beam/ui/qt/ResultFormSupport.h"
#include "framework/data/ResultKind.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxMessageIds.h"
#include "framework/ui/qt/forms/VxFormData.h"
#include "framework/ui/qt/grid/SpreadControlWnd.h"
#include "platform/strings.h"
#include "statics/KombKBRec.h"
#include "statics/StatBjelkVxRec.h"
#include "ui_0213_ForskyFeltKBAlfaView.h"

namespace {
constexpr int kGridId = 2003, kCaptionField = 1141;
constexpr int kHelpContext = 0x2000F;
constexpr int kFormText = 1887;
constexpr int kCombinationName = 1;
constexpr double kColumnWidth = 6.54, kHeadingWidth = 3.27;
// "fg", "fmax", "fmin", each in mm; 1258 "Felt" heads the rows.
const std::vector<CResultColumn> kColumns = {
    {1, 0, 1262, 1263, 1260}, {2, 1, 1266, 1263, 1264}, {3, 2, 1270, 1263, 1268}};
}  // namespace

CForskyFeltKBAlfaView::CForskyFeltKBAlfaView(CPxtDocument* document, QWidget* parent)
    : CPxtAlfaFormView(kTemplateId, parent), m_ui(std::make_unique<Ui::ForskyFeltKBAlfaView>()) {
    setObjectName("displacementView");
    m_ui->setupUi(GetForm());
    SetHelpId(kHelpContext);
    SetFormTextId(kFormText);
    SetHelpDescriptor(MakeResultSketch(kTemplateId, kFormText));
    GetFormData().SetFlag(VX_FORM_STRETCHWIDTH | VX_FORM_STRETCHHEIGHT, true);
    // Comes last, when the widgets, help and stretch flags of the form are in place.
    SetDocument(document);
}

CForskyFeltKBAlfaView::~CForskyFeltKBAlfaView() {
    // Members are destroyed after this body has run, so the controls let go of m_spans while it
    // still exists.
    GetFormData().DetachControls();
}

CSpreadControl* CForskyFeltKBAlfaView::GetGrid() const {
    return CSpreadControlWnd::GridOf(
        const_cast<CForskyFeltKBAlfaView*>(this)->GetFormData().FindSpreadControl(kGridId));
}

// A null combination means the extremes. The caption is the caller's to choose and has to match
// the combination passed.
void CForskyFeltKBAlfaView::Bind(CVxRecord* combination, const std::string& caption) {
    const CResultChoice extremes = DisplacementExtremes();
    // The kind is -1 for a combination; the kind from DisplacementExtremes counts only when no
    // combination is given.
    m_spans.Bind(BeamRunOf(GetDocument()), combination,
                 combination != nullptr ? -1 : extremes.kind);
    m_pCombination = combination;
    // Has to follow m_spans.Bind and precede the grid calls, so that the grid is built on the
    // emptied binding and shows no outdated deflections.
    if (!HasValidResults(GetDocument(), kResultStatics | kResultDeflections))
        m_spans.SetMainSource(nullptr);
    // The flag stays false as long as GetGrid finds nothing, so a later Bind goes through the
    // setup again instead of just rebinding.
    if (!m_bGridSetUp) {
        // Set up once, when the template's grid exists.
        m_bGridSetUp = GetGrid() != nullptr;
        SetUpResultGrid(GetGrid(), &m_spans, 1258, kColumns, kColumnWidth, kHeadingWidth);
    } else {
        RebindResultGrid(GetGrid(), &m_spans);
    }
    SetFormFieldText(GetForm(), kCaptionField, caption);
}

void CForskyFeltKBAlfaView::FillControls() {
    Bind(nullptr, LoadString(DisplacementExtremes().caption));
}

LRESULT CForskyFeltKBAlfaView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    // The base class handles every message first and its answer is returned unchanged; the
    // rebinding below is an addition to it.
    const LRESULT answer = CPxtAlfaFormView::OnMessage(message, wParam, lParam);
    // The results became valid or invalid: the rows follow.
    if (message == WM_VX_DOCFLAGS) {
        // Without valid results the combination is forgotten: an input change may remove it.
        const bool valid = HasValidResults(GetDocument(), kResultStatics | kResultDeflections);
        // Since the pointer is dropped here, results that become valid again bring up the
        // extremes, not the combination shown before.
        if (!valid) m_pCombination = nullptr;
        // Three outcomes: a remembered combination is bound again under its name, valid results
        // without one give the extremes, and invalid results give an empty caption over a grid
        // without a source.
        if (m_pCombination != nullptr)
            Bind(m_pCombination, m_pCombination->GetText(kCombinationName));
        else
            Bind(nullptr, valid ? LoadString(DisplacementExtremes().caption) : "");
    }
    return answer;
}

int CForskyFeltKBAlfaView::SetDataGroup(CVxChangeView* group) {
    CVxDataSource* source = group != nullptr ? group->GetDataSource() : nullptr;
    if (source == nullptr) return 0;
    // This test comes before the IsRecord test, which turns away records of other kinds with 0. A
    // source that is no record, such as a list, falls through to the extremes.
    if (auto* combination = dynamic_cast<CKombKBRec*>(source)) {
        Bind(combination, combination->GetText(kCombinationName));
        return 1;
    }
    if (source->IsRecord()) return 0;
    Bind(nullptr, LoadString(DisplacementExtremes().caption));
    return 1;
}
