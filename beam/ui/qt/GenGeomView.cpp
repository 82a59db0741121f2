/*
 * Binds the fields of a form to one section geometry at a time. FillControls gives m_info the run
 * record and attaches the fields; SetDataGroup then switches m_info to the chosen section and
 * refreshes the same fields, so they are not attached anew for each section. CBasGeomView adds the
 * two ways out of the form: to the section list, and to a newly made section.
 */
#include "beam/ui/qt/GenGeomView.h"

#include "beam/ui/qt/BeamInputViews.h"
#include "beam/ui/qt/VelgGeomDial.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxRecordList.h"
#include "framework/output/TegneInfo.h"
#include "framework/ui/qt/forms/VxDataGroupFrame.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/TverrGeomKBList.h"
#include "ui_0202_GenGeomView.h"

namespace {
// Help text, the name field and the fields (control, binding column).
constexpr int kSectionHelp = 0x20014;
constexpr int kSectionText = 1878;
constexpr int kSectionName = 1871;
// Control 1871 is the name field and shows binding column 0, the same column that OnMessage tests
// for a default name; the two have to change together.
constexpr std::pair<int, int> kSectionFields[] = {{1871, 0}, {1088, 4}, {1092, 2}, {1772, 8}};
}  // namespace

void CBasGeomView::ShowOverview() {
    CStatBjelkVxRec* run = BeamRunOfView(this);
    CVxDataGroupFrame* frame = FindDataGroupFrame(this);
    // The whole list is selected rather than a record in it, which leads to the form of the list.
    if (run != nullptr && frame != nullptr) frame->SelectDataGroup(run->Geometries(), 0);
}

void CBasGeomView::InsertRecord() {
    CStatBjelkVxRec* run = BeamRunOfView(this);
    CTverrGeomKBList* sections = run != nullptr ? run->Geometries() : nullptr;
    if (sections == nullptr) return;
    // The program type goes along with the dialog function, so the list can settle the kind of
    // section; a null result leaves the present form showing.
    CVxRecord* made = sections->AddNewGeometry(&RunSectionKindDialog, run->GetProgramType());
    if (made != nullptr) SelectDataGroupOf(made);
}

CGenGeomView::CGenGeomView(CPxtDocument* document, QWidget* parent)
    : CBasGeomView(kTemplateId, parent) {
    setObjectName("genGeomView");
    Ui::GenGeomView().setupUi(GetForm());
    SetHelpId(kSectionHelp);
    SetFormTextId(kSectionText);
    SetHelpDescriptor(std::make_unique<CTegneInfo>());
    SetDocument(document);
}

CGenGeomView::~CGenGeomView() {
    // The fields are bound to m_info, which is destroyed after this body, so they are detached
    // first.
    GetFormData().DetachControls();
}

void CGenGeomView::FillControls() {
    m_info.SetRootSource(GetRunRecordOfView(this));
    for (const auto& [id, column] : kSectionFields)
        GetFormData().AttachControl(id, &m_info, column);
}

int CGenGeomView::SetDataGroup(CVxChangeView* group) {
    // A source that is not a record, for example the section list itself, gives null here and is
    // refused with 0, leaving the section bound before in place.
    auto* section = group != nullptr ? DynamicDowncast<CVxRecord>(group->GetDataSource()) : nullptr;
    if (section == nullptr) return 0;
    // The binding changes first; refreshing earlier would fill the fields from the previous
    // section.
    m_info.BindGeometry(section);
    GetFormData().RefreshAllControls();
    UpdateNavigateButtons();
    return 1;
}

LRESULT CGenGeomView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_VX_GROUPSELECTED) {
        // The source is tested first, so the name is looked at only when a section is bound.
        if (m_info.GetMainSource() != nullptr && IsNameStillDefault(m_info, 0))
            FocusAndSelectAll(GetForm(), kSectionName);
        // The message ends here with 1 whether or not the focus moved; the base class does not see
        // it.
        return 1;
    }
    return CBasGeomView::OnMessage(message, wParam, lParam);
}
