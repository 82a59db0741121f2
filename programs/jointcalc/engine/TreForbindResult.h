// The results of one load case of a connection (node list 822, one per force set at the same
// index): the fasteners it needs without n_ef and its utilisation; the subclass adds the
// splitting check and the utilisation of every failure mode. Forces in N, lengths in mm. Every
// column is a result, shown only while the document says the design is valid.
#pragma once

#include <cstdint>

#include "framework/data/VxRecord.h"

namespace jointcalc {

enum TreForbindResultColumn {
    FRES_FORCE_SET = 0,    // link to the force set, by index in list 811
    FRES_REQUIRED = 1,     // fasteners required without n_ef
    FRES_UTILISATION = 2,  // the larger of the fastener and the splitting utilisation
    FRES_SPLITTING = 3,    // splitting utilisation, the larger of the two members
    FRES_PERP1 = 4,        // force across member 1's grain, N
    FRES_PERP2 = 5,        // force across member 2's grain, N
    FRES_HE1 = 6,          // he of member 1, mm
    FRES_HE2 = 7,          // he of member 2, mm
    FRES_F90RK1 = 8,
    FRES_F90RK2 = 9,
    FRES_F90RD1 = 10,
    FRES_F90RD2 = 11,
    FRES_MODE1 = 12,  // 12-17 utilisation of the capacity of triple 1-6
    FRES_UNUSED = 18,
};

class CTreForbindResult : public CVxRecord {
    VX_DECLARE_SERIAL(CTreForbindResult)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    CVxRecord* ResolveLink(int column, int storedIndex) override;

    CVxRecordPtr m_forceSet;
    std::int32_t m_required = 0;
    float m_utilisation = 0;
};

class CTreForbindTverrResult : public CTreForbindResult {
    VX_DECLARE_SERIAL(CTreForbindTverrResult)
public:
    void DeclareColumns(CVxDataExchange& dx) override;

    float m_values[16] = {};  // columns 3-18
};

}  // namespace jointcalc
