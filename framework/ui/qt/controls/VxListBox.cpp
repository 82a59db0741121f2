/*
 * Adapts a Qt list widget to the choice logic of CVxListChoice. The widget's rows are the choices,
 * and the overrides here let that logic count, read, select and append them. A selection change
 * made by the user goes to OnUserChoice, which may write the bound cell, while one made through
 * SelectChoice is kept from it by a flag. Messages go to the choice logic first, then to the
 * detach handling here, and last to the base control.
 */
#include "framework/ui/qt/controls/VxListBox.h"

#include <QEvent>
#include <QListWidget>
#include <stdexcept>

#include "framework/data/VxMessageIds.h"
#include "framework/ui/VxCommandIds.h"
#include "platform/strings.h"

namespace {
constexpr std::uint32_t kListWriteFlags = 0x43800;
}  // namespace

CVxListBox::CVxListBox(QWidget* parent, int id)
    : CVxDataControl(parent, id), CVxListChoice(*this, kListWriteFlags) {
    QListWidget* list = qobject_cast<QListWidget*>(GetWidget());
    // GetListWidget casts without a check and rests on this one.
    if (list == nullptr) throw std::invalid_argument("the control is not a list widget");
    // The view makes an item current when it gains the focus, without selecting it: only a
    // change of the selection is the user's choice.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(list, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_bSelecting) OnUserChoice();
    });
}

QListWidget* CVxListBox::GetListWidget() const {
    return static_cast<QListWidget*>(GetWidget());
}

// Adds the text to the code map and to the widget together: CommitChoice looks a code up by its
// row, so rows and map entries must keep the same order.
void CVxListBox::AddItem(int code, const std::string& text) {
    if (!m_items) m_items = std::make_unique<CVxStringMap>();
    m_items->Add(code, text);
    SetFlag(hasItemCodes, true);
    AppendChoice(text);
}

void CVxListBox::AddResourceStrings(unsigned firstId, int count) {
    for (int i = 0; i < count; ++i) AppendChoice(LoadString(firstId + static_cast<unsigned>(i)));
}

int CVxListBox::ChoiceCount() const {
    return GetListWidget()->count();
}

// A row outside the list gives an empty text, as the widget returns no item for it.
std::string CVxListBox::ChoiceText(int index) const {
    const QListWidgetItem* item = GetListWidget()->item(index);
    return item != nullptr ? item->text().toStdString() : std::string();
}

int CVxListBox::SelectedChoice() const {
    const QList<QListWidgetItem*> selected = GetListWidget()->selectedItems();
    return selected.isEmpty() ? -1 : GetListWidget()->row(selected.first());
}

// Any negative index leaves nothing selected. The flag has to span both calls, since the widget
// signals a selection change while they run and the cell would otherwise be written back.
void CVxListBox::SelectChoice(int index) {
    m_bSelecting = true;
    if (index < 0) GetListWidget()->clearSelection();
    GetListWidget()->setCurrentRow(index);
    m_bSelecting = false;
}

void CVxListBox::AppendChoice(const std::string& text) {
    GetListWidget()->addItem(QString::fromStdString(text));
}

const CVxStringMap* CVxListBox::ChoiceCodes() const {
    return (m_flags & hasItemCodes) != 0 ? m_items.get() : nullptr;
}

bool CVxListBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == GetWidget() && event->type() == QEvent::FocusIn)
        SendToHost(WM_VX_FOCUS, static_cast<WPARAM>(GetDlgCtrlID()), 1);
    // False lets the list widget still handle the event itself.
    return false;
}

LRESULT CVxListBox::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (HandleChoiceMessage(message, wParam, lParam, result)) return result;
    if (message == WM_VX_DETACH) {
        Unbind();
        // Codes and flag go together, so ChoiceCodes answers null from here on.
        m_items.reset();
        SetFlag(hasItemCodes, false);
        return 1;
    }
    return CVxDataControl::OnMessage(message, wParam, lParam);
}

bool CVxListBox::OnCommand(unsigned id) {
    if (id == kCmdEditCopy) CopyChoice();
    if (id == kCmdEditPaste) PasteChoice();
    // Both commands count as handled even when nothing was copied or pasted.
    return id == kCmdEditCopy || id == kCmdEditPaste;
}
