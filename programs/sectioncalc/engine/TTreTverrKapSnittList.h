// The load sets of the checked member (list 135 of the first section point). The list copies all
// its rows to the clipboard and pastes them back, replacing every load set (their companions and
// results follow the load sets).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/VxRecordList.h"

namespace sectioncalc {

// The clipboard format of the load sets (the trailing blank belongs to the name).
inline constexpr const char* kFormatLoadSets = "PXTW Rezadiduru Snittkrefter ";
// Text shown when pasted data cannot be used.
inline constexpr const char* kTextPasteFailed = "Dette gikk til @&* @@£$!";
// Text shown when no load set is given.
inline constexpr unsigned kTextNoLoadSets = 1651;

class CTTreTverrKapSnittList : public CVxRecordList {
    VX_DECLARE_SERIAL(CTTreTverrKapSnittList)
public:
    // 1651 when the list is empty, else 0.
    int CheckInput() const;
    // The run record's load-set validation: 1 when there is a load set, else 0.
    int GetStatusFlags() const override;

    // The rows of the load-set grid as clipboard data (int32 count, then per row six float32
    // forces, int32 duration class, float32 Leff/L, float32 zg).
    std::vector<std::uint8_t> WriteRows();
    bool CopyToClipboard();
    // Replaces every load set by the rows of the data, in one undo action. The data are checked
    // whole first: the row count against the bytes, each force finite and within its column's
    // limits, the duration class 0 to 4, Leff/L and zg within their limits. Data that fail change
    // nothing, show the paste-failed text and answer false.
    bool PasteRows(const std::vector<std::uint8_t>& data);
    // Pastes the load sets the clipboard holds; false when it holds none or they failed.
    bool PasteFromClipboard();

    // ---- the load-set group of the model tree ----
    // Group 0, when made by this call: the load-set form over the section drawing, taking the
    // load-set clipboard format.
    CVxChangeView* GetChangeView(int number, bool existingOnly) override;
    // The whole grid under the load-set format (a copy or a drag of the group).
    std::unique_ptr<CVxDataObject> CreateClipboardData(CVxChangeView* node) override;
    // The load sets of data offering the format, checked whole first as PasteRows does; false
    // when the data hold none or they failed (nothing changed).
    bool PasteFrom(const CVxDataObject& data) override;
};

}  // namespace sectioncalc
