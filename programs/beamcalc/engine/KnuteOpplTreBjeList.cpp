#include "programs/beamcalc/engine/KnuteOpplTreBjeList.h"

#include "programs/beamcalc/engine/DidArevezVxRec.h"

VX_IMPLEMENT_SERIAL(CKnuteOpplTreBjeList, CKnuteOpplKBList, 510 | VERSIONABLE_SCHEMA)

std::optional<InputDataGroup> CKnuteOpplTreBjeList::GetDataGroup(int group) const {
    CDidArevezVxRec* run = AsDidArevezVxRec(GetOwnerRecord());
    if (run == nullptr || run->IsDesignProgram() == 0) return std::nullopt;
    return NodeListDataGroup(group);
}
