/*
 * Fills and drives the timber beam's input forms. The geometry and column forms each bind their
 * controls to an info object, m_info: FillControls attaches the controls and builds the
 * profile-choice panel once, and SetDataGroup later points m_info at the selected record and
 * refreshes what is shown. Messages and commands pass through the panel before they reach the base
 * view, and the tree's selection is set again when the data may have changed under it. The drawing
 * pane takes its rotation from the geometry record, and the main geometry form gets one more span
 * column when the run is a design program.
 */
#include "programs/beamcalc/ui/TimberInputViews.h"

#include <QLayout>

#include "beam/ui/qt/BeamGridSetup.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxMessageIds.h"
#include "framework/output/TegneInfo.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/VxCmdTarget.h"
#include "framework/ui/qt/controls/VxComboBox.h"
#include "framework/ui/qt/forms/ControlIdOf.h"
#include "framework/ui/qt/forms/VxDataGroupFrame.h"
#include "framework/ui/qt/shell/VxViewClass.h"
#include "framework/ui/qt/shell/VxWnd.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/SoylOpplTrbjElem.h"
#include "programs/beamcalc/engine/StavTreBjeInfo.h"
#include "programs/beamcalc/engine/TreGeomKBRec.h"
#include "statics/SoyleGeomKBList.h"
#include "statics/StatBjelkVxRec.h"
#include "timber/ProLibGeomVxRec.h"
#include "timber/qt/TreGeomValgPanel.h"
#include "timber/qt/TreGeomValgTreeCtrl.h"
#include "ui_0502_TreGeometriKBView.h"
#include "ui_0507_SoylOpplTrbjView.h"

namespace {

// A help id is the form's template number on top of 0x20000 (131072): 131072 + 502 = 131574 here,
// and 131579 for the column form.
constexpr int kGeometryHelp = 0x20000 + 502;
constexpr int kGeometryText = 1878;
constexpr int kColumnHelp = 0x20000 + 507;
constexpr int kColumnText = 1880;
constexpr unsigned kTypeGeneralText = 1704;  // "Generell"
constexpr unsigned kTypeProfileText = 3209;  // "Treprofil"

// (control, binding column) of the geometry form; the rotation combo shows 0, 90, 180, 270.
constexpr std::pair<int, int> kGeometryFields[] = {
    {CTreGeometriKBView::kNameField, 0},
    {CTreGeometriKBView::kStandardCheck, CTreGeomKBInfo::kStandardColumn},
    {CTreGeometriKBView::kRotationCombo, CTreGeomKBInfo::kRotationColumn},
};
// FillControls walks these pairs and attaches each control to that column of m_info, so a wrong
// pair would show and commit one value in another value's field.
constexpr std::pair<int, int> kColumnFields[] = {
    {CSoylOpplTrbjView::kNameField, 0},
    {CSoylOpplTrbjView::kTypeCombo, 1},
    {1706, 2},
    {CSoylOpplTrbjView::kInertiaField, 3},
    {1710, 4},
    {1714, 5},
};

// An id that the form does not have is passed over silently.
void EnableControl(QWidget* form, int id, bool enabled) {
    if (QWidget* control = CVxWnd::FindChildById(form, id)) control->setEnabled(enabled);
}

// The answer can be null, so callers test it before they ask for IsDesignProgram.
CDidArevezVxRec* TimberRunOf(const QWidget* view) {
    return AsDidArevezVxRec(BeamRunOfView(view));
}

// The choice tree in the holder, under the holder's toolbar place.
CTreGeomValgTreeCtrl* MakeChoiceTree(QWidget* holder, int id) {
    // The holder must already have a layout, since it is used without a test. The tree becomes a
    // child of the holder, which deletes it; the views keep only a plain pointer.
    auto* tree = new CTreGeomValgTreeCtrl(holder);
    tree->setProperty("vxId", id);
    holder->layout()->addWidget(tree);
    return tree;
}

}  // namespace

// ---- the geometry form ----

CTreGeometriKBView::CTreGeometriKBView(CPxtDocument* document, QWidget* parent)
    : CBasGeomView(kTemplateId, parent) {
    setObjectName("treGeometriKBView");
    // The Ui object may be a temporary: the widgets it makes belong to the form and are found
    // later by id or object name.
    Ui::TreGeometriKBView().setupUi(GetForm());
    SetHelpId(kGeometryHelp);
    SetFormTextId(kGeometryText);
    SetHelpDescriptor(std::make_unique<CTegneInfo>());
    SetDocument(document);
}

CTreGeometriKBView::~CTreGeometriKBView() {
    // The panel goes first, while the tree it works on and this view, which its callback captures,
    // still exist. The controls are detached here because they are bound to m_info, a member that
    // is destroyed before the QWidget base deletes the child widgets.
    m_panel.reset();
    GetFormData().DetachControls();
}

CTreGeomKBRec* CTreGeometriKBView::GetGeometry() const {
    return DynamicDowncast<CTreGeomKBRec>(m_info.GetMainSource());
}

void CTreGeometriKBView::CreatePanel() {
    // m_tree also marks that the panel has been built, so a repeated FillControls makes no second
    // tree. Without the holder both m_tree and m_panel stay null, which is why the other methods
    // test m_panel before using it.
    if (m_tree != nullptr) return;
    QWidget* holder = GetForm()->findChild<QWidget*>("profilValgHolder");
    if (holder == nullptr) return;
    m_tree = MakeChoiceTree(holder, kChoiceTree);
    // A new section type replaces the record: the binding follows it, so the geometry is asked
    // anew each time.
    m_panel = std::make_unique<CTreGeomValgPanel>(
        m_tree, GetDocument(), this,
        [this]() -> CProLibGeomVxRec* { return DynamicDowncast<CProLibGeomVxRec>(GetGeometry()); });
    // 26216 is offered as the application's table layer decides; the new profile goes on the
    // geometry at once while the table windows are hidden (no window shows it to be chosen).
    m_panel->SetUserProfilRule(CTreGeomValgPanel::UserProfilRule::asTableLayer);
    // So are 26222 and 26223: while the table windows are hidden the profile is made or edited
    // in its input dialog and then set on the geometry at once.
    m_panel->SetTableProfilRule(CTreGeomValgPanel::UserProfilRule::asTableLayer);
    m_panel->Create(holder);
    m_tree->expandAll();
}

void CTreGeometriKBView::FillControls() {
    m_info.SetRootSource(GetRunRecordOfView(this));
    // The controls are bound to the address of m_info, not to a record. Showing another geometry
    // therefore only needs m_info to be bound anew and the controls refreshed.
    for (const auto& [id, column] : kGeometryFields)
        GetFormData().AttachControl(id, &m_info, column);
    if (auto* combo = dynamic_cast<CVxComboBox*>(GetFormData().FindControl(kRotationCombo))) {
        // Emptied first, because the items would otherwise be added again on a second fill. The
        // key is the number of quarter turns and the label its angle: r = 3 is listed as "270".
        combo->RemoveAllItems();
        for (int r = 0; r < 4; ++r) combo->AddItem(r, std::to_string(90 * r));
        combo->RefillList();
        combo->SetCommitByIndex(true);
    }
    // The panel has to exist before the last step here, which selects the geometry's profile in
    // its tree.
    CreatePanel();
    GetFormData().RefreshAllControls();
    if (m_panel != nullptr) m_panel->SelectGeometryProfil();
}

int CTreGeometriKBView::SetDataGroup(CVxChangeView* group) {
    auto* geometry =
        group != nullptr ? DynamicDowncast<CVxRecord>(group->GetDataSource()) : nullptr;
    // A null group, or one whose source is not a record, is refused with 0 and the form keeps its
    // former binding.
    if (geometry == nullptr) return 0;
    // Binding comes first: the refresh reads through m_info, and the panel's callback reaches the
    // geometry through it too.
    m_info.BindGeometry(geometry);
    GetFormData().RefreshAllControls();
    UpdateNavigateButtons();
    if (m_panel != nullptr) m_panel->SelectGeometryProfil();
    return 1;
}

LRESULT CTreGeometriKBView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    // The panel is asked first, except about undo and tree changes, which are dealt with after the
    // base below. Its true answer ends the handling only for the two table messages; other
    // messages it has handled still go on to the base view.
    if (m_panel != nullptr && message != WM_VX_UNDONE && message != WM_VX_TREECHANGED &&
        m_panel->OnMessage(message, wParam, lParam)) {
        if (message == WM_VX_TABLECLOSING || message == WM_VX_TABLECHANGED) return 0;
    }
    // The base handles the message before the tree is touched, so the selection below is made from
    // the state the base leaves behind. Its answer is what the caller gets.
    const LRESULT answer = CBasGeomView::OnMessage(message, wParam, lParam);
    switch (message) {
        case WM_VX_COMMITTED:
            // Of the commits, only one from the name field sets the selection again; those of the
            // rotation and the standard mark leave the tree alone.
            if (ControlIdOf(lParam) == kNameField && m_panel != nullptr)
                m_panel->SelectGeometryProfil();
            break;
        case WM_VX_UNDONE:
        case WM_VX_TREECHANGED:
            // The geometry may now have another profile than the one marked in the tree, so the
            // selection is taken from the data again.
            if (m_panel != nullptr) m_panel->SelectGeometryProfil();
            break;
        default:
            break;
    }
    return answer;
}

bool CTreGeometriKBView::OnCommand(unsigned id) {
    // A command the panel takes does not reach the base view.
    if (m_panel != nullptr && m_panel->OnCommand(id)) return true;
    return CBasGeomView::OnCommand(id);
}

bool CTreGeometriKBView::OnUpdateCommand(CVxCmdUI& ui) {
    // The same order as in OnCommand, so that whoever would carry out a command also decides its
    // state.
    if (m_panel != nullptr && m_panel->OnUpdateCommand(ui)) return true;
    return CBasGeomView::OnUpdateCommand(ui);
}

// ---- the geometry's drawing pane ----

int CTverrGeomKBGrafView::ShowDataGroup(CVxChangeView* group) {
    // Stored before the base is called, so that a GetQuarterTurns call made from there already
    // finds the new geometry. A null group clears the pointer, which does not own the record.
    m_geometry = group != nullptr ? DynamicDowncast<CVxRecord>(group->GetDataSource()) : nullptr;
    return CProLibBibGrafView::ShowDataGroup(group);
}

int CTverrGeomKBGrafView::GetQuarterTurns() const {
    CVxSpreadInfo* info = const_cast<CTverrGeomKBGrafView*>(this)->GetSpreadInfo();
    // With a spread info its main source alone decides, and m_geometry is not consulted even if
    // that source is no geometry. m_geometry serves only a pane without such info. With no
    // geometry at all the drawing is not turned.
    auto* geometry = info != nullptr ? DynamicDowncast<CProLibGeomVxRec>(info->GetMainSource())
                                     : DynamicDowncast<CProLibGeomVxRec>(m_geometry);
    return geometry != nullptr ? geometry->GetInt(PROLIBGEOM_ROTATION) : 0;
}

// ---- the main geometry ----

CKnuteOpplTreBjeAlfaView::CKnuteOpplTreBjeAlfaView(CPxtDocument* document, QWidget* parent)
    : CKnuteOpplKBAlfaView(document, parent) {
    CDidArevezVxRec* run =
        document != nullptr ? AsDidArevezVxRec(document->GetRunRecord()) : nullptr;
    // SetupMemberGrid makes the same test before it adds the column, so the room and the column
    // come together. If the two tests differed, the column could be set up in a grid made without
    // room for it.
    if (run != nullptr && run->IsDesignProgram() != 0)
        if (QWidget* spans = CVxWnd::FindChildById(GetForm(), kMemberGrid))
            spans->setProperty("vxMaxCols", kLateralGridColumn);
}

void CKnuteOpplTreBjeAlfaView::CreateMemberInfo() {
    // The span grid's extra column is bound to a column number of CStavTreBjeInfo, so the member
    // info has to be of this type.
    SetMemberInfo(std::make_unique<CStavTreBjeInfo>());
}

void CKnuteOpplTreBjeAlfaView::SetupMemberGrid(CSpreadControl& grid) {
    // The base's columns are set up in either model; the lateral length is added to them only for
    // a design program.
    CKnuteOpplKBAlfaView::SetupMemberGrid(grid);
    CDidArevezVxRec* run = TimberRunOf(this);
    if (run == nullptr || run->IsDesignProgram() == 0) return;
    BeamGrid::SetupColumns(
        grid, {{kLateralGridColumn, "Llt\nmm", CStavTreBjeInfo::kLateralLengthColumn, 3152, 6.54,
                SS_CELL_EDIT}});
}

// ---- the column form ----

CSoylOpplTrbjView::CSoylOpplTrbjView(CPxtDocument* document, QWidget* parent)
    : CObjectItemView(kTemplateId, parent) {
    setObjectName("soylOpplTrbjView");
    Ui::SoylOpplTrbjView().setupUi(GetForm());
    SetHelpId(kColumnHelp);
    SetFormTextId(kColumnText);
    SetHelpDescriptor(MakeBeamSketch(BeamSketch::columnPlain));
    SetDocument(document);
}

CSoylOpplTrbjView::~CSoylOpplTrbjView() {
    // The panel's callbacks use this view and m_info, and the controls are bound to m_info, so
    // both ties are cut before the members are destroyed.
    m_panel.reset();
    GetFormData().DetachControls();
}

CSoylOpplTrbjElem* CSoylOpplTrbjView::GetColumn() const {
    return dynamic_cast<CSoylOpplTrbjElem*>(m_info.GetMainSource());
}

void CSoylOpplTrbjView::FillControls() {
    m_info.SetRootSource(GetRunRecordOfView(this));
    for (const auto& [id, column] : kColumnFields) GetFormData().AttachControl(id, &m_info, column);
    if (auto* combo = dynamic_cast<CVxComboBox*>(GetFormData().FindControl(kTypeCombo))) {
        // The list is built anew on each fill. The profile type is offered only in a design
        // program; the items carry the type constants that UpdateEnableStates compares with, 3 for
        // general and 8 for profile, not their place in the list.
        combo->RemoveAllItems();
        combo->AddItemFromResource(kSoylGeneral, kTypeGeneralText);
        CDidArevezVxRec* run = TimberRunOf(this);
        if (run != nullptr && run->IsDesignProgram() != 0)
            combo->AddItemFromResource(kSoylProfile, kTypeProfileText);
        combo->RefillList();
        combo->SetCommitByIndex(true);
    }
    // Built on the first fill only, unlike the bindings and the type list above.
    if (m_tree == nullptr) {
        if (QWidget* holder = GetForm()->findChild<QWidget*>("profilValgHolder")) {
            m_tree = MakeChoiceTree(holder, kChoiceTree);
            // Each callback asks GetColumn when it is called instead of keeping a column, so the
            // panel follows whichever column m_info is bound to.
            TreGeomValgTarget target;
            target.current = [this]() -> CProLibProfil* {
                CSoylOpplTrbjElem* c = GetColumn();
                return c != nullptr ? c->GetSketchInfo() : nullptr;
            };
            // False tells the panel that the profile was not set, either because no column is
            // bound or because SetProfil answered 0.
            target.set = [this](CProLibProfil* profil) {
                CSoylOpplTrbjElem* c = GetColumn();
                return c != nullptr && c->SetProfil(profil) != 0;
            };
            // A column of the general type, or no column, takes no profile.
            target.takesProfil = [this] {
                CSoylOpplTrbjElem* c = GetColumn();
                return c != nullptr && c->GetInt(SOYL_TYPE) == kSoylProfile;
            };
            m_panel = std::make_unique<CTreGeomValgPanel>(m_tree, GetDocument(), this, target);
            m_panel->Create(holder);
            m_tree->expandAll();
        }
    }
    GetFormData().RefreshAllControls();
    UpdateEnableStates();
}

int CSoylOpplTrbjView::SetDataGroup(CVxChangeView* group) {
    auto* column = group != nullptr ? DynamicDowncast<CVxRecord>(group->GetDataSource()) : nullptr;
    // As in the geometry form, a refused group leaves the former column bound.
    if (column == nullptr) return 0;
    m_info.BindRecord(GetRunRecordOfView(this), column);
    GetFormData().RefreshAllControls();
    // The new column may have another type than the last one, so the inertia field and the tree
    // have to be switched again.
    UpdateEnableStates();
    UpdateNavigateButtons();
    if (m_panel != nullptr) m_panel->SelectGeometryProfil();
    return 1;
}

void CSoylOpplTrbjView::ShowOverview() {
    CStatBjelkVxRec* run = BeamRunOfView(this);
    CVxDataGroupFrame* frame = FindDataGroupFrame(this);
    // Outside a data group frame, or without a run, the call does nothing.
    if (run != nullptr && frame != nullptr) frame->SelectDataGroup(run->Columns(), 0);
}

void CSoylOpplTrbjView::UpdateEnableStates() {
    CSoylOpplTrbjElem* column = GetColumn();
    // Without a column the type falls back to general, but the null tests below still switch both
    // parts off. Type 3 gives the inertia field on and the tree off, type 8 the reverse, and
    // another type leaves both off.
    const int type = column != nullptr ? column->GetInt(SOYL_TYPE) : kSoylGeneral;
    EnableControl(GetForm(), kInertiaField, column != nullptr && type == kSoylGeneral);
    if (m_tree != nullptr) m_tree->setEnabled(column != nullptr && type == kSoylProfile);
    if (m_panel != nullptr) m_panel->UpdateButtons();
}

LRESULT CSoylOpplTrbjView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    // Answered here, before the panel and the base see it. A column that still has its default
    // name gets the name field focused and selected, so typing replaces the name.
    if (message == WM_VX_GROUPSELECTED) {
        if (m_info.GetMainSource() != nullptr && m_info.IsNameDefault())
            FocusAndSelectAll(GetForm(), kNameField);
        return 1;
    }
    // Undo and tree changes bypass the panel here too, and only the two table messages end with
    // its answer.
    if (m_panel != nullptr && message != WM_VX_UNDONE && message != WM_VX_TREECHANGED &&
        m_panel->OnMessage(message, wParam, lParam)) {
        if (message == WM_VX_TABLECLOSING || message == WM_VX_TABLECHANGED) return 0;
    }
    const LRESULT answer = CObjectItemView::OnMessage(message, wParam, lParam);
    switch (message) {
        case WM_VX_COMMITTED:
            // The type decides which parts are enabled, so the commits of other fields change
            // nothing here.
            if (ControlIdOf(lParam) == kTypeCombo) UpdateEnableStates();
            break;
        case WM_VX_OBJECTSELECTED:
            UpdateEnableStates();
            break;
        case WM_VX_UNDONE:
        case WM_VX_TREECHANGED:
            // An undo can bring back another type as well as another profile, so both the enabling
            // and the selection are renewed.
            UpdateEnableStates();
            if (m_panel != nullptr) m_panel->SelectGeometryProfil();
            break;
        default:
            break;
    }
    return answer;
}

bool CSoylOpplTrbjView::OnCommand(unsigned id) {
    if (m_panel != nullptr && m_panel->OnCommand(id)) return true;
    return CObjectItemView::OnCommand(id);
}

bool CSoylOpplTrbjView::OnUpdateCommand(CVxCmdUI& ui) {
    if (m_panel != nullptr && m_panel->OnUpdateCommand(ui)) return true;
    return CObjectItemView::OnUpdateCommand(ui);
}

void RegisterTimberInputViews() {
    CVxViewClass::Register("CTreGeometriKBView", [](CPxtDocument* doc) -> QWidget* {
        // The makers pass only the document, so the forms declared with a parent parameter start
        // with its default, null.
        return new CTreGeometriKBView(doc);
    });
    CVxViewClass::Register("CTverrGeomKBGrafView", [](CPxtDocument* doc) -> QWidget* {
        return new CTverrGeomKBGrafView(doc);
    });
    CVxViewClass::Register("CKnuteOpplTreBjeAlfaView", [](CPxtDocument* doc) -> QWidget* {
        return new CKnuteOpplTreBjeAlfaView(doc);
    });
    CVxViewClass::Register("CSoylOpplTrbjView", [](CPxtDocument* doc) -> QWidget* {
        return new CSoylOpplTrbjView(doc);
    });
}
