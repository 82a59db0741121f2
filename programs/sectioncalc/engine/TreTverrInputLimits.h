// The input limits and result formats of the cross-section program: for each record type the
// columns whose flags, status mask, display format, default and limits this program sets. The run
// record's type-column declaration calls it for every record type it is asked for; a type without
// rows here declares nothing. Forces in kN and kNm, lengths in mm, strengths in MPa. The entries
// the timber programs share come from timber/TreInputLimits.h.
#pragma once

class CVxDataExchange;

namespace sectioncalc {

// Re-declares the columns of the record type; answers 1 when the type has rows here, else 0.
int DeclareTreTverrTypeColumns(CVxDataExchange& dx, int recordType);

}  // namespace sectioncalc
