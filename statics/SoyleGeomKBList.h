// The run record's list of column and wall geometries (list 1235): removal asks the nodes first,
// and the list copies and pastes itself or one of its records under the two column formats.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/data/VxRecordList.h"

class CSoylOpplVxElem;
class CVxPrintFile;

// Clipboard format names of the column geometries.
inline constexpr const char* kFormatAllColumns = "PXTW ZazeVuvad Alle Søylegeometrier";
inline constexpr const char* kFormatOneColumn = "PXTW ZazeVuvad En Søylegeometri";

class CSoyleGeomKBList : public CVxRecordList {
    VX_DECLARE_SERIAL(CSoyleGeomKBList)
public:
    // Removal is refused when the hook answers false (the node list releases the geometry or
    // keeps it); without a hook every record may go.
    bool CanRemoveRecord(CVxRecord* record) const override;
    std::function<bool(CVxRecord*)> releaseColumnGeometry;

    // The bytes of the whole list: int32 count, then one row per record.
    std::vector<std::uint8_t> WriteAll() const;
    // The bytes of one record (no count).
    static std::vector<std::uint8_t> WriteOne(CSoylOpplVxElem* record);
    // Replaces the whole list by the rows of `bytes`; the data are read and checked first, so a
    // short, unsound or oversized paste changes nothing and answers false. One undo action.
    bool PasteAll(const std::vector<std::uint8_t>& bytes);
    // Appends the one record of `bytes`; false (nothing changed) for unsound data.
    bool PasteOne(const std::vector<std::uint8_t>& bytes);

    // Copies under the format of the whole list; pastes whichever of the two formats the
    // clipboard holds (the whole list first). False when nothing fitting was pasted.
    bool CopyToClipboard() const;
    bool PasteFromClipboard();

    // The most rows one paste accepts.
    static constexpr std::int32_t kMaxRows = 10000;

    // Heading "Søylegeometrier" (level 1), one line feed, then every column's report.
    void PrintAll(CVxPrintFile& pf);

private:
    bool Store(const std::vector<std::uint8_t>& bytes, bool wholeList);
};
