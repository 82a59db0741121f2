/*
 * Edits one load of the beam in a dialog. Type, position, extent and the two intensities are bound
 * to fields of the load record, while the span number takes a path of its own: PrepareOk reads it
 * into `m_span` and WriteAfterCommit turns it into a link to the member.
 */
#include "beam/ui/qt/EnkLastKBProp.h"

#include <QLabel>
#include <QLineEdit>

#include "beam/ui/BeamPropertyEdit.h"
#include "beam/ui/HovedTegneInfo.h"
#include "framework/data/VxRecordList.h"
#include "framework/ui/qt/controls/VxEdit.h"
#include "statics/EnkLastVxRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StavKBList.h"
#include "ui_0228_EnkLastKBProp.h"

CEnkLastKBProp::CEnkLastKBProp(CVxRecord* load, bool several, QWidget* parent)
    : CBeamPropDialog(228, load, several, parent), m_ui(std::make_unique<Ui::EnkLastKBProp>()) {
    m_ui->setupUi(this);
    SetHelpDescriptor(std::make_unique<CHovedLastTegneInfo>());
}

CEnkLastKBProp::~CEnkLastKBProp() = default;

CVxRecordList* CEnkLastKBProp::Members() const {
    CStatBjelkVxRec* run = RunOf(m_pRecord);
    return run != nullptr ? run->Members() : nullptr;
}

void CEnkLastKBProp::BindControls() {
    CVxSpreadInfo& info = GetInfo();
    info.SetMainSource(m_pRecord);
    // The column numbers only join the two halves of the binding: control 1136 is attached to
    // column 4, which is mapped to ENKLAST_Q1. Changing one side needs the same change on the
    // other.
    info.MapColumn(0, ENKLAST_TYPE);
    info.MapColumn(2, ENKLAST_X1);
    info.MapColumn(3, ENKLAST_X2);
    info.MapColumn(4, ENKLAST_Q1);
    info.MapColumn(5, ENKLAST_Q2);
    SetUpCodedCombo(1124, {{0, 1127}, {1, 1128}, {2, 1129}, {3, 1130}});
    GetFormData().AttachControl(1124, &info, 0);
    GetFormData().AttachControl(1132, &info, 2);
    GetFormData().AttachControl(1144, &info, 3);
    GetFormData().AttachControl(1136, &info, 4);
    GetFormData().AttachControl(1148, &info, 5);
    if (auto* span = dynamic_cast<CVxEdit*>(GetFormData().FindControl(1120))) {
        span->GetLineEdit()->setMaxLength(3);
        CVxEditData& data = span->GetEditData();
        data.SetFormat("%i");
        data.SetIntMin(1);
        CVxRecordList* members = Members();
        // With five spans the box accepts 1 to 5. Without a member list the maximum is 0, below
        // the minimum of 1, so no number fits.
        data.SetIntMax(members != nullptr ? members->GetCount() : 0);
        data.GetLimits()->m_flags |= CVxMinMaxData::hasMin | CVxMinMaxData::hasMax;
        span->SetIntText(LoadSpanNumber(m_pRecord, members));
    }
}

void CEnkLastKBProp::UpdateEnabling() {
    const int type = GetChosenCode(1124);
    const LoadFieldStates s = LoadFieldsFor(type, m_several);
    EnableControl(1124, s.type);
    EnableControl(1120, s.span);
    EnableControl(1132, s.position);
    EnableControl(1144, s.extent);
    EnableControl(1148, s.intensity2);
    if (auto* unit = findChild<QLabel*>("intensity1Unit")) unit->setText(LoadIntensityUnit(type));
}

bool CEnkLastKBProp::PrepareOk() {
    // A disabled span box is neither read here nor written in WriteAfterCommit, so the load stays
    // on its member.
    if (IsControlEnabled(1120)) {
        auto* edit = dynamic_cast<CVxEdit*>(GetFormData().FindControl(1120));
        // A number outside 1 ... the number of spans is refused with the edit's own message.
        if (edit == nullptr || !edit->GetIntValue(m_span)) return false;
    }
    // Fields the chosen type has no use for are set to zero and committed, so a value entered for
    // an earlier type does not remain in the record.
    const LoadZeroedFields zero = LoadZeroedFieldsFor(GetChosenCode(1124));
    if (zero.position) {
        SetDlgItemText(1132, "0");
        ForceCommit(1132);
    }
    if (zero.intensity2) {
        SetDlgItemText(1148, "0");
        ForceCommit(1148);
    }
    return true;
}

bool CEnkLastKBProp::WriteAfterCommit() {
    const int code = GetChosenCode(1124);
    // Checks that the commit took: the record must now hold the chosen type. A negative code skips
    // the check.
    if (code >= 0 && m_pRecord->GetInt(ENKLAST_TYPE) != code) return false;
    if (!IsControlEnabled(1120)) return true;
    CVxRecordList* members = Members();
    // Span numbers count from 1 and the list from 0, so span 3 is the member at index 2.
    CVxRecord* member = members != nullptr ? members->GetAt(m_span - 1) : nullptr;
    if (member == nullptr) return false;
    if (m_pRecord->GetLink(ENKLAST_MEMBER) != member)
        m_pRecord->ChangeLink(member, kLinkByName, nullptr, ENKLAST_MEMBER);
    // The link is read back, so a change that did not take makes the method report failure.
    return m_pRecord->GetLink(ENKLAST_MEMBER) == member;
}
