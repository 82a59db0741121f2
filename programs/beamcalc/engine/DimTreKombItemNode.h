// The tree item of an ultimate combination under the timber results ("Utnyttelser" >
// "Enkeltkombinasjoner"): it shows the combination's group 6 (the utilisations) and holds the
// items of its details (group 7, "Detaljer") and design strengths (group 8, "Dimensjonerende
// fastheter"). A combination of another calculation type has no timber results and no children.
#pragma once

#include "beam/ui/BeamTreeNodes.h"

class CDimTreKombItemNode : public CPxtFeltNode {
    VX_DECLARE_DYNAMIC(CDimTreKombItemNode)
public:
    // Inserts the two child items for an ultimate combination; groups made now (`create`) are
    // linked as the last children of the combination's group 6. False for another type.
    bool FillChildren(bool create) override;
};
