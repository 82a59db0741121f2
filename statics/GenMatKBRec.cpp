#include "statics/GenMatKBRec.h"

#include "framework/output/VxPrintFile.h"
#include "statics/BeamFormInfos.h"
#include "statics/EgenLastKBRec.h"
#include "statics/ReportTable.h"
#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"

VX_IMPLEMENT_SERIAL(CGenMatKBRec, CGenMatVxRec, 510 | VERSIONABLE_SCHEMA)

bool CGenMatKBRec::OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                                  int column) {
    if (column == GENMAT_DENSITY && (flags & VXC_AFTER) != 0) {
        ForEachRecord(GetRunList(this, kListLoadCases), [&](CVxRecord* r) {
            if (auto* selfWeight = DynamicDowncast<CEgenLastKBRec>(r)) selfWeight->Regenerate();
        });
    }
    return CGenMatVxRec::OnColumnChange(value, flags, sender, column);
}

void CGenMatKBRec::PrintMaterial(CVxPrintFile& pf) {
    CGenMatKBInfo info;
    info.BindRecord(GetTekRun(this), this);
    PrintReportGroup(pf, info, 1000, {{0, 1002, 1004, 1005}, {1, 1006, 1008, 1009}});
}
