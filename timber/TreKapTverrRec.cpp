#include "timber/TreKapTverrRec.h"

#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"
#include "timber/TreKapStavRec.h"

VX_IMPLEMENT_SERIAL(CTreKapTverrRec, CTKapSnittRec, 510 | VERSIONABLE_SCHEMA)

void CTreKapTverrRec::DeclareColumns(CVxDataExchange& dx) {
    CTKapSnittRec::DeclareColumns(dx);
    DeclareLink(dx, m_result, KAPTVERR_RESULT, 0);
    for (int c = KAPTVERR_N; c <= KAPTVERR_T; ++c)
        DeclareFloat(dx, m_forces[c - KAPTVERR_N], c, 0, 0, "%.1f", 0.0f, 0, 0, 0, 0);
    DeclareLink(dx, m_memberInput, KAPTVERR_MEMBER_INPUT, 0);
    if (CTekKjoringRec* run = GetTekRun(this)) run->DeclareTypeColumns(dx, this, 790);
}

CVxRecord* CTreKapTverrRec::ResolveLink(int column, int storedIndex) {
    CVxRecord* section = GetOwnerRecord();
    if (column == KAPTVERR_RESULT)
        return ResolveInOwnerList(section, kListSectionCheckResults, storedIndex);
    if (column == KAPTVERR_MEMBER_INPUT)
        return ResolveInOwnerList(section != nullptr ? section->GetOwnerRecord() : nullptr,
                                  kListMemberCheckInputs, storedIndex);
    return CTKapSnittRec::ResolveLink(column, storedIndex);
}

void CTreKapTverrRec::OnAttached(bool openingOrUndoing) {
    CTKapSnittRec::OnAttached(openingOrUndoing);
    AttachCheckResult(this, kListSectionCheckResults, KAPTVERR_RESULT, openingOrUndoing);
}

void CTreKapTverrRec::OnDetached(bool closingOrUndoing) {
    DetachCheckResult(this, kListSectionCheckResults, KAPTVERR_RESULT, closingOrUndoing);
    CTKapSnittRec::OnDetached(closingOrUndoing);
}
