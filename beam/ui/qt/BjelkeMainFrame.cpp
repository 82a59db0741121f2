#include "beam/ui/qt/BjelkeMainFrame.h"

#include <QByteArray>
#include <QCloseEvent>

#include "framework/data/AppUserFile.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxRecordList.h"
#include "framework/output/PxtPrintFile.h"
#include "framework/ui/HelpDockingWnd.h"
#include "framework/ui/VxToolBar.h"
#include "platform/exceptions.h"
#include "platform/paths.h"
#include "platform/strings.h"
#include "statics/StaBjeUtsRec.h"
#include "statics/StatBjelkVxRec.h"

namespace {
constexpr unsigned kToolBarStateName = 1867;  // "MainToolBar"
constexpr const char* kToolBarStateKey = "Tilstand";
}  // namespace

CBjelkeMainFrame::CBjelkeMainFrame(CVxWinApp* app)
    : CVxMDIFrameWnd(app), m_pHelpPane(new CHelpDockingWnd(this)) {
    m_pHelpPane->setObjectName("helpPane");
    addDockWidget(Qt::RightDockWidgetArea, m_pHelpPane);
}

// The help pane goes before the toolbar, both before the frame itself.
CBjelkeMainFrame::~CBjelkeMainFrame() {
    delete m_pHelpPane;
    m_pHelpPane = nullptr;
}

bool CBjelkeMainFrame::PreparePrint(int& count) {
    count = 0;
    return true;
}

bool CBjelkeMainFrame::CreatePrintFile(CPxtDocument* document, CVxPrintFile*& file) {
    file = nullptr;
    auto* run =
        document != nullptr ? DynamicDowncast<CStatBjelkVxRec>(document->GetRunRecord()) : nullptr;
    CVxRecordList* settings = run != nullptr ? run->GetList(kListPrintSettings) : nullptr;
    auto* report = settings != nullptr && settings->GetCount() > 0
                       ? DynamicDowncast<CStaBjeUtsRec>(settings->GetAt(0))
                       : nullptr;
    if (report == nullptr) return false;
    std::unique_ptr<CPxtPrintFile> made;
    try {
        made = report->WriteReport(GetReportContext());
    } catch (const std::exception& e) {
        // The report's file went with the unwinding; nothing of it is left to print.
        ReportException(e);
        return false;
    }
    if (!made || !made->IsOpen()) {
        // An empty report would print blank pages or none without a word.
        ReportException(CFileException(CFileException::generic, 0, TempFolder()));
        return false;
    }
    if (!made->IsClosed()) made->Close();
    file = made.release();
    return true;
}

QWidget* CBjelkeMainFrame::GetHelpPane() const {
    return m_pHelpPane;
}

bool CBjelkeMainFrame::RestoreToolBarState() {
    const CAppUserFile settings;
    const std::string stored =
        settings.GetString(LoadString(kToolBarStateName), kToolBarStateKey, "");
    if (stored.empty()) return false;
    return restoreState(QByteArray::fromBase64(QByteArray::fromStdString(stored)));
}

void CBjelkeMainFrame::closeEvent(QCloseEvent* event) {
    CVxMDIFrameWnd::closeEvent(event);
    if (!event->isAccepted()) return;
    CAppUserFile settings;
    settings.WriteString(LoadString(kToolBarStateName), kToolBarStateKey,
                         saveState().toBase64().toStdString());
    SaveWindowPlacement();
}
