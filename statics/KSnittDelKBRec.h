// The presentation of a member's sections (list 123), column 0: 0 every section, 1 every second
// section, 2 every second plus four more at each support. A new mode spreads to the spans to the
// right.
#pragma once

#include "statics/KSnittDelRec.h"

enum KSnittDelKBColumn {
    KSNITTDEL_MODE = 0,  // a KSnittDelMode
};

enum KSnittDelMode { kShowAll = 0, kShowHalf = 1, kShowHalfAndSupports = 2 };

class CKSnittDelKBRec : public CKSnittDelRec {
    VX_DECLARE_SERIAL(CKSnittDelKBRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    int GetKeptStatus(int column) const override {
        (void)column;
        return 0xFFFF;
    }
    bool OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                        int column) override;
    // Writes into column 1 of each of the member's section points whether it is shown.
    void ApplyPresentation(CVxRecord* member) override;
    // Whether section i of n is shown in the mode (any unknown mode shows every section).
    static bool IsShown(int mode, int i, int n);

    std::int32_t m_mode = 0;  // column 0
};
