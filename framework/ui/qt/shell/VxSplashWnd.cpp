/*
 * Paints a fixed-size start-up picture over the middle of the primary screen and takes it down
 * after a time or a click. Show makes, places and paints the window before it starts the timer;
 * the timer and a mouse press both end in close(), which deletes the object. In between, a filter
 * on the application notices other windows appearing and lifts the splash above them.
 * DrawSplashBitmap needs no window: it composes a picture that a caller can hand to Show.
 */
#include "framework/ui/qt/shell/VxSplashWnd.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace {
constexpr int kWidth = 520, kHeight = 260, kMargin = 24, kPictureSize = 160;
}  // namespace

CVxSplashWnd::CVxSplashWnd(const QPixmap& picture, int milliseconds)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_picture(picture) {
    setObjectName("splashWindow");
    setAttribute(Qt::WA_DeleteOnClose);
    // The size is in device-independent pixels: a 1040 x 520 pixmap with a pixel ratio of 2 gives
    // a 520 x 260 window.
    setFixedSize(m_picture.deviceIndependentSize().toSize());
    m_timer.setSingleShot(true);
    m_timer.setInterval(milliseconds);
    connect(&m_timer, &QTimer::timeout, this, &QWidget::close);
    // On the application object the filter sees the events of other windows too; Qt drops it when
    // the splash is destroyed.
    qApp->installEventFilter(this);
}

bool CVxSplashWnd::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched != this) {
        const auto* window = qobject_cast<QWidget*>(watched);
        // A dialog can be modeless, so the modality test alone would not keep the splash from
        // covering it.
        if (window != nullptr && window->isWindow() && !window->isModal() &&
            qobject_cast<const QDialog*>(window) == nullptr)
            raise();
    }
    return QWidget::eventFilter(watched, event);
}

// The pointer returned is good only until the window closes, as closing deletes it.
CVxSplashWnd* CVxSplashWnd::Show(const QPixmap& picture, int milliseconds) {
    auto* splash = new CVxSplashWnd(picture, milliseconds);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect at = splash->rect();
        at.moveCenter(screen->availableGeometry().center());
        splash->move(at.topLeft());
    }
    splash->show();
    // repaint() paints at once, without waiting for the event loop, which may not run until the
    // start-up is over. The timer starts after it, so the time counts from the painted picture.
    splash->repaint();
    splash->m_timer.start();
    return splash;
}

QPixmap CVxSplashWnd::DrawSplashBitmap(const QImage& picture, const QString& title,
                                       const QString& text) {
    QPixmap bitmap(kWidth, kHeight);
    QPainter p(&bitmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient background(0, 0, 0, kHeight);
    background.setColorAt(0, QColor(0xff, 0xfb, 0xf2));
    background.setColorAt(1, QColor(0xf1, 0xdf, 0xc0));
    p.fillRect(bitmap.rect(), background);
    p.setPen(QPen(QColor(0x6b, 0x45, 0x1e), 2));
    p.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on the line, so an inset of 1 keeps the whole frame inside the
    // bitmap.
    p.drawRect(QRectF(1, 1, kWidth - 2, kHeight - 2));

    const QRect pictureAt(kMargin, (kHeight - kPictureSize) / 2, kPictureSize, kPictureSize);
    if (!picture.isNull()) p.drawImage(pictureAt, picture);

    // QRect::right() is the last column inside the rectangle: the picture covers 24 to 183, so the
    // words start at 207 and are 520 - 207 - 24 = 289 wide.
    const int left = pictureAt.right() + kMargin;
    const QRect words(left, kMargin, kWidth - left - kMargin, kHeight - 2 * kMargin);
    QFont titleFont = p.font();
    titleFont.setPixelSize(26);
    titleFont.setBold(true);
    p.setFont(titleFont);
    p.setPen(QColor(0x3a, 0x26, 0x10));
    // The height of the wrapped title decides where the text below starts, so a title of two lines
    // pushes it down.
    const QRect titleAt =
        p.boundingRect(words, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, title);
    p.drawText(words, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, title);
    QFont textFont = p.font();
    textFont.setPixelSize(13);
    textFont.setBold(false);
    p.setFont(textFont);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawText(words.adjusted(0, titleAt.height() + 14, 0, 0),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    return bitmap;
}

void CVxSplashWnd::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, m_picture);
}

void CVxSplashWnd::mousePressEvent(QMouseEvent*) {
    close();
}
