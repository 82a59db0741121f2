// The list of timber materials of the cross-section program (list 114; the first one is used).
// It copies the first material to the clipboard ("PXTW Rezadiduru Materialdata EU": int32
// material kind, then the form's row) and pastes one back over it, and prints it.
#pragma once

#include <cstdint>
#include <vector>

#include "timber/TreMaterVxList.h"

class CVxPrintFile;

namespace sectioncalc {

// The clipboard format of the material.
inline constexpr const char* kFormatMaterial = "PXTW Rezadiduru Materialdata EU";

class CTreTveMaterList : public CTreMaterVxList {
    VX_DECLARE_SERIAL(CTreTveMaterList)
public:
    // Group 0, when made by this call: the material form over the section drawing and the
    // material clipboard format.
    CVxChangeView* GetChangeView(int number, bool existingOnly) override;
    // The first material as clipboard data; empty without one.
    std::vector<std::uint8_t> WriteClipboardData();
    bool CopyToClipboard();
    // Gives the first material the pasted kind (a record of that kind takes its place when it
    // differs) and then the pasted values, in one undo action. The data are checked whole first,
    // against a material of the pasted kind: a kind 0 to 2, one row of the columns that kind has,
    // its strength class within the kind's table, service class 0 to 2 and every value finite and
    // within its column's limits, with nothing left over. Data that fail change nothing, show the
    // paste-failed text and answer false.
    bool PasteData(const std::vector<std::uint8_t>& data);
    bool PasteFromClipboard();
    // The run record's material validation (kind 11).
    int GetStatusFlags() const override;
    // Group 1000 "Materialdata": kind, strength class (the texts of the kind's classes), service
    // class, gamma_M, k_sys, the characteristic values and, for a material with one, the mean
    // density. 0 without a material.
    int Print(CVxPrintFile& pf);

private:
    bool CheckData(const std::vector<std::uint8_t>& data);
};

}  // namespace sectioncalc
