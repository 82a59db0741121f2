// The displacements of a node for one load case (list 139).
#pragma once

#include "framework/data/VxRecord.h"

enum KnutLForskyColumn {
    KNUTLFORSKY_LOAD_CASE = 0,  // link into the load cases (list 117)
};

class CKnutLForskyRec : public CVxRecord {
    VX_DECLARE_SERIAL(CKnutLForskyRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    CVxRecord* ResolveLink(int column, int storedIndex) override;
    virtual void Reset();

    CVxRecordPtr m_link;  // column 0
};
