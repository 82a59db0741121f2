#include "programs/beamcalc/engine/LasterTreBjeList.h"

#include "programs/beamcalc/engine/DidArevezVxRec.h"

VX_IMPLEMENT_SERIAL(CLasterTreBjeList, CLasterKBList, 510 | VERSIONABLE_SCHEMA)

const char* CLasterTreBjeList::GetFormViewClass() const {
    CDidArevezVxRec* run = AsDidArevezVxRec(GetOwnerRecord());
    return run != nullptr && run->IsDesignProgram() != 0 ? "CLastTreBjeAlfaView" : nullptr;
}
