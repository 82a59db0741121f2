#include "timber/GridRowsClipboard.h"

#include <cmath>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxColInfo.h"
#include "framework/data/VxSpreadInfo.h"
#include "platform/archive.h"
#include "platform/exceptions.h"
#include "platform/file.h"
#include "platform/messagebox.h"

namespace {

// Text shown when pasted data cannot be used.
constexpr const char* kPasteFailedText = "Dette gikk til @&* @@\xC2\xA3$!";

bool InRange(double value, const GridRowValue& v) {
    return value >= v.low && value <= v.high;
}

}  // namespace

std::vector<std::uint8_t> WriteGridRows(CVxSpreadInfo& info, CPxtDocument* document) {
    CMemFile memory;
    {
        CArchive ar(&memory, CArchive::store);
        ar.SetDocument(document);
        info.CopyRows(ar);
        ar.Close();
    }
    return memory.Detach();
}

bool GridRowsFit(const std::vector<std::uint8_t>& data, const std::vector<GridRowValue>& row) {
    if (row.empty()) return false;
    for (const GridRowValue& v : row)
        if (v.column == nullptr ||
            (v.column->m_type != VXCOL_FLOAT && v.column->m_type != VXCOL_INT))
            return false;
    try {
        CMemFile memory(data);
        CArchive ar(&memory, CArchive::load);
        const std::int32_t count = ar.ReadInt32();
        // Every value is four bytes: the rows must be exactly what the data hold.
        const std::uint64_t rowBytes = 4 * row.size();
        if (count < 0 || ar.BytesLeft() != rowBytes * static_cast<std::uint64_t>(count))
            return false;
        for (std::int32_t r = 0; r < count; ++r) {
            for (const GridRowValue& v : row) {
                if (v.column->m_type == VXCOL_FLOAT) {
                    const float f = ar.ReadFloat();
                    if (!std::isfinite(f) || !v.column->IsFloatValid(f) || !InRange(f, v))
                        return false;
                } else {
                    const std::int32_t i = ar.ReadInt32();
                    if (!v.column->IsIntValid(i) || !InRange(i, v)) return false;
                }
            }
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool PasteGridRows(CVxSpreadInfo& info, CPxtDocument* document,
                   const std::vector<std::uint8_t>& data, const std::vector<GridRowValue>& row) {
    if (!GridRowsFit(data, row)) {
        VxMessageBox(kPasteFailedText, MB_OK);
        return false;
    }
    try {
        CMemFile memory(data);
        CArchive ar(&memory, CArchive::load);
        ar.SetDocument(document);
        // Replaces the rows in one undo action ("Lim inn"), rolled back if anything fails.
        info.PasteRowsFrom(ar, 0, true);
    } catch (const std::exception&) {
        VxMessageBox(kPasteFailedText, MB_OK);
        return false;
    }
    return true;
}
