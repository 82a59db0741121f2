#include "framework/ui/qt/controls/VxComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <stdexcept>

#include "platform/strings.h"

CVxComboBox::CVxComboBox(QWidget* parent, int id) : CVxDataControl(parent, id) {
    QComboBox* combo = qobject_cast<QComboBox*>(GetWidget());
    if (combo == nullptr) throw std::invalid_argument("the control is not a combo box");
    // The popup's own window shows and hides as the list drops down and closes up.
    m_popup = combo->view()->window();
    m_popup->installEventFilter(this);
    // The wheel over a combo box the user has not gone into scrolls the form (see eventFilter):
    // it neither takes the focus nor steps the pick.
    combo->setFocusPolicy(Qt::StrongFocus);
}

QComboBox* CVxComboBox::GetComboBox() const {
    return static_cast<QComboBox*>(GetWidget());
}

void CVxComboBox::AddItem(int code, const std::string& text) {
    if (!m_items) m_items = std::make_unique<CVxStringMap>();
    m_items->Add(code, text);
    SetFlag(hasItemList, true);
}

void CVxComboBox::AddItemFromResource(int code, unsigned stringId) {
    AddItem(code, LoadString(stringId));
}

void CVxComboBox::RefillList() {
    QComboBox* combo = GetComboBox();
    const QString selected = combo->currentIndex() >= 0 ? combo->currentText() : QString();
    const QSignalBlocker quiet(combo);
    combo->clear();
    if (m_items) {
        for (int i = 0; i < m_items->GetCount(); ++i)
            combo->addItem(QString::fromStdString(m_items->TextAt(i)));
        m_items->SetChanged(false);
    }
    if (!selected.isEmpty())
        combo->setCurrentIndex(
            combo->findText(selected, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void CVxComboBox::RemoveAllItems() {
    m_items.reset();
    SetFlag(hasItemList, false);
    SetFlag(commitByIndex, false);
}

int CVxComboBox::GetCodeOfText() const {
    if (!m_items) return -1;
    const int code = m_items->CodeOfText(GetComboBox()->currentText().left(255).toStdString());
    return code == CVxStringMap::kNoCode ? -1 : code;
}

void CVxComboBox::BeforeDropDown() {
    if ((m_flags & hasItemList) != 0 && m_items && m_items->IsChanged()) RefillList();
}

void CVxComboBox::Detach() {
    Unbind();
}

bool CVxComboBox::OnComboEvent(QEvent* event) {
    (void)event;
    return false;
}

bool CVxComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_popup) {
        if (event->type() == QEvent::Show) OnDropDown();
        if (event->type() == QEvent::Hide) OnCloseUp();
        return false;
    }
    if (watched != GetWidget()) return false;
    const QEvent::Type type = event->type();
    // The wheel steps only the pick of the combo box the user is in; over any other it goes on
    // to the form, which scrolls (a form scrolled under the mouse changed the picks it passed).
    if (type == QEvent::Wheel && !GetWidget()->hasFocus()) {
        event->ignore();
        return true;
    }
    // An empty combo box refuses to drop down: a list whose items all come from the item list
    // is filled when the user reaches for it.
    if ((type == QEvent::MouseButtonPress || type == QEvent::KeyPress) &&
        GetComboBox()->count() == 0)
        BeforeDropDown();
    return OnComboEvent(event);
}
