// The input limits and result formats of the timber beam: for each record type the columns whose
// flags, status mask, display format, default and limits this program sets after the continuous
// beam's. The table does not depend on the program type. Loads in kN and kN/m, forces in kN and
// kNm, lengths in mm, strengths in MPa. The entries the timber programs share come from
// timber/TreInputLimits.h.
#pragma once

class CVxDataExchange;

// Re-declares the columns of the record type; answers 1 when the type has rows here, else 0.
int DeclareDidArevezTypeColumns(CVxDataExchange& dx, int recordType);
