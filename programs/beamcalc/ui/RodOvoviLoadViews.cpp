/*
 * Extends the continuous beam's load case and combination forms with timber inputs, and registers
 * the timber forms by class name. Both forms let the base fill its controls first and then add
 * their own: a duration combo, or a grid of lateral-buckling rows. In the combination form,
 * filling, a change of data group and certain messages all lead to UpdateLateralGrid, which alone
 * decides what the grid is bound to and whether it is seen.
 */
#include "programs/beamcalc/ui/RodOvoviLoadViews.h"

#include <string>

#include "beam/ui/qt/BeamGridSetup.h"
#include "framework/data/VxMessageIds.h"
#include "framework/ui/qt/controls/VxComboBox.h"
#include "framework/ui/qt/forms/ControlIdOf.h"
#include "framework/ui/qt/grid/SpreadControlWnd.h"
#include "framework/ui/qt/shell/VxViewClass.h"
#include "platform/strings.h"
#include "programs/beamcalc/engine/LasterTreBjeList.h"
#include "programs/beamcalc/ui/RodOvoviMaterView.h"
#include "statics/KombVxRec.h"
#include "ui_0505_KombRodOvoviAlfaView.h"
#include "ui_0513_LastTreBjeAlfaView.h"

namespace {

constexpr int kDurationClasses = 5;
constexpr int kUltimate = 0;
constexpr double kLateralWidth = 6.54;

}  // namespace

// ---- load case ----

CLastTreBjeAlfaView::CLastTreBjeAlfaView(CPxtDocument* document, QWidget* parent)
    : CLastKBAlfaView(document, kTemplateId, parent) {
    setObjectName("lastTreBjeAlfaView");
    // The generated form object is a temporary that only creates the widgets; the code later finds
    // the controls by their ids.
    Ui::LastTreBjeAlfaView().setupUi(GetForm());
}

CLastTreBjeAlfaView::~CLastTreBjeAlfaView() {
    GetFormData().DetachControls();
}

void CLastTreBjeAlfaView::FillControls() {
    CLastKBAlfaView::FillControls();
    auto* combo = dynamic_cast<CVxComboBox*>(GetFormData().FindControl(kDurationCombo));
    if (combo == nullptr) return;
    // The combo is attached to column 1 before its items exist, so the refresh at the end is
    // needed for it to show the stored class.
    GetFormData().AttachControl(kDurationCombo, GetSpreadInfo(), 1);
    combo->RemoveAllItems();
    // Item c takes the text kDurationTextBase + c, for c from 0 to 4, so the five texts must have
    // consecutive ids in the order of the classes.
    for (int c = 0; c < kDurationClasses; ++c)
        combo->AddItemFromResource(c,
                                   CLasterTreBjeList::kDurationTextBase + static_cast<unsigned>(c));
    combo->SetCommitByIndex(true);
    combo->RefillList();
    GetFormData().RefreshAllControls();
}

// ---- combination ----

CKombRodOvoviAlfaView::CKombRodOvoviAlfaView(CPxtDocument* document, QWidget* parent)
    : CKombKBAlfaView(document, kTemplateId, parent) {
    setObjectName("kombRodOvoviAlfaView");
    Ui::KombRodOvoviAlfaView().setupUi(GetForm());
}

CKombRodOvoviAlfaView::~CKombRodOvoviAlfaView() {
    // The grid points at m_lateral, which is destroyed before the base class part that holds the
    // form, so the grid must let go of it here.
    if (CSpreadControl* grid = GetLateralGrid()) grid->SetSpreadInfo(nullptr);
    GetFormData().DetachControls();
}

CSpreadControl* CKombRodOvoviAlfaView::GetLateralGrid() const {
    // The cast is there only because GetFormData is not const; nothing is changed through it.
    return CSpreadControlWnd::GridOf(
        const_cast<CKombRodOvoviAlfaView*>(this)->GetFormData().FindSpreadControl(kLateralGrid));
}

CVxRecord* CKombRodOvoviAlfaView::ShownCombination() const {
    CVxSpreadInfo* info = GetSpreadInfo();
    return info != nullptr ? DynamicDowncast<CVxRecord>(info->GetMainSource()) : nullptr;
}

void CKombRodOvoviAlfaView::FillControls() {
    CKombKBAlfaView::FillControls();
    UpdateLateralGrid();
}

int CKombRodOvoviAlfaView::SetDataGroup(CVxChangeView* group) {
    const int shown = CKombKBAlfaView::SetDataGroup(group);
    // A result of 0 leaves the lateral grid as it was; otherwise the shown combination may be a
    // new one and the grid must follow.
    if (shown != 0) UpdateLateralGrid();
    return shown;
}

void CKombRodOvoviAlfaView::SetupLateralGrid(CSpreadControl& grid) {
    const std::string span = LoadString(1422);
    const std::string factor = LoadString(3138);
    const std::string zg = LoadString(3142) + "\n" + LoadString(3143);
    // The c_str() pointers belong to the three local strings, which must outlive this call. The
    // last heading is made of two texts on separate lines.
    BeamGrid::SetupColumns(grid, {
                                     {0, span.c_str(), -1, 1422, kLateralWidth, 0},
                                     {1, factor.c_str(), 0, 3138, kLateralWidth, 0},
                                     {2, zg.c_str(), 1, 3142, kLateralWidth, 0},
                                 });
    grid.SetFont({}, 8, 0, false, false, false, false);
    BeamGrid::SetSheetProperty(grid, BeamGrid::kEditProperty, 1);
    BeamGrid::SetupHeaderRow(grid, 21);
}

// Binding and visibility are decided apart. A combination of type 0 is bound once and shown; if
// its type is changed the grid is only hidden and keeps its binding, and on a return to type 0 it
// is shown again without being bound or set up anew. Another combination of type 0 replaces the
// binding. With no combination the grid is hidden.
void CKombRodOvoviAlfaView::UpdateLateralGrid() {
    CSpreadControl* grid = GetLateralGrid();
    CVxWnd* wnd = GetFormData().FindSpreadControl(kLateralGrid);
    if (grid == nullptr || wnd == nullptr) return;
    auto* combination = DynamicDowncast<CKombVxRec>(ShownCombination());
    const bool ultimate = combination != nullptr && combination->GetInt(KOMB_TYPE) == kUltimate;
    if (ultimate && m_lateral.GetCombination() != combination) {
        m_lateral.Bind(GetRunRecordOfView(this), combination);
        grid->SetSpreadInfo(&m_lateral);
        grid->SetAllowInsertDelete(false);
        SetupLateralGrid(*grid);
        grid->FullRefresh();
    }
    wnd->GetWidget()->setVisible(ultimate);
}

LRESULT CKombRodOvoviAlfaView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    // The base handles the message first, so the combination type read afterwards is the one it
    // leaves behind. Its answer is returned unchanged.
    const LRESULT answer = CKombKBAlfaView::OnMessage(message, wParam, lParam);
    if ((message == WM_VX_COMMITTED || message == WM_VX_VALUEWRITTEN) &&
        ControlIdOf(lParam) == kTypeCombo)
        UpdateLateralGrid();
    // An undo is not tied to one control here, so the grid is checked after each one; the
    // combination type may have changed back.
    if (message == WM_VX_UNDONE) UpdateLateralGrid();
    return answer;
}

// ---- registration ----

void RegisterRodOvoviMaterialAndLoadViews() {
    // The names are lookup keys for the view classes and must match the names the forms are asked
    // for by. Each factory passes on the document alone and no parent, so placing and owning the
    // new view falls to the caller.
    CVxViewClass::Register("CRodOvoviMaterView", [](CPxtDocument* doc) -> QWidget* {
        return new CRodOvoviMaterView(doc);
    });
    CVxViewClass::Register("CLastTreBjeAlfaView", [](CPxtDocument* doc) -> QWidget* {
        return new CLastTreBjeAlfaView(doc);
    });
    CVxViewClass::Register("CKombRodOvoviAlfaView", [](CPxtDocument* doc) -> QWidget* {
        return new CKombRodOvoviAlfaView(doc);
    });
    CVxViewClass::Register("CKombRodOvoviListView", [](CPxtDocument* doc) -> QWidget* {
        return new CKombRodOvoviListView(doc);
    });
}
