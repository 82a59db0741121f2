// What one printing or print preview knows about its pages: the page being asked for, the pages
// the user chose, the highest page once it is known, and whether to go on. The print view fills
// it and the printer-file player reads and updates it.
#pragma once

#include <climits>

struct CPrintInfo {
    int m_nCurPage = 1;
    // The pages the user chose (1 to 9999 before the count is known).
    int m_nFromPage = 1;
    int m_nToPage = 9999;
    int m_nMinPage = 1;
    int m_nMaxPage = 9999;
    int m_nNumPreviewPages = 1;
    bool m_bPreview = false;
    // Printing without the print dialog, on the current printer.
    bool m_bDirect = false;
    bool m_bContinuePrinting = true;

    // The highest page, once the player has reached the end of the report.
    void SetMaxPage(int page) { m_nMaxPage = page; }
    int GetMaxPage() const { return m_nMaxPage; }
};
