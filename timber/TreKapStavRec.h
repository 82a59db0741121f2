// The check input of a timber member for one case (list 791, record type 791): the case's
// combination (column 0), its result record (column 2), the load-duration class (column 3), the
// factor on the lateral-buckling length (column 4) and the distance z of the load's point of
// application from the centroid, mm, positive on the compression side (column 5).
// A newly added input appends its result record to the member's list 793 and links both ways;
// removing it removes the result too.
#pragma once

#include "statics/TKapStavRec.h"

enum TreKapStavColumn {
    KAPSTAV_RESULT = 2,    // link to the result record (list 793 of the member)
    KAPSTAV_DURATION = 3,  // 0 permanent, 1 long-term, 2 medium-term, 3 short-term, 4 instantaneous
    KAPSTAV_LEF_FACTOR = 4,
    KAPSTAV_Z = 5,
};

// List types of the timber checks.
enum TreCheckListType : int {
    kListMemberCheckInputs = 791,
    kListSectionCheckResults = 792,
    kListMemberCheckResults = 793,
};

class CTreKapStavRec : public CTKapStavRec {
    VX_DECLARE_SERIAL(CTreKapStavRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    CVxRecord* ResolveLink(int column, int storedIndex) override;
    void OnAttached(bool openingOrUndoing) override;
    void OnDetached(bool closingOrUndoing) override;

    CVxRecord* GetResult() { return GetLink(KAPSTAV_RESULT); }

    CVxRecordPtr m_result;
    std::int32_t m_duration = 0;
    float m_lefFactor = 1.0f;
    float m_z = 0.0f;
};

// Shared by the member and section check inputs: a new input appends a result record to its
// owner's list of the type and links both ways (input column `resultColumn`, result column 0);
// removing the input removes its result.
void AttachCheckResult(CVxRecord* input, int resultListType, int resultColumn,
                       bool openingOrUndoing);
void DetachCheckResult(CVxRecord* input, int resultListType, int resultColumn,
                       bool closingOrUndoing);
// The record at a stored index in the list of the type owned by `owner`; null outside.
CVxRecord* ResolveInOwnerList(CVxRecord* owner, int listType, int storedIndex);
