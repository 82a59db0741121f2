// A button that shows one of four pictures the program draws: normal, pressed (selected),
// focused and disabled. It has no binding; gaining the focus it tells its host (lParam 0).
//
// Loaded by its caption, the button takes the pictures registered under the caption followed by
// "U" (normal), "D" (selected), "F" (focused) and "X" (disabled); the caption then gives way to
// the pictures.
#pragma once

#include <QPixmap>
#include <functional>
#include <string>

#include "framework/ui/qt/controls/VxDataControl.h"

class QAbstractButton;

class CVxBitmapButton : public CVxDataControl {
public:
    // With `loadByCaption` the pictures named by the caption are loaded (see LoadByCaption).
    CVxBitmapButton(QWidget* parent, int id, bool loadByCaption = false);
    QAbstractButton* GetButton() const;

    // The pictures of the four states; an empty one falls back to the normal picture.
    void LoadBitmaps(const QPixmap& normal, const QPixmap& selected, const QPixmap& focused,
                     const QPixmap& disabled);
    // Loads the pictures named by the caption; false, and the caption stays, without a normal one.
    bool LoadByCaption();

    // A drawn picture under a name, drawn when a button loads it; an empty function removes it.
    static void RegisterPicture(const std::string& name, std::function<QPixmap()> draw);
    // The picture drawn under the name; a null picture for an unknown name.
    static QPixmap Picture(const std::string& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
