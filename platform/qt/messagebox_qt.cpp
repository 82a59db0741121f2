/*
 * Turns a message-box type into a modal QMessageBox and the button pressed back into an ID answer.
 * Show picks the parent, Build assembles the box with the help of IconOf and ButtonsOf, and the
 * answer travels as the "vxId" property of the clicked button. An object is the installed service
 * from construction to destruction, when it puts the previous one back, so objects that overlap
 * must be destroyed in reverse order of creation.
 */
#include "platform/qt/messagebox_qt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/strings.h"

namespace {

struct ButtonText {
    int answer;
    const char* text;
    QMessageBox::ButtonRole role;
};

constexpr ButtonText kOk{IDOK, "OK", QMessageBox::AcceptRole};
constexpr ButtonText kCancel{IDCANCEL, "Avbryt", QMessageBox::RejectRole};
constexpr ButtonText kYes{IDYES, "&Ja", QMessageBox::YesRole};
constexpr ButtonText kNo{IDNO, "&Nei", QMessageBox::NoRole};

QMessageBox::Icon IconOf(unsigned type) {
    switch (type & MB_ICONMASK) {
        case MB_ICONSTOP:
            return QMessageBox::Critical;
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONEXCLAMATION:
            return QMessageBox::Warning;
        case MB_ICONINFORMATION:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// The order matters: Build counts the default button by its index in this list. A button set not
// named here gets a lone OK.
std::vector<ButtonText> ButtonsOf(unsigned type) {
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL:
            return {kOk, kCancel};
        case MB_YESNOCANCEL:
            return {kYes, kNo, kCancel};
        case MB_YESNO:
            return {kYes, kNo};
        default:
            return {kOk};
    }
}

}  // namespace

CQtMessageBox::CQtMessageBox(QWidget* parent)
    : m_parent(parent), m_previous(SetMessageBoxService(this)) {}

CQtMessageBox::~CQtMessageBox() {
    SetMessageBoxService(m_previous);
}

std::unique_ptr<QMessageBox> CQtMessageBox::Build(const std::string& text, unsigned type,
                                                  QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(QString::fromStdString(LoadString(57344)));
    box->setText(QString::fromStdString(text));
    box->setIcon(IconOf(type));
    const std::vector<ButtonText> buttons = ButtonsOf(type);
    // MB_YESNO | MB_DEFBUTTON2 gives index 1, "&Nei". With a single button the flag is ignored,
    // since index 1 would match nothing and leave no default set.
    const std::size_t defaultIndex = (type & MB_DEFBUTTON2) != 0 && buttons.size() > 1 ? 1 : 0;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        QPushButton* button = box->addButton(QString::fromUtf8(buttons[i].text), buttons[i].role);
        button->setProperty("vxId", buttons[i].answer);
        if (i == defaultIndex) box->setDefaultButton(button);
        // MB_YESNO has neither a Cancel nor a single button, so no escape button is set here and
        // the choice is left to Qt.
        if (buttons[i].answer == IDCANCEL || buttons.size() == 1) box->setEscapeButton(button);
    }
    return box;
}

int CQtMessageBox::Show(const std::string& text, unsigned type) {
    QWidget* parent = m_parent != nullptr ? m_parent : QApplication::activeWindow();
    std::unique_ptr<QMessageBox> box = Build(text, type, parent);
    box->exec();
    QAbstractButton* clicked = box->clickedButton();
    if (clicked == nullptr) {
        // Closed without a button: the box's Cancel, else its only button.
        const unsigned buttons = type & MB_TYPEMASK;
        return buttons == MB_YESNO ? IDNO : (buttons == MB_OK ? IDOK : IDCANCEL);
    }
    // The box owns its buttons, so the property has to be read before `box` goes out of scope.
    return clicked->property("vxId").toInt();
}
