// CVxTabData: a tab stop of the printer-file player: its device x, and for a decimal tab the
// number of decimals its numbers align on.
#pragma once

#include "platform/object.h"

class CVxTabData : public CObject {
public:
    int m_nX = 0;
    int m_nDecimals = 0;
    bool m_bDecimal = false;
};
