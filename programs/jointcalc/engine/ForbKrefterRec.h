// The force on a connection in one load case (node list 811, record type 811): the force Fd on
// member 1 in kN (negative turns it by pi), its direction in degrees and the load-duration class,
// with a link to its per-load-case result (node list 822), which it creates when it is inserted
// and removes when it is taken out.
#pragma once

#include <cstdint>

#include "statics/TKapSnittRec.h"

namespace jointcalc {

enum ForbKrefterColumn {
    FKRAFT_RESULT = 2,     // link to the per-load-case result, by index in list 822
    FKRAFT_FORCE = 3,      // Fd, kN
    FKRAFT_DIRECTION = 4,  // degrees
    FKRAFT_DURATION = 5,   // 0 "P Permanent" ... 4 "I Øyeblikk"
};

class CForbKrefterRec : public CTKapSnittRec {
    VX_DECLARE_SERIAL(CForbKrefterRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    CVxRecord* ResolveLink(int column, int storedIndex) override;
    void OnAttached(bool openingOrUndoing) override;
    void OnDetached(bool closingOrUndoing) override;

    // The direction in radians in [0, 2 pi): alpha, turned by pi for a negative force.
    double GetDirection();
    // The force in N.
    double GetForceN() { return 1000.0 * GetFloat(FKRAFT_FORCE); }
    int GetDurationClass() { return GetInt(FKRAFT_DURATION); }
    CVxRecord* GetResult() { return GetLink(FKRAFT_RESULT); }

    CVxRecordPtr m_result;
    float m_force = 0;
    float m_direction = 0;
    std::int32_t m_duration = 0;
};

}  // namespace jointcalc
