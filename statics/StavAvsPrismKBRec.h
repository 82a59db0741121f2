// The prismatic segment of a beam member (list 121): column 0 links its cross-section geometry.
// When the span gets another geometry its self-weight load follows.
#pragma once

#include "statics/StavAvsPrismRec.h"

class CStavAvsPrismKBRec : public CStavAvsPrismRec {
    VX_DECLARE_SERIAL(CStavAvsPrismKBRec)
public:
    bool OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                        int column) override;

    // The section type of the geometry before a change: -2 after construction, -1 after a change.
    int m_previousType = -2;
};
