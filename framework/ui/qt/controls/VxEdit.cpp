#include "framework/ui/qt/controls/VxEdit.h"

#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <cmath>
#include <limits>

#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxRecord.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/VxWndDestination.h"
#include "framework/ui/qt/controls/ClickFocus.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "platform/clipboard.h"
#include "platform/format.h"
#include "platform/message_hold.h"
#include "platform/messagebox.h"
#include "platform/strings.h"

namespace {
constexpr std::uint32_t kEditWriteFlags = 0x13800;
// "Feltet %s er låst og kan ikke endres her." and, for a field without a label, "Feltet kan ikke
// endres."
constexpr unsigned kMsgFieldLocked = 27483, kMsgCellLocked = 27164;

// Keys that would change a field's text: a character, Backspace, Delete, cut and paste.
bool ChangesText(const QKeyEvent* key) {
    if (key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut)) return true;
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) return true;
    if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0) return false;
    const QString text = key->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

// The label of the field in a layout of labels and fields: a form layout's label of its row, or
// in a grid the nearest label left of it in its row.
QLabel* RowLabel(const QLayout* layout, const QWidget* field) {
    if (layout == nullptr) return nullptr;
    if (const auto* form = qobject_cast<const QFormLayout*>(layout))
        if (auto* label = qobject_cast<QLabel*>(form->labelForField(const_cast<QWidget*>(field))))
            return label;
    if (const auto* grid = qobject_cast<const QGridLayout*>(layout)) {
        const int index = grid->indexOf(field);
        if (index >= 0) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(index, &row, &column, &rows, &columns);
            for (int c = column - 1; c >= 0; --c) {
                const QLayoutItem* item = grid->itemAtPosition(row, c);
                if (auto* label = item != nullptr ? qobject_cast<QLabel*>(item->widget()) : nullptr)
                    return label;
            }
            return nullptr;
        }
    }
    for (int i = 0; i < layout->count(); ++i)
        if (QLabel* label = RowLabel(layout->itemAt(i)->layout(), field)) return label;
    return nullptr;
}

QColor FromColorRef(unsigned c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

bool IsNumeric(int type) {
    return type == VXEDIT_INT || type == VXEDIT_LONG || type == VXEDIT_FLOAT ||
           type == VXEDIT_DOUBLE;
}
}  // namespace

CVxEdit::CVxEdit(QWidget* parent, int id, int editType, int mask) : CVxDataControl(parent, id) {
    if (qobject_cast<QLineEdit*>(GetWidget()) == nullptr)
        throw std::invalid_argument("the control is not a line edit");
    m_data.m_type = static_cast<std::uint8_t>(editType);
    m_data.m_mask = static_cast<std::uint8_t>(mask);
    WatchUserEdits();
}

CVxEdit::CVxEdit(QLineEdit* line, int editType, int mask)
    : CVxDataControl(line), m_bPartOfControl(true) {
    m_data.m_type = static_cast<std::uint8_t>(editType);
    m_data.m_mask = static_cast<std::uint8_t>(mask);
    WatchUserEdits();
}

void CVxEdit::WatchUserEdits() {
    // Whatever the user changes in the text is read when the field is left: the keys that type
    // no character (Backspace, Ctrl+X, Ctrl+Z) and the line edit's own menu and drops as much
    // as a typed character. Texts set by the program do not count.
    QObject::connect(GetLineEdit(), &QLineEdit::textEdited, this, [this] { MarkChanged(); });
}

QLineEdit* CVxEdit::GetLineEdit() const {
    return static_cast<QLineEdit*>(GetWidget());
}

bool CVxEdit::IsReadOnly() const {
    return GetLineEdit()->isReadOnly();
}

void CVxEdit::SetReadOnly(bool readOnly) {
    GetLineEdit()->setReadOnly(readOnly);
    UpdateColours();
}

void CVxEdit::MarkChanged() {
    if (!IsReadOnly()) SetFlag(textChanged, true);
}

CVxRecord* CVxEdit::GetCellRecord(int& column) const {
    column = -1;
    return m_source ? m_source->GetCellRecord(column) : nullptr;
}

// ---- events ----

bool CVxEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != GetWidget()) return false;
    switch (event->type()) {
        case QEvent::FocusIn:
            // Back from a menu opened over the field: the field was not left (see below).
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason) return false;
            OnFocusIn();
            return false;
        case QEvent::FocusOut: {
            // A click beside the field on what takes no focus (a tool of the form's bar) does
            // not leave it: the tool's command reads the text.
            if (KeepFocusAfterClickAround(GetWidget(), *static_cast<QFocusEvent*>(event)))
                return true;
            // The message box that answered a key takes the focus for a while; the field is
            // left only when the user goes elsewhere.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                m_bToldLocked = false;
            // A menu opened over the field does not leave it: the command chosen there reads
            // the text first (and stops when it is refused), and a menu closed without one
            // leaves the text typed in the field.
            if (reason == Qt::PopupFocusReason) return false;
            OnFocusOut();
            return false;
        }
        case QEvent::KeyPress:
            return OnKeyPress(static_cast<QKeyEvent*>(event));
        case QEvent::Show:
        case QEvent::FontChange:
        case QEvent::StyleChange:
            // The font and style the field shows in decide the width of its text.
            if (auto* line = qobject_cast<QLineEdit*>(GetWidget())) FitWidthToText(*line);
            return false;
        default:
            return false;
    }
}

void CVxEdit::OnFocusIn() {
    if (SendToHost(WM_VX_ISVALIDATING) != 0) return;
    // A text typed and not read yet stays to be read: the focus comes back to it from a message
    // box or a dialog shown while the field was not left (a command that refused the text, the
    // limits dialog), or from a refusal that gave the focus back. Only a field coming to the
    // focus with nothing pending starts its typing afresh.
    if (!IsChanged() && !IsReadOnly()) m_textAtFocus = GetLineEdit()->text();
    m_bRefocusing = false;
    SendToHost(WM_VX_FOCUS, static_cast<WPARAM>(GetHelpId()), 1);
}

void CVxEdit::OnFocusOut() {
    if (m_bCommitting || CVxEditData::IsChangeLimitsOpen() || !IsChanged()) return;
    Commit();
}

bool CVxEdit::OnKeyPress(QKeyEvent* key) {
    const Qt::KeyboardModifiers mods =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const int k = key->key();
    if (k == Qt::Key_F1 && mods == Qt::ControlModifier) {
        ChangeLimits();
        return true;
    }
    if (IsReadOnly() && ChangesText(key)) {
        TellLocked();
        return true;
    }
    if ((k == Qt::Key_Insert && mods == Qt::ShiftModifier) ||
        (k == Qt::Key_V && (mods & ~Qt::ShiftModifier) == Qt::ControlModifier)) {
        Paste();
        return true;
    }
    if (k == Qt::Key_Delete) {
        MarkChanged();
        return false;
    }
    if (k == Qt::Key_Escape && mods == Qt::NoModifier && IsChanged() && !IsReadOnly() &&
        qobject_cast<const QDialog*>(GetWidget()->window()) == nullptr) {
        // Escape gives the typing up: the field shows the stored value again and stores nothing.
        // In a dialog (a combo's edit too) the key is the dialog's, whose Cancel gives back
        // everything.
        ShowStoredText();
        GetLineEdit()->selectAll();
        return true;
    }
    if ((k == Qt::Key_Return || k == Qt::Key_Enter) && IsChanged() && !m_bPartOfControl) {
        // Return takes what was typed as leaving the field does, and the focus stays. A text
        // refused keeps the key from going on (to a dialog's default button).
        const LRESULT answer = Commit();
        GetLineEdit()->selectAll();
        return answer != 0;
    }
    const std::u32string typed = key->text().toStdU32String();
    if (typed.empty() || typed[0] < 32 || typed[0] == 127 ||
        (mods & (Qt::ControlModifier | Qt::AltModifier)) != 0)
        return false;
    // The one rule of typing (a number field takes every character; its text is read whole on
    // leaving).
    if (IsReadOnly() || !m_data.IsKeyAllowed(typed[0])) {
        RefuseKey();
        return true;
    }
    MarkChanged();
    return false;
}

void CVxEdit::TellLocked() {
    if (m_bToldLocked) return;
    m_bToldLocked = true;
    std::string message;
    if (SendToHost(WM_VX_LOCKEDFIELD, static_cast<WPARAM>(GetHelpId()),
                   reinterpret_cast<LPARAM>(&message)) == 0 ||
        message.empty()) {
        const QString label = LabelText();
        message = label.isEmpty() ? LoadString(kMsgCellLocked)
                                  : VxFormat(LoadString(kMsgFieldLocked), label.toStdString());
    }
    VxMessageBox(message, MB_OK | MB_ICONINFORMATION);
}

QString CVxEdit::LabelText() const {
    QWidget* field = GetWidget();
    QWidget* parent = field->parentWidget();
    if (parent == nullptr) return {};
    const QLabel* label = nullptr;
    for (const QLabel* candidate : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (candidate->buddy() == field) label = candidate;
    if (label == nullptr) label = RowLabel(parent->layout(), field);
    if (label == nullptr) return {};
    QString text = label->text().trimmed();
    text.remove(QRegularExpression("&(?=[^&])"));
    if (text.endsWith(':')) text.chop(1);
    return text.trimmed();
}

// ---- validation and storing ----

CVxEditData::TextVerdict CVxEdit::ReadText(double& value) {
    int column = -1;
    CVxRecord* record = GetCellRecord(column);
    return m_data.ReadText(GetLineEdit()->text().toStdString(), value, record, column);
}

bool CVxEdit::ParseChecked(double& value) {
    switch (ReadText(value)) {
        case CVxEditData::TextVerdict::valid:
            return true;
        case CVxEditData::TextVerdict::notANumber:
            ShowStoredText();
            return false;
        default:
            return false;
    }
}

bool CVxEdit::ReadNumber(double& value) {
    value = 0;
    const std::string text = GetLineEdit()->text().toStdString();
    if (m_data.Parse(text, value)) return true;
    ShowStoredText();
    return false;
}

void CVxEdit::ShowStoredText() {
    if (m_source)
        ShowValue();
    else if (IsChanged())
        GetLineEdit()->setText(m_textAtFocus);  // what the field showed before the typing
    if (!IsReadOnly()) SetFlag(textChanged, false);
}

int CVxEdit::Validate(bool rewrite) {
    return CheckText(rewrite, true);
}

int CVxEdit::CheckText(bool rewrite, bool refuse) {
    // Texts always pass; dates and times are only shown.
    if (!IsNumeric(m_data.m_type)) return 0;
    double value = 0;
    switch (ReadText(value)) {
        case CVxEditData::TextVerdict::valid:
            if (rewrite || !m_source)
                GetLineEdit()->setText(QString::fromStdString(m_data.Format(value)));
            return 0;
        case CVxEditData::TextVerdict::notANumber:
            // Refused with its message: nothing is written, and the field shows the stored
            // value again (unbound: the text it had before the typing), so that leaving it once
            // more asks nothing and the focus goes where the user sent it.
            if (refuse) ShowStoredText();
            return 1;
        case CVxEditData::TextVerdict::outOfRange:
            break;
    }
    if (!refuse) return 1;
    if (m_source) {
        // A number the limits refused, and the user kept the limits: the value is not stored,
        // and the edit shows the stored one again instead of a number that is not there.
        ShowStoredText();
        return 1;
    }
    // Inside a focus change the focus cannot be taken back at once: it returns, once, when the
    // message box has closed and the change is over.
    if (!m_bRefocusing) {
        m_bRefocusing = true;
        QPointer<QWidget> widget = GetWidget();
        QTimer::singleShot(0, widget, [widget] {
            if (widget) widget->setFocus(Qt::OtherFocusReason);
        });
    }
    return 1;
}

LRESULT CVxEdit::Commit() {
    // The validation's messages are modal boxes: the program's deferred work waits until they
    // are answered, or it could take the field's form away meanwhile.
    CPostedMessageHold hold;
    const std::uint64_t self = GetTargetId();
    m_bCommitting = true;
    LRESULT answer = SendToHost(WM_VX_VALIDATE, 0, SenderArg::Pack(this));
    if (!IsMessageTargetAlive(self)) return 1;
    if (answer == 0 && SendToHost(WM_VX_ISWRITEBLOCKED) == 0) {
        Store();
        if (!IsReadOnly()) SetFlag(textChanged, false);
    }
    m_bCommitting = false;
    return answer;
}

bool CVxEdit::ReadTypedText() {
    if (!IsChanged() || IsReadOnly()) return true;
    // Checked before the commit, which would show the stored value again for a refused text.
    // The message takes the focus from the field: that is no leaving of it.
    const std::uint64_t self = GetTargetId();
    m_bCommitting = true;
    const int refused = CheckText(false, false);
    // The field went while the message showed: nothing of it is left to read.
    if (!IsMessageTargetAlive(self)) return false;
    m_bCommitting = false;
    if (refused == 0) return Commit() == 0;
    // The text stays as typed, still being edited: the focus is back in the field, and leaving
    // it or the next command reads the text again.
    if (!GetWidget()->hasFocus()) GetWidget()->setFocus(Qt::OtherFocusReason);
    return false;
}

bool CVxEdit::Store() {
    if (!m_source) return false;
    const std::string text = GetLineEdit()->text().toStdString();
    bool written = false;
    InUndoAction(m_source.get(), [&] {
        // The edit is the sender, so it hears nothing of its own write.
        CVxWndDestination sender(this, m_source->GetColumn());
        double v = 0;
        switch (m_data.m_type) {
            case VXEDIT_TEXT:
                written = m_source->SetString(text, kEditWriteFlags, &sender);
                break;
            case VXEDIT_INT:
            case VXEDIT_LONG:
                written = m_data.Parse(text, v) &&
                          m_source->SetInt(static_cast<std::int32_t>(std::lround(v)),
                                           kEditWriteFlags, &sender);
                break;
            case VXEDIT_FLOAT:
                written = m_data.Parse(text, v) &&
                          m_source->SetFloat(static_cast<float>(v), kEditWriteFlags, &sender);
                break;
            case VXEDIT_DOUBLE:
                written = m_data.Parse(text, v) && m_source->SetDouble(v, kEditWriteFlags, &sender);
                break;
            default:  // dates and times are shown, never written
                break;
        }
    });
    if (written) m_source->NotifyAfterCommit();
    return written;
}

void CVxEdit::PassFocusToParent() {
    if (QWidget* parent = GetWidget()->parentWidget()) parent->setFocus(Qt::OtherFocusReason);
}

// ---- numbers for the program's own dialogs ----

bool CVxEdit::GetIntValue(int& value) {
    return GetLongValue(value);
}

bool CVxEdit::GetLongValue(std::int32_t& value) {
    double v = 0;
    if (!ParseChecked(v)) return false;
    const double r = std::round(v);
    if (r < std::numeric_limits<std::int32_t>::min() ||
        r > std::numeric_limits<std::int32_t>::max())
        return false;
    value = static_cast<std::int32_t>(r);
    return true;
}

bool CVxEdit::GetFloatValue(float& value) {
    double v = 0;
    if (!ParseChecked(v)) return false;
    value = static_cast<float>(v);
    return true;
}

bool CVxEdit::GetDoubleValue(double& value) {
    return ParseChecked(value);
}

void CVxEdit::SetIntText(int value) {
    GetLineEdit()->setText(QString::fromStdString(m_data.Format(value)));
}

void CVxEdit::SetFloatText(float value) {
    GetLineEdit()->setText(QString::fromStdString(m_data.Format(value)));
}

// ---- clipboard and limits ----

void CVxEdit::Paste() {
    if (IsReadOnly()) return;
    const std::optional<std::string> text = PasteText();
    if (!text) return;
    QLineEdit* line = GetLineEdit();
    const QString old = line->text();
    const bool wasChanged = IsChanged();
    line->insert(QString::fromStdString(*text));
    // A refused paste puts back the text as it was, typed or stored.
    if (CheckText(false, false) != 0) {
        line->setText(old);
        // A text typed before stays one typed (setText marks the line's text as not).
        line->setModified(wasChanged);
        SetFlag(textChanged, wasChanged);
    } else {
        MarkChanged();
    }
}

void CVxEdit::ChangeLimits() {
    int column = -1;
    CVxRecord* record = GetCellRecord(column);
    CVxEditData::ChangeLimits(record, column);
}

// ---- display ----

void CVxEdit::ShowValue() {
    if (m_source) {
        QLineEdit* line = GetLineEdit();
        line->setText(QString::fromStdString(m_source->FormatCell()));
        // A result not calculated is empty, and the empty field says why.
        line->setPlaceholderText(m_source->IsNotCalculated() ? QString::fromStdString(LoadString(
                                                                   CVxRecord::kTextNotCalculated))
                                                             : QString());
        FitWidthToText(*line);
    }
    UpdateColours();
}

void CVxEdit::FitWidthToText(QLineEdit& line) {
    const QString shown = line.text().isEmpty() ? line.placeholderText() : line.text();
    if (shown.isEmpty()) return;
    // The text with what the field keeps around it: the style's frame and padding, its text
    // margins and the two pixels Qt's line edit leaves beside its text on each side. The field
    // only widens: a shorter value keeps the width, so the form does not move while the user
    // types.
    const int needs = WholeTextWidth(line.fontMetrics(), shown) + TextFrameWidth(line);
    if (needs > line.minimumWidth()) line.setMinimumWidth(needs);
    // A template's greatest width is for the values it was drawn for; a longer text needs more.
    if (needs > line.maximumWidth()) line.setMaximumWidth(needs);
}

int CVxEdit::WholeTextWidth(const QFontMetrics& metrics, const QString& text) {
    // The advance may fall a pixel or two short of what the font draws (its last glyph's
    // bearing): the width is the least at which the text is not elided.
    int width = metrics.horizontalAdvance(text);
    const int most = width + metrics.maxWidth();
    while (width < most && metrics.elidedText(text, Qt::ElideRight, width) != text) ++width;
    return width;
}

int CVxEdit::TextFrameWidth(const QLineEdit& line) {
    QStyleOptionFrame frame;
    frame.initFrom(&line);
    frame.rect = QRect(0, 0, 1000, std::max(line.height(), 1));
    frame.lineWidth = line.hasFrame()
                          ? line.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &line)
                          : 0;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    const QRect contents = line.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &line);
    const QMargins margins = line.textMargins();
    return frame.rect.width() - contents.width() + margins.left() + margins.right() + 4;
}

void CVxEdit::UpdateColours() {
    QPalette palette = GetWidget()->palette();
    if (!IsReadOnly()) {
        GetWidget()->setPalette(QPalette());
        return;
    }
    const CVxWinApp* app = CVxWinApp::Get();
    bool over = false;
    const bool marked = m_source && m_source->IsOverUtilised(over) && over;
    unsigned colour = 0;
    if (app != nullptr)
        colour = marked ? app->GetMarkColour() : app->GetReadOnlyColour();
    else
        colour = marked ? 0xFF7FFF : 0x93FFFF;
    palette.setColor(QPalette::Base, FromColorRef(colour));
    GetWidget()->setPalette(palette);
}

// ---- protocol ----

LRESULT CVxEdit::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    QLineEdit* line = GetLineEdit();
    switch (message) {
        case WM_VX_ATTACH: {
            Bind(wParam, lParam);
            int column = -1;
            if (CVxRecord* record = GetCellRecord(column)) m_data.SetFromCell(record, column);
            return 1;
        }
        case WM_VX_DETACH:
            m_data.m_type = VXEDIT_TEXT;
            m_data.m_mask = 7;
            Unbind();
            return 1;
        case WM_VX_REATTACH: {
            if (!m_source) return 0;
            m_source->Register();
            int column = -1;
            if (CVxRecord* record = GetCellRecord(column)) m_data.SetFromCell(record, column);
            return 1;
        }
        case WM_VX_REFRESH:
        case WM_VX_DOCFLAGS:
            ShowValue();
            return m_source ? 1 : 0;
        case WM_VX_DATACHANGED:
            return FollowDataChange(lParam, [this] { ShowValue(); });
        case WM_VX_COMMIT:
            if (Validate(true) != 0) return 1;
            Store();
            return 0;
        case WM_VX_VALIDATE:
            return Validate(wParam != 0);
        case WM_VX_CANUNDO:
            return line->isUndoAvailable() ? 1 : 0;
        case WM_VX_CANCUT:
            return IsReadOnly() ? 0 : 1;
        case WM_VX_CANCOPY:
            return line->hasSelectedText() ? 1 : 0;
        case WM_VX_CANPASTE:
            return !IsReadOnly() && Clipboard().GetText().has_value() ? 1 : 0;
        case WM_VX_CANCHANGELIMITS: {
            const int type = m_source ? m_source->GetCellType() : -1;
            return type >= VXCOL_INT && type <= VXCOL_DOUBLE ? 1 : 0;
        }
        // A text with nothing of its own to undo or redo answers 0: the command goes on to the
        // document's history, as the command's state said it would.
        case WM_VX_UNDO:
            if (!line->isUndoAvailable()) return 0;
            line->undo();
            PassFocusToParent();
            return 1;
        case WM_VX_REDO:
            if (!line->isRedoAvailable()) return 0;
            line->redo();
            PassFocusToParent();
            return 1;
        default:
            return CVxWnd::OnMessage(message, wParam, lParam);
    }
}

bool CVxEdit::OnCommand(unsigned id) {
    QLineEdit* line = GetLineEdit();
    switch (id) {
        case kCmdEditCut:
            if (IsReadOnly() || !line->hasSelectedText()) return true;
            Clipboard().SetText(line->selectedText().toStdString());
            line->del();
            MarkChanged();
            return true;
        case kCmdEditCopy:
            if (line->hasSelectedText()) Clipboard().SetText(line->selectedText().toStdString());
            return true;
        case kCmdEditPaste:
            Paste();
            return true;
        case kCmdChangeLimits:
            ChangeLimits();
            return true;
        default:
            return false;
    }
}
