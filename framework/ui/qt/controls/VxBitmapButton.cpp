/*
 * Keeps one program-wide table of drawing functions by name and builds a button's icon from what
 * they draw. Loading by caption looks up four names and hands the pictures to LoadBitmaps, which
 * can also be called directly. A picture must be registered before the button that wants it loads,
 * since a loaded icon is not updated later.
 */
#include "framework/ui/qt/controls/VxBitmapButton.h"

#include <QAbstractButton>
#include <QEvent>
#include <QIcon>
#include <map>
#include <stdexcept>
#include <utility>

#include "framework/data/VxMessageIds.h"

namespace {
std::map<std::string, std::function<QPixmap()>>& Pictures() {
    // Built on first use, so registration works even from another file's static initialisers.
    static std::map<std::string, std::function<QPixmap()>> pictures;
    return pictures;
}
}  // namespace

CVxBitmapButton::CVxBitmapButton(QWidget* parent, int id, bool loadByCaption)
    : CVxDataControl(parent, id) {
    if (qobject_cast<QAbstractButton*>(GetWidget()) == nullptr)
        throw std::invalid_argument("the control is not a button");
    if (loadByCaption) LoadByCaption();
}

void CVxBitmapButton::RegisterPicture(const std::string& name, std::function<QPixmap()> draw) {
    if (draw)
        Pictures()[name] = std::move(draw);
    else
        Pictures().erase(name);
}

QPixmap CVxBitmapButton::Picture(const std::string& name) {
    const auto it = Pictures().find(name);
    // The function runs on each lookup; nothing drawn is kept in the table.
    return it != Pictures().end() ? it->second() : QPixmap();
}

bool CVxBitmapButton::LoadByCaption() {
    const std::string caption = GetButton()->text().toStdString();
    const QPixmap normal = Picture(caption + "U");
    if (normal.isNull()) return false;
    LoadBitmaps(normal, Picture(caption + "D"), Picture(caption + "F"), Picture(caption + "X"));
    // Must follow the lookups, which take their names from the caption.
    GetButton()->setText(QString());
    return true;
}

QAbstractButton* CVxBitmapButton::GetButton() const {
    return static_cast<QAbstractButton*>(GetWidget());
}

void CVxBitmapButton::LoadBitmaps(const QPixmap& normal, const QPixmap& selected,
                                  const QPixmap& focused, const QPixmap& disabled) {
    QIcon icon;
    icon.addPixmap(normal, QIcon::Normal);
    icon.addPixmap(selected.isNull() ? normal : selected, QIcon::Selected);
    icon.addPixmap(focused.isNull() ? normal : focused, QIcon::Active);
    icon.addPixmap(disabled.isNull() ? normal : disabled, QIcon::Disabled);
    GetButton()->setIcon(icon);
    // The normal picture sets the size for all four states; QIcon scales a larger one down to it.
    GetButton()->setIconSize(normal.size());
}

bool CVxBitmapButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched == GetWidget() && event->type() == QEvent::FocusIn)
        SendToHost(WM_VX_FOCUS, static_cast<WPARAM>(GetDlgCtrlID()), 0);
    return false;
}
