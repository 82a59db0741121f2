/*
 * Edits the member's geometry: name, length, and the buckling and lateral lengths, each of these
 * switched on by a check box. The fields are bound to the run through m_info, while a separate
 * tree and its panel offer the choice of profile. Messages and commands go to the panel first and
 * then, unless it has dealt with them, to the base form. After the base form has handled a change,
 * the view brings the enabled lengths and the selected profile up to date.
 */
#include "programs/sectioncalc/ui/TreGeometriView.h"

#include <QLayout>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxMessageIds.h"
#include "framework/ui/VxCmdTarget.h"
#include "framework/ui/qt/forms/ControlIdOf.h"
#include "framework/ui/qt/shell/VxViewClass.h"
#include "programs/sectioncalc/engine/TreTveGeomRec.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/ui/TreTverrTegneinfoKraft.h"
#include "timber/qt/TreGeomValgPanel.h"
#include "timber/qt/TreGeomValgTreeCtrl.h"
#include "ui_0121_TreGeometriView.h"

namespace sectioncalc {

namespace {

constexpr int kHelpText = 1635;
constexpr int kHelpContext = 0x20079;
constexpr int kChoiceTree = 2052;
constexpr int kNameField = 21732;

// (control, spread column) of the form's fields.
constexpr std::pair<int, int> kFields[] = {
    {kNameField, kGeomName}, {1200, kGeomLength},  {1204, kGeomBucklingY}, {1208, kGeomLengthY},
    {1212, kGeomBucklingZ},  {1216, kGeomLengthZ}, {1220, kGeomLateral},   {1224, kGeomLengthLt},
};
// (check box, its spread column, the length it enables).
struct Pair {
    int check, spread, length;
};
// Ticking box 1204 enables length field 1208; the spread column in between is where the box's
// state is read from.
constexpr Pair kPairs[] = {
    {1204, kGeomBucklingY, 1208}, {1212, kGeomBucklingZ, 1216}, {1220, kGeomLateral, 1224}};

}  // namespace

CTreGeometriView::CTreGeometriView(CPxtDocument* document, QWidget* parent)
    : CPxtAlfaFormView(kTemplateId, parent), m_ui(std::make_unique<Ui::TreGeometriView>()) {
    setObjectName("geometriView");
    m_ui->setupUi(GetForm());
    SetFormTextId(kHelpText);
    SetHelpId(kHelpContext);
    SetHelpDescriptor(std::make_unique<CTreTverrTegneinfoKraft>());
    SetDocument(document);
}

CTreGeometriView::~CTreGeometriView() {
    // The panel goes first: it was given the tree, this view and a function that captures the
    // view, so it must not outlive them.
    m_panel.reset();
    GetFormData().DetachControls();
}

void CTreGeometriView::FillControls() {
    CTreTverrAnalVxRec* run =
        GetDocument() != nullptr ? AsTreTverrAnalVxRec(GetDocument()->GetRunRecord()) : nullptr;
    // Without a run nothing is attached and neither tree nor panel is made; a later call with a
    // run can still do both.
    if (!m_info.BindRecord(run)) return;
    for (const auto& [id, spread] : kFields) GetFormData().AttachControl(id, &m_info, spread);
    // The choice tree is made here, after the form's controls were wrapped: it is its own
    // control, not a bound tree.
    if (m_tree == nullptr) {
        // The holder is the tree's Qt parent and deletes it, so m_tree does not own it. The null
        // test above keeps a repeated fill from adding a second tree.
        m_tree = new CTreGeomValgTreeCtrl(m_ui->profilValgHolder);
        m_tree->setProperty("vxId", kChoiceTree);
        m_ui->profilValgHolder->layout()->addWidget(m_tree);
        m_panel = std::make_unique<CTreGeomValgPanel>(
            m_tree, GetDocument(), this, [this]() -> CProLibGeomVxRec* {
                // The run is looked up on each call, so the panel gets the first geometry of
                // whichever run the document holds then, or null.
                CTreTverrAnalVxRec* r = GetDocument() != nullptr
                                            ? AsTreTverrAnalVxRec(GetDocument()->GetRunRecord())
                                            : nullptr;
                return r != nullptr ? r->GetFirstGeometry() : nullptr;
            });
        m_panel->Create(GetForm());
        m_panel->SelectGeometryProfil();
    }
    // Stands outside the block above so that every successful fill sets the lengths, not just the
    // one that makes the tree.
    UpdateEnableStates();
}

// A length can be edited only when a record is bound and its box is checked. The source is tested
// first, so IsChecked is not asked without one; a field that is not found is skipped.
void CTreGeometriView::UpdateEnableStates() {
    for (const Pair& p : kPairs)
        if (QWidget* length = FindChildById(GetForm(), p.length))
            length->setEnabled(m_info.GetMainSource() != nullptr && m_info.IsChecked(p.spread));
}

LRESULT CTreGeometriView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    // Undo and tree changes bypass the panel and go straight to the base form.
    if (m_panel != nullptr && message != WM_VX_UNDONE && message != WM_VX_TREECHANGED &&
        m_panel->OnMessage(message, wParam, lParam)) {
        // Of the messages the panel handles, only these two end here; the others still reach the
        // base form and the follow-up below.
        if (message == WM_VX_TABLECLOSING || message == WM_VX_TABLECHANGED) return 0;
    }
    // The base form runs before the follow-up, so the enabled states are read after it has
    // processed the change. Its answer is kept and returned unchanged.
    const LRESULT answer = CPxtAlfaFormView::OnMessage(message, wParam, lParam);
    switch (message) {
        case WM_VX_COMMITTED:
        case WM_VX_VALUEWRITTEN: {
            const int id = ControlIdOf(lParam);
            for (const Pair& p : kPairs)
                if (p.check == id) UpdateEnableStates();
            // A new name may mean another profile, so the selection in the tree is set again.
            if (id == kNameField && m_panel != nullptr) m_panel->SelectGeometryProfil();
            break;
        }
        // These messages are not tied to one control here, so all three lengths are set again
        // without looking at an id.
        case WM_VX_UNDONE:
        case WM_VX_TREECHANGED:
            UpdateEnableStates();
            break;
        default:
            break;
    }
    return answer;
}

// The base form sees a command only if the panel is missing or declines it; OnUpdateCommand keeps
// the same order, so a command's state comes from the side that would run it.
bool CTreGeometriView::OnCommand(unsigned id) {
    if (m_panel != nullptr && m_panel->OnCommand(id)) return true;
    return CPxtAlfaFormView::OnCommand(id);
}

bool CTreGeometriView::OnUpdateCommand(CVxCmdUI& ui) {
    if (m_panel != nullptr && m_panel->OnUpdateCommand(ui)) return true;
    return CPxtAlfaFormView::OnUpdateCommand(ui);
}

void RegisterTreGeometriView() {
    CVxViewClass::Register("CTreGeometriView",
                           [](CPxtDocument* doc) -> QWidget* { return new CTreGeometriView(doc); });
}

}  // namespace sectioncalc
