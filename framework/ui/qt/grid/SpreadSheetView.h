// The sheet on the screen: a table view over the sheet's store in virtual mode. It asks for the
// rows about to show (on first show, scrolling, resizing, a new row count and action 30) and
// shows each cell as the store has it: text, check box, drop-down list (typeable or not), colours,
// font and lock. The user's moves go through a selection model that offers every move to the
// grid first (leave-cell, which may refuse it); typing goes through the key events (key down and
// key press, which may change or swallow the key) before it reaches the cell editor, and the
// editor's text is the cell's text while it is edited. Leaving the sheet and its cell editor for
// any other window is told as a focus loss. Column widths are in characters of the sheet font,
// row heights in points, shown at the screen's logical resolution.
#pragma once

#include <QTableView>
#include <functional>
#include <vector>

#include "framework/ui/SpreadSheet.h"

class CSpreadSheetModel;
class CVxCmdTarget;
class CVxCommandRouter;
class QComboBox;
class QFontMetrics;
class QMenu;

class CSpreadSheetView : public QTableView, public CSpreadSheet {
public:
    explicit CSpreadSheetView(QWidget* parent = nullptr, int columns = 1);
    ~CSpreadSheetView() override;

    // ---- the window of the sheet ----
    void SetFocus() override;
    bool HasFocus() const override;
    RECT GetWindowRect() const override;
    void MoveWindow(const RECT& rect) override;
    // Pops the menu up at the point (viewport coordinates) without waiting; its commands' states
    // come from the command chain when it shows, and a chosen one goes to the first target that
    // takes it.
    void TrackPopupMenu(const std::vector<CSheetMenuItem>& items, int x, int y) override;
    // The panes are the framework views inside the three-pane frame above the sheet.
    bool SendToOtherPanes(unsigned message, WPARAM wParam, LPARAM lParam, LRESULT& answer) override;

    // The targets of the pop-up menu's commands, first to last; by default the grid receiving
    // the events, then the framework windows above the sheet.
    using CommandChain = std::function<std::vector<CVxCmdTarget*>()>;
    void SetCommandChain(CommandChain chain) { m_chain = std::move(chain); }
    std::vector<CVxCmdTarget*> GetCommandChain() const;
    // The menu shown last (object name "vxSheetMenu"), null before the first.
    QMenu* GetPopupMenu() const { return m_menu; }

    CSpreadSheetModel* GetModel() const { return m_model; }
    // As wide as the row headers and the shown columns (so a form gives the grid the width its
    // columns take); the table view's height.
    QSize sizeHint() const override;
    // Commits and closes the cell editor, when one is open (edit mode ends).
    void FinishEditing() override;
    // The pixel width of one character of the sheet's font.
    int CharWidth() const;
    // Pixels of a length in points (1/72 inch) at a resolution in dots per inch; at least 1.
    static int PointsToPixels(double points, int dpi);

    // Windows key codes of the key-down event, from Qt's keys (0 for keys without one).
    static int VirtualKeyOf(int qtKey);

protected:
    // ---- the store's hooks ----
    void GetVisibleRows(int& first, int& count) const override;
    void OnCellPropertyChanged(int id, int col, int row, int col2, int row2) override;
    void OnShapeChanged() override;
    void OnActiveCellChanged() override;
    void OnSelectionChanged() override;
    void OnTopRowChanged() override;
    void OnColWidthChanged(int col) override;
    void OnRowHeightChanged(int row) override;

    // ---- Qt ----
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    // Nothing: keys never make another cell current by its text.
    void keyboardSearch(const QString& search) override;

private:
    class Delegate;
    class SelectionModel;
    friend class Delegate;
    friend class SelectionModel;

    // The user moves to a cell: event 17 first; false when the grid refused.
    bool UserMove(int col, int row);
    // Key down (-602): false when the key was swallowed. Key press (-603): the character to
    // type, 0 when swallowed or when the key types none.
    bool OfferKeyDown(QKeyEvent* event);
    char32_t OfferCharacter(QKeyEvent* event, QWidget* editor);
    void OnEditorOpened(QWidget* editor, int col, int row);
    void OnEditorTextEdited(const QString& text);
    // A list that cannot be typed into: the first item that begins with what was typed and the
    // character, in either case; when none does, the typed text kept as the cell's text.
    void ChooseByTyping(QComboBox* combo, char32_t ch);
    // Makes the list show the typed text, which begins no item, and take further keys as text.
    void KeepTyped(QComboBox* combo, const QString& typed);
    // Tab and Shift+Tab: the next or previous cell, or event 1 at either end.
    void Advance(bool next);
    void OnFocusChanged(QWidget* old, QWidget* now);
    void SyncSelectionToView();
    void SyncSelectionFromView();
    // Makes the column as wide as the sheet sets it, and at least as wide as every text it shows.
    void ApplyColumnWidth(int col);
    // Widens the columns of a cell area whose texts changed to show the texts whole.
    void FitColumnsToText(int col, int row, int col2, int row2);
    // The pixels a text takes in a cell of the font, with the cell's margins; 0 for no text.
    int TextWidth(const QFontMetrics& metrics, const QString& text) const;
    int CellTextWidth(int col, int row) const;
    // Shows the height the sheet keeps for the row (0 the header row, -1 every row), or for
    // every row when the rows were made anew.
    void ApplyRowHeight(int row);
    // The height the header row needs for its texts of most lines, with the header's margins.
    int HeaderTextHeight() const;
    void ApplyRowHeights();
    bool Owns(const QWidget* widget) const;

    CSpreadSheetModel* m_model;
    SelectionModel* m_selection;
    QMenu* m_menu = nullptr;
    CVxCommandRouter* m_router = nullptr;  // a child: the commands of the pop-up menus
    CommandChain m_chain;
    QWidget* m_editor = nullptr;
    int m_editCol = 0, m_editRow = 0;
    std::string m_textAtEditStart;
    bool m_dataChangedAtEditStart = false;
    // Characters typed into the open list that cannot be typed into: the chosen item begins so.
    int m_listTyped = 0;
    bool m_choosingByTyping = false;
    bool m_syncing = false;
    bool m_scrolling = false;
    // Where the focus is, as the last focus change left it: in the sheet or its editor, in a menu.
    bool m_focusInSheet = false;
    bool m_focusInPopup = false;
};
