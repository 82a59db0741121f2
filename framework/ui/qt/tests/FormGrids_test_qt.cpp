// The grid and tree control on forms: the wrappers the form data gets for them, a single grid
// filling its view, the list form's current row, and the read-only node list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTreeView>
#include <QVBoxLayout>

#include "framework/data/VxMessageIds.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/data/tests/program_settings_sandbox.h"
#include "framework/data/tests/test_records.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/controls/VxWrapperKinds.h"
#include "framework/ui/qt/forms/ObjectListView.h"
#include "framework/ui/qt/forms/VxDataGroupFrame.h"
#include "framework/ui/qt/forms/VxFormView.h"
#include "framework/ui/qt/grid/NodeListControlStatic.h"
#include "framework/ui/qt/grid/SpreadControlWnd.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "framework/ui/qt/shell/VxDialog.h"
#include "framework/ui/qt/tests/FormTestSupport.h"
#include "framework/ui/qt/tree/TreeCtrlEx.h"

namespace {

class GridTest : public ProgramSettingsSandbox {
protected:
    void SetUp() override {
        ProgramSettingsSandbox::SetUp();
        RegisterFormWrapperKinds();
    }
    void TearDown() override {
        CVxFormData::RegisterWrapperKind(VX_KIND_SHEET, {});
        CVxFormData::RegisterWrapperKind(VX_KIND_TREE, {});
        ProgramSettingsSandbox::TearDown();
    }
};

template <class W>
W* AddTo(QWidget* form, int id) {
    auto* w = new W(form);
    w->setProperty("vxId", id);
    form->layout()->addWidget(w);
    return w;
}

class Dialog : public CVxDialog {
public:
    Dialog() : CVxDialog(400, true, nullptr) { new QVBoxLayout(this); }
    using CVxDialog::OnInitDialog;
};

TEST_F(GridTest, TheGridAndTheTreeControlGetTheirLibrariesWrappers) {
    CVxFormView view(300, true);
    new QVBoxLayout(view.GetForm());
    auto* sheet = AddTo<CSpreadSheetView>(view.GetForm(), 119);
    auto* plain = AddTo<QTableView>(view.GetForm(), 120);
    plain->setProperty("vxMaxCols", 3);
    AddTo<QTreeView>(view.GetForm(), 121);
    view.OnInitialUpdate();
    CVxFormData& data = view.GetFormData();

    const CVxWnd* own = data.FindSpreadControl(119);
    ASSERT_NE(CSpreadControlWnd::GridOf(own), nullptr);
    EXPECT_EQ(own->GetWidget(), sheet);  // a sheet of the template is wrapped as it is
    EXPECT_EQ(CSpreadControlWnd::GridOf(own)->GetSheet(), sheet);
    EXPECT_EQ(CSpreadControlWnd::GridOf(own)->GetHost(), &view);

    const CVxWnd* replaced = data.FindSpreadControl(120);
    ASSERT_NE(CSpreadControlWnd::GridOf(replaced), nullptr);
    auto* made = dynamic_cast<CSpreadSheetView*>(replaced->GetWidget());
    ASSERT_NE(made, nullptr);  // a plain table gives way to a sheet of its columns
    EXPECT_EQ(made->GetColumnCount(), 3);
    EXPECT_EQ(made->parentWidget(), view.GetForm());
    EXPECT_EQ(CVxWnd::FindChildById(view.GetForm(), 120), made);
    EXPECT_TRUE(plain->isHidden());

    auto* tree = dynamic_cast<CTreeCtrlEx*>(data.FindControl(121));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetDlgCtrlID(), 121);
    EXPECT_EQ(tree->parentWidget(), view.GetForm());
    EXPECT_EQ(view.GetForm()->layout()->indexOf(tree), 2);
    EXPECT_EQ(data.GetFlags() & VX_FORM_SINGLEGRID, 0u);
}

TEST_F(GridTest, AViewsOnlyGridFillsItButADialogsDoesNot) {
    CVxFormView view(300, true);
    new QVBoxLayout(view.GetForm());
    AddTo<CSpreadSheetView>(view.GetForm(), 119);
    view.OnInitialUpdate();
    const CSpreadControl* grid =
        CSpreadControlWnd::GridOf(view.GetFormData().FindSpreadControl(119));
    ASSERT_NE(grid, nullptr);
    EXPECT_NE(grid->GetOptions() & CSpreadControl::fillHost, 0);
    EXPECT_EQ(grid->GetSheet()->GetInt(110), 3);

    Dialog dialog;
    AddTo<CSpreadSheetView>(&dialog, 119);
    dialog.OnInitDialog();
    const CSpreadControl* inDialog =
        CSpreadControlWnd::GridOf(dialog.GetFormData().FindSpreadControl(119));
    ASSERT_NE(inDialog, nullptr);
    EXPECT_EQ(inDialog->GetOptions() & CSpreadControl::fillHost, 0);
    EXPECT_NE(inDialog->GetSheet()->GetInt(110), 3);
}

// A form of a label, an edit, a list and a grid of six columns below them, as the load and
// combination forms are laid out, in a pane of the given width.
struct SizedForm {
    explicit SizedForm(int paneWidth) : view(300, true) {
        auto* grid = new QGridLayout(view.GetForm());
        label = new QLabel("Konstruksjonsvirke og limtre:");
        grid->addWidget(label, 0, 0);
        auto* edit = new QLineEdit;
        edit->setProperty("vxId", 1108);
        grid->addWidget(edit, 0, 1);
        combo = new QComboBox;
        grid->addWidget(combo, 1, 1);
        sheet = new CSpreadSheetView;
        sheet->setProperty("vxId", 2012);
        grid->addWidget(sheet, 2, 0, 1, 3);
        pane.resize(paneWidth, 500);
        view.setParent(&pane);
        view.resize(pane.size());
        view.OnInitialUpdate();
        pane.show();
        // The columns come with the grid's binding, once the form shows; so do the list's items.
        sheet->SetInt(SSP_MAX_COLS, 6);
        for (int c = 1; c <= 6; ++c) sheet->SetColWidth(c, 14);
        combo->addItem("Hardt konstruksjonsvirke");
        QApplication::processEvents();
    }
    QWidget pane;
    CVxFormView view;
    QLabel* label;
    QComboBox* combo;
    CSpreadSheetView* sheet;
};

int TextWidth(const QWidget* w, const QString& text) {
    return QFontMetrics(w->font()).horizontalAdvance(text);
}

TEST_F(GridTest, AFormGivesItsGridTheWidthOfItsColumnsAsFarAsThePaneHoldsIt) {
    for (const int paneWidth : {1400, 500}) {
        SizedForm f(paneWidth);
        const int columns = f.sheet->horizontalHeader()->length();
        ASSERT_GT(columns, 500) << paneWidth;  // six columns of 14 characters
        const int viewport = f.view.viewport()->width();
        if (paneWidth > columns + 100) {
            EXPECT_GE(f.sheet->viewport()->width(), columns) << paneWidth;
            EXPECT_LE(f.view.GetForm()->width(), viewport) << paneWidth;
        } else {
            // A narrower pane: the grid scrolls its columns rather than the form its grid.
            EXPECT_LE(f.sheet->width(), viewport) << paneWidth;
            EXPECT_FALSE(f.view.horizontalScrollBar()->isVisible()) << paneWidth;
        }
        EXPECT_LE(TextWidth(f.label, f.label->text()), f.label->contentsRect().width())
            << paneWidth;
        // The list's text shows whole beside the arrow: the box is wider than the text.
        EXPECT_GT(f.combo->width(), TextWidth(f.combo, f.combo->itemText(0))) << paneWidth;
    }
}

// A list form over list A of three records; its grid is the node list of the index when one is
// given, else the list grid.
class ListView : public CObjectListView {
public:
    explicit ListView(int nodeIndex) : CObjectListView(310), m_index(nodeIndex) {
        new QVBoxLayout(GetForm());
        AddTo<CSpreadSheetView>(GetForm(), 23235);
    }
    CVxSpreadInfo* GetSpreadInfo() const override { return info; }
    std::unique_ptr<CSpreadControl> MakeListControl(CSpreadSheet* sheet) override {
        if (m_index < 0) return CObjectListView::MakeListControl(sheet);
        return std::make_unique<CNodeListControlStatic>(sheet, this, m_index);
    }
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_VX_ROWENTERED) entered.push_back(static_cast<int>(wParam));
        return CObjectListView::OnMessage(message, wParam, lParam);
    }
    CSpreadControl* Grid() const { return CSpreadControlWnd::GridOf(GetListControl()); }
    CVxSpreadInfo* info = nullptr;
    std::vector<int> entered;

private:
    int m_index;
};

struct ListForm {
    explicit ListForm(int nodeIndex = -1) {
        for (int i = 0; i < 3; ++i) t.Add(t.A(), 5 + i);
        info.SetRootSource(t.run);
        info.SetMainSource(&t.A());
        info.MapColumn(0, kLast);
        view = new ListView(nodeIndex);
        view->setParent(&frame);
        view->info = &info;
        view->SetDocument(&t.doc);
        view->OnInitialUpdate();
        view->Grid()->SetColumnSource(1, kLast, 0);
        view->Grid()->SetSpreadInfo(&info);
        view->Grid()->OnMessage(WM_VX_REFRESH, 0, 0);
        frame.resize(300, 300);
        frame.show();
        QApplication::processEvents();
    }
    ~ListForm() {
        delete view;
        info.SetMainSource(nullptr);
    }
    TestDocument t;
    CVxSpreadInfo info;
    GroupFrame frame;
    ListView* view;
};

TEST_F(GridTest, TheListFormsCurrentRowIsItsGridsActiveRow) {
    ListForm f;
    CSpreadSheetView* sheet = dynamic_cast<CSpreadSheetView*>(f.view->Grid()->GetSheet());
    ASSERT_NE(sheet, nullptr);
    sheet->SetActiveCell(1, 3);
    EXPECT_EQ(f.view->GetCurrentRow(), 2);
    f.view->OnCommand(kCmdGoToPrevious);  // previous: the grid moves up a row
    EXPECT_EQ(sheet->GetActiveRow(), 2);
    EXPECT_EQ(f.view->GetCurrentRow(), 1);
    f.view->OnCommand(kCmdEditRecord);  // edit: the current row's record
    ASSERT_EQ(f.frame.selected.size(), 1u);
    EXPECT_EQ(f.frame.selected[0].first, f.t.A().GetAt(1));
}

TEST_F(GridTest, TheNodeListIsStaticTextAndTellsTheFirstRow) {
    ListForm f(2);
    CSpreadSheet* sheet = f.view->Grid()->GetSheet();
    EXPECT_EQ(sheet->GetCellInt(SSP_CELL_TYPE, 1, 2), SS_CELL_STATIC);
    EXPECT_EQ(sheet->GetInt(76), 3);
    EXPECT_EQ(sheet->GetText(SSP_FONT_NAME), "MS Sans Serif");
    EXPECT_DOUBLE_EQ(sheet->GetDouble(SSP_FONT_SIZE), 8);
    // Set up again on a sheet without rows, the grid tells nothing; with rows, row 1 entered.
    for (const int rows : {0, 3}) {
        f.view->entered.clear();
        sheet->SetInt(SSP_MAX_ROWS, rows);
        f.view->Grid()->SetupGrid();
        EXPECT_EQ(f.view->entered, rows > 0 ? std::vector<int>{1} : std::vector<int>{}) << rows;
    }
}

TEST_F(GridTest, OpeningANodeListRowSelectsItsRecordsGroupOfTheGridsIndex) {
    struct Case {
        int col, row;
        int expectedRecord;  // -1: nothing selected
    } const cases[] = {{1, 0, -1}, {0, 0, -1}, {1, 1, 0}, {0, 3, 2}, {1, 4, -1}};
    for (const Case& c : cases) {
        ListForm f(2);
        f.view->Grid()->GetSheet()->FireRowOpened(c.col, c.row);
        if (c.expectedRecord < 0) {
            EXPECT_TRUE(f.frame.selected.empty()) << c.col << "," << c.row;
            continue;
        }
        ASSERT_EQ(f.frame.selected.size(), 1u) << c.col << "," << c.row;
        EXPECT_EQ(f.frame.selected[0].first, f.t.A().GetAt(c.expectedRecord));
        EXPECT_EQ(f.frame.selected[0].second, 2);  // the grid's index, not the record's group 0
    }
}

TEST_F(GridTest, ANewRecordGrowsTheNodeListByOneRow) {
    ListForm f(0);
    CSpreadSheet* sheet = f.view->Grid()->GetSheet();
    const int rows = sheet->GetRowCount();
    f.t.Add(f.t.A());
    EXPECT_EQ(sheet->GetRowCount(), rows + 1);
    EXPECT_EQ(sheet->GetCellText(SSP_TEXT, 1, 3), "7");
    EXPECT_EQ(sheet->GetCellText(SSP_TEXT, 1, 4), "0");  // the new record, shown unasked
}

}  // namespace
