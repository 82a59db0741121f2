/*
 * Adapts the continuous beam's node list to the timber model. Each method asks the owning run
 * record which model is in force; outside the timber model, or without such an owner, the
 * continuous beam's behaviour stands. GetChangeView applies the timber data to a new group, and
 * PrintMainGeometry prints through the timber binding.
 */
#include "programs/beamcalc/engine/KnuteOpplTreBjeList.h"

#include <vector>

#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/KnuteOpplTreBjeInfo.h"
#include "statics/ReportTable.h"

VX_IMPLEMENT_SERIAL(CKnuteOpplTreBjeList, CKnuteOpplKBList, 510 | VERSIONABLE_SCHEMA)

std::optional<InputDataGroup> CKnuteOpplTreBjeList::GetDataGroup(int group) const {
    CDidArevezVxRec* run = AsDidArevezVxRec(GetOwnerRecord());
    if (run == nullptr || run->IsDesignProgram() == 0) return std::nullopt;
    return NodeListDataGroup(group);
}

CVxChangeView* CKnuteOpplTreBjeList::GetChangeView(int number, bool existingOnly) {
    // Asked before the next call, which may make the group; afterwards a new group could not be
    // told from an old one, and the data would be applied again on every access.
    const bool existed = CKnuteOpplKBList::GetChangeView(number, true) != nullptr;
    CVxChangeView* group = CKnuteOpplKBList::GetChangeView(number, existingOnly);
    if (group != nullptr && !existed)
        if (std::optional<InputDataGroup> data = GetDataGroup(number))
            ApplyInputDataGroup(group, *data);
    return group;
}

void CKnuteOpplTreBjeList::PrintMainGeometry(CVxPrintFile& pf) {
    CDidArevezVxRec* run = AsDidArevezVxRec(GetOwnerRecord());
    if (run == nullptr || run->IsDesignProgram() == 0) {
        CKnuteOpplKBList::PrintMainGeometry(pf);
        return;
    }
    CKnuteOpplTreBjeInfo info;
    info.SetRootSource(run);
    const std::vector<ReportColumn> columns = {
        {0, 1036, 1038, 1039},
        {CKnuteOpplTreBjeInfo::kLateralLengthColumn, 3152, 3154, 3155},
        {1, 1040, 1042, 0, 0, 1043},
        {2, 1096, 1098},
        {3, 1100, 1102},
        {6, 1068, 1070, 0, 0, 1900},
        {7, 1080, 1082},
        {8, 1084, 1086, 1087},
        {9, 1088, 1090, 1091},
        {10, 1092, 1094, 1095},
    };
    PrintReportTable(pf, info, {1025, 1, 1034, 0, 0, 3}, columns);
}
