// The grid on the sheet of the screen, driven as a user would on the offscreen platform: the
// rows it asks for, typing and leaving cells, clicking another field, the context menu, and copy
// and paste of a block.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <cstring>
#include <functional>

#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/tests/test_records.h"
#include "framework/ui/ListSpreadControl.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/VxHost.h"
#include "framework/ui/qt/grid/SpreadSheetModel.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "framework/ui/qt/shell/VxWnd.h"
#include "framework/ui/qt/tests/FormDriving.h"
#include "framework/ui/tests/GridTestRecords.h"
#include "platform/clipboard.h"
#include "platform/messagebox.h"

namespace {

// A form with a grid of three columns (int 5-10, text, float) over list A, and a line edit.
struct Form : GridTestRecords {
    using Maker = std::function<std::unique_ptr<CListSpreadControl>(CSpreadSheetView*, CVxHost*)>;
    explicit Form(const Maker& make = nullptr) {
        CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", ","}});
        SetClipboard(&clipboard);
        auto* layout = new QVBoxLayout(&form);
        view = new CSpreadSheetView(&form, 3);
        view->setObjectName("grid");
        sibling = new QLineEdit(&form);
        sibling->setObjectName("sibling");
        layout->addWidget(view);
        layout->addWidget(sibling);
        grid = make ? make(view, &host) : std::make_unique<CListSpreadControl>(view, &host);
        grid->Initialize(false);
        info.SetRootSource(t.run);
        info.MapColumn(0, kInt);
        info.MapColumn(1, kText);
        info.MapColumn(2, kFloat);
        grid->SetColumnSource(1, kInt, 0);
        grid->SetColumnSource(2, kText, 1);
        grid->SetColumnSource(3, kFloat, 2);
    }
    ~Form() {
        grid.reset();
        SetClipboard(nullptr);
    }
    // Binds the grid to list A and shows the form.
    void Show(int width = 400, int height = 300) {
        info.SetMainSource(&t.A());
        grid->SetSpreadInfo(&info);
        grid->OnMessage(WM_VX_REFRESH, 0, 0);
        form.resize(width, height);
        form.show();
        Activate();
    }
    // Clicks the cell (1-based as the sheet counts).
    void Click(int col, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const QModelIndex index = view->GetModel()->index(row - 1, col - 1);
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers,
                          view->visualRect(index).center());
    }
    // Clicks the row's header (1-based as the sheet counts).
    void ClickHeader(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QHeaderView* header = view->verticalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, modifiers,
                          QPoint(header->width() / 2, header->sectionViewportPosition(row - 1) +
                                                          header->sectionSize(row - 1) / 2));
    }
    void Type(const QString& text) {
        for (QChar c : text) {
            QWidget* target = QApplication::focusWidget();
            QTest::keyClick(target != nullptr ? target : view, c.toLatin1());
        }
    }
    void Key(Qt::Key key) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target != nullptr ? target : view, key);
    }
    QString Shown(int col, int row) const {
        return view->GetModel()
            ->data(view->GetModel()->index(row - 1, col - 1), Qt::DisplayRole)
            .toString();
    }
    // Right-clicks the cell and answers the menu's action of the command.
    QAction* MenuAction(int col, int row, unsigned id) {
        return formdriving::CellMenuAction(view, col, row, id);
    }
    void Choose(QAction* action) {
        action->trigger();
        if (QMenu* menu = view->GetPopupMenu()) menu->close();
        // The offscreen platform leaves no window active after a pop-up closes.
        Activate();
    }
    void Activate() {
        form.activateWindow();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QApplication::processEvents();
    }

    CVxSpreadInfo info;
    CVxHost host;
    CMemoryClipboard clipboard;
    CScriptedMessageBox box;
    QWidget form;
    CSpreadSheetView* view;
    QLineEdit* sibling;
    std::unique_ptr<CListSpreadControl> grid;
};

TEST(SpreadSheetView, OnlyTheVisibleRowsAreAskedForAndScrollingOrGrowingAsksForMore) {
    Form f;
    for (int i = 0; i < 10000; ++i) f.Add(5 + i % 6);
    f.Show(400, 300);
    const auto& asked = f.view->GetRowRequests();
    ASSERT_FALSE(asked.empty());
    int last = 0;
    for (const auto& [first, count] : asked) last = std::max(last, first + count - 1);
    const int showing =
        f.view->viewport()->height() / f.view->verticalHeader()->defaultSectionSize() + 1;
    EXPECT_LE(last, showing);
    EXPECT_EQ(f.Shown(1, 1), "5");
    EXPECT_EQ(f.Shown(1, 5001), "");  // never asked for

    f.view->verticalScrollBar()->setValue(5000);
    QApplication::processEvents();
    EXPECT_EQ(f.view->GetTopRow(), 5001);
    EXPECT_EQ(f.Shown(1, 5001), QString::number(5 + 5000 % 6));
    EXPECT_EQ(f.Shown(1, 4000), "");

    const int bottom = 5000 + showing;
    EXPECT_EQ(f.Shown(1, bottom + 3), "");
    f.form.resize(400, 700);
    QApplication::processEvents();
    EXPECT_EQ(f.Shown(1, bottom + 3), QString::number(5 + (bottom + 2) % 6));
}

TEST(SpreadSheetView, RowHeightsArePointsOnTheScreen) {
    // A point is 1/72 inch: 12.5 pt at 96 dpi is 16.67 px, shown as 17.
    struct Case {
        double points;
        int dpi, pixels;
    };
    for (const Case& c : {Case{12.5, 96, 17}, Case{21, 96, 28}, Case{24, 96, 32}, Case{24, 120, 40},
                          Case{10, 72, 10}, Case{0.1, 96, 1}})
        EXPECT_EQ(CSpreadSheetView::PointsToPixels(c.points, c.dpi), c.pixels)
            << c.points << " pt at " << c.dpi << " dpi";

    Form f;
    for (int i = 0; i < 5; ++i) f.Add(5 + i);
    // Given before the rows exist: the header row and row 2.
    f.grid->SetRowHeight(0, 21);
    f.grid->SetRowHeight(2, 24);
    f.Show();
    const int dpi = f.view->logicalDpiY();
    const int byDefault = f.view->verticalHeader()->defaultSectionSize();
    EXPECT_EQ(f.view->horizontalHeader()->height(), CSpreadSheetView::PointsToPixels(21, dpi));
    EXPECT_EQ(f.view->rowHeight(1), CSpreadSheetView::PointsToPixels(24, dpi));
    EXPECT_EQ(f.view->rowHeight(0), byDefault);
    if (dpi == 96) {  // the offscreen screen's resolution: the pixels checked by hand
        EXPECT_EQ(f.view->horizontalHeader()->height(), 28);
        EXPECT_EQ(f.view->rowHeight(1), 32);
    }
    // Given while the rows show: an existing row, and one smaller than the default.
    f.grid->SetRowHeight(3, 9);
    EXPECT_EQ(f.view->rowHeight(2), CSpreadSheetView::PointsToPixels(9, dpi));
    // Every row at once replaces the rows' own heights, also of rows added later.
    f.grid->SetRowHeight(-1, 15);
    const int fifteen = CSpreadSheetView::PointsToPixels(15, dpi);
    for (int r = 0; r < 5; ++r) EXPECT_EQ(f.view->rowHeight(r), fifteen) << "row " << r + 1;
    f.Add(11);
    f.grid->OnMessage(WM_VX_REFRESH, 0, 0);
    QApplication::processEvents();
    ASSERT_GE(f.view->GetModel()->rowCount(), 6);
    EXPECT_EQ(f.view->rowHeight(5), fifteen);
    EXPECT_EQ(f.view->horizontalHeader()->height(), CSpreadSheetView::PointsToPixels(21, dpi));
}

TEST(SpreadSheetView, TheVisibleRowsAreCountedAtTheirOwnHeights) {
    Form f;
    for (int i = 0; i < 300; ++i) f.Add(5 + i % 6);
    // Rows 1 to 3 tall, the others at the default height.
    for (int r = 1; r <= 3; ++r) f.grid->SetRowHeight(r, 60);
    f.Show(400, 500);
    const int tall = CSpreadSheetView::PointsToPixels(60, f.view->logicalDpiY());
    const int byDefault = f.view->verticalHeader()->defaultSectionSize();
    const int height = f.view->viewport()->height();
    ASSERT_GT(height, 3 * tall);
    const auto askedFor = [&f] {
        f.view->ClearRowRequestLog();
        f.view->RequestVisibleRows();
        const auto& asked = f.view->GetRowRequests();
        int last = 0;
        for (const auto& [first, count] : asked) last = std::max(last, first + count - 1);
        return last;
    };
    EXPECT_EQ(askedFor(), 3 + (height - 3 * tall + byDefault - 1) / byDefault);

    // Every row tall: far fewer rows show than at the default height.
    f.grid->SetRowHeight(-1, 60);
    EXPECT_EQ(askedFor(), (height + tall - 1) / tall);
    EXPECT_LT((height + tall - 1) / tall, (height + byDefault - 1) / byDefault);
}

TEST(SpreadSheetView, TypingAndTabWriteTheCell) {
    Form f;
    f.Show();
    f.Click(1, 1);  // the append row
    f.Type("7");
    f.Key(Qt::Key_Tab);
    ASSERT_EQ(f.t.A().GetCount(), 1);
    EXPECT_EQ(f.Rec(0)->m_int, 7);
    EXPECT_EQ(f.t.Undo().GetUndoLabel(), CSpreadControl::kUndoWriteData);
    EXPECT_EQ(f.view->currentIndex().column(), 1);
    EXPECT_EQ(f.Shown(1, 1), "7");
    EXPECT_EQ(f.view->GetModel()->rowCount(), 2);  // and a new append row
}

// Every key typed into a number cell reaches it, none dropped: the text is read whole when the
// cell is left. One that is no number ("7x", an int given a decimal) is refused with its message
// on Tab, Return or a click elsewhere: nothing is written, the cell shows the stored value again
// and the move goes on.
TEST(SpreadSheetView, EveryKeyReachesANumberCellAndATextThatIsNoNumberIsRefusedOnLeaving) {
    Form f;
    f.Add(6);
    f.Show();
    const int undo = f.t.Undo().GetUndoCount();
    const struct {
        const char* typed;
        Qt::Key leave;  // Qt::Key_unknown: a click into the field beside the grid
    } cases[] = {{"7x", Qt::Key_Tab}, {"3;2", Qt::Key_Return}, {"2,5", Qt::Key_unknown}};
    for (const auto& c : cases) {
        const std::size_t shown = f.box.Calls().size();
        f.Click(1, 1);
        f.Type(c.typed);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr) << c.typed;
        EXPECT_EQ(editor->text(), c.typed);
        if (c.leave == Qt::Key_unknown)
            QTest::mouseClick(f.sibling, Qt::LeftButton);
        else
            f.Key(c.leave);
        QApplication::processEvents();
        ASSERT_EQ(f.box.Calls().size(), shown + 1) << c.typed;
        EXPECT_EQ(f.box.Calls().back().text, "Kan ikke konvertere \"" + std::string(c.typed) +
                                                 "\" til heltall.\nUlovlig tegn.");
        EXPECT_EQ(f.Rec(0)->m_int, 6) << c.typed;
        EXPECT_EQ(f.Shown(1, 1), "6") << c.typed;
        EXPECT_EQ(f.t.Undo().GetUndoCount(), undo) << c.typed;
        EXPECT_EQ(f.host.GetBeeps(), 0);
        f.Activate();
    }
    f.Click(1, 1);
    f.Type("7");
    f.Key(Qt::Key_Tab);
    EXPECT_EQ(f.Rec(0)->m_int, 7);
    EXPECT_EQ(f.box.Calls().size(), 3u);
}

// A number the limits refuse, with the limits kept ("Nei"): the cell shows the stored value again
// and the Tab goes on; clicking about afterwards asks nothing more.
TEST(SpreadSheetView, ARefusedNumberIsAskedOnceAndTheCellShowsTheStoredValueAgain) {
    Form f;
    f.Add(6);
    f.Show();
    f.Click(1, 1);
    f.box.QueueAnswer(IDNO);
    f.Type("12");  // above 10
    f.Key(Qt::Key_Tab);
    EXPECT_EQ(f.Shown(1, 1), "6");
    EXPECT_EQ(f.view->currentIndex().column(), 1);
    EXPECT_EQ(f.Rec(0)->m_int, 6);
    ASSERT_EQ(f.box.Calls().size(), 1u);
    f.Click(1, 1);
    f.Click(2, 1);
    EXPECT_EQ(f.box.Calls().size(), 1u);
    EXPECT_EQ(f.Rec(0)->m_int, 6);
}

// Escape while a text is typed gives the stored value back, and the user moves on without a
// question.
TEST(SpreadSheetView, EscapeGivesBackTheStoredValueOfATypedText) {
    Form f;
    f.Add(6);
    f.Show();
    f.Click(1, 1);
    f.Type("-");  // a sign alone is no number
    f.Key(Qt::Key_Escape);
    EXPECT_EQ(f.Shown(1, 1), "6");
    f.Click(2, 1);
    EXPECT_EQ(f.view->currentIndex().column(), 1);
    EXPECT_TRUE(f.box.Calls().empty());
    EXPECT_EQ(f.Rec(0)->m_int, 6);
}

TEST(SpreadSheetView, ClickingAnotherFieldWritesTheTypedText) {
    Form f;
    f.Add(6);
    f.Show();
    f.Click(1, 1);
    f.Type("9");
    QTest::mouseClick(f.sibling, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.sibling);
    EXPECT_EQ(f.Rec(0)->m_int, 9);
    EXPECT_EQ(f.t.Undo().GetUndoCount(), 1);
}

// The application may name as the widget that lost the focus one that is already deleted (an
// editor deleted later while it held the focus): the sheet knows where the focus was without
// reading it, and the focus going to another field still writes the typed text.
TEST(SpreadSheetView, AFocusChangeNamingADeletedWidgetStillWritesTheTypedText) {
    Form f;
    f.Add(6);
    f.Show();
    f.Click(1, 1);
    f.Type("9");
    auto* gone = new QLineEdit(&f.form);
    const QWidget* const named = gone;
    delete gone;
    emit qApp->focusChanged(const_cast<QWidget*>(named), f.sibling);
    QApplication::processEvents();
    EXPECT_EQ(f.Rec(0)->m_int, 9);
    EXPECT_EQ(f.t.Undo().GetUndoCount(), 1);
}

TEST(SpreadSheetView, TheContextMenuFollowsTheQueries) {
    Form f;
    f.Add(6);
    f.Show();
    f.Click(1, 1);
    f.clipboard.SetText("7");
    QAction* paste = f.MenuAction(1, 1, kCmdEditPaste);
    ASSERT_NE(paste, nullptr);
    EXPECT_TRUE(paste->isEnabled());
    EXPECT_EQ(paste->text(), "Lim inn");
    EXPECT_TRUE(f.MenuAction(1, 1, kCmdInsertRow)->isEnabled());
    f.Choose(paste);
    EXPECT_EQ(f.Rec(0)->m_int, 7);

    f.t.A().SetMaxCount(1);  // no more records: no insert
    CMemoryClipboard empty;
    SetClipboard(&empty);
    EXPECT_FALSE(f.MenuAction(1, 1, kCmdEditPaste)->isEnabled());
    EXPECT_FALSE(f.MenuAction(1, 1, kCmdInsertRow)->isEnabled());
    EXPECT_TRUE(f.MenuAction(1, 1, kCmdEditCopy)->isEnabled());
    SetClipboard(&f.clipboard);
}

TEST(SpreadSheetView, CopyThenPasteOfABlockWithAnEmptyTextCellReproducesIt) {
    Form f;
    f.Add(5, "a")->m_float = 2.5f;
    f.Add(6, "");  // the empty text between two numbers
    for (int i = 0; i < 2; ++i) f.Add(9, "")->m_float = 0;
    f.Show();
    f.Click(1, 1);
    f.Click(3, 2, Qt::ShiftModifier);
    f.Choose(f.MenuAction(3, 2, kCmdEditCopy));
    EXPECT_EQ(f.clipboard.GetText().value_or("?"), "5\ta\t2,50\r\n6\t\t1,50\r\n");
    f.Click(1, 3);
    f.Choose(f.MenuAction(1, 3, kCmdEditPaste));
    ASSERT_EQ(f.t.A().GetCount(), 4);
    for (int i : {0, 1}) {
        EXPECT_EQ(f.Rec(i + 2)->m_int, f.Rec(i)->m_int) << i;
        EXPECT_EQ(f.Rec(i + 2)->m_text, f.Rec(i)->m_text) << i;
        EXPECT_FLOAT_EQ(f.Rec(i + 2)->m_float, f.Rec(i)->m_float) << i;
        for (int col = 1; col <= 3; ++col) EXPECT_EQ(f.Shown(col, i + 3), f.Shown(col, i + 1));
    }
}

// Under Norwegian settings a number typed with more digits than its float cell shows, copied and
// pasted back onto its cell, leaves the record as it was: the copy carries the number held.
TEST(SpreadSheetView, ATypedNumberCopiedAndPastedBackKeepsTheNumberHeld) {
    Form f;
    CountrySettings().ReadIntlSettings(nullptr,
                                       CVxMapIntlSource{{"sDecimal", ","}, {"sThousand", " "}});
    f.Add(5);
    f.Show();
    f.Click(3, 1);
    f.Type("10000.101");
    f.Key(Qt::Key_Tab);
    // Floats from 8192 to 16384 lie 2^-10 apart: 10000.101 is held as 10000.1005859375, and
    // the cell shows the digits that read back as it, "10000,101" (seven digits, "10000,10",
    // would read as 10000.099609375).
    ASSERT_EQ(f.Rec(0)->m_float, 10000.1005859375f);
    EXPECT_EQ(f.Shown(3, 1), "10000,101");
    f.Click(3, 1);
    f.Choose(f.MenuAction(3, 1, kCmdEditCopy));
    EXPECT_EQ(f.clipboard.GetText().value_or("?"), "10000,101\r\n");
    f.Click(3, 1);
    f.Choose(f.MenuAction(3, 1, kCmdEditPaste));
    EXPECT_TRUE(f.box.Calls().empty());
    EXPECT_EQ(f.Rec(0)->m_float, 10000.1005859375f);
    EXPECT_EQ(f.Shown(3, 1), "10000,101");
}

TEST(SpreadSheetView, ADropDownCellOffersItsItemsAndACheckBoxCellItsState) {
    Form f;
    // Column 2: a yes/no choice from a list that cannot be typed into, over the long column;
    // column 3: a check box over the bool column.
    f.info.MapColumn(1, kLong);
    f.grid->SetColumnSource(2, kLong, 1);
    f.grid->SetColumnBool(2, true);
    f.grid->AddColumnListItem(2, 10, "Ja");
    f.grid->AddColumnListItem(2, 20, "Nei");
    f.grid->SetColumnProperty18(SS_CELL_LIST, 2, true);
    f.grid->ApplyColumnList(2);
    f.info.MapColumn(2, kBool);
    f.grid->SetColumnSource(3, kBool, 2);
    f.grid->SetColumnBool(3, true);
    f.grid->SetColumnProperty18(SS_CELL_CHECK, 3, true);
    CTestRec* r = f.Add(6);
    r->m_long = 10;
    r->m_bool = 0;
    f.Show();
    EXPECT_EQ(f.Shown(2, 1), "Ja");
    EXPECT_EQ(f.view->GetModel()->data(f.view->GetModel()->index(0, 2), Qt::CheckStateRole),
              QVariant(Qt::Unchecked));

    f.Click(2, 1);
    f.Key(Qt::Key_F2);
    auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(combo, nullptr);
    EXPECT_FALSE(combo->isEditable());
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(1), "Nei");
    combo->setCurrentIndex(1);
    f.Key(Qt::Key_Tab);
    EXPECT_EQ(r->m_long, 20);  // the code of the item chosen
    EXPECT_EQ(f.Shown(2, 1), "Nei");

    const QModelIndex check = f.view->GetModel()->index(0, 2);
    EXPECT_TRUE((f.view->GetModel()->flags(check) & Qt::ItemIsUserCheckable) != 0);
    EXPECT_TRUE(f.view->GetModel()->setData(check, Qt::Checked, Qt::CheckStateRole));
    f.Click(1, 1);
    EXPECT_EQ(r->m_bool, 1);  // the state, written on leaving the cell
}

// A key typed on a drop-down cell chooses the item that begins with it (in either case); a key
// that begins no item is refused with a message and changes nothing, never another item.
TEST(SpreadSheetView, ATypedKeyChoosesTheItemItBeginsOrIsRefused) {
    Form f;
    f.info.MapColumn(1, kLong);
    f.grid->SetColumnSource(2, kLong, 1);
    f.grid->SetColumnBool(2, true);
    f.grid->AddColumnListItem(2, 10, "G");
    f.grid->AddColumnListItem(2, 20, "Q");
    f.grid->AddColumnListItem(2, 30, "P2");
    f.grid->SetColumnProperty18(SS_CELL_LIST, 2, true);
    f.grid->ApplyColumnList(2);
    CTestRec* r = f.Add(6);
    r->m_long = 10;
    f.Show();
    struct Case {
        const char* typed;
        std::int32_t stored;
        std::size_t messages;
    } const cases[] = {{"Q", 20, 0}, {"p", 30, 0}, {"X", 30, 1}, {"g", 10, 1}};
    for (const Case& c : cases) {
        f.Click(2, 1);
        f.Type(c.typed);
        f.Key(Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(r->m_long, c.stored) << c.typed;
        EXPECT_EQ(f.box.Calls().size(), c.messages) << c.typed;
    }
    EXPECT_EQ(f.Shown(2, 1), "G");
}

// A list cell that shows no item opens its list on no item: F2 and a click on another cell, with
// nothing chosen, leave the record as it was and make none on the append row, with no undo
// action; an item then chosen with the keys is written.
TEST(SpreadSheetView, AListOpenedAndLeftWithNothingChosenWritesNothing) {
    struct Case {
        const char* name;
        bool record;  // a record whose code names no item, else the append row
    } const cases[] = {{"the append row", false}, {"a code that names no item", true}};
    for (const Case& c : cases) {
        Form f;
        f.info.MapColumn(1, kLong);
        f.grid->SetColumnSource(2, kLong, 1);
        f.grid->SetColumnBool(2, true);
        f.grid->AddColumnListItem(2, 10, "Ja");
        f.grid->AddColumnListItem(2, 20, "Nei");
        f.grid->SetColumnProperty18(SS_CELL_LIST, 2, true);
        f.grid->ApplyColumnList(2);
        if (c.record) f.Add(6)->m_long = 99;
        f.Show();
        const int undos = f.t.Undo().GetUndoCount();
        ASSERT_EQ(f.Shown(2, 1), "") << c.name;
        f.Click(2, 1);
        f.Key(Qt::Key_F2);
        auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
        ASSERT_NE(combo, nullptr) << c.name;
        EXPECT_EQ(combo->currentIndex(), -1) << c.name;
        EXPECT_EQ(combo->currentText(), "") << c.name;
        f.Click(1, 1);
        QApplication::processEvents();
        EXPECT_EQ(f.t.A().GetCount(), c.record ? 1 : 0) << c.name;
        if (c.record) {
            EXPECT_EQ(f.Rec(0)->m_long, 99) << c.name;
        }
        EXPECT_EQ(f.t.Undo().GetUndoCount(), undos) << c.name;
        EXPECT_EQ(f.Shown(2, 1), "") << c.name;
        EXPECT_TRUE(f.box.Calls().empty()) << c.name;

        // Chosen with the keys, the item is written.
        f.Click(2, 1);
        f.Key(Qt::Key_F2);
        f.Key(Qt::Key_Down);
        f.Key(Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_EQ(f.t.A().GetCount(), 1) << c.name;
        EXPECT_EQ(f.Rec(0)->m_long, 10) << c.name;
        EXPECT_EQ(f.Shown(2, 1), "Ja") << c.name;
    }
}

// A list that cannot be typed into takes the keys as the beginning of the item to choose, blanks
// included and in either case: the blank never opens the list, and Return enters the item chosen.
// A text that begins no item is kept as typed, nothing said while typing, and refused whole when
// the cell is left: its message quotes every character typed, and the record keeps its item.
TEST(SpreadSheetView, KeysTypedIntoAListGoOnWithTheItemsBeginningBlanksIncluded) {
    Form f;
    f.info.MapColumn(1, kLong);
    f.grid->SetColumnSource(2, kLong, 1);
    f.grid->SetColumnBool(2, true);
    f.grid->AddColumnListItem(2, 10, "Egenlast");
    f.grid->AddColumnListItem(2, 20, "Egenlast G");
    f.grid->AddColumnListItem(2, 30, "Egenlast Q");
    f.grid->SetColumnProperty18(SS_CELL_LIST, 2, true);
    f.grid->ApplyColumnList(2);
    CTestRec* r = f.Add(6);
    r->m_long = 10;
    f.Show();
    f.Click(2, 1);
    f.Type("egenlast q");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    f.Key(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(r->m_long, 30);
    EXPECT_TRUE(f.box.Calls().empty());
    EXPECT_EQ(f.Shown(2, 1), "Egenlast Q");
    EXPECT_EQ(f.view->currentIndex(), f.view->GetModel()->index(0, 1));  // Return stays there

    struct Case {
        const char* typed;
        Qt::Key leaving;
    } const cases[] = {
        {"Egenlast X", Qt::Key_Tab}, {"Egenlast Qx", Qt::Key_Return}, {"xEgenlast", Qt::Key_Tab}};
    for (const Case& c : cases) {
        const std::size_t said = f.box.Calls().size();
        f.Click(2, 1);
        f.Type(c.typed);
        EXPECT_EQ(f.box.Calls().size(), said) << c.typed;
        EXPECT_EQ(f.Shown(2, 1), c.typed);
        f.Key(c.leaving);
        QApplication::processEvents();
        ASSERT_EQ(f.box.Calls().size(), said + 1) << c.typed;
        EXPECT_EQ(f.box.Calls().back().text,
                  "\"" + std::string(c.typed) + "\" finnes ikke i listen.");
        EXPECT_EQ(r->m_long, 30) << c.typed;
        EXPECT_EQ(f.Shown(2, 1), "Egenlast Q") << c.typed;
    }
    // Escape while typing a text of no item gives the item back without a word.
    const std::size_t said = f.box.Calls().size();
    f.Click(2, 1);
    f.Type("Egenlast Z");
    f.Key(Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(f.box.Calls().size(), said);
    EXPECT_EQ(r->m_long, 30);
    EXPECT_EQ(f.Shown(2, 1), "Egenlast Q");
}

// Return enters a typed number as Tab does: in the new row it makes the record, in a record's
// row it writes the value; either decimal separator reads.
TEST(SpreadSheetView, ReturnEntersTheTypedValue) {
    Form f;
    f.Show();
    f.Click(3, 1);  // the append row's float
    f.Type("2.5");
    f.Key(Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(f.t.A().GetCount(), 1);
    EXPECT_FLOAT_EQ(f.Rec(0)->m_float, 2.5f);
    EXPECT_EQ(f.Shown(3, 1), "2,50");
    f.Click(3, 1);
    f.Type("0,75");
    f.Key(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(f.Rec(0)->m_float, 0.75f);
    EXPECT_EQ(f.t.Undo().GetUndoCount(), 2);
}

// Rows chosen by their headers and the Delete key: their records go, in one undo action.
TEST(SpreadSheetView, DeleteRemovesTheRowsChosenByTheirHeaders) {
    Form f;
    for (int v : {5, 6, 7}) f.Add(v);
    f.Show();
    f.ClickHeader(1, Qt::NoModifier);
    f.ClickHeader(2, Qt::ShiftModifier);
    f.view->setFocus();
    QTest::keyClick(f.view, Qt::Key_Delete);
    ASSERT_EQ(f.t.A().GetCount(), 1);
    EXPECT_EQ(f.Rec(0)->m_int, 7);
    EXPECT_EQ(f.t.Undo().GetUndoCount(), 1);
}

// A drop-down column narrower than its items widens to show the widest whole, and a column
// narrower than its header's lines to show the longest line whole.
TEST(SpreadSheetView, AColumnIsAsWideAsItsWidestItemAndHeaderLine) {
    Form f;
    f.info.MapColumn(1, kLong);
    f.grid->SetColumnSource(2, kLong, 1);
    f.grid->SetColumnBool(2, true);
    f.grid->SetColumnWidth(2, 3.0);
    f.grid->AddColumnListItem(2, 0, "P Permanent");
    f.grid->AddColumnListItem(2, 1, "B Halvårs");
    f.grid->SetColumnProperty18(SS_CELL_LIST, 2, true);
    f.grid->ApplyColumnList(2);
    f.Add(6)->m_long = 0;
    f.Show();
    EXPECT_EQ(f.Shown(2, 1), "P Permanent");
    const QFontMetrics metrics(f.view->font());
    EXPECT_GT(f.view->columnWidth(1), metrics.horizontalAdvance("P Permanent"));
    f.grid->SetColumnWidth(3, 3.0);
    f.view->SetCellValue(SSP_TEXT, 3, 0, std::string("Fd/FRd.min\nkN"));
    EXPECT_GT(f.view->columnWidth(2),
              f.view->horizontalHeader()->fontMetrics().horizontalAdvance("Fd/FRd.min"));
}

TEST(SpreadSheetView, HeadersWidthsAndColoursAreTheSheets) {
    Form f;
    f.grid->SetCellTextFromResource(27440, 1, 0);
    f.grid->SetColumnProperty18(SS_CELL_STATIC, 3, true);
    f.grid->SetColumnWidth(-1, 10);
    f.Add(6);
    f.Show();
    CSpreadSheetModel* model = f.view->GetModel();
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Sett inn");
    EXPECT_EQ(model->headerData(1, Qt::Vertical, Qt::DisplayRole).toString(), "2");
    EXPECT_EQ(f.view->columnWidth(0), 10 * f.view->CharWidth());
    EXPECT_EQ(model->data(model->index(0, 0), Qt::BackgroundRole).value<QColor>(),
              QColor(Qt::white));
    // A static column is painted as read-only (application colour 0x93FFFF is RGB 255, 255, 147).
    EXPECT_EQ(model->data(model->index(0, 2), Qt::BackgroundRole).value<QColor>(),
              QColor(255, 255, 147));
    EXPECT_FALSE((model->flags(model->index(0, 2)) & Qt::ItemIsEditable) != 0);
}

// A grid that types capitals for small letters.
struct CapitalGrid : CListSpreadControl {
    using CListSpreadControl::CListSpreadControl;
    void OnKeyPress(int& ch) override {
        if (ch >= 'a' && ch <= 'z') ch -= 'a' - 'A';
        CListSpreadControl::OnKeyPress(ch);
    }
};

TEST(SpreadSheetView, TheGridMayTypeAnotherCharacterAndEscapeTakesTheTypingBack) {
    Form f([](CSpreadSheetView* view, CVxHost* host) {
        return std::make_unique<CapitalGrid>(view, host);
    });
    f.Add(6, "old");
    f.Show();
    f.Click(2, 1);
    f.Type("ab");
    EXPECT_EQ(f.Shown(2, 1), "AB");
    f.Key(Qt::Key_Escape);
    EXPECT_EQ(f.Shown(2, 1), "old");
    f.Click(2, 2);
    EXPECT_EQ(f.Rec(0)->m_text, "old");
    f.Click(2, 1);
    f.Type("c");
    f.Key(Qt::Key_Return);
    f.Click(1, 1);
    EXPECT_EQ(f.Rec(0)->m_text, "C");
}

// A pane of a three-pane frame: a framework view that logs the records announced to it.
struct Pane : QWidget, CVxWnd {
    explicit Pane(QWidget* parent) : QWidget(parent), CVxWnd(this, VxWndKind::View) {}
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_VX_CURRENTRECORD)
            announced.emplace_back(CurrentRecordArg::Unpack(wParam), static_cast<int>(lParam));
        return 1;
    }
    std::vector<std::pair<CVxRecord*, int>> announced;
};

TEST(SpreadSheetView, AClickAnnouncesTheRecordToTheOtherPanesOfTheFrame) {
    QWidget frame;  // outlives the form that goes into it
    frame.setProperty("vxFrameKind", 3);
    auto* layout = new QVBoxLayout(&frame);
    auto* formPane = new Pane(&frame);
    auto* treePane = new Pane(&frame);
    layout->addWidget(formPane);
    layout->addWidget(treePane);
    Form f;
    for (int i = 0; i < 3; ++i) f.Add(5 + i);
    f.grid->SetNotifyCurrentRecord(true);
    f.grid->SetDialogId(2000);
    f.Show();
    f.form.setParent(formPane);
    f.view->FireClick(1, 2);
    EXPECT_TRUE(formPane->announced.empty());
    ASSERT_EQ(treePane->announced.size(), 1u);
    EXPECT_EQ(treePane->announced[0].first, f.Rec(1));
    EXPECT_EQ(treePane->announced[0].second, 2000);
}

TEST(SpreadSheetView, ARecordMadeCurrentInAnotherPaneBecomesTheCurrentRowQuietly) {
    QWidget frame;
    frame.setProperty("vxFrameKind", 3);
    auto* layout = new QVBoxLayout(&frame);
    auto* formPane = new Pane(&frame);
    auto* treePane = new Pane(&frame);
    layout->addWidget(formPane);
    layout->addWidget(treePane);
    Form f;
    for (int i = 0; i < 3; ++i) f.Add(5 + i);
    f.grid->SetNotifyCurrentRecord(true);
    f.Show();
    f.form.setParent(formPane);
    EXPECT_EQ(f.grid->OnMessage(WM_VX_CURRENTRECORD, CurrentRecordArg::Pack(f.Rec(2)), 2000), 1);
    EXPECT_EQ(f.view->GetActiveRow(), 3);
    // A record the grid does not show, and none, leave the row.
    GridTestRecords other;
    other.Add(1);
    f.grid->OnMessage(WM_VX_CURRENTRECORD, CurrentRecordArg::Pack(other.Rec(0)), 2000);
    f.grid->OnMessage(WM_VX_CURRENTRECORD, 0, 2000);
    EXPECT_EQ(f.view->GetActiveRow(), 3);
    // The pane that sent it is not told back.
    EXPECT_TRUE(treePane->announced.empty());
}

// Records the reports of Qt's model tester (category qt.modeltest) while it lives; other messages
// go on to the handler before it.
class ModelTesterReports {
public:
    ModelTesterReports() { s_previous = qInstallMessageHandler(&Record); }
    ~ModelTesterReports() {
        qInstallMessageHandler(s_previous);
        s_reports.clear();
    }
    std::string Text() const { return s_reports.join("\n").toStdString(); }

private:
    static void Record(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (context.category != nullptr && std::strcmp(context.category, "qt.modeltest") == 0)
            s_reports << text;
        else if (s_previous != nullptr)
            s_previous(type, context, text);
    }
    static inline QStringList s_reports;
    static inline QtMessageHandler s_previous = nullptr;
};

// The grid's model under Qt's model tester while the grid changes the way it does in use: it
// shows its records, a record typed into the append row adds a row, rows chosen by their headers
// and deleted take theirs away and an undo brings them back, a longer list loads its rows as they
// scroll into view, an emptied list shrinks it, and another column count resets it.
TEST(SpreadSheetView, TheModelKeepsToQtsRulesAsTheGridGrowsShrinksAndChangesColumns) {
    ModelTesterReports reports;
    Form f;
    QAbstractItemModelTester tester(f.view->GetModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    const auto refresh = [&f] {
        f.grid->OnMessage(WM_VX_REFRESH, 0, 0);
        QApplication::processEvents();
    };
    for (int v : {5, 6, 7}) f.Add(v);
    f.Show();
    ASSERT_EQ(f.view->GetModel()->rowCount(), 4);

    f.Click(1, 4);  // the append row
    f.Type("8");
    f.Key(Qt::Key_Tab);
    ASSERT_EQ(f.t.A().GetCount(), 4);
    EXPECT_EQ(f.view->GetModel()->rowCount(), 5);

    f.ClickHeader(2, Qt::NoModifier);
    f.ClickHeader(3, Qt::ShiftModifier);
    f.view->setFocus();
    QTest::keyClick(f.view, Qt::Key_Delete);
    ASSERT_EQ(f.t.A().GetCount(), 2);
    EXPECT_EQ(f.view->GetModel()->rowCount(), 3);
    ASSERT_TRUE(f.t.Undo().Undo());
    refresh();
    EXPECT_EQ(f.view->GetModel()->rowCount(), 5);
    EXPECT_EQ(f.Shown(1, 2), "6");

    for (int i = 0; i < 200; ++i) f.Add(5 + i % 6);
    refresh();
    EXPECT_EQ(f.view->GetModel()->rowCount(), 205);
    f.view->verticalScrollBar()->setValue(150);
    QApplication::processEvents();
    EXPECT_EQ(f.Shown(1, 151), QString::number(5 + 146 % 6));

    f.t.A().RemoveAll();
    refresh();
    EXPECT_EQ(f.view->GetModel()->rowCount(), 1);

    for (int v : {9, 10}) f.Add(v);
    refresh();
    f.view->SetInt(SSP_MAX_COLS, 2);
    QApplication::processEvents();
    EXPECT_EQ(f.view->GetModel()->columnCount(), 2);
    EXPECT_EQ(f.Shown(1, 2), "10");

    EXPECT_TRUE(reports.Text().empty()) << reports.Text();
}

}  // namespace
