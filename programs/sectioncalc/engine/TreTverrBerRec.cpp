#include "programs/sectioncalc/engine/TreTverrBerRec.h"

#include "programs/sectioncalc/engine/TreTveStavElem.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"

namespace sectioncalc {

VX_IMPLEMENT_SERIAL(CTreTverrBerRec, CVxRecord, 510 | VERSIONABLE_SCHEMA)

void CTreTverrBerRec::DeclareColumns(CVxDataExchange& dx) {
    DeclareRecordFlags(dx, VXR_KEEP_STATUS);
    DeclareBool(dx, m_increase, TVERRBER_INCREASE, VXF_DEFAULT, 0, 0);
}

int CTreTverrBerRec::Calculate(int) {
    CTreTverrAnalVxRec* run = AsTreTverrAnalVxRec(GetRunRecord());
    auto* member = run != nullptr ? dynamic_cast<CTreTveStavElem*>(run->GetFirstMember()) : nullptr;
    if (member == nullptr) return 0;
    return member->Run(GetInt(TVERRBER_INCREASE) != 0);
}

}  // namespace sectioncalc
