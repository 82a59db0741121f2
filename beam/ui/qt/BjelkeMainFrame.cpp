/*
 * Produces the printout of a beam document and keeps the toolbar layout between sessions. The
 * layout is written when the window really closes and read back by RestoreToolBarState under the
 * same name and key.
 */
#include "beam/ui/qt/BjelkeMainFrame.h"

#include <QByteArray>
#include <QCloseEvent>

#include "framework/data/AppUserFile.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxRecordList.h"
#include "framework/output/PxtPrintFile.h"
#include "framework/ui/qt/shell/VxToolBar.h"
#include "platform/exceptions.h"
#include "platform/paths.h"
#include "platform/strings.h"
#include "statics/StaBjeUtsRec.h"
#include "statics/StatBjelkVxRec.h"

namespace {
constexpr unsigned kToolBarStateName = 1867;  // "MainToolBar"
constexpr const char* kToolBarStateKey = "Tilstand";
}  // namespace

CBjelkeMainFrame::CBjelkeMainFrame(CVxWinApp* app, unsigned toolBarCaption)
    : CVxProgramMainFrame(app, toolBarCaption) {}

bool CBjelkeMainFrame::PreparePrint(int& count) {
    count = 0;
    return true;
}

std::unique_ptr<CPxtPrintFile> CBjelkeMainFrame::MakeReport(CPxtDocument& document) {
    auto* run = DynamicDowncast<CStatBjelkVxRec>(document.GetRunRecord());
    CVxRecordList* settings = run != nullptr ? run->GetList(kListPrintSettings) : nullptr;
    auto* report = settings != nullptr && settings->GetCount() > 0
                       ? DynamicDowncast<CStaBjeUtsRec>(settings->GetAt(0))
                       : nullptr;
    // Each missing link above, be it a run record of another kind, no list or an empty list, ends
    // in a null report and so in no printout, which is not an error. A report that exists but
    // yields no file is one, and throws.
    if (report == nullptr) return nullptr;
    std::unique_ptr<CPxtPrintFile> made = report->WriteReport(GetReportContext());
    if (!made) throw CFileException(CFileException::generic, 0, TempFolder());
    return made;
}

bool CBjelkeMainFrame::RestoreToolBarState() {
    const CAppUserFile settings;
    const std::string stored =
        settings.GetString(LoadString(kToolBarStateName), kToolBarStateKey, "");
    if (stored.empty()) return false;
    // The saved state is binary, so it is kept as base64 text in the settings. Qt returns false
    // for data it does not recognise.
    return restoreState(QByteArray::fromBase64(QByteArray::fromStdString(stored)));
}

void CBjelkeMainFrame::closeEvent(QCloseEvent* event) {
    CVxMDIFrameWnd::closeEvent(event);
    // The base class may refuse the close; the window then stays open and nothing is saved.
    if (!event->isAccepted()) return;
    CAppUserFile settings;
    settings.WriteString(LoadString(kToolBarStateName), kToolBarStateKey,
                         saveState().toBase64().toStdString());
    SaveWindowPlacement();
}
