// A queued table of the report layer: one line per row of a bound record list, written by
// CVxPrintFile::PrintTables. Texts are string-table ids (0: none).
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/object.h"

class CVxSpreadInfo;

// One column of a table with the tab stops computed for it.
class CVxTableColInfo : public CObject {
public:
    int m_nColumn = 0;
    unsigned m_nExplanation = 0;
    std::array<unsigned, 3> m_Headers{};
    bool m_bSpan = false;  // starts after the previous column's span text
    unsigned m_nValueList = 0;
    int m_nAlignFlags = 0;  // 1 left, 2 right, 4 centred; none: by type
    int m_nStartTab = -1, m_nTextTab = -1, m_nValueTab = -1, m_nAlignment = 0;
    bool m_bDecimalTab = false;
    // The table's key column repeated at the start of a later part of a table too wide for the
    // page: its explanation stands under the first part only.
    bool m_bRepeatedKey = false;
};

class CVxTableInfo : public CObject {
public:
    int m_nId = 0;
    unsigned m_nTitle = 0;
    int m_nLevel = 0;
    unsigned m_nRowNumberHeader = 0;
    int m_nRowNumberHeaderRow = 0;
    int m_nSymbolRow = 0;
    int m_nFlags = 0;  // 1 numbered title, 2 row-number column, 4 no column explanations
    std::array<bool, 3> m_HeaderRowUsed{};
    CVxSpreadInfo* m_pInfo = nullptr;
    int m_nStartTab = -1, m_nEndTab = -1, m_nExplanationTab = -1;
    std::vector<std::unique_ptr<CVxTableColInfo>> m_Columns;
};
