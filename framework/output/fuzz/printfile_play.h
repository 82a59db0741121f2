// Plays any bytes as a printer file on a recording printer of 300 dpi: the pages in order up to
// a limit, then the first page again (a replay from the start). Message boxes are answered by a
// script. Shared by the fuzzer and the tests that play hostile files.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/output/VxPrinter.h"
#include "platform/messagebox.h"

// The number of pages produced.
inline int PlayPrinterFileBytes(const std::uint8_t* data, std::size_t size, int pageLimit = 12) {
    CMemFile file(data != nullptr ? data : reinterpret_cast<const std::uint8_t*>(""),
                  data != nullptr ? size : 0);
    CVxPrinter player;
    if (!player.AttachStream(&file)) return 0;
    CScriptedMessageBox box;
    CRecordDC dc(CDeviceCaps::ForPixelsPerMm(2400, 3400, 300 / 25.4, 300 / 25.4));
    CPrintInfo info;
    player.BeginPrinting(&dc, &info);
    int produced = 0;
    for (int page = 1; page <= pageLimit && page <= player.GetLastPage() && player.GetContinue();
         ++page) {
        info.m_nCurPage = page;
        dc.ClearRecords();
        if (!player.PrintPage(&dc, &info)) break;
        ++produced;
    }
    if (produced > 1) {
        info.m_nCurPage = 1;
        dc.ClearRecords();
        player.PrintPage(&dc, &info);
    }
    return produced;
}
