/*
 * Binds the fields of the span dialog and gives the span the section picked by name. One binding
 * serves two records: the length comes from the span itself and the axis distance from its statics
 * object. The section is not part of that binding: BindControls fills a list of names, and
 * WriteAfterCommit turns the chosen name back into a record of the run. Assigning a section may
 * replace the span record, so the dialog then goes on with the record now at the same index.
 */
#include "beam/ui/qt/StavVxProp.h"

#include "beam/ui/BeamPropertyEdit.h"
#include "beam/ui/HovedTegneInfo.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxRecordList.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StatikkStav.h"
#include "statics/StavKBList.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomVxRec.h"
#include "statics/TverrGeomKBList.h"
#include "ui_0229_StavVxProp.h"

CStavVxProp::CStavVxProp(CVxRecord* member, QWidget* parent)
    : CBeamPropDialog(229, member, false, parent), m_ui(std::make_unique<Ui::StavVxProp>()) {
    m_ui->setupUi(this);
    SetHelpDescriptor(std::make_unique<CHovedGeomTegneInfo>());
}

CStavVxProp::~CStavVxProp() = default;

void CStavVxProp::BindControls() {
    auto* member = DynamicDowncast<CStavVxElem>(m_pRecord);
    CVxSpreadInfo& info = GetInfo();
    info.SetMainSource(m_pRecord);
    info.MapColumn(0, STAV_LENGTH);
    GetFormData().AttachControl(1036, &info, 0);
    if (CVxRecord* statics = member != nullptr ? member->GetStatikkObject() : nullptr) {
        info.MapColumnToSource(1, 0, statics);
        GetFormData().AttachControl(1084, &info, 1);
    } else {
        // Without a statics object there is no record behind the field, so it is disabled rather
        // than left unbound and editable.
        EnableControl(1084, false);
    }
    CStatBjelkVxRec* run = RunOf(m_pRecord);
    // WriteAfterCommit asks for the section with the same arguments, so it compares the choice
    // with the section the list started on.
    CVxRecord* section = member != nullptr ? member->GetSectionGeometry(0.0f, true) : nullptr;
    const std::string current = section != nullptr ? section->GetText(TGEOM_NAME) : std::string();
    // A span keeps a section once it has one: the list offers no empty entry then.
    FillNames(1694, NameChoices(run != nullptr ? run->Geometries() : nullptr, false, current),
              current);
}

bool CStavVxProp::WriteAfterCommit() {
    auto* member = DynamicDowncast<CStavVxElem>(m_pRecord);
    CStatBjelkVxRec* run = RunOf(m_pRecord);
    if (member == nullptr || run == nullptr) return true;
    CVxRecord* geometry = FindRecordByName(run->Geometries(), GetChosenName(1694));
    // A name that matches no section, or the section the span already has, changes nothing and
    // sends no redraw.
    if (geometry == nullptr || geometry == member->GetSectionGeometry(0.0f, true)) return true;
    auto* members = DynamicDowncast<CStavKBList>(member->GetOwnerList());
    // The index is taken before the assignment: afterwards the old member may no longer be in the
    // list to be found.
    const int index = members != nullptr ? members->IndexOf(member) : -1;
    if (members != nullptr)
        members->AssignGeometry(member, geometry);
    else
        member->SetUniformGeometry(geometry, 0);
    // A change of the section type puts a member of another class in the span's place.
    if (members != nullptr && index >= 0) m_pRecord = members->GetAt(index);
    // From here on m_pRecord is used, not `member`, which may have been replaced by the
    // assignment.
    if (CPxtDocument* doc = m_pRecord->GetDocument())
        doc->UpdateAllViews(nullptr, WM_VX_DATAREDRAW, geometry);
    return true;
}
