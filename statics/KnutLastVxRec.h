// A load on a node of a framework (list 125 of a load case): its kind (record-type column 0),
// the node it acts on (link into list 115), two stored integers and its value. The beam's run
// record gives its load cases no node-load list; the class serves structures that have one.
#pragma once

#include "framework/data/VxRecord.h"

enum KnutLastColumn {
    KNUTLAST_TYPE = 0,
    KNUTLAST_NODE = 1,
    KNUTLAST_INT2 = 2,
    KNUTLAST_INT3 = 3,
    KNUTLAST_VALUE = 4,
};

class CKnutLastVxRec : public CVxRecord {
    VX_DECLARE_SERIAL(CKnutLastVxRec)
public:
    // After its own columns the run record adjusts their attributes for record type 125.
    void DeclareColumns(CVxDataExchange& dx) override;
    CVxRecord* ResolveLink(int column, int storedIndex) override;

    // 0 when the load is valid, else a message id; every node load is valid at this level.
    virtual int ValidateLoad();

    std::int32_t m_type = 0;
    CVxRecordPtr m_node;
    std::int32_t m_int2 = 0, m_int3 = 0;
    float m_value = 0;
};
