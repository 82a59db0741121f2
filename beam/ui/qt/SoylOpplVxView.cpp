/*
 * Edits one column or wall geometry and lets its type decide which fields and which sketch appear.
 * FillControls attaches the fields to m_info and fills the type list, while SetDataGroup moves
 * m_info to another record. Both end in ShowTypeFields, as do the messages that may change the
 * type; it reads the type back from the list through GetShownType. The sketch it picks is kept in
 * m_activeSketch, and ShowHelp prefers that sketch to the descriptor it is given.
 */
#include "beam/ui/qt/SoylOpplVxView.h"

#include "framework/data/PxtDocument.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxRecordList.h"
#include "framework/output/TegneInfo.h"
#include "framework/ui/qt/controls/ListComboBox.h"
#include "framework/ui/qt/forms/ControlIdOf.h"
#include "framework/ui/qt/forms/VxDataGroupFrame.h"
#include "statics/SoylOpplVxElem.h"
#include "statics/SoyleGeomKBList.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "ui_0203_SoylOpplVxView.h"

namespace {
// Help text, the type list and the fields (control, binding column).
constexpr int kColumnHelp = 0x20007;
constexpr int kColumnText = 1880;
constexpr int kTypeCombo = 1698;
constexpr int kInertia = 1088;
constexpr int kHeight = 1718, kHeightLabel = 2008, kHeightUnit = 2009;
constexpr int kWidth = 1722, kWidthLabel = 2010, kWidthUnit = 2011;
constexpr int kOuter = 1730, kOuterLabel = 2015, kInner = 1734, kInnerLabel = 2014;
// OnMessage puts the focus on the first entry when the name is still the default one, so that
// entry has to stay in front.
constexpr std::pair<int, int> kColumnFields[] = {
    {1870, 0}, {kTypeCombo, 1}, {1706, 2},    {kInertia, 3}, {1710, 4},
    {1714, 5}, {kWidth, 6},     {kHeight, 7}, {kOuter, 8},   {kInner, 9}};
constexpr unsigned kTypeRectangular = 1701, kTypeCircular = 1702, kTypeWall = 1703,
                   kTypeGeneral = 1704;

void ShowControl(QWidget* form, int id, bool shown) {
    if (QWidget* w = CVxWnd::FindChildById(form, id)) w->setVisible(shown);
}

void EnableControl(QWidget* form, int id, bool enabled) {
    if (QWidget* w = CVxWnd::FindChildById(form, id)) w->setEnabled(enabled);
}
}  // namespace

CSoylOpplVxView::CSoylOpplVxView(CPxtDocument* document, QWidget* parent)
    : CObjectItemView(kTemplateId, parent),
      m_rectangular(MakeBeamSketch(BeamSketch::columnRectangular)),
      m_circular(MakeBeamSketch(BeamSketch::columnCircular)) {
    setObjectName("soylOpplVxView");
    Ui::SoylOpplVxView().setupUi(GetForm());
    SetHelpId(kColumnHelp);
    SetFormTextId(kColumnText);
    SetHelpDescriptor(MakeBeamSketch(BeamSketch::columnPlain));
    SetDocument(document);
}

// Detaching here keeps the controls from pointing at m_info once the members are destroyed.
CSoylOpplVxView::~CSoylOpplVxView() {
    GetFormData().DetachControls();
}

// The choices depend on the program: type 2 offers wall and general, another design program offers
// rectangle, circle and general, and the rest, or a form without a run, offers general alone.
void CSoylOpplVxView::FillTypeCombo() {
    auto* combo = dynamic_cast<CVxComboBox*>(GetFormData().FindControl(kTypeCombo));
    if (combo == nullptr) return;
    // The old entries go first, or a second FillControls would list each type twice.
    combo->RemoveAllItems();
    CStatBjelkVxRec* run = BeamRunOfView(this);
    const int programType = run != nullptr ? run->GetProgramType() : 0;
    if (programType == 2) {
        combo->AddItemFromResource(kSoylWall, kTypeWall);
    } else if (run != nullptr && run->IsDesignProgram() != 0) {
        combo->AddItemFromResource(kSoylRectangle, kTypeRectangular);
        combo->AddItemFromResource(kSoylCircle, kTypeCircular);
    }
    combo->AddItemFromResource(kSoylGeneral, kTypeGeneral);
    combo->RefillList();
    combo->SetCommitByIndex(true);
}

void CSoylOpplVxView::FillControls() {
    m_info.SetRootSource(GetRunRecordOfView(this));
    for (const auto& [id, column] : kColumnFields) GetFormData().AttachControl(id, &m_info, column);
    // The order matters: the list needs its entries before the refresh shows the record's type in
    // it, and ShowTypeFields reads the text that the refresh leaves there.
    FillTypeCombo();
    GetFormData().RefreshAllControls();
    ShowTypeFields();
}

// The fields are adjusted again after the base's own update, so that what is shown fits the type
// whatever the base did.
void CSoylOpplVxView::OnInitialUpdate() {
    CObjectItemView::OnInitialUpdate();
    ShowTypeFields();
}

// Returns 0 and keeps the present record when the group's source is not a record. Otherwise the
// controls are refreshed before ShowTypeFields, which would else judge by the previous geometry's
// type.
int CSoylOpplVxView::SetDataGroup(CVxChangeView* group) {
    auto* column = group != nullptr ? DynamicDowncast<CVxRecord>(group->GetDataSource()) : nullptr;
    if (column == nullptr) return 0;
    m_info.BindRecord(GetRunRecordOfView(this), column);
    GetFormData().RefreshAllControls();
    ShowTypeFields();
    UpdateNavigateButtons();
    return 1;
}

// Selects group 0 of the run's column list in the surrounding frame; without a run or a frame
// nothing happens.
void CSoylOpplVxView::ShowOverview() {
    CStatBjelkVxRec* run = BeamRunOfView(this);
    CVxDataGroupFrame* frame = FindDataGroupFrame(this);
    if (run != nullptr && frame != nullptr) frame->SelectDataGroup(run->Columns(), 0);
}

LRESULT CSoylOpplVxView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    // This message is answered here and does not reach the base. A geometry that still has its
    // default name gets that field focused with its text selected, so that typing replaces it.
    if (message == WM_VX_GROUPSELECTED) {
        if (m_info.GetMainSource() != nullptr && m_info.IsNameDefault())
            FocusAndSelectAll(GetForm(), kColumnFields[0].first);
        return 1;
    }
    // The base handles the message first, so the type is read after the controls have taken up the
    // change.
    const LRESULT answer = CObjectItemView::OnMessage(message, wParam, lParam);
    bool typeMayHaveChanged =
        message == WM_VX_UNDONE || message == WM_VX_TREECHANGED || message == WM_VX_OBJECTSELECTED;
    // A commit matters only when it comes from the type list. With a zero lParam there is no
    // control to ask, and the fields stay as they are.
    if (message == WM_VX_COMMITTED && lParam != 0)
        typeMayHaveChanged = ControlIdOf(lParam) == kTypeCombo;
    if (typeMayHaveChanged) ShowTypeFields();
    return answer;
}

// A missing list gives -1 as well, so it ends as the general type just like a text without a code.
int CSoylOpplVxView::GetShownType() const {
    auto* combo = dynamic_cast<CVxComboBox*>(
        const_cast<CSoylOpplVxView*>(this)->GetFormData().FindControl(kTypeCombo));
    const int code = combo != nullptr ? combo->GetCodeOfText() : -1;
    return code < 0 ? kSoylGeneral : code;
}

// For a circle the outer and inner fields appear and the width and height fields go, yet both unit
// labels stay. A wall shows only the height with its unit. The general type shows none of these,
// but is the only one with the inertia field enabled.
void CSoylOpplVxView::ShowTypeFields() {
    QWidget* form = GetForm();
    const int type = GetShownType();
    const bool rectangular = type == kSoylRectangle, circular = type == kSoylCircle,
               wall = type == kSoylWall;
    EnableControl(form, kInertia, type == kSoylGeneral);
    for (int id : {kHeightLabel, kHeight}) ShowControl(form, id, rectangular || wall);
    ShowControl(form, kHeightUnit, rectangular || circular || wall);
    for (int id : {kWidthLabel, kWidth}) ShowControl(form, id, rectangular);
    ShowControl(form, kWidthUnit, rectangular || circular);
    for (int id : {kOuterLabel, kOuter, kInnerLabel, kInner}) ShowControl(form, id, circular);
    // Only a rectangle changes whether the width can be edited: program types 0 and 1 enable it, 2
    // disables it, and another value leaves it as it was. No run counts as 0.
    if (rectangular) {
        CStatBjelkVxRec* run = BeamRunOfView(this);
        const int programType = run != nullptr ? run->GetProgramType() : 0;
        if (programType == 0 || programType == 1) EnableControl(form, kWidth, true);
        if (programType == 2) EnableControl(form, kWidth, false);
    }
    const BeamSketch sketch = rectangular ? BeamSketch::columnRectangular
                              : circular  ? BeamSketch::columnCircular
                                          : BeamSketch::columnPlain;
    if (sketch != m_activeSketch) {
        // Stored before ShowHelp is called, because GetActiveSketchInfo chooses by this member. A
        // hidden form only records the sketch and leaves the help pane alone.
        m_activeSketch = sketch;
        if (isVisible())
            ShowHelp(GetActiveSketchInfo(), GetTemplateId(), GetFormTextId(),
                     GetFormData().GetFocusedControlId(true), -1);
    }
}

// The form keeps ownership of the sketch returned. The plain one is the help descriptor set in the
// constructor.
CTegneInfo* CSoylOpplVxView::GetActiveSketchInfo() const {
    switch (m_activeSketch) {
        case BeamSketch::columnRectangular:
            return m_rectangular.get();
        case BeamSketch::columnCircular:
            return m_circular.get();
        default:
            return GetHelpDescriptor();
    }
}

void CSoylOpplVxView::ShowHelp(CTegneInfo* descriptor, int formId, int formTextId, int fieldId,
                               int subId) {
    CTegneInfo* active = GetActiveSketchInfo();
    CObjectItemView::ShowHelp(active != nullptr ? active : descriptor, formId, formTextId, fieldId,
                              subId);
}
