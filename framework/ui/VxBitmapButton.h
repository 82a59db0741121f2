// A button that shows one of four pictures the program draws: normal, pressed (selected),
// focused and disabled. It has no binding; gaining the focus it tells its host (lParam 0).
#pragma once

#include <QPixmap>

#include "framework/ui/VxDataControl.h"

class QAbstractButton;

class CVxBitmapButton : public CVxDataControl {
public:
    CVxBitmapButton(QWidget* parent, int id);
    QAbstractButton* GetButton() const;

    // The pictures of the four states; an empty one falls back to the normal picture.
    void LoadBitmaps(const QPixmap& normal, const QPixmap& selected, const QPixmap& focused,
                     const QPixmap& disabled);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
