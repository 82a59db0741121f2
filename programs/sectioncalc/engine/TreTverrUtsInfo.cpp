/*
 * Binds the print options to a spread, with equal column numbers on both sides.
 */
#include "programs/sectioncalc/engine/TreTverrUtsInfo.h"

#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"

namespace sectioncalc {

bool CTreTverrUtsInfo::BindRecord(CTreTverrAnalVxRec* run) {
    CVxRecord* options = run != nullptr ? run->GetPrintSettings() : nullptr;
    // Returns before any source or column is set.
    if (options == nullptr) return false;
    SetRootSource(run);
    SetMainSource(options);
    for (int column = 0; column < kBlocks; ++column) MapColumn(column, column);
    return true;
}

}  // namespace sectioncalc
