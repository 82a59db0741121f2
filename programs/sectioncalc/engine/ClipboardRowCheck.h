// The check of pasted rows before anything changes: the rows of a binding as CopyRows writes them
// (int32 row count, then per row every mapped column's value in the map's order), each value held
// against the column of the record the binding would write it to.
#pragma once

#include <cstdint>
#include <functional>

class CArchive;
class CVxSpreadInfo;

namespace sectioncalc {

// Reads the row count and the rows from the archive without writing anything. The count must be
// `rows`; floats must be finite and within their column's limits, ints within theirs, bools 0 or
// 1, and `intCheck` (when given) must accept every int of a spread column. False for data that do
// not fit, also when they end too early; the archive then stands anywhere.
bool CheckBindingRows(
    CArchive& ar, CVxSpreadInfo& info, std::int32_t rows,
    const std::function<bool(int spreadColumn, std::int32_t value)>& intCheck = {});

}  // namespace sectioncalc
