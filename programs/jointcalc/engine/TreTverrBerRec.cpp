/*
 * Starts a connection's design from its settings record: the run record supplies both members and
 * the node, and the node designs only after validation passes.
 */
#include "TreTverrBerRec.h"

#include "ForbinKnuteElem.h"
#include "TreForStavElem.h"
#include "TreForbindelVxRec.h"

namespace jointcalc {

VX_IMPLEMENT_SERIAL(CTreTverrBerRec, CVxRecord, 510 | VERSIONABLE_SCHEMA)

void CTreTverrBerRec::DeclareColumns(CVxDataExchange& dx) {
    DeclareRecordFlags(dx, VXR_KEEP_STATUS);
    DeclareBool(dx, m_choose, TVERRBER_CHOOSE, VXF_DEFAULT, 0, 0);
}

int CTreTverrBerRec::Calculate(int) {
    CTreForbindelVxRec* run = AsTreForbindelVxRec(GetRunRecord());
    if (run == nullptr) return 0;
    CTreForStavElem* member1 = run->GetMember(0);
    CTreForStavElem* member2 = run->GetMember(1);
    CForbinKnuteElem* node = run->GetNode();
    // Tested before Validate, so an incomplete run returns 0 without being validated.
    if (member1 == nullptr || member2 == nullptr || node == nullptr) return 0;
    if (run->Validate(kValidateAll) == 0) return 0;
    return node->Design(member1, member2, GetInt(TVERRBER_CHOOSE)) != 0 ? 1 : 0;
}

}  // namespace jointcalc
