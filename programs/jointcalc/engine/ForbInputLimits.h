// The input limits and result formats of the connection records: for each record type the
// columns whose default, limits, flags, status mask and display format the program sets. The
// connection run record's type-column declaration calls it for every record type it is asked for;
// a record type without rows here declares nothing. The timber materials' entries are the ones
// every timber program shares (timber/TreInputLimits.h).
#pragma once

class CVxDataExchange;
class CVxRecord;

namespace jointcalc {

namespace Forb {

// The user's maximum of the bolt tensile strength: the strongest bolt grade, 12.9, must be valid.
inline constexpr float kMaxBoltStrength = 1220.0f;

// Re-declares the columns of the record type; answers 1 when the type has rows here, else 0.
// The record (null when unknown) decides the defaults that depend on its class: a panel or steel
// plate starts at the first strength class.
int DeclareForbTypeColumns(CVxDataExchange& dx, CVxRecord* record, int recordType);

}  // namespace Forb

}  // namespace jointcalc
