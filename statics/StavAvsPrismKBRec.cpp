#include "statics/StavAvsPrismKBRec.h"

#include "statics/LasterKBList.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/TGeomVxRec.h"

VX_IMPLEMENT_SERIAL(CStavAvsPrismKBRec, CStavAvsPrismRec, 510 | VERSIONABLE_SCHEMA)

bool CStavAvsPrismKBRec::OnColumnChange(void* value, std::uint32_t flags,
                                        CVxDataDestination* sender, int column) {
    if (column == STAVAVSPRISM_GEOMETRY) {
        if ((flags & VXC_VALIDATE) != 0) {
            CVxRecord* geometry = PeekLink(STAVAVSPRISM_GEOMETRY);
            m_previousType = geometry != nullptr ? geometry->GetInt(TGEOM_TYPE) : -1;
        }
        if ((flags & VXC_AFTER) != 0) {
            m_previousType = -1;
            // Not while the span only changes its section type: it may be replaced meanwhile.
            auto* beam = DynamicDowncast<CStatBjelkVxRec>(::GetTekRun(this));
            auto* cases = DynamicDowncast<CLasterKBList>(GetRunList(this, kListLoadCases));
            if (cases != nullptr && (beam == nullptr || !beam->IsChangingSectionType()))
                cases->UpdateSelfWeightForSpan(GetOwnerRecord());
        }
    }
    return CStavAvsPrismRec::OnColumnChange(value, flags, sender, column);
}
