#include "framework/ui/qt/grid/SpreadSheetView.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "framework/ui/qt/controls/ClickFocus.h"
#include "framework/ui/qt/grid/SpreadSheetModel.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWnd.h"

namespace {

int ShiftState(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if ((modifiers & Qt::ShiftModifier) != 0) shift |= CSpreadSheet::shiftShift;
    if ((modifiers & Qt::ControlModifier) != 0) shift |= CSpreadSheet::shiftCtrl;
    if ((modifiers & Qt::AltModifier) != 0) shift |= CSpreadSheet::shiftAlt;
    return shift;
}

// The character a key types, 0 for keys that type none (or with Ctrl or Alt held).
char32_t TypedCharacter(const QKeyEvent* event) {
    if ((event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0) return 0;
    const std::u32string text = event->text().toStdU32String();
    return text.empty() || text[0] < 32 || text[0] == 127 ? 0 : text[0];
}

// The line edit a cell editor types into (a typeable combo box's own), or null.
QLineEdit* EditLine(QWidget* editor) {
    if (auto* line = qobject_cast<QLineEdit*>(editor)) return line;
    auto* combo = qobject_cast<QComboBox*>(editor);
    return combo != nullptr ? combo->lineEdit() : nullptr;
}

// Whether the layout or one of the layouts inside it places the widget.
bool LaysOut(const QLayout* layout, const QWidget* widget) {
    if (layout == nullptr) return false;
    if (layout->indexOf(widget) >= 0) return true;
    for (int i = 0; i < layout->count(); ++i)
        if (LaysOut(layout->itemAt(i)->layout(), widget)) return true;
    return false;
}

// A menu or another pop-up window, which takes the focus only while it shows.
bool IsPopup(const QWidget* widget) {
    return widget != nullptr && widget->window()->windowType() == Qt::Popup;
}

QString TextOf(char32_t ch) {
    return QString::fromUcs4(&ch, 1);
}

}  // namespace

// ---- the cell editors ----

// Makes a line edit for text cells and a combo box for drop-down cells (typeable when the cell
// says so), and hands each new editor to the view.
class CSpreadSheetView::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(CSpreadSheetView* view) : QStyledItemDelegate(view), m_view(view) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        const int col = CSpreadSheetModel::SheetCol(index),
                  row = CSpreadSheetModel::SheetRow(index);
        QWidget* editor;
        if (m_view->GetCellInt(SSP_CELL_TYPE, col, row) == SS_CELL_LIST) {
            auto* combo = new QComboBox(parent);
            for (const std::string& item : m_view->GetCellItems(col, row))
                combo->addItem(QString::fromStdString(item));
            if (m_view->GetCellInt(SSP_TYPEABLE, col, row) != 0) {
                // The text is the user's as typed: never completed to an item behind the
                // user's back, never added to the list.
                combo->setEditable(true);
                combo->setCompleter(nullptr);
                combo->setInsertPolicy(QComboBox::NoInsert);
            }
            editor = combo;
        } else {
            editor = new QLineEdit(parent);
        }
        m_view->OnEditorOpened(editor, col, row);
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        const int col = CSpreadSheetModel::SheetCol(index),
                  row = CSpreadSheetModel::SheetRow(index);
        const QString text = QString::fromStdString(m_view->GetCellText(SSP_TEXT, col, row));
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // A cell that shows no item opens on none: leaving it with nothing chosen writes
            // nothing (the append row makes no record of an item the user never chose).
            const int chosen = combo->findText(text);
            combo->setCurrentIndex(chosen >= 0 ? chosen
                                   : text.isEmpty()
                                       ? -1
                                       : m_view->GetCellInt(SSP_ITEM_CHOSEN, col, row));
            if (combo->isEditable() && combo->currentText() != text) combo->setEditText(text);
        } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            // The text typed is the cell's text already: keep the caret where it is.
            if (line->text() != text) line->setText(text);
        }
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // Both read first: each write shows the cell again, in the editor too.
            const int chosen = combo->currentIndex();
            const QString text = combo->currentText();
            // Nothing chosen and nothing typed: the cell keeps what it shows.
            if (chosen < 0 && text.isEmpty()) return;
            m_view->SetCellValue(SSP_ITEM_CHOSEN, CSpreadSheetModel::SheetCol(index),
                                 CSpreadSheetModel::SheetRow(index),
                                 static_cast<std::int32_t>(chosen));
            model->setData(index, text, Qt::EditRole);
        } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            model->setData(index, line->text(), Qt::EditRole);
        }
    }

private:
    CSpreadSheetView* m_view;
};

// Offers every move of the current cell by the user to the grid (leave-cell), which may refuse it.
class CSpreadSheetView::SelectionModel : public QItemSelectionModel {
public:
    SelectionModel(QAbstractItemModel* model, CSpreadSheetView* view)
        : QItemSelectionModel(model, view), m_view(view) {}

    void setCurrentIndex(const QModelIndex& index,
                         QItemSelectionModel::SelectionFlags command) override {
        if (m_view->m_syncing || !index.isValid() || index == currentIndex()) {
            QItemSelectionModel::setCurrentIndex(index, command);
            return;
        }
        const int col = CSpreadSheetModel::SheetCol(index),
                  row = CSpreadSheetModel::SheetRow(index);
        if (!m_view->UserMove(col, row)) return;
        // The grid may have changed the rows meanwhile: the cell is found again.
        const QModelIndex again = model()->index(row - 1, col - 1);
        if (again.isValid()) QItemSelectionModel::setCurrentIndex(again, command);
    }

private:
    CSpreadSheetView* m_view;
};

// ---- construction ----

CSpreadSheetView::CSpreadSheetView(QWidget* parent, int columns) : QTableView(parent) {
    m_model = new CSpreadSheetModel(*this, this);
    setModel(m_model);
    QItemSelectionModel* initial = selectionModel();
    m_selection = new SelectionModel(m_model, this);
    setSelectionModel(m_selection);
    delete initial;
    setItemDelegate(new Delegate(this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Tab is the sheet's, also on a cell whose editor is not open: the view then hands it to
    // keyPressEvent (next cell or event 1) instead of giving the focus to the next window, where
    // the value typed next would go.
    setTabKeyNavigation(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(qApp, &QApplication::focusChanged, this, &CSpreadSheetView::OnFocusChanged);
    connect(m_selection, &QItemSelectionModel::selectionChanged, this,
            [this] { SyncSelectionFromView(); });
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        FireClick(CSpreadSheetModel::SheetCol(index), CSpreadSheetModel::SheetRow(index));
    });
    SetInt(SSP_MAX_COLS, columns);
    // The form around the grid lays it out again as its columns change.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { updateGeometry(); });
    connect(horizontalHeader(), &QHeaderView::sectionCountChanged, this,
            [this] { updateGeometry(); });
}

QSize CSpreadSheetView::sizeHint() const {
    int width = 2 * frameWidth() + horizontalHeader()->length();
    if (!verticalHeader()->isHidden()) width += verticalHeader()->sizeHint().width();
    if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width += verticalScrollBar()->sizeHint().width();
    return {width, QTableView::sizeHint().height()};
}

CSpreadSheetView::~CSpreadSheetView() {
    // What Qt does while it takes the widget down reaches neither the grid nor the store.
    disconnect(qApp, nullptr, this, nullptr);
    SetEvents(nullptr);
    m_editor = nullptr;
}

// ---- the window ----

void CSpreadSheetView::SetFocus() {
    setFocus(Qt::OtherFocusReason);
}

bool CSpreadSheetView::HasFocus() const {
    return Owns(QApplication::focusWidget());
}

bool CSpreadSheetView::Owns(const QWidget* widget) const {
    return widget != nullptr && (widget == this || isAncestorOf(widget));
}

RECT CSpreadSheetView::GetWindowRect() const {
    const QRect g = geometry();
    return RECT{g.x(), g.y(), g.x() + g.width(), g.y() + g.height()};
}

void CSpreadSheetView::MoveWindow(const RECT& rect) {
    // A sheet in a laid-out form is placed by the layout, which gives it the room the form
    // has beside the other controls; placed by hand it would cover them (a toolbar above it).
    if (parentWidget() != nullptr && LaysOut(parentWidget()->layout(), this)) return;
    setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

std::vector<CVxCmdTarget*> CSpreadSheetView::GetCommandChain() const {
    if (m_chain) return m_chain();
    std::vector<CVxCmdTarget*> chain;
    if (auto* grid = dynamic_cast<CVxCmdTarget*>(GetEvents())) chain.push_back(grid);
    for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget())
        if (CVxWnd* wnd = CVxWnd::FromWidget(w)) chain.push_back(wnd);
    return chain;
}

void CSpreadSheetView::TrackPopupMenu(const std::vector<CSheetMenuItem>& items, int x, int y) {
    if (m_router == nullptr)
        m_router = new CVxCommandRouter(this, [this] { return GetCommandChain(); });
    CVxCommandRouter* router = m_router;
    delete m_menu;
    m_menu = new QMenu(this);
    m_menu->setObjectName("vxSheetMenu");
    for (const CSheetMenuItem& item : items)
        m_menu->addAction(router->AddAction(item.id, QString::fromStdString(item.text)));
    router->UpdateMenu(m_menu);
    router->WatchMenu(m_menu);
    m_menu->popup(viewport()->mapToGlobal(QPoint(x, y)));
}

bool CSpreadSheetView::SendToOtherPanes(unsigned message, WPARAM wParam, LPARAM lParam,
                                        LRESULT& answer) {
    constexpr int kThreePaneFrame = 3;
    QWidget* frame = FindParentFrameOfKind(this, kThreePaneFrame);
    if (frame == nullptr) return false;
    CVxWnd* own = nullptr;  // the pane that holds the sheet
    for (QWidget* w = parentWidget(); w != nullptr && w != frame && own == nullptr;
         w = w->parentWidget()) {
        CVxWnd* wnd = CVxWnd::FromWidget(w);
        if (wnd != nullptr && wnd->IsView()) own = wnd;
    }
    answer = 0;
    for (QWidget* w : frame->findChildren<QWidget*>()) {
        CVxWnd* pane = CVxWnd::FromWidget(w);
        if (pane != nullptr && pane->IsView() && pane != own)
            answer = pane->OnMessage(message, wParam, lParam);
    }
    return true;
}

// ---- rows ----

void CSpreadSheetView::GetVisibleRows(int& first, int& count) const {
    first = GetTopRow();
    count = 0;
    if (!isVisible()) return;
    // Rows from the top row down until the window is full, each at its own height; below the
    // last row the default height counts (the rows a larger count would bring).
    const QHeaderView* rows = verticalHeader();
    const int last = m_model->rowCount();
    const int fallback = std::max(rows->defaultSectionSize(), 1);
    int room = viewport()->height();
    for (int r = first - 1; room > 0; ++r) {
        if (r < last && rows->isSectionHidden(r)) continue;
        room -= r < last ? rows->sectionSize(r) : fallback;
        ++count;
    }
}

void CSpreadSheetView::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    int first = 0, count = 0;
    GetVisibleRows(first, count);
    EnsureRowsLoaded(first, count);
}

void CSpreadSheetView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    int first = 0, count = 0;
    GetVisibleRows(first, count);
    EnsureRowsLoaded(first, count);
}

void CSpreadSheetView::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    if (dy == 0 || m_scrolling) return;
    const int top = rowAt(0) + 1;
    if (top < 1) return;
    m_scrolling = true;
    SetTopRow(top);
    m_scrolling = false;
}

void CSpreadSheetView::OnTopRowChanged() {
    if (m_scrolling) return;
    m_scrolling = true;
    verticalScrollBar()->setValue(GetTopRow() - 1);
    m_scrolling = false;
}

void CSpreadSheetView::OnShapeChanged() {
    const int columnsBefore = m_model->columnCount();
    const int rowsBefore = m_model->rowCount();
    m_model->Reshape();
    if (m_model->columnCount() != columnsBefore) OnColWidthChanged(-1);
    if (m_model->columnCount() != columnsBefore || m_model->rowCount() > rowsBefore)
        ApplyRowHeights();
    // The view's current cell is the sheet's active cell from the first rows on, so that the
    // first move of the keys goes on from there.
    if (!currentIndex().isValid()) OnActiveCellChanged();
    // The rows a new count brings into view are asked for once the change is over (a grid sets
    // the count and then asks for every row showing anyway).
    QMetaObject::invokeMethod(
        this,
        [this] {
            int first = 0, count = 0;
            GetVisibleRows(first, count);
            EnsureRowsLoaded(first, count);
        },
        Qt::QueuedConnection);
}

// ---- cells ----

void CSpreadSheetView::OnCellPropertyChanged(int id, int col, int row, int col2, int row2) {
    if (id == SSP_FONT_NAME || id == SSP_FONT_SIZE) OnColWidthChanged(-1);
    // A drop-down column's items and a column's header decide how wide it must be at least.
    if (id == SSP_ITEMS || (id == SSP_TEXT && row <= 0 && row2 >= 0))
        OnColWidthChanged(col >= 1 && col == col2 ? col : -1);
    // ... and the texts of its cells.
    if (id == SSP_TEXT && (row >= 1 || row2 != 0)) FitColumnsToText(col, row, col2, row2);
    // ... and its header row how high.
    if ((id == SSP_TEXT && row <= 0 && row2 >= 0) || id == SSP_FONT_NAME || id == SSP_FONT_SIZE)
        ApplyRowHeight(0);
    m_model->CellsChanged(col, row, col2, row2);
}

int CSpreadSheetView::CharWidth() const {
    const QVariant font = m_model->data(m_model->index(0, 0), Qt::FontRole);
    const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : this->font());
    return std::max(metrics.averageCharWidth(), 1);
}

int CSpreadSheetView::TextWidth(const QFontMetrics& metrics, const QString& text) const {
    if (text.isEmpty()) return 0;
    return metrics.horizontalAdvance(text) +
           2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this) +
           metrics.averageCharWidth();
}

int CSpreadSheetView::CellTextWidth(int col, int row) const {
    const QModelIndex index = m_model->index(row - 1, col - 1);
    const QString text = m_model->data(index, Qt::DisplayRole).toString();
    if (text.isEmpty()) return 0;
    const QVariant font = m_model->data(index, Qt::FontRole);
    return TextWidth(QFontMetrics(font.isValid() ? font.value<QFont>() : this->font()), text);
}

void CSpreadSheetView::ApplyColumnWidth(int col) {
    if (col < 1 || col > m_model->columnCount()) return;
    // The width the grid gives is the least: a column is as wide as the texts it shows (its
    // header's lines, its cells' texts and, for a drop-down column, its widest item), so that
    // none of them is cut.
    int width = static_cast<int>(GetColWidth(col) * CharWidth() + 0.5);
    const QVariant font = m_model->data(m_model->index(0, col - 1), Qt::FontRole);
    const QFontMetrics cellMetrics(font.isValid() ? font.value<QFont>() : this->font());
    for (const std::string& item : GetCellItems(col, 1))
        width = std::max(width, TextWidth(cellMetrics, QString::fromStdString(item)));
    const QString header = QString::fromStdString(GetCellText(SSP_TEXT, col, 0));
    for (const QString& line : header.split('\n'))
        width = std::max(width, TextWidth(horizontalHeader()->fontMetrics(), line));
    for (int row = 1; row <= m_model->rowCount(); ++row)
        width = std::max(width, CellTextWidth(col, row));
    setColumnWidth(col - 1, width);
}

void CSpreadSheetView::FitColumnsToText(int col, int row, int col2, int row2) {
    const int cols = m_model->columnCount();
    if (col >= 1 && col == col2 && row >= 1 && row == row2) {
        // One cell: its column only widens, so that typing never makes the grid jump.
        if (col <= cols && CellTextWidth(col, row) > columnWidth(col - 1))
            setColumnWidth(col - 1, CellTextWidth(col, row));
        return;
    }
    const int first = col >= 1 ? col : 1;
    const int last = col >= 1 && col2 >= col ? std::min(col2, cols) : cols;
    for (int c = first; c <= last; ++c) ApplyColumnWidth(c);
}

void CSpreadSheetView::OnColWidthChanged(int col) {
    if (col != -1) {
        ApplyColumnWidth(col);
        return;
    }
    for (int c = 1; c <= m_model->columnCount(); ++c) ApplyColumnWidth(c);
}

int CSpreadSheetView::PointsToPixels(double points, int dpi) {
    return std::max(1, static_cast<int>(std::lround(points * dpi / 72.0)));
}

void CSpreadSheetView::ApplyRowHeight(int row) {
    const auto& heights = GetRowHeights();
    const auto it = heights.find(row);
    if (it == heights.end()) return;
    const int pixels = PointsToPixels(it->second, logicalDpiY());
    if (row == 0) {
        // As high as its header texts of most lines at least (a short text over its unit), as
        // a column is as wide as its header's lines.
        horizontalHeader()->setFixedHeight(std::max(pixels, HeaderTextHeight()));
        return;
    }
    QHeaderView* rows = verticalHeader();
    if (pixels < rows->minimumSectionSize()) rows->setMinimumSectionSize(pixels);
    if (row == -1) {
        rows->setDefaultSectionSize(pixels);  // every row, also those yet to come
        return;
    }
    if (row <= m_model->rowCount()) rows->resizeSection(row - 1, pixels);
}

int CSpreadSheetView::HeaderTextHeight() const {
    int lines = 1;
    for (int c = 1; c <= m_model->columnCount(); ++c) {
        const std::string text = GetCellText(SSP_TEXT, c, 0);
        lines = std::max(lines, 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')));
    }
    const QHeaderView* header = horizontalHeader();
    return lines * header->fontMetrics().lineSpacing() +
           2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
}

void CSpreadSheetView::ApplyRowHeights() {
    // The common height first: the rows' own ones stand over it.
    for (const auto& [row, height] : GetRowHeights())
        if (row == -1) ApplyRowHeight(row);
    for (const auto& [row, height] : GetRowHeights())
        if (row != -1) ApplyRowHeight(row);
}

void CSpreadSheetView::OnRowHeightChanged(int row) {
    if (row == -1)
        ApplyRowHeights();
    else
        ApplyRowHeight(row);
    int first = 0, count = 0;
    GetVisibleRows(first, count);
    EnsureRowsLoaded(first, count);
}

// ---- the active cell and the selection ----

bool CSpreadSheetView::UserMove(int col, int row) {
    FinishEditing();
    return MoveActiveCell(col, row);
}

void CSpreadSheetView::OnActiveCellChanged() {
    if (m_syncing) return;
    const QModelIndex index = m_model->index(GetActiveRow() - 1, GetActiveCol() - 1);
    if (!index.isValid()) return;
    m_syncing = true;
    m_selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    m_syncing = false;
}

void CSpreadSheetView::OnSelectionChanged() {
    if (!m_syncing) SyncSelectionToView();
}

void CSpreadSheetView::SyncSelectionToView() {
    QItemSelection selection;
    const int rows = m_model->rowCount(), cols = m_model->columnCount();
    for (const CSheetBlock& b : GetSelectedBlocks()) {
        const int c1 = b.col <= 0 ? 0 : b.col - 1, r1 = b.row <= 0 ? 0 : b.row - 1;
        const int c2 = b.col2 == -1 || b.col <= 0 ? cols - 1 : b.col2 - 1;
        const int r2 = b.row2 == -1 || b.row <= 0 ? rows - 1 : b.row2 - 1;
        if (c1 <= c2 && r1 <= r2 && r2 < rows && c2 < cols)
            selection.select(m_model->index(r1, c1), m_model->index(r2, c2));
    }
    m_syncing = true;
    m_selection->select(selection, QItemSelectionModel::ClearAndSelect);
    m_syncing = false;
}

void CSpreadSheetView::SyncSelectionFromView() {
    if (m_syncing) return;
    const QItemSelection selection = m_selection->selection();
    std::vector<CSheetBlock> blocks;
    const int cols = m_model->columnCount();
    // The current cell alone is no block.
    const bool single =
        selection.size() == 1 && selection[0].width() == 1 && selection[0].height() == 1;
    if (!single)
        for (const QItemSelectionRange& r : selection) {
            const bool wholeRows = r.left() == 0 && r.right() == cols - 1;
            blocks.push_back({wholeRows ? -1 : r.left() + 1, r.top() + 1,
                              wholeRows ? -1 : r.right() + 1, r.bottom() + 1});
        }
    if (blocks == GetSelectedBlocks()) return;
    m_syncing = true;
    SelectBlocks(blocks);
    m_syncing = false;
}

// ---- editing ----

bool CSpreadSheetView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    const bool opened = QTableView::edit(index, trigger, event);
    // Installed after the delegate's own filter, so that the sheet sees each key first.
    if (opened && m_editor != nullptr) m_editor->installEventFilter(this);
    return opened;
}

void CSpreadSheetView::OnEditorOpened(QWidget* editor, int col, int row) {
    m_editor = editor;
    m_editCol = col;
    m_editRow = row;
    m_textAtEditStart = GetCellText(SSP_TEXT, col, row);
    m_dataChangedAtEditStart = GetBool(SSP_DATA_CHANGED);
    m_listTyped = 0;
    if (QLineEdit* line = EditLine(editor)) {
        connect(line, &QLineEdit::textEdited, this,
                [this](const QString& text) { OnEditorTextEdited(text); });
    } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // An item chosen otherwise than by typing (arrow keys, the open list) starts the typing
        // afresh.
        connect(combo, &QComboBox::currentIndexChanged, this, [this] {
            if (!m_choosingByTyping) m_listTyped = 0;
        });
    }
    FireEditMode(col, row, 1, false);
}

void CSpreadSheetView::OnEditorTextEdited(const QString& text) {
    if (m_editor == nullptr) return;
    // While a cell is edited its text is the editor's.
    SetCellValue(SSP_TEXT, m_editCol, m_editRow, text.toStdString());
    SetBool(SSP_DATA_CHANGED, true);
}

void CSpreadSheetView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (editor != m_editor || m_editor == nullptr) {
        QTableView::closeEditor(editor, hint);
        return;
    }
    const int col = m_editCol, row = m_editRow;
    bool changed = GetCellText(SSP_TEXT, col, row) != m_textAtEditStart;
    if (hint == QAbstractItemDelegate::RevertModelCache) {
        SetCellValue(SSP_TEXT, col, row, m_textAtEditStart);
        SetBool(SSP_DATA_CHANGED, m_dataChangedAtEditStart);
        changed = false;
    }
    m_editor = nullptr;
    const bool next = hint == QAbstractItemDelegate::EditNextItem;
    const bool previous = hint == QAbstractItemDelegate::EditPreviousItem;
    QTableView::closeEditor(editor, next || previous ? QAbstractItemDelegate::NoHint : hint);
    FireEditMode(col, row, 0, changed);
    if (changed) FireCellChanged(col, row);
    if (next || previous) Advance(next);
}

void CSpreadSheetView::FinishEditing() {
    if (m_editor == nullptr) return;
    QWidget* editor = m_editor;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void CSpreadSheetView::Advance(bool next) {
    const int cols = m_model->columnCount(), rows = m_model->rowCount();
    int col = GetActiveCol() + (next ? 1 : -1), row = GetActiveRow();
    if (col > cols) col = 1, ++row;
    if (col < 1) col = cols, --row;
    if (row < 1 || row > rows) {
        FireAdvance(next);
        return;
    }
    m_selection->setCurrentIndex(m_model->index(row - 1, col - 1),
                                 QItemSelectionModel::ClearAndSelect);
}

// ---- keys ----

int CSpreadSheetView::VirtualKeyOf(int qtKey) {
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;  // the same codes
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;
    switch (qtKey) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        default:
            return 0;
    }
}

bool CSpreadSheetView::OfferKeyDown(QKeyEvent* event) {
    const int key = VirtualKeyOf(event->key());
    if (key == 0) return true;
    return FireKeyDown(key, ShiftState(event->modifiers())) != 0;
}

char32_t CSpreadSheetView::OfferCharacter(QKeyEvent* event, QWidget* editor) {
    const char32_t ch = TypedCharacter(event);
    if (ch == 0) return 0;
    int start = 0, length = 0;
    if (QLineEdit* line = EditLine(editor)) {
        start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        length = static_cast<int>(line->selectedText().size());
    } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // A list chosen from by typing: what was typed is the item's beginning, the rest of the
        // item as if selected after the caret.
        start = m_listTyped;
        length = std::max(
            0, static_cast<int>(combo->currentText().toStdU32String().size()) - m_listTyped);
    }
    SetInt(SSP_EDIT_SEL_START, start);
    SetInt(SSP_EDIT_SEL_LENGTH, length);
    return static_cast<char32_t>(FireKeyPress(static_cast<int>(ch)));
}

void CSpreadSheetView::keyPressEvent(QKeyEvent* event) {
    if (!OfferKeyDown(event)) return;
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        Advance(event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ShiftModifier) == 0);
        return;
    }
    if (TypedCharacter(event) != 0 && m_editor == nullptr) {
        const char32_t ch = OfferCharacter(event, nullptr);
        if (ch == 0) return;
        const QModelIndex index = currentIndex();
        if (!index.isValid() || (m_model->flags(index) & Qt::ItemIsEditable) == 0) return;
        // Typing into a cell replaces its text.
        if (!edit(index, QAbstractItemView::AllEditTriggers, nullptr) || m_editor == nullptr)
            return;
        if (QLineEdit* line = EditLine(m_editor)) {
            line->setText(TextOf(ch));
            OnEditorTextEdited(line->text());
        } else if (auto* combo = qobject_cast<QComboBox*>(m_editor)) {
            // A list that cannot be typed into takes the key as the beginning of the item to
            // choose, or as the beginning of a text of the user's.
            ChooseByTyping(combo, ch);
        }
        return;
    }
    QTableView::keyPressEvent(event);
}

void CSpreadSheetView::ChooseByTyping(QComboBox* combo, char32_t ch) {
    const QString typed = combo->currentText().left(m_listTyped) + TextOf(ch);
    const int found = combo->findText(typed, Qt::MatchStartsWith);
    if (found < 0) {
        KeepTyped(combo, typed);
        return;
    }
    m_choosingByTyping = true;
    combo->setCurrentIndex(found);
    m_choosingByTyping = false;
    m_listTyped = static_cast<int>(typed.toStdU32String().size());
    OnEditorTextEdited(combo->currentText());
}

void CSpreadSheetView::KeepTyped(QComboBox* combo, const QString& typed) {
    // A text that begins no item is the user's as typed: the list takes it and the keys that
    // follow as a line, and the grid reads the whole text when the cell is left (and names all of
    // it when no item has it).
    combo->setEditable(true);
    combo->setCompleter(nullptr);
    combo->setInsertPolicy(QComboBox::NoInsert);
    QLineEdit* line = combo->lineEdit();
    connect(line, &QLineEdit::textEdited, this,
            [this](const QString& text) { OnEditorTextEdited(text); });
    combo->setEditText(typed);
    line->setFocus(Qt::OtherFocusReason);
    OnEditorTextEdited(typed);
}

void CSpreadSheetView::keyboardSearch(const QString& search) {
    // Typed keys go to the active cell alone; they never move to another cell that begins so.
    (void)search;
}

bool CSpreadSheetView::eventFilter(QObject* watched, QEvent* event) {
    // A click beside the cell on what takes no focus (a tool of the form's bar) does not leave
    // it: the editor stays open, and the tool's command reads the text.
    if (watched == m_editor && m_editor != nullptr && event->type() == QEvent::FocusOut &&
        KeepFocusAfterClickAround(m_editor, *static_cast<QFocusEvent*>(event)))
        return true;
    if (watched == m_editor && m_editor != nullptr && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason) {
        // A menu over the cell: the editor stays open with its text (the delegate would close
        // it), so that the menu's command reads what was typed.
        return true;
    }
    if (watched == m_editor && m_editor != nullptr && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == 0) {
            // Return enters the text: the editor closes, then the grid hears the key and writes
            // the cell as on leaving it.
            FinishEditing();
            OfferKeyDown(key);
            return true;
        }
        if (!OfferKeyDown(key)) return true;
        auto* list = qobject_cast<QComboBox*>(m_editor);
        if (list != nullptr && list->isEditable()) list = nullptr;
        if (list != nullptr && key->key() == Qt::Key_Backspace) {
            m_listTyped = std::max(0, m_listTyped - 1);
            return true;
        }
        const char32_t typed = TypedCharacter(key);
        if (typed == 0) return QTableView::eventFilter(watched, event);
        const char32_t ch = OfferCharacter(key, m_editor);
        if (ch == 0) return true;
        if (list != nullptr) {
            // A list that cannot be typed into: the key goes on with the item's beginning,
            // blanks included; it never opens the list or searches it afresh.
            ChooseByTyping(list, ch);
            return true;
        }
        if (ch != typed) {
            // The grid typed another character in place of the key's.
            if (QLineEdit* line = EditLine(m_editor)) {
                line->insert(TextOf(ch));
                OnEditorTextEdited(line->text());
            }
            return true;
        }
    }
    return QTableView::eventFilter(watched, event);
}

// ---- mouse, menu, tips and focus ----

void CSpreadSheetView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        FireRowOpened(CSpreadSheetModel::SheetCol(index), CSpreadSheetModel::SheetRow(index));
}

void CSpreadSheetView::contextMenuEvent(QContextMenuEvent* event) {
    // The scroll area hands the viewport's menu events on in viewport coordinates.
    const QPoint at = event->pos();
    const QModelIndex index = indexAt(at);
    FireRightClick(1, index.isValid() ? CSpreadSheetModel::SheetCol(index) : 0,
                   index.isValid() ? CSpreadSheetModel::SheetRow(index) : 0, at.x(), at.y());
}

bool CSpreadSheetView::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QTableView::viewportEvent(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const CSheetTooltip tip = index.isValid() ? FireTooltip(CSpreadSheetModel::SheetCol(index),
                                                            CSpreadSheetModel::SheetRow(index))
                                              : CSheetTooltip{};
    if (tip.show)
        QToolTip::showText(help->globalPos(), QString::fromStdString(tip.text), viewport());
    else
        QToolTip::hideText();
    return true;
}

void CSpreadSheetView::OnFocusChanged(QWidget* /*old*/, QWidget* now) {
    // Where the focus was is what was noted when it came there: the widget the application names
    // as the old one may already be deleted (an editor deleted later while it held the focus),
    // and is never read.
    const bool wasPopup = m_focusInPopup, was = m_focusInSheet;
    m_focusInPopup = IsPopup(now);
    m_focusInSheet = Owns(now);
    // A menu opened over the sheet takes the focus only while it shows, and gives it back before
    // its command runs: that is no leaving of the sheet (the command reads the open cell itself).
    if (wasPopup || m_focusInPopup) return;
    const bool is = m_focusInSheet;
    if (!was && is) FireSetFocus();
    // Focus to any window outside the sheet and its editor: what was typed is written.
    if (was && !is) FireKillFocus();
}
