/*
 * Holds number columns of a record in m_kinds, by fastener kind, and writes them into a later
 * record of that kind. Keep must run before the record is replaced, GiveBack on the replacement.
 */
#include "ForbKindMemory.h"

#include "framework/data/VxRecord.h"

namespace jointcalc {

// Replaces what was kept for the kind, so columns absent from this call are forgotten.
void CForbKindMemory::Keep(CVxRecord& record, int kind, const std::vector<int>& columns) {
    std::vector<Value>& kept = m_kinds[kind];
    kept.clear();
    for (int column : columns) {
        const int type = record.GetColumnType(column);
        switch (type) {
            case VXCOL_BOOL:
            case VXCOL_INT:
            case VXCOL_LONG:
                // A double holds a 32-bit integer exactly, so the cast in GiveBack restores the
                // same number.
                kept.push_back({column, type, static_cast<double>(record.GetInt(column))});
                break;
            case VXCOL_FLOAT:
            case VXCOL_DOUBLE:
                kept.push_back({column, type, record.GetDouble(column)});
                break;
            default:
                break;
        }
    }
}

void CForbKindMemory::GiveBack(CVxRecord& record, int kind) const {
    const auto kept = m_kinds.find(kind);
    // find leaves the map unchanged; operator[] would add an empty entry.
    if (kept == m_kinds.end()) return;
    for (const Value& v : kept->second) {
        // A column whose type differs from the kept one keeps its present value.
        if (record.GetColumnType(v.column) != v.type) continue;
        switch (v.type) {
            case VXCOL_BOOL:
                record.SetBool(static_cast<std::int32_t>(v.number), v.column);
                break;
            case VXCOL_INT:
                record.SetInt(static_cast<std::int32_t>(v.number), v.column);
                break;
            case VXCOL_LONG:
                record.SetLong(static_cast<std::int32_t>(v.number), v.column);
                break;
            case VXCOL_FLOAT:
                record.SetFloat(static_cast<float>(v.number), v.column);
                break;
            case VXCOL_DOUBLE:
                record.SetDouble(v.number, v.column);
                break;
            default:
                break;
        }
    }
}

}  // namespace jointcalc
