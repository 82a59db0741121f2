#include "statics/TverrKBList.h"

#include "framework/data/VxSpreadInfo.h"
#include "statics/VxTverrElem.h"

VX_IMPLEMENT_SERIAL(CTverrKBList, CVxRecordList, 510 | VERSIONABLE_SCHEMA)

bool CTverrKBList::IncludeRowInTable(int row, CVxSpreadInfo* info) const {
    if (info == nullptr || info->GetMainSource() != this) return true;
    CVxRecord* section = GetAt(row);
    return section != nullptr && section->GetInt(TVERR_MADE) != 0;
}
