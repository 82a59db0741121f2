#include "framework/output/qt/VxCalcDialog.h"

#include <QApplication>
#include <QPushButton>

#include "framework/data/VxGlobals.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "ui_0917_VxCalcDialog.h"

namespace {

constexpr int kRunningLabel = 23248;
constexpr unsigned kRunning = 27456, kAskCancel = 27460;
constexpr qint64 kPumpIntervalMs = 30;

QWidget* MainWindow() {
    CVxWinApp* app = CVxWinApp::Get();
    return app != nullptr ? app->GetMainFrame() : nullptr;
}

}  // namespace

CVxCalcDialog::CVxCalcDialog(bool cancelAtOnce, QWidget* parent)
    : CVxDialog(917, true, parent != nullptr ? parent : MainWindow()),
      m_ui(std::make_unique<Ui::VxCalcDialog>()),
      m_cancelAtOnce(cancelAtOnce) {
    m_ui->setupUi(this);
    setModal(false);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &CVxCalcDialog::reject);
    OnInitDialog();
    CentreWindow();
    // The main window is disabled while the calculation runs; this window is not.
    setEnabled(true);
    show();
    m_sincePump.start();
}

CVxCalcDialog::~CVxCalcDialog() = default;

void CVxCalcDialog::Install() {
    CVxWinApp::SetProgressWindowMaker([](bool cancelAtOnce) -> std::unique_ptr<CVxProgressWindow> {
        return std::make_unique<CVxCalcDialog>(cancelAtOnce);
    });
}

bool CVxCalcDialog::OnInitDialog() {
    // The framework's part first: it gives labels the texts of their ids.
    CVxDialog::OnInitDialog();
    m_ui->cancelButton->setVisible(m_cancelAtOnce);
    SetDlgItemText(kRunningLabel, QString::fromStdString(LoadString(kRunning)));
    if (CVxWinApp* app = CVxWinApp::Get())
        setWindowTitle(QString::fromStdString(app->GetAppDocTitle()));
    return true;
}

void CVxCalcDialog::PumpOneMessage() {
    if (m_sincePump.elapsed() < kPumpIntervalMs) return;
    QApplication::processEvents(QEventLoop::AllEvents);
    m_sincePump.restart();
}

bool CVxCalcDialog::HasFocus() const {
    // A window hidden by its Cancel had the focus when the user cancelled.
    if (m_focusWhenHidden) return true;
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == this || isAncestorOf(focus));
}

void CVxCalcDialog::reject() {
    // The question's own event loop may deliver a second Escape: it is not asked twice.
    if (m_asking || CalculationCancelled) return;
    if (!m_cancelAtOnce) {
        m_asking = true;
        const int answer = VxMessageBoxId(kAskCancel, MB_YESNO | MB_ICONQUESTION);
        m_asking = false;
        if (answer != IDYES) return;
    }
    CalculationCancelled = true;
    m_focusWhenHidden = HasFocus();
    // Hidden only: the calculation's owner destroys the window once the calculation has ended.
    hide();
}
