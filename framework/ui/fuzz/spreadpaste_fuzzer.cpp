// libFuzzer entry point: any clipboard text pasted into a list grid over a small document's list.
// The first byte of the input chooses the grid (plain or list grid), the cell the paste starts at
// and the most records the list may hold; the rest is the clipboard text. Whatever is pasted, the
// stored values stay inside their columns' limits, the list never grows past its maximum, and one
// undo takes the document back to the records it had; never a crash, undefined behaviour, a leak
// or a runaway allocation.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/data/VxCountrySettings.h"
#include "framework/data/tests/test_records.h"
#include "framework/ui/ListSpreadControl.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/VxHost.h"
#include "framework/ui/tests/FakeSpreadSheet.h"
#include "framework/ui/tests/GridTestRecords.h"
#include "platform/clipboard.h"
#include "platform/fuzz/fuzz_support.h"

namespace {

constexpr int kColumns = 5;

// A grid of five columns (int 5-10, float from 0, text, double, long) over list A of a test
// document holding two records, ten rows showing.
struct PasteGrid : GridTestRecords {
    PasteGrid(bool list, int maxCount) : sheet(kColumns, 10) {
        SetClipboard(&clipboard);
        t.A().SetMaxCount(maxCount);
        Add(6, "a");
        Add(7, "b");
        if (list)
            grid = std::make_unique<CListSpreadControl>(&sheet, &host);
        else
            grid = std::make_unique<CSpreadControl>(&sheet, &host);
        grid->Initialize(false);
        info.SetRootSource(t.run);
        info.SetMainSource(&t.A());
        const int columns[kColumns] = {kInt, kFloat, kText, kDouble, kLong};
        for (int c = 0; c < kColumns; ++c) {
            info.MapColumn(c, columns[c]);
            grid->SetColumnSource(c + 1, columns[c], c);
        }
        grid->SetSpreadInfo(&info);
    }
    ~PasteGrid() {
        grid.reset();
        SetClipboard(nullptr);
    }

    CVxSpreadInfo info;
    CVxHost host;
    CMemoryClipboard clipboard;
    CFakeSpreadSheet sheet;
    std::unique_ptr<CSpreadControl> grid;
};

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Sandbox();
    CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", ","}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // Bits 0-2 the row (1 to 8; 3 is the append row), bits 3-4 the column (1 to 4), bit 5 a list
    // grid, bits 6-7 the most records (3, 4, 6 or 100).
    const std::uint8_t options = data[0];
    const int row = 1 + (options & 7);
    const int col = 1 + ((options >> 3) & 3);
    const bool list = (options & 0x20) != 0;
    const int maxCounts[4] = {3, 4, 6, 100};
    const int maxCount = maxCounts[options >> 6];
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    TestLog::Clear();
    PasteGrid g(list, maxCount);
    g.grid->OnMessage(WM_VX_REFRESH, 0, 0);
    g.sheet.SetActiveCell(col, row);
    g.clipboard.SetText(text);
    const int undoBefore = g.t.Undo().GetUndoCount();
    g.grid->OnCommand(kCmdEditPaste);

    CVxRecordList& a = g.t.A();
    Check(a.GetCount() >= 2 && a.GetCount() <= std::max(maxCount, 2));
    for (int i = 0; i < a.GetCount(); ++i) {
        const CTestRec* r = g.Rec(i);
        Check(r->m_int >= 5 && r->m_int <= 10);
        Check(std::isfinite(r->m_float) && r->m_float >= 0);
        Check(std::isfinite(r->m_double));
    }
    // The paste is one action: undoing it leaves the two records as they were.
    if (g.t.Undo().GetUndoCount() > undoBefore) {
        Check(g.t.Undo().GetUndoCount() == undoBefore + 1);
        g.t.Undo().Undo();
        Check(a.GetCount() == 2);
        Check(g.Rec(0)->m_int == 6 && g.Rec(0)->m_text == "a");
        Check(g.Rec(1)->m_int == 7 && g.Rec(1)->m_text == "b");
    }
    TestLog::Clear();
    return 0;
}
