/*
 * Builds a navigation toolbar for a form and keeps its buttons in step with the view.
 * OnInitialUpdate makes the bar, each button sends its command through the router to OnCommand,
 * and OnCommand calls the matching virtual method, which a derived view fills in. After each
 * navigation command and each message handled here, UpdateNavigateButtons asks the view anew which
 * buttons are enabled. The helpers at the end give derived views undo grouping, data group
 * selection and a check of the binding.
 */
#include "framework/ui/qt/forms/ListOrItemView.h"

#include <QAction>
#include <QLayout>
#include <QPainter>
#include <QToolBar>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/ui/qt/forms/VxDataGroupFrame.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "platform/strings.h"

namespace {
constexpr int kPlaceholder = 23234;  // "Plass for toolbar."
constexpr int kNavigateBarId = 0xE809;
constexpr int kExtraHeight = 6;

// The navigation buttons' pictures (the template's bitmap 99), drawn.
QIcon NavigateIcon(unsigned id) {
    static const char* const glyphs[] = {"\u25C0", "\u2630", "+",     "\u270E",
                                         "\u2716", "\u25B6", "\u2714"};
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    QFont font = p.font();
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0x20, 0x40, 0x80));
    // The glyphs stand in command order: 26042 less the first id, 26040, gives index 2, the plus
    // sign. An id outside the seven commands would read beyond the table.
    p.drawText(pixmap.rect(), Qt::AlignCenter, QString::fromUtf8(glyphs[id - kCmdGoToPrevious]));
    return QIcon(pixmap);
}
}  // namespace

CListOrItemView::CListOrItemView(int templateId, QWidget* parent)
    : CPxtAlfaFormView(templateId, parent) {}

void CListOrItemView::OnInitialUpdate() {
    CPxtAlfaFormView::OnInitialUpdate();
    CreateNavigateBar();
    UpdateNavigateButtons();
}

void CListOrItemView::CreateNavigateBar() {
    // A repeated initial update keeps the bar already made instead of adding a second one.
    if (m_bar != nullptr) return;
    QWidget* placeholder = FindChildById(GetForm(), kPlaceholder);
    QWidget* parent = placeholder != nullptr ? placeholder->parentWidget() : GetForm();
    m_bar = new QToolBar(parent);
    m_bar->setObjectName("navigateBar");
    m_bar->setProperty("vxId", kNavigateBarId);
    m_bar->setIconSize(QSize(16, 16));
    // Capped at seven, the number of glyphs, whatever a derived view answers.
    const int count = std::min(GetNavigateButtonCount(), 7);
    for (unsigned id = kCmdGoToPrevious; id < kCmdGoToPrevious + static_cast<unsigned>(count);
         ++id) {
        const std::string& text = LoadString(id);
        // The tooltip is what follows the last line break, so "Insert a record\nNew" gives "New";
        // a text without a break is used whole.
        const std::size_t cut = text.rfind('\n');
        QAction* action = m_bar->addAction(NavigateIcon(id), QString::fromStdString(text));
        // UpdateNavigateButtons reads this property back to learn which command the button
        // carries.
        action->setProperty("vxId", id);
        action->setToolTip(
            QString::fromStdString(cut == std::string::npos ? text : text.substr(cut + 1)));
        action->setStatusTip(QString::fromStdString(CommandPrompt(id)));
        // What was typed into the form is read before the bar's command, as before any other.
        CVxCommandRouter::Route(action, [this, id] { OnCommand(id); });
    }
    // All its buttons show: a narrow form must not fold them into the extension menu.
    m_bar->setMinimumWidth(m_bar->sizeHint().width());
    // Without a placeholder there is no place to take over, so the bar is shown in the form
    // without being positioned.
    if (placeholder == nullptr) {
        m_bar->show();
        return;
    }
    placeholder->hide();
    // In a laid-out template the toolbar takes the placeholder's place; in a placed one it stands
    // on the placeholder's bottom edge.
    if (QLayout* layout = parent->layout();
        layout != nullptr && layout->indexOf(placeholder) >= 0) {
        // replaceWidget returns the layout item that held the placeholder and leaves it to the
        // caller to delete. The placeholder widget itself is not deleted by this; it stays hidden.
        delete layout->replaceWidget(placeholder, m_bar);
    } else {
        const QSize size = m_bar->sizeHint();
        const QRect at = placeholder->geometry();
        // QRect's bottom is the last row inside the rectangle, hence the + 1. A placeholder at top
        // 10 with height 40 has bottom 49; a bar 24 + 6 = 30 high then starts at 20 and also ends
        // at 49.
        m_bar->setGeometry(at.left(), at.bottom() + 1 - (size.height() + kExtraHeight),
                           size.width(), size.height() + kExtraHeight);
    }
    m_bar->show();
}

void CListOrItemView::UpdateNavigateButtons() {
    // Messages and commands handled before OnInitialUpdate has made the bar pass through here
    // without effect.
    if (m_bar == nullptr) return;
    for (QAction* action : m_bar->actions()) {
        CVxCmdUI ui;
        ui.id = action->property("vxId").toUInt();
        OnUpdateNavigateCommand(ui);
        action->setEnabled(ui.enabled);
    }
}

bool CListOrItemView::OnCommand(unsigned id) {
    switch (id) {
        case kCmdGoToPrevious:
            GoToPrevious();
            break;
        case kCmdShowOverview:
            ShowOverview();
            break;
        case kCmdInsertRecord:
            InsertRecord();
            break;
        case kCmdEditRecord:
            EditRecord();
            break;
        case kCmdCutRecord:
            CutRecord();
            break;
        case kCmdGoToNext:
            GoToNext();
            break;
        default:
            return CPxtAlfaFormView::OnCommand(id);
    }
    // Reached only after one of the navigation commands, since the default branch has already
    // returned the base's answer. The command may have moved or removed the current record.
    UpdateNavigateButtons();
    return true;
}

LRESULT CListOrItemView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    // The base goes first, so that the buttons show the state the message leaves behind, and its
    // answer is kept across the update.
    const LRESULT answer = CPxtAlfaFormView::OnMessage(message, wParam, lParam);
    UpdateNavigateButtons();
    return answer;
}

// The change runs directly and must be finished on return, as the action is closed right after it.
// Without a document it still runs, only without an undo action around it.
void CListOrItemView::InUndoAction(unsigned label, const std::function<void()>& change) {
    CPxtDocument* doc = GetDocument();
    if (doc != nullptr) doc->GetUndoList().BeginAction(label);
    change();
    if (doc != nullptr) doc->GetUndoList().EndAction();
}

// A null source answers false, so a caller can pass on the outcome of an insertion without testing
// it first.
bool CListOrItemView::SelectDataGroupOf(CVxDataSource* source) {
    CVxDataGroupFrame* frame = FindDataGroupFrame(this);
    return source != nullptr && frame != nullptr &&
           frame->SelectDataGroup(source, GetDataGroupIndex());
}

// CObjectListView relies on this check: once it holds, the main source is used as the list without
// another null test.
bool CListOrItemView::IsUsable() const {
    const CVxSpreadInfo* info = GetSpreadInfo();
    return info != nullptr && info->GetMainSource() != nullptr && info->GetMappedColumnCount() > 0;
}
