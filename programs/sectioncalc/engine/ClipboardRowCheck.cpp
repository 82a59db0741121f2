/*
 * Rehearses a paste by reading the archive in step with the binding's cells: the binding names the
 * record and column behind each cell, and the column's type decides what is read next. The first
 * value that does not fit ends the walk.
 */
#include "programs/sectioncalc/engine/ClipboardRowCheck.h"

#include <cmath>
#include <exception>

#include "framework/data/VxColInfo.h"
#include "framework/data/VxRecord.h"
#include "framework/data/VxSpreadInfo.h"
#include "platform/archive.h"

namespace sectioncalc {

bool CheckBindingRows(CArchive& ar, CVxSpreadInfo& info, std::int32_t rows,
                      const std::function<bool(int spreadColumn, std::int32_t value)>& intCheck) {
    try {
        if (ar.ReadInt32() != rows) return false;
        const std::vector<std::uint16_t> order = info.GetColumnOrder();
        for (std::int32_t row = 0; row < rows; ++row) {
            for (std::uint16_t sc : order) {
                int column = -1;
                CVxRecord* record = info.GetCellRecord(sc, row, column);
                // A cell without a record or column gives no type to read by, so the values after
                // it could not be placed either.
                const CVxColInfo* c = record != nullptr ? record->GetColInfo(column) : nullptr;
                if (c == nullptr) return false;
                switch (c->m_type) {
                    case VXCOL_FLOAT: {
                        const float v = ar.ReadFloat();
                        if (!std::isfinite(v) || !c->IsFloatValid(v)) return false;
                        break;
                    }
                    case VXCOL_BOOL: {
                        const std::int32_t v = ar.ReadInt32();
                        if (v != 0 && v != 1) return false;
                        break;
                    }
                    case VXCOL_INT:
                    case VXCOL_LONG: {
                        const std::int32_t v = ar.ReadInt32();
                        // The column's own limits are tested first, so intCheck sees only values
                        // already within them; bool cells never reach it.
                        if (c->m_type == VXCOL_INT ? !c->IsIntValid(v) : !c->IsLongValid(v))
                            return false;
                        if (intCheck && !intCheck(sc, v)) return false;
                        break;
                    }
                    case VXCOL_STRING:
                        // The text is read only to move the archive on to the next cell; its
                        // content is not judged.
                        ar.ReadString();
                        break;
                    default:
                        // No other kind of column is pasted by the program's bindings.
                        return false;
                }
            }
        }
    } catch (const std::exception&) {
        // A read that runs past the end of the data throws and ends here.
        return false;
    }
    return true;
}

}  // namespace sectioncalc
