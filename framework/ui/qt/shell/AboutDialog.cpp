/*
 * Fills in the About box and opens the program's credits on a hidden mouse gesture. OnInitDialog
 * loads the fixed texts from string resources, takes the rest from the running application object,
 * and then sizes the text column from the finished labels. The double-click handler keeps one flag
 * between clicks, so the gesture works only in its set order.
 */
#include "framework/ui/qt/shell/AboutDialog.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "framework/ui/qt/shell/VxWinApp.h"
#include "platform/format.h"
#include "platform/strings.h"
#include "ui_0900_AboutDialog.h"

namespace {

// The widest the text column grows, in average characters of the dialog's font.
constexpr int kMaxColumnChars = 60;

// The dialog's picture: a timber beam on two supports.
QPixmap BeamPicture() {
    QPixmap pixmap(96, 64);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x6b, 0x45, 0x1e), 2));
    p.setBrush(QColor(0xd8, 0xa8, 0x60));
    p.drawRect(6, 22, 84, 14);
    p.setBrush(QColor(0x40, 0x40, 0x40));
    p.setPen(Qt::NoPen);
    // Each support is a triangle with its tip at y = 36, the beam's lower edge (22 + 14).
    p.drawPolygon(QPolygon({QPoint(14, 36), QPoint(6, 50), QPoint(22, 50)}));
    p.drawPolygon(QPolygon({QPoint(82, 36), QPoint(74, 50), QPoint(90, 50)}));
    return pixmap;
}

}  // namespace

CAboutDialog::CAboutDialog(QWidget* parent)
    : CVxDialog(900, true, parent), m_ui(std::make_unique<Ui::AboutDialog>()) {
    m_ui->setupUi(this);
}

// Defined here because unique_ptr needs the complete Ui::AboutDialog to delete it, and the header
// only declares that class.
CAboutDialog::~CAboutDialog() = default;

bool CAboutDialog::OnInitDialog() {
    CVxDialog::OnInitDialog();
    const QString title = QString::fromStdString(LoadString(57344));
    // The cut comes after the insertion, so the 99 characters cover the whole caption.
    setWindowTitle(windowTitle().replace("%s", title).left(99));
    m_ui->picture->setPixmap(BeamPicture());
    CVxWinApp* app = CVxWinApp::Get();
    SetDlgItemText(23153, QString::fromStdString(LoadString(27008)));
    SetDlgItemText(23154, QString::fromStdString(LoadString(27009)));
    SetDlgItemText(23155, QString::fromStdString(LoadString(27010)));
    // Without an application object the module number is 0, and the language and standard texts
    // below are not set.
    SetDlgItemText(23156, QString::fromStdString(
                              VxFormat(LoadString(27014), app != nullptr ? app->GetModule() : 0)));
    if (app != nullptr) {
        SetDlgItemText(23157, QString::fromStdString(app->GetLanguageName()));
        SetDlgItemText(23158, QString::fromStdString(app->GetStandardDescription()));
    }
    // The text column is as wide as its longest line, up to a limit: a text wraps only when it is
    // long, and then between phrases rather than after every other word.
    int width = 0;
    // Must follow the text settings above, since it measures what the labels hold now, each in its
    // own font.
    for (const QLabel* label :
         {m_ui->productFamilyLabel, m_ui->programTitleLabel, m_ui->programDescriptionLabel,
          m_ui->moduleNumberLabel, m_ui->languageLabel, m_ui->standardLabel})
        width = std::max(width, label->fontMetrics().horizontalAdvance(label->text()));
    m_ui->standardLabel->setMinimumWidth(
        std::min(width, fontMetrics().averageCharWidth() * kMaxColumnChars));
    return true;
}

void CAboutDialog::mouseDoubleClickEvent(QMouseEvent* event) {
    const bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
    if (event->button() == Qt::LeftButton) {
        if (ctrl) m_gesture = true;
    } else if (event->button() == Qt::RightButton) {
        // A right double-click clears the flag even without Ctrl, so another showing needs a new
        // left one first.
        const bool show = m_gesture && ctrl;
        m_gesture = false;
        if (show) {
            if (CVxWinApp* app = CVxWinApp::Get()) app->ShowCreditsDialog();
        }
    }
    CVxDialog::mouseDoubleClickEvent(event);
}
