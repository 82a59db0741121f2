/*
 * Declares the columns of a load case's results and turns the stored index of the force-set link
 * back into a record. Each class declares its own columns first and then hands the record to the
 * run record, which adds what it holds for that record type. A subclass record passes through both
 * steps, the base's first.
 */
#include "TreForbindResult.h"

#include "ForbRecordAccess.h"
#include "ForbRecordTypes.h"
#include "framework/data/ResultKind.h"
#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"

namespace jointcalc {

VX_IMPLEMENT_SERIAL(CTreForbindResult, CVxRecord, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTreForbindTverrResult, CTreForbindResult, 510 | VERSIONABLE_SCHEMA)

using namespace Forb;

namespace {
constexpr std::uint16_t kResult = 0x20;
}

void CTreForbindResult::DeclareColumns(CVxDataExchange& dx) {
    DeclareRecordFlags(dx, 0);
    DeclareLink(dx, m_forceSet, FRES_FORCE_SET, 0);
    DeclareInt(dx, m_required, FRES_REQUIRED, kResult, kResultDesign, "%i", 0, 0, 0, 0, 0);
    DeclareFloat(dx, m_utilisation, FRES_UTILISATION, kResult | VXF_UTILISATION, kResultDesign,
                 "%.2f", 0, 0, 0, 0, 0);
    if (CTekKjoringRec* run = GetTekRun(this))
        run->DeclareTypeColumns(dx, this, kTypeLoadCaseResult);
}

CVxRecord* CTreForbindResult::ResolveLink(int column, int storedIndex) {
    // The stored number is a position in the owner's force-set list, so it holds only while that
    // list keeps its order.
    if (column == FRES_FORCE_SET) return RecordAt(OwnerSubList(this, kListForceSets), storedIndex);
    return CVxRecord::ResolveLink(column, storedIndex);
}

void CTreForbindTverrResult::DeclareColumns(CVxDataExchange& dx) {
    CTreForbindResult::DeclareColumns(dx);
    // Column 3 goes to m_values[0] and column 18 to m_values[15], the last of the 16.
    for (int c = FRES_SPLITTING; c <= FRES_UNUSED; ++c)
        DeclareFloat(dx, m_values[c - FRES_SPLITTING], c, kResult | VXF_UTILISATION, kResultDesign,
                     "%.2f", 0, 0, 0, 0, 0);
    if (CTekKjoringRec* run = GetTekRun(this))
        run->DeclareTypeColumns(dx, this, kTypeLoadCaseModeResult);
}

}  // namespace jointcalc
