#include "statics/TverrKBList.h"

#include "framework/data/VxSpreadInfo.h"
#include "framework/output/VxPrintFile.h"
#include "platform/format.h"
#include "platform/strings.h"
#include "statics/BeamResultInfos.h"
#include "statics/ReportTable.h"
#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"
#include "statics/VxTverrElem.h"

VX_IMPLEMENT_SERIAL(CTverrKBList, CVxRecordList, 510 | VERSIONABLE_SCHEMA)

bool CTverrKBList::IncludeRowInTable(int row, CVxSpreadInfo* info) const {
    if (info == nullptr || info->GetMainSource() != this) return true;
    CVxRecord* section = GetAt(row);
    return section != nullptr && section->GetInt(TVERR_MADE) != 0;
}

void CTverrKBList::PrintSectionForceTable(CVxPrintFile& pf, CVxRecord* combination, int kind,
                                          int spanIndex, bool& first) {
    constexpr unsigned kSpanNumber = 1248;  // "Feltnummer: %i"
    CVxRecord* span = GetOwnerRecord();
    WriteReportTitleLine(pf, VxFormat(LoadString(kSpanNumber), spanIndex + 1));
    CTKombKBSnittInfo info;
    info.BindSpan(GetTekRun(span), span, combination, combination != nullptr ? -1 : kind);
    const int flags = TakeFirstTableFlags(first, 0);
    PrintReportTable(pf, info, {0, 0, 0, 0, 1, flags},
                     {{0, 1490, 0, 1492, 1493},
                      {1, 1494, 1326, 1496, 1497},
                      {2, 1498, 1330, 1500, 1501},
                      {3, 1502, 1327, 1504, 1505},
                      {4, 1506, 1330, 1508, 1509},
                      {5, 1510, 1328, 1512, 1513},
                      {6, 1514, 1330, 1516, 1517},
                      {7, 1518, 1329, 1520, 1521},
                      {8, 1522, 1330, 1524, 1525}});
}
