// The splash window of the start-up: a frameless pop-up over the middle of the screen with the
// program's splash picture, shown and painted at once, and kept above the program's windows that
// show while it stands (not above a dialog, which wants an answer). It closes itself when its
// time is up or when it is clicked, and is deleted when closed.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>

class CVxSplashWnd : public QWidget {
public:
    static constexpr int kDuration = 2500;  // ms

    CVxSplashWnd(const QPixmap& picture, int milliseconds);

    // Shows a splash window with the picture for the time; it needs no owner.
    static CVxSplashWnd* Show(const QPixmap& picture, int milliseconds = kDuration);
    // The splash picture of a program: its own picture on the left; on the right its title and,
    // below, the text; on a light background with a frame.
    static QPixmap DrawSplashBitmap(const QImage& picture, const QString& title,
                                    const QString& text);

    const QPixmap& GetPicture() const { return m_picture; }
    // How long the window stays, in ms.
    int GetDuration() const { return m_timer.interval(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPixmap m_picture;
    QTimer m_timer;
};
