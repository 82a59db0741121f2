#include "framework/data/VxClipboardRows.h"

#include "framework/data/PxtDocument.h"
#include "framework/data/VxSpreadInfo.h"
#include "platform/archive.h"
#include "platform/clipboard.h"
#include "platform/exceptions.h"
#include "platform/file.h"

bool CopyRowsToClipboard(CVxSpreadInfo& info, const std::string& format) {
    CMemFile memory;
    {
        CArchive ar(&memory, CArchive::store);
        ar.SetDocument(info.GetDocument());
        info.CopyRows(ar);
        ar.Close();
    }
    CVxClipboard& clipboard = Clipboard();
    return clipboard.SetData(clipboard.RegisterFormat(format), memory.Detach());
}

bool PasteRowsFromClipboard(CVxSpreadInfo& info, const std::string& format, bool wholeList) {
    CVxClipboard& clipboard = Clipboard();
    std::optional<std::vector<std::uint8_t>> data =
        clipboard.GetData(clipboard.RegisterFormat(format));
    if (!data) return false;
    try {
        CMemFile memory(std::move(*data));
        CArchive ar(&memory, CArchive::load);
        ar.SetDocument(info.GetDocument());
        // The rows are all the data holds: anything left over means it was not written for this
        // binding, and nothing is changed.
        info.PasteRowsFrom(ar, wholeList ? 0 : 2, true);
        ar.Close();
    } catch (const std::exception& e) {
        ReportException(e);
        return false;
    }
    return true;
}
