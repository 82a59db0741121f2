/*
 * Shows the run record's sections, columns, load cases and combinations as list forms on a common
 * base. The base constructor keeps a reference to the subclass's binding, and FillControls joins
 * it to the run record and the grid once the columns are ready. Subclasses add columns, buttons or
 * limits on editing by overriding the base's virtual methods. The load case form also listens for
 * a message that tells it to refresh its button caption, and the combination form blocks inserting
 * and cutting under two of the data groups.
 */
#include "beam/ui/qt/BeamListViews.h"

#include <QPushButton>

#include "beam/ui/qt/BeamGridSetup.h"
#include "beam/ui/qt/BeamInputViews.h"
#include "beam/ui/qt/KombGenererDial.h"
#include "beam/ui/qt/NodeListControlGeom.h"
#include "beam/ui/qt/VelgGeomDial.h"
#include "framework/data/PxtDocument.h"
#include "framework/ui/NodeListControlStatic.h"
#include "framework/ui/SpreadControlWnd.h"
#include "framework/ui/TegneInfo.h"
#include "platform/strings.h"
#include "statics/LasterKBList.h"
#include "statics/StatBjelkVxRec.h"
#include "ui_0178_KombinasjonerKBListView.h"
#include "ui_0232_SoylGeomListView.h"
#include "ui_0233_LasterKBListView.h"
#include "ui_0234_GenGeomListView.h"

namespace {
constexpr int kListGrid = 23235;
constexpr unsigned kComputeSelfWeight = 1872;  // "Beregne egenvekt"
constexpr unsigned kDeleteSelfWeight = 1873;   // "Slett egenvekt"
constexpr unsigned kSectionTypeHeader = 1070;  // "Ttype"
constexpr int kSectionTypeHelp = 1068;

// Null when the form has no such id or when the widget is not a push button, so each caller tests
// the result.
QPushButton* Button(QWidget* form, int id) {
    return qobject_cast<QPushButton*>(CVxWnd::FindChildById(form, id));
}
}  // namespace

// ---- base ----

CBeamListView::CBeamListView(int templateId, int helpId, int formTextId, CVxSpreadInfo& info,
                             unsigned nameHelpId, QWidget* parent)
    : CObjectListView(templateId, parent), m_list(info), m_nameHelpId(nameHelpId) {
    // m_list refers to a member of the subclass that is not yet constructed here, so the body must
    // not use it.
    SetHelpId(helpId);
    SetFormTextId(formTextId);
    SetHelpDescriptor(std::make_unique<CTegneInfo>());
}

std::unique_ptr<CSpreadControl> CBeamListView::MakeListControl(CSpreadSheet* sheet) {
    // The row group index is asked for once, when the grid is made, so an override must give its
    // final answer by then.
    auto grid = std::make_unique<CNodeListControlStatic>(sheet, this, GetRowGroupIndex());
    // Until the view fills it, the name column carries the list grid's own help.
    grid->SetColumnSource(1, kListGrid, -1);
    return grid;
}

CSpreadControl* CBeamListView::GetListGrid() const {
    return CSpreadControlWnd::GridOf(GetListControl());
}

void CBeamListView::FillControls() {
    // Comes before the test for a grid, so the binding gets its root in either case. A null run
    // record is passed on as it is.
    m_list.SetRootSource(GetRunRecordOfView(this));
    CSpreadControl* grid = GetListGrid();
    if (grid == nullptr) return;
    grid->SetColumnSource(1, static_cast<int>(m_nameHelpId), 0);
    grid->SetCellTextFromResource(m_nameHelpId, 1, 0);
    // A width of 0 keeps the one the grid already has.
    if (GetNameWidth() > 0) grid->SetColumnWidth(1, GetNameWidth());
    SetupMoreColumns(*grid);
    // The binding is handed over last, when the name column and the subclass's own columns are in
    // place.
    grid->SetSpreadInfo(&m_list);
}

// ---- sections ----

CGenGeomListView::CGenGeomListView(CPxtDocument* document, QWidget* parent)
    : CBeamListView(kTemplateId, 0x20015, 1877, m_info, 1871, parent) {
    setObjectName("genGeomListView");
    // The Ui object is a temporary that only puts the widgets on the form. Controls are found by
    // their id afterwards.
    Ui::GenGeomListView().setupUi(GetForm());
    // Set before the document, so the binding has its section kind dialog from the start.
    m_info.chooseKind = &RunSectionKindDialog;
    SetDocument(document);
}

CGenGeomListView::~CGenGeomListView() {
    // Must happen in this destructor: m_info is destroyed before the base destructor runs, and the
    // controls should be detached while it still exists. The other list forms do the same.
    GetFormData().DetachControls();
}

std::unique_ptr<CSpreadControl> CGenGeomListView::MakeListControl(CSpreadSheet* sheet) {
    // Replaces the base's grid with the section grid and does not call the base, so the
    // provisional source of the name column is repeated here.
    auto grid = std::make_unique<CNodeListControlGeom>(sheet, this, GetRowGroupIndex());
    grid->SetColumnSource(1, kListGrid, -1);
    return grid;
}

void CGenGeomListView::SetupMoreColumns(CSpreadControl& grid) {
    // Sheet columns count from 1 and binding columns from 0: the name is column 1 with binding 0,
    // the type column 2 with binding 1.
    grid.SetColumnSource(2, kSectionTypeHelp, 1);
    grid.SetCellTextFromResource(kSectionTypeHeader, 2, 0);
    std::vector<std::pair<int, std::string>> types;
    // Without a run record the list stays empty, but the column is still set up.
    if (CStatBjelkVxRec* run = BeamRunOfView(this))
        run->FillSectionTypeCombo(
            [&types](int code, unsigned text) { types.emplace_back(code, LoadString(text)); });
    // With true the cell stores the type's code, not its text.
    BeamGrid::FillColumnList(grid, 2, types, true);
}

void CGenGeomListView::InsertRecord() {
    CStatBjelkVxRec* run = BeamRunOfView(this);
    CTverrGeomKBList* sections = run != nullptr ? run->Geometries() : nullptr;
    if (sections == nullptr) return;
    // The dialog decides the kind of section, and the program type is passed along with it. A null
    // result means no section was made, and the selection then stays where it was.
    CVxRecord* made = sections->AddNewGeometry(&RunSectionKindDialog, run->GetProgramType());
    if (made != nullptr) SelectDataGroupOf(made);
}

// ---- columns ----

CSoylGeomListView::CSoylGeomListView(CPxtDocument* document, QWidget* parent)
    : CBeamListView(kTemplateId, 0x20016, 1879, m_info, 1870, parent) {
    setObjectName("soylGeomListView");
    Ui::SoylGeomListView().setupUi(GetForm());
    SetDocument(document);
}

CSoylGeomListView::~CSoylGeomListView() {
    GetFormData().DetachControls();
}

// ---- load cases ----

CLasterKBListView::CLasterKBListView(CPxtDocument* document, QWidget* parent)
    : CBeamListView(kTemplateId, 0x20017, 1881, m_info, 1108, parent) {
    setObjectName("lasterKBListView");
    Ui::LasterKBListView().setupUi(GetForm());
    // The view is the context object of the connection, so Qt drops the connection when the view
    // is destroyed.
    if (QPushButton* button = Button(GetForm(), kSelfWeightButton))
        connect(button, &QPushButton::clicked, this, [this] { ToggleSelfWeight(); });
    SetDocument(document);
}

CLasterKBListView::~CLasterKBListView() {
    GetFormData().DetachControls();
}

void CLasterKBListView::FillControls() {
    // The base sets the root and fills the grid first; the caption is then set from the same run
    // record.
    CBeamListView::FillControls();
    GetFormData().SetFlag(VX_FORM_STRETCHHEIGHT, true);
    UpdateSelfWeightCaption();
}

void CLasterKBListView::UpdateSelfWeightCaption() {
    CStatBjelkVxRec* run = BeamRunOfView(this);
    auto* cases = run != nullptr ? DynamicDowncast<CLasterKBList>(run->LoadCases()) : nullptr;
    QPushButton* button = Button(GetForm(), kSelfWeightButton);
    if (button == nullptr) return;
    // Without a run record or a load case list this is false, and the button shows the compute
    // text.
    const bool present = cases != nullptr && cases->HasSelfWeightCase();
    button->setText(
        QString::fromStdString(LoadString(present ? kDeleteSelfWeight : kComputeSelfWeight)));
}

void CLasterKBListView::ToggleSelfWeight() {
    CStatBjelkVxRec* run = BeamRunOfView(this);
    auto* cases = run != nullptr ? DynamicDowncast<CLasterKBList>(run->LoadCases()) : nullptr;
    if (cases == nullptr) return;
    // The case itself is the only state: if it is there the click removes it and the caption turns
    // to the compute text, otherwise the click inserts it and the caption turns to the delete
    // text.
    if (cases->HasSelfWeightCase())
        cases->RemoveSelfWeightCase();
    else
        cases->InsertSelfWeightCase();
    UpdateSelfWeightCaption();
    // This view's caption is already set above. The call names this view as the sender and the
    // button as the control, which is the id OnMessage looks for.
    if (CPxtDocument* document = GetDocument())
        document->UpdateAllViews(this, WM_VX_COMMITTED,
                                 GetFormData().FindControl(kSelfWeightButton));
}

LRESULT CLasterKBListView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_VX_COMMITTED && wParam == 1 && lParam != 0) {
        // The pointer must have been stored as a CVxMessageTarget, since the cast back takes it as
        // exactly that; the dynamic_cast then finds the window, or null for another kind of
        // target.
        const auto* control =
            dynamic_cast<const CVxWnd*>(reinterpret_cast<CVxMessageTarget*>(lParam));
        // The id is compared and not the pointer, so the same button in another view of this kind
        // counts too.
        if (control != nullptr && control->GetDlgCtrlID() == kSelfWeightButton)
            UpdateSelfWeightCaption();
    }
    // The message goes on to the base in every case; the caption update is only an addition.
    return CBeamListView::OnMessage(message, wParam, lParam);
}

// ---- combinations ----

CKombinasjonerKBListView::CKombinasjonerKBListView(CPxtDocument* document, QWidget* parent)
    : CBeamListView(kTemplateId, 0x20018, 1883, m_info, 1160, parent) {
    setObjectName("kombinasjonerKBListView");
    Ui::KombinasjonerKBListView().setupUi(GetForm());
    if (QPushButton* button = Button(GetForm(), kGenerateButton))
        connect(button, &QPushButton::clicked, this, [this] { GenerateCombinations(); });
    SetDocument(document);
}

CKombinasjonerKBListView::~CKombinasjonerKBListView() {
    GetFormData().DetachControls();
}

void CKombinasjonerKBListView::OnInitialUpdate() {
    CBeamListView::OnInitialUpdate();
    // These settings follow the base's initial update, so they have the last word over what it
    // sets. A view without a grid still gets both flags.
    GetFormData().SetFlag(VX_FORM_SINGLEGRID, false);
    if (CSpreadControl* grid = GetListGrid()) grid->SetFillHost(false);
    GetFormData().SetFlag(VX_FORM_STRETCHHEIGHT, true);
}

bool CKombinasjonerKBListView::UnderResultGroup() const {
    const int index = const_cast<CKombinasjonerKBListView*>(this)->GetDataGroupIndex();
    // The groups 1 and 2 count, while 0 and 3 do not. The cast is there because GetDataGroupIndex
    // cannot be called on a const view.
    return index == 1 || index == 2;
}

void CKombinasjonerKBListView::OnUpdateNavigateCommand(CVxCmdUI& ui) {
    // Returns at once, so the base cannot enable the command again. The other navigation commands
    // take the base's rules.
    if ((ui.id == kCmdInsertRecord || ui.id == kCmdCutRecord) && UnderResultGroup()) {
        ui.Enable(false);
        return;
    }
    CBeamListView::OnUpdateNavigateCommand(ui);
}

void CKombinasjonerKBListView::InsertRecord() {
    // The group is tested here as well as in the command update, so a call that does not come from
    // the navigation bar is also held back.
    if (!UnderResultGroup()) CBeamListView::InsertRecord();
}

void CKombinasjonerKBListView::CutRecord() {
    if (!UnderResultGroup()) CBeamListView::CutRecord();
}

void CKombinasjonerKBListView::GenerateCombinations() {
    if (GetDocument() == nullptr) return;
    // The hook is read at each click, so one set after the view was made still takes effect.
    const GenerateCombinationsHook& generate = GetGenerateCombinationsHook();
    if (generate) {
        generate(*GetDocument());
        return;
    }
    // Reached only with an empty hook. The dialog's answer is not used, so the view itself does
    // nothing more after it closes.
    CKombGenererDial dialog(this);
    dialog.SetDocument(GetDocument());
    dialog.DoModal();
}
