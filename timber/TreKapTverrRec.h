// The check input of a timber section point for one case (list 135, record type 790): the
// section forces N (kN, negative in compression), M about axis 3 and axis 2 (kNm), the two shear
// forces (kN), the torsional moment (kNm), the link to its result record (column 2, list 792 of
// the section point) and to the member's check input of the same case (column 9, list 791).
#pragma once

#include "statics/TKapSnittRec.h"

enum TreKapTverrColumn {
    KAPTVERR_RESULT = 2,
    KAPTVERR_N = 3,
    KAPTVERR_M3 = 4,  // moment about axis 3
    KAPTVERR_M2 = 5,  // moment about axis 2
    KAPTVERR_V5 = 6,  // shear force giving stress column 5
    KAPTVERR_V4 = 7,  // shear force giving stress column 4
    KAPTVERR_T = 8,
    KAPTVERR_MEMBER_INPUT = 9,
};

class CTreKapTverrRec : public CTKapSnittRec {
    VX_DECLARE_SERIAL(CTreKapTverrRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    CVxRecord* ResolveLink(int column, int storedIndex) override;
    void OnAttached(bool openingOrUndoing) override;
    void OnDetached(bool closingOrUndoing) override;

    CVxRecord* GetResult() { return GetLink(KAPTVERR_RESULT); }

    CVxRecordPtr m_result;
    float m_forces[6] = {};  // columns 3..8
    CVxRecordPtr m_memberInput;
};
