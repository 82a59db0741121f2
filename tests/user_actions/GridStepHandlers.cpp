// The grid steps: a text typed into a cell (or with a command given while it waits in the cell's
// editor), a text pasted at a cell, a cell copied, a row inserted or deleted, and a block of
// cells copied and pasted back onto itself.
#include <QAbstractItemModel>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <algorithm>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxUndoList.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/grid/SpreadSheetModel.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "platform/clipboard.h"
#include "tests/user_actions/DriverWidgets.h"
#include "tests/user_actions/RecordBehind.h"
#include "tests/user_actions/StepFamilies.h"

namespace user_actions {
namespace {

// "<row> of grid <n>" into the step.
bool RowOf(LineReader& in, UserStep& step) {
    const std::optional<int> row = in.Number();
    if (!row || !in.TakeAll({"of", "grid"})) return false;
    const std::optional<int> grid = in.Number();
    if (!grid) return false;
    step.row = *row, step.grid = *grid;
    return true;
}

LineRead ReadTypeCell(LineReader& in, UserStep& step) {
    if (!TypedInto(in, step, {"cell"})) return LineRead::NotThis;
    return in.CellOf(step) ? LineRead::Read : LineRead::Malformed;
}

// A cell's line that goes on with "then <command>"; any other is the plain typing's (whose
// answers are those of the cell's own windows, a refusal's message).
LineRead ReadTypeCellThen(LineReader& in, UserStep& step) {
    const std::size_t start = in.At();
    if (ReadTypeCell(in, step) == LineRead::Read && ThenCommand(in, step)) return LineRead::Read;
    in.Back(start);
    return LineRead::NotThis;
}

LineRead ReadPaste(LineReader& in, UserStep& step) {
    if (!in.Take("paste")) return LineRead::NotThis;
    const std::optional<std::string> text = in.Text();
    if (!text || !in.TakeAll({"at", "cell"}) || !in.CellOf(step)) return LineRead::Malformed;
    step.text = *text;
    return LineRead::Read;
}

std::string CopyPasteBackLine(const UserStep& step) {
    return "copy cells " + std::to_string(step.row) + "," + std::to_string(step.column) + " to " +
           std::to_string(step.lastRow) + "," + std::to_string(step.lastColumn) + " of grid " +
           std::to_string(step.grid) + " and paste them back";
}

LineRead ReadCopyPasteBack(LineReader& in, UserStep& step) {
    if (!in.TakeAll({"copy", "cells"})) return LineRead::NotThis;
    const std::optional<int> row = in.Number();
    if (!row || !in.Take(",")) return LineRead::Malformed;
    const std::optional<int> column = in.Number();
    if (!column || !in.Take("to") || !in.CellOf(step) ||
        !in.TakeAll({"and", "paste", "them", "back"}))
        return LineRead::Malformed;
    step.lastRow = step.row, step.lastColumn = step.column;
    step.row = *row, step.column = *column;
    return LineRead::Read;
}

// A block of the rows that hold something: the grid's empty rows below them make rows when
// pasted onto.
std::optional<UserStep> FilledBlock(CSpreadSheetView* grid, const ActionChoice& choice,
                                    UserStep step) {
    QAbstractItemModel* model = grid->GetModel();
    int filled = 0;
    for (int r = 0; r < model->rowCount(); ++r)
        for (int c = 0; c < model->columnCount(); ++c)
            if (!model->data(model->index(r, c), Qt::DisplayRole).toString().isEmpty())
                filled = r + 1;
    const int columns = model->columnCount();
    if (filled == 0 || columns == 0) return std::nullopt;
    step.row = static_cast<int>(choice.row % filled) + 1;
    step.column = static_cast<int>(choice.column % columns) + 1;
    step.lastRow = std::min(filled, step.row + static_cast<int>(choice.pick / 4 % 3));
    step.lastColumn = std::min(columns, step.column + static_cast<int>(choice.pick / 12 % 4));
    return step;
}

}  // namespace

bool StepFamilies::GridCell(CUserActionDriver& d, const ActionChoice& choice, bool anyRow,
                            UserStep& step) {
    const std::vector<CSpreadSheetView*> grids = Grids(d.ActiveChild());
    if (grids.empty()) return false;
    step.grid = static_cast<int>(choice.pick % grids.size()) + 1;
    QAbstractItemModel* model = grids[step.grid - 1]->GetModel();
    const int rows = model->rowCount();
    const int columns = model->columnCount();
    if (rows == 0 || columns == 0) return false;
    step.row = static_cast<int>(choice.row % (anyRow ? rows : std::min(rows, 8))) + 1;
    step.column = static_cast<int>(choice.column % columns) + 1;
    return true;
}

std::vector<StepHandler> StepFamilies::Grid() {
    // A typed or pasted text at a cell among the first rows; a copy or a row anywhere.
    const auto typedAtCell = [](CUserActionDriver& d, const ActionChoice& choice, UserStep step) {
        if (!GridCell(d, choice, false, step)) return Elsewhere(d, choice);
        step.text = choice.text;
        return step;
    };
    const auto atRow = [](CUserActionDriver& d, const ActionChoice& choice, UserStep step) {
        if (!GridCell(d, choice, true, step)) return Elsewhere(d, choice);
        step.column = 0;
        return step;
    };
    const auto playRow = [](CUserActionDriver& d, const UserStep& step, Played&) {
        d.PlayGridRow(step);
    };
    return {
        {StepKind::TypeCell,
         [](const UserStep& step) { return "type " + Quoted(step.text) + " into " + Cell(step); },
         ReadTypeCell, typedAtCell,
         [](CUserActionDriver& d, const UserStep& step, Played& played) {
             played.entry = d.PlayTypeCell(step);
         }},
        {StepKind::TypeCellThen,
         [](const UserStep& step) {
             return "type " + Quoted(step.text) + " into " + Cell(step) + " then " + step.command;
         },
         ReadTypeCellThen,
         [](CUserActionDriver& d, const ActionChoice& choice, UserStep step) {
             if (!GridCell(d, choice, false, step)) return Elsewhere(d, choice);
             step.text = choice.text;
             step.command = TypedTextCommands()[choice.command % TypedTextCommands().size()];
             return step;
         },
         [](CUserActionDriver& d, const UserStep& step, Played& played) {
             played.typedCommand = d.PlayTypedThen(step);
         },
         // Fil > Lukk among the commands closes the window.
         false},
        {StepKind::Paste,
         [](const UserStep& step) { return "paste " + Quoted(step.text) + " at " + Cell(step); },
         ReadPaste, typedAtCell,
         [](CUserActionDriver& d, const UserStep& step, Played& played) {
             played.entry = d.PlayPaste(step);
         }},
        {StepKind::Copy, [](const UserStep& step) { return "copy " + Cell(step); },
         [](LineReader& in, UserStep& step) {
             if (!in.TakeAll({"copy", "cell"})) return LineRead::NotThis;
             return in.CellOf(step) ? LineRead::Read : LineRead::Malformed;
         },
         [](CUserActionDriver& d, const ActionChoice& choice, UserStep step) {
             if (!GridCell(d, choice, true, step)) return Elsewhere(d, choice);
             return step;
         },
         [](CUserActionDriver& d, const UserStep& step, Played&) {
             CSpreadSheetView* grid = d.FoundGrid(step.grid);
             if (grid == nullptr || !d.ClickFoundCell(grid, step.row, step.column)) return;
             QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
             QApplication::processEvents();
         }},
        {StepKind::InsertRow,
         [](const UserStep& step) {
             return "insert row at " + std::to_string(step.row) + " of grid " +
                    std::to_string(step.grid);
         },
         [](LineReader& in, UserStep& step) {
             if (!in.TakeAll({"insert", "row", "at"})) return LineRead::NotThis;
             return RowOf(in, step) ? LineRead::Read : LineRead::Malformed;
         },
         atRow, playRow},
        {StepKind::DeleteRow,
         [](const UserStep& step) {
             return "delete row " + std::to_string(step.row) + " of grid " +
                    std::to_string(step.grid);
         },
         [](LineReader& in, UserStep& step) {
             if (!in.TakeAll({"delete", "row"})) return LineRead::NotThis;
             return RowOf(in, step) ? LineRead::Read : LineRead::Malformed;
         },
         atRow, playRow},
        {StepKind::CopyPasteBack, CopyPasteBackLine, ReadCopyPasteBack,
         [](CUserActionDriver& d, const ActionChoice& choice, UserStep step) {
             // A block of one of the grids that hold something.
             const std::vector<CSpreadSheetView*> grids = Grids(d.ActiveChild());
             std::vector<UserStep> blocks;
             for (std::size_t g = 0; g < grids.size(); ++g) {
                 step.grid = static_cast<int>(g) + 1;
                 if (const std::optional<UserStep> block = FilledBlock(grids[g], choice, step))
                     blocks.push_back(*block);
             }
             if (!blocks.empty()) return blocks[choice.pick % blocks.size()];
             // Grids with nothing in them: the user first types a number into a cell of one.
             if (!GridCell(d, choice, false, step)) return Elsewhere(d, choice);
             step.kind = StepKind::TypeCell;
             step.text = "1";
             return step;
         },
         [](CUserActionDriver& d, const UserStep& step, Played& played) {
             played.roundTrips = d.PlayCopyPasteBack(step);
         }},
    };
}

QPointer<CSpreadSheetView> CUserActionDriver::ClickCellToEnter(const UserStep& step) {
    CSpreadSheetView* grid = FoundGrid(step.grid);
    const std::size_t shown = m_shown.size();
    if (grid == nullptr || !ClickFoundCell(grid, step.row, step.column)) return nullptr;
    NoteLeft();
    QPointer<CSpreadSheetView> kept(grid);
    if (m_shown.size() != shown) return nullptr;
    if (!kept || !HasFocusIn(kept)) {
        m_unfocused.push_back("cell " + std::to_string(step.row) + "," +
                              std::to_string(step.column) + " of grid " +
                              std::to_string(step.grid));
        return nullptr;
    }
    return kept;
}

Entry CUserActionDriver::PlayTypeCell(const UserStep& step) {
    Entry entry;
    const QPointer<CSpreadSheetView> kept = ClickCellToEnter(step);
    if (!kept) return entry;
    const QString text = QString::fromStdString(step.text);
    if (text.isEmpty()) {
        // Nothing typed: the cell's editor opened and left empty.
        Press(Qt::Key_F2);
        // A cell that opens no text editor (a list's, or a locked one) takes nothing typed.
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (edit == nullptr || !kept || !kept->isAncestorOf(edit)) {
            Press(Qt::Key_Escape);
            return entry;
        }
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        Press(Qt::Key_Delete);
    } else {
        TypeKeys(text.left(1));
        // A list cell takes no typed text: its editor picks by the key, which is no entry; nor
        // does a cell that opens no editor (the user sees nothing typed).
        QWidget* editor = QApplication::focusWidget();
        if (qobject_cast<QComboBox*>(editor) != nullptr) {
            Press(Qt::Key_Escape);
            return entry;
        }
        if (editor == nullptr || editor == kept) return entry;
        TypeKeys(text.mid(1));
    }
    Press(Qt::Key_Tab);
    m_readEntry = [step, kept] {
        return Entry{{CellValue(kept, step.row, step.column, step.text)}};
    };
    return m_readEntry();
}

Entry CUserActionDriver::PlayPaste(const UserStep& step) {
    Entry entry;
    const QPointer<CSpreadSheetView> kept = ClickCellToEnter(step);
    if (!kept) return entry;
    Clipboard().SetText(step.text);
    QTest::keyClick(kept, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    m_readEntry = [step, kept] { return PastedEntry(step, kept); };
    return m_readEntry();
}

void CUserActionDriver::PlayGridRow(const UserStep& step) {
    CSpreadSheetView* grid = FoundGrid(step.grid);
    if (grid == nullptr) return;
    if (step.kind == StepKind::DeleteRow) {
        // The row header clicked, then Delete.
        QHeaderView* header = grid->verticalHeader();
        if (step.row < 1 || step.row > header->count()) {
            NotFound("row " + std::to_string(step.row) + " of grid " + std::to_string(step.grid));
            return;
        }
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->width() / 2, header->sectionViewportPosition(step.row - 1) +
                                            header->sectionSize(step.row - 1) / 2));
        QApplication::processEvents();
        Press(Qt::Key_Delete);
        return;
    }
    // The grid's menu on a cell of the row, and its "insert row".
    if (!ClickFoundCell(grid, step.row, 1)) return;
    const QPoint at = grid->visualRect(CellIndex(grid, step.row, 1)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid->viewport(), &event);
    if (QMenu* menu = grid->GetPopupMenu()) {
        for (QAction* action : menu->actions())
            if (action->property("vxId").toUInt() == kCmdInsertRow && action->isEnabled())
                action->trigger();
        menu->hide();
    }
    QApplication::processEvents();
}

std::vector<RoundTrip> CUserActionDriver::PlayCopyPasteBack(const UserStep& step) {
    CPxtDocument* document = ActiveDocument();
    CSpreadSheetView* grid = FoundGrid(step.grid);
    if (document == nullptr || grid == nullptr) return {};
    const QModelIndex last = CellIndex(grid, step.lastRow, step.lastColumn);
    if (!CellIndex(grid, step.row, step.column).isValid() || !last.isValid()) {
        NotFound("cells " + std::to_string(step.row) + "," + std::to_string(step.column) + " to " +
                 std::to_string(step.lastRow) + "," + std::to_string(step.lastColumn));
        return {};
    }
    RoundTrip trip;
    trip.kind = RoundTrip::Kind::CopyPasteBack;
    trip.where = "cells " + std::to_string(step.row) + "," + std::to_string(step.column) + " to " +
                 std::to_string(step.lastRow) + "," + std::to_string(step.lastColumn) +
                 " of grid " + std::to_string(step.grid);
    trip.from = ContentOf(document);
    const CVxUndoList& undo = document->GetUndoList();
    const int count = undo.GetUndoCount();
    const void* newest = undo.PeekUndo();
    QPointer<CSpreadSheetView> kept(grid);
    // The block: its first cell clicked, its last one clicked with Shift held.
    if (!ClickCell(grid, step.row, step.column) || !kept) return {};
    grid->scrollTo(last);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      grid->visualRect(last).center());
    QApplication::processEvents();
    // What an earlier copy left on the clipboard is no part of this trip: a copy that takes
    // nothing (an editor still open after a refusal copies its own selection) pastes nothing.
    const std::string nothingCopied = "user actions: nothing copied";
    Clipboard().SetText(nothingCopied);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    QApplication::processEvents();
    if (Clipboard().GetText().value_or(nothingCopied) == nothingCopied) return {};
    if (!kept || !ClickCell(kept, step.row, step.column) || !kept) return {};
    QTest::keyClick(kept, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    LetTheProgramIdle();
    trip.back = ContentOf(document);
    // A history at its depth drops its oldest action for the new one: the newest tells then.
    trip.newActions = std::max(undo.GetUndoCount() - count, undo.PeekUndo() != newest ? 1 : 0);
    return {trip};
}

}  // namespace user_actions
