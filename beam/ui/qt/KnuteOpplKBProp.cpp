/*
 * Ties the support dialog to a node record. Type, width and offset go through attached controls,
 * while the two columns are links to other records, shown as names and turned back into records in
 * WriteAfterCommit. UpdateEnabling decides which fields suit the chosen type, and WriteAfterCommit
 * relies on that, since it skips disabled fields.
 */
#include "beam/ui/qt/KnuteOpplKBProp.h"

#include "beam/ui/BeamPropertyEdit.h"
#include "beam/ui/HovedTegneInfo.h"
#include "framework/data/VxRecordList.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/SoylOpplVxElem.h"
#include "statics/StatBjelkVxRec.h"
#include "ui_0230_KnuteOpplKBProp.h"

CKnuteOpplKBProp::CKnuteOpplKBProp(CVxRecord* node, bool several, QWidget* parent)
    : CBeamPropDialog(230, node, several, parent), m_ui(std::make_unique<Ui::KnuteOpplKBProp>()) {
    m_ui->setupUi(this);
    SetHelpDescriptor(std::make_unique<CHovedGeomTegneInfo>());
}

CKnuteOpplKBProp::~CKnuteOpplKBProp() = default;

// The columns belong to the node's run; null when the node has none.
CVxRecordList* CKnuteOpplKBProp::ColumnList() const {
    CStatBjelkVxRec* run = RunOf(m_pRecord);
    return run != nullptr ? run->GetList(kListColumnGeometries) : nullptr;
}

void CKnuteOpplKBProp::BindControls() {
    CVxSpreadInfo& info = GetInfo();
    info.SetMainSource(m_pRecord);
    CVxRecordList* columns = ColumnList();
    info.MapColumn(0, KNOPP_TYPE);
    info.MapColumn(1, KNOPP_BELOW, VX_LIST_INDEX, columns);
    info.MapColumn(2, KNOPP_ABOVE, VX_LIST_INDEX, columns);
    info.MapColumn(3, KNOPP_WIDTH);
    info.MapColumn(4, KNOPP_OFFSET);
    SetUpCodedCombo(1040, {{kSupportCantilever, 1043},
                           {kSupportFree, 1044},
                           {kSupportColumnBelow, 1046},
                           {kSupportColumnAbove, 1047},
                           {kSupportColumnBoth, 1048},
                           {kSupportFixed, 1049}});
    // Fields 1 and 2, the links, are mapped but not attached here; their lists are filled with
    // names below.
    GetFormData().AttachControl(1040, &info, 0);
    GetFormData().AttachControl(1056, &info, 3);
    GetFormData().AttachControl(1060, &info, 4);
    const std::string below = LinkedName(m_pRecord, KNOPP_BELOW);
    const std::string above = LinkedName(m_pRecord, KNOPP_ABOVE);
    FillNames(1096, NameChoices(columns, true, below), below);
    FillNames(1100, NameChoices(columns, true, above), above);
}

void CKnuteOpplKBProp::UpdateEnabling() {
    auto* node = DynamicDowncast<CKnuteOpplKBElem>(m_pRecord);
    const bool endNode = node != nullptr && node->IsEndNode() != 0;
    const SupportFieldStates s = SupportFieldsFor(GetChosenCode(1040), endNode, m_several);
    // When the rules don't apply, the controls keep the state they had.
    if (!s.applies) return;
    EnableControl(1096, s.below);
    EnableControl(1100, s.above);
    EnableControl(1056, s.width);
    EnableControl(1060, s.offset);
}

bool CKnuteOpplKBProp::WriteAfterCommit() {
    // The node's rules refuse a type with their own message (an end type inside the beam).
    const int code = GetChosenCode(1040);
    // A stored type that differs from the chosen one means the node refused it, so the links are
    // left untouched. A negative code skips the comparison.
    if (code >= 0 && m_pRecord->GetInt(KNOPP_TYPE) != code) return false;
    CVxRecordList* columns = ColumnList();
    const std::pair<int, int> links[] = {{1096, KNOPP_BELOW}, {1100, KNOPP_ABOVE}};
    for (const auto& [id, column] : links) {
        if (!IsControlEnabled(id)) continue;
        CVxRecord* geometry = FindRecordByName(columns, GetChosenName(id));
        // An unchanged link is not written again.
        if (m_pRecord->GetLink(column) != geometry)
            m_pRecord->ChangeLink(geometry, kLinkByName, nullptr, column);
    }
    return true;
}
