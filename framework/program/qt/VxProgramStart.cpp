/*
 * Brings a program up in one pass and then runs its event loop. Start stops and returns false at a
 * bad command line, a failed InitInstance or a missing main window. The caller's Steps supply the
 * program's own parts; a function left empty among them is skipped, except createMainFrame,
 * without which there is no start. Run comes after a Start that returned true, and drops the pump
 * Start made once the loop ends.
 */
#include "framework/program/qt/VxProgramStart.h"

#include <QApplication>

#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxIniFile.h"
#include "framework/output/qt/OutputDialogs.h"
#include "framework/ui/VxCommandLine.h"
#include "framework/ui/qt/shell/PxtWinApp.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxQtIntlSource.h"
#include "platform/qt/clipboard_qt.h"
#include "platform/qt/commondialog_qt.h"
#include "platform/qt/message_qt.h"
#include "platform/qt/messagebox_qt.h"

namespace {

// The show command of a window shown normally.
constexpr int kShowNormal = 1;

}  // namespace

CVxProgramStart::CVxProgramStart(CPxtWinApp& app) : m_app(app) {}

CVxProgramStart::~CVxProgramStart() = default;

bool CVxProgramStart::Start(const Steps& steps, const std::string& executable,
                            const std::vector<std::string>& args, bool desktopServices,
                            std::string* usage) {
    // Parsed before anything else, so a bad command line leaves the application untouched; usage
    // may be null.
    const VxCommandLine line = ParseCommandLine(args);
    if (line.usageError) {
        if (usage != nullptr) *usage = UsageText(steps.programName);
        return false;
    }
    // The splash window belongs to a start on the desktop.
    m_app.SetSplashShown(desktopServices);
    if (desktopServices) {
        m_messageBox = std::make_unique<CQtMessageBox>();
        m_clipboard = std::make_unique<CQtClipboard>();
        m_dialogs = std::make_unique<CQtCommonDialogs>();
    }
    SetApplicationProfileKey(steps.settingsKey);
    CountrySettings().ReadIntlSettings(nullptr, CVxQtIntlSource());
    if (m_dialogs) m_dialogs->SetFileListFormat(RegionalFileListFormat());
    if (!m_app.InitInstance(executable)) return false;
    VxInstallOutputDialogs();
    if (steps.registerAll) steps.registerAll();

    if (!steps.icon.isNull()) QApplication::setWindowIcon(steps.icon);
    QGuiApplication::setDesktopFileName(QString::fromStdString(steps.programName));
    CVxMDIFrameWnd* frame = steps.createMainFrame ? steps.createMainFrame() : nullptr;
    if (frame == nullptr) return false;
    // The first size is set before the restores, so that a stored placement can override it.
    frame->resize(kFirstWidth, kFirstHeight);
    frame->RestoreBarState();
    if (steps.restoreLayout) steps.restoreLayout(*frame);
    frame->RestoreWindowPlacement(kShowNormal);
    m_app.SetMainWindowTitle();
    m_app.InitInstallationPaths();

    if (steps.beforeDocuments) steps.beforeDocuments();
    // A path on the command line wins over the recent files. That list must hold at least one
    // entry, since front() is called on it; an empty first entry opens nothing.
    if (line.path) {
        m_app.OpenDocumentFile(*line.path);
    } else if (!m_app.GetRecentFiles().front().empty()) {
        m_app.OpenDocumentFile(m_app.GetRecentFiles().front());
    }
    if (frame->isMaximized()) {
        frame->showMaximized();
    } else {
        frame->show();
    }
    if (steps.afterShow) steps.afterShow();
    // The callback keeps a pointer to this object, so the pump must not outlive it.
    m_pump = std::make_unique<CQtMessagePump>([this](int count) { return m_app.OnIdle(count); });
    return true;
}

void CVxProgramStart::Run() {
    QApplication::exec();
    m_pump.reset();
}
