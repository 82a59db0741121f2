// The three-pane frame in a main window on the offscreen platform: its size and splitter positions
// from the settings and back, the views that data groups name, the title, the tree's commands, and
// one run through a document with a tree, a list form and an item form.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>
#include <stdexcept>

#include "framework/data/AppUserFile.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/data/tests/program_settings_sandbox.h"
#include "framework/data/tests/test_records.h"
#include "framework/ui/PxtListItemNode.h"
#include "framework/ui/PxtListNode.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/controls/VxWrapperKinds.h"
#include "framework/ui/qt/forms/ObjectItemView.h"
#include "framework/ui/qt/forms/ObjectListView.h"
#include "framework/ui/qt/forms/VxEmptyView.h"
#include "framework/ui/qt/grid/SpreadControlWnd.h"
#include "framework/ui/qt/grid/SpreadSheetModel.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "framework/ui/qt/shell/C3WaySplitterFrame.h"
#include "framework/ui/qt/shell/PxtWinApp.h"
#include "framework/ui/qt/shell/ViewExSplitWnd.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxViewClass.h"
#include "framework/ui/qt/tree/TreeViewEx.h"
#include "platform/message.h"

namespace {

constexpr unsigned kProbe = 0x8FFF;  // a message no pane knows

class TestApp : public CPxtWinApp {
public:
    TestApp() : CPxtWinApp(27, 2, 4) {}
};

// A pane view that logs the messages it gets under its name.
class LogView : public QWidget, public CVxWnd {
public:
    LogView(std::vector<std::string>* log, std::string name)
        : CVxWnd(this, VxWndKind::View), m_log(log), m_name(std::move(name)) {}
    LRESULT OnMessage(unsigned, WPARAM, LPARAM) override {
        m_log->push_back(m_name);
        return 1;
    }
    std::vector<std::string>* m_log;
    std::string m_name;
};

// The model tree, logging the messages it gets and answering 7.
class LogTree : public CTreeViewEx {
public:
    using CTreeViewEx::CTreeViewEx;
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override {
        if (log != nullptr && message == kProbe) {
            log->push_back("tree");
            return 7;
        }
        return CTreeViewEx::OnMessage(message, wParam, lParam);
    }
    std::vector<std::string>* log = nullptr;
};

class SplitterFrameTest : public ProgramSettingsSandbox {
protected:
    void SetUp() override {
        ProgramSettingsSandbox::SetUp();
        C3WaySplitterFrame::ResetShownCount();
        RegisterFormWrapperKinds();
        CVxEmptyView::RegisterViewClass();
        for (const char* name : {"CFormA", "CFormB"}) {
            CVxViewClass::Register(name, [](CPxtDocument* doc) -> QWidget* {
                auto* view = new CPxtAlfaFormView(300);
                view->SetDocument(doc);
                return view;
            });
        }
        CVxViewClass::Register(
            "CFailing", [](CPxtDocument*) -> QWidget* { throw std::runtime_error("no view"); });
        main.resize(1000, 700);
        main.show();
        main.activateWindow();
        QApplication::setActiveWindow(&main);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    }
    void TearDown() override {
        // The frames save their layout in the sandbox and go before their documents.
        for (QMdiSubWindow* w : main.GetMdiArea()->subWindowList()) delete w;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        documents.clear();
        for (const char* name : {"CFormA", "CFormB", "CFailing"}) CVxViewClass::Register(name, {});
        ProgramSettingsSandbox::TearDown();
    }
    TestDocument& Doc() { return *documents.emplace_back(std::make_unique<TestDocument>()); }

    C3WaySplitterFrame* Open(CPxtDocument* doc) {
        auto* frame = new C3WaySplitterFrame(&main, doc, [this](CPxtDocument* d, CVxTreeFrame* f) {
            auto* tree = new LogTree(d, f);
            tree->log = treeLog;
            return tree;
        });
        if (!frame->Create()) {
            delete frame;
            return nullptr;
        }
        main.AddChildFrame(frame);
        QApplication::processEvents();
        return frame;
    }
    // Destroys the frame (it saves its layout).
    static void Close(C3WaySplitterFrame* frame) {
        frame->ForceClose();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    CTreeItemRef Add(C3WaySplitterFrame* frame, const char* text, CVxChangeView* group) {
        return frame->GetTreeView()->InsertItem(text, 1, 2, group, {});
    }
    static CVxChangeView* Group(CVxDataSource* source, int n, const char* form) {
        CVxChangeView* g = source->GetChangeView(n, false);
        g->SetFormView(form, 0);
        return g;
    }

    TestApp app;
    std::vector<std::unique_ptr<TestDocument>> documents;
    CVxMDIFrameWnd main{&app};
    std::vector<std::string>* treeLog = nullptr;
};

int TreeWidth(C3WaySplitterFrame* f) {
    return f->GetOuterSplitter()->sizes().value(0);
}
int Room(QSplitter* s) {
    return (s->orientation() == Qt::Horizontal ? s->width() : s->height()) - s->handleWidth();
}

// ---- size and splits ----

TEST_F(SplitterFrameTest, WithoutSettingsTheFrameOpens800By500WithTheTreeAFifthWide) {
    TestDocument& t = Doc();
    C3WaySplitterFrame* f = Open(&t.doc);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->size(), QSize(800, 500));  // 0.8 x 1000, min(0.8 x 700, 500)
    EXPECT_NEAR(TreeWidth(f), Room(f->GetOuterSplitter()) / 5, 1);
    EXPECT_EQ(f->GetInnerSplitter()->sizes().value(0), Room(f->GetInnerSplitter()) / 2);
    EXPECT_EQ(CVxViewClass::GetClassName(f->GetFormPaneView()), "CVxEmptyView");
    EXPECT_EQ(CVxViewClass::GetClassName(f->GetGraphicPane()), "CVxEmptyView");
    EXPECT_EQ(f->property("vxFrameKind").toInt(), 3);
    EXPECT_EQ(f->GetTreeDocument(), &t.doc);
}

TEST_F(SplitterFrameTest, AStoredGraphicHeightTooLargeLeavesItTheRestBelowTheForm) {
    CAppUserFile().WriteString("Oppsett0", "Deling", "150;600;300;5000");
    TestDocument& t = Doc();
    C3WaySplitterFrame* f = Open(&t.doc);
    const QList<int> rows = f->GetInnerSplitter()->sizes();
    EXPECT_EQ(rows.value(0), 300);
    EXPECT_EQ(rows.value(1), Room(f->GetInnerSplitter()) - 300);
    EXPECT_EQ(TreeWidth(f), 150);
}

TEST_F(SplitterFrameTest, AStoredTreeWidthTooLargeLeavesTheRightPanesTheirRoom) {
    CAppUserFile().WriteString("Oppsett0", "Deling", "5000,600,200,200,77");
    TestDocument& t = Doc();
    C3WaySplitterFrame* f = Open(&t.doc);
    const QList<int> columns = f->GetOuterSplitter()->sizes();
    EXPECT_GE(columns.value(1), 10);
    EXPECT_EQ(columns.value(0) + columns.value(1), Room(f->GetOuterSplitter()));
}

TEST(SplitterFrameSplits, StoredNumbersAreLimitedToTheFrame) {
    struct Case {
        const char* name;
        std::vector<long> stored;
        std::array<int, 4> expected;  // tree, right, form, graphic in an 800 x 500 room
    } const cases[] = {
        {"none stored", {}, {160, 640, 250, 250}},
        {"as stored", {150, 650, 300, 200}, {150, 650, 300, 200}},
        {"graphic too high", {150, 650, 300, 5000}, {150, 650, 300, 200}},
        {"tree too wide", {5000, 600, 250, 250}, {280, 520, 250, 250}},
        {"tree half the frame", {400, 400, 250, 250}, {280, 520, 250, 250}},
        {"form too high", {150, 650, 5000, 100}, {150, 650, 5000, 10}},
        {"only four count", {150, 650, 300, 200, 99}, {150, 650, 300, 200}},
        {"three are none", {150, 650, 300}, {160, 640, 250, 250}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(C3WaySplitterFrame::ComputeSplitSizes(c.stored, 800, 500), c.expected) << c.name;
    }
}

TEST(SplitterFrameSplits, TheTreeGetsTheWidthOfItsTextsAndTheFormItsHeight) {
    struct Case {
        const char* name;
        std::vector<long> stored;
        C3WaySplitterFrame::PaneNeeds needs;
        std::array<int, 4> expected;  // in an 800 x 500 room
    } const cases[] = {
        {"texts narrower than a fifth", {}, {120, 100}, {160, 640, 250, 250}},
        {"texts wider than a fifth", {}, {230, 100}, {230, 570, 250, 250}},
        {"texts wider than the share", {}, {600, 100}, {280, 520, 250, 250}},
        {"stored narrower than texts", {150, 650, 300, 200}, {200, 0}, {200, 600, 300, 200}},
        {"a form higher than half", {}, {0, 280}, {160, 640, 280, 220}},
        // Three quarters of the height at most: the drawing keeps the rest.
        {"a form higher than the frame", {}, {0, 900}, {160, 640, 375, 125}},
        {"a form of three quarters", {}, {0, 375}, {160, 640, 375, 125}},
        {"a form just above three quarters", {}, {0, 376}, {160, 640, 375, 125}},
        {"a stored short strip", {150, 650, 40, 460}, {0, 300}, {150, 650, 300, 200}},
        {"a stored tall form", {150, 650, 400, 100}, {0, 300}, {150, 650, 400, 100}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(C3WaySplitterFrame::ComputeSplitSizes(c.stored, 800, 500, c.needs), c.expected)
            << c.name;
    }
}

TEST_F(SplitterFrameTest, SizesAndSplitsComeBackOnTheNextOpen) {
    TestDocument& t = Doc();
    C3WaySplitterFrame* f = Open(&t.doc);
    f->resize(700, 450);
    QApplication::processEvents();
    f->GetOuterSplitter()->setSizes({230, Room(f->GetOuterSplitter()) - 230});
    f->GetInnerSplitter()->setSizes({120, Room(f->GetInnerSplitter()) - 120});
    const QList<int> columns = f->GetOuterSplitter()->sizes();
    const QList<int> rows = f->GetInnerSplitter()->sizes();
    Close(f);
    EXPECT_EQ(CAppUserFile().GetString("Oppsett0", "Deling", ""),
              std::to_string(columns[0]) + "," + std::to_string(columns[1]) + "," +
                  std::to_string(rows[0]) + "," + std::to_string(rows[1]));

    C3WaySplitterFrame* again = Open(&t.doc);
    EXPECT_EQ(again->size(), QSize(700, 450));
    EXPECT_EQ(again->GetOuterSplitter()->sizes(), columns);
    EXPECT_EQ(again->GetInnerSplitter()->sizes(), rows);
}

// A size stored on a larger screen is kept to the window area: the whole frame, title bar and left
// edge included, can be seen (the area would otherwise push a wider frame out to the left).
TEST_F(SplitterFrameTest, AStoredSizeLargerThanTheWindowAreaOpensWithinIt) {
    VxWindowPlacement large{44, 0, 1, -1, -1, -1, -1, 0, 0, 2400, 1600};
    CAppUserFile().WriteWindowPlacement(0, 0, large);
    TestDocument& t = Doc();
    C3WaySplitterFrame* f = Open(&t.doc);
    const QSize area = main.GetMdiArea()->viewport()->size();
    ASSERT_GT(area.width(), 200);
    EXPECT_EQ(f->size(), area);
    EXPECT_EQ(f->pos(), QPoint(0, 0));

    VxWindowPlacement small{44, 0, 1, -1, -1, -1, -1, 0, 0, 650, 420};  // smaller: kept
    CAppUserFile().WriteWindowPlacement(0, 0, small);
    TestDocument& t2 = Doc();
    EXPECT_EQ(Open(&t2.doc)->size(), QSize(650, 420));
}

// As at start-up: the last document opens before the main window shows. A placement stored while
// the window was shrunk, or far off the screen, opens at a size to work in, within the area.
TEST_F(SplitterFrameTest, AShrunkOrStrayStoredPlacementOpensUsableWithinTheWindowArea) {
    struct Case {
        const char* name;
        VxWindowPlacement stored;
    } const cases[] = {
        {"shrunk", {44, 0, 1, -1, -1, -1, -1, 20, 30, 160, 185}},
        {"off the screen", {44, 0, 1, -1, -1, -1, -1, -9000, -7000, -8860, -6845}},
        {"too large", {44, 0, 1, -1, -1, -1, -1, 0, 0, 2400, 1600}},
    };
    for (const Case& c : cases) {
        CAppUserFile().WriteWindowPlacement(0, 0, c.stored);
        main.hide();
        TestDocument& t = Doc();
        C3WaySplitterFrame* f = Open(&t.doc);
        main.show();
        QApplication::processEvents();
        const QRect area = main.GetMdiArea()->viewport()->rect();
        ASSERT_GT(area.width(), 600) << c.name;
        ASSERT_GT(area.height(), 400) << c.name;
        EXPECT_GE(f->width(), 600) << c.name;
        EXPECT_GE(f->height(), 400) << c.name;
        EXPECT_TRUE(area.contains(f->geometry())) << c.name;
        // The tree and the form pane both show.
        EXPECT_GE(TreeWidth(f), 100) << c.name;
        EXPECT_GE(f->GetInnerSplitter()->sizes().value(0), 100) << c.name;
        Close(f);
    }
}

// A form of seven rows of fields, higher than half a frame.
class TallForm : public CPxtAlfaFormView {
public:
    TallForm() : CPxtAlfaFormView(301) {
        auto* rows = new QVBoxLayout(GetForm());
        for (int i = 0; i < 7; ++i) rows->addWidget(new QLineEdit);
    }
};

TEST_F(SplitterFrameTest, ANewFramesFormPaneShowsItsFormWholeAndTheTreeItsTexts) {
    CVxViewClass::Register("CTallForm", [](CPxtDocument* doc) -> QWidget* {
        auto* view = new TallForm;
        view->SetDocument(doc);
        return view;
    });
    // A form pane left a short strip in an earlier run.
    CAppUserFile().WriteString("Oppsett0", "Deling", "120,680,40,420");
    TestDocument& t = Doc();
    CTestRec* r0 = t.Add(t.A());
    C3WaySplitterFrame* f = Open(&t.doc);
    const QString text = "Felles resultater for alle laster";
    Add(f, "Konstruksjonsvirke", Group(r0, 0, "CTallForm")).Select();
    Add(f, text.toStdString().c_str(), nullptr);
    ASSERT_EQ(CVxViewClass::GetClassName(f->GetFormPaneView()), "CTallForm");
    auto* form = static_cast<TallForm*>(f->GetFormPaneView());
    QApplication::processEvents();
    const int formHeight = form->GetForm()->sizeHint().height();
    ASSERT_LT(formHeight, Room(f->GetInnerSplitter()) * 3 / 5);
    EXPECT_GE(f->GetInnerSplitter()->sizes().value(0), formHeight);
    EXPECT_FALSE(form->verticalScrollBar()->isVisible());

    // A new frame: the tree is as wide as its texts.
    CAppUserFile().WriteString("Oppsett0", "Deling", "");
    TestDocument& t2 = Doc();
    main.hide();
    C3WaySplitterFrame* g = Open(&t2.doc);
    CTreeViewEx* tree = g->GetTreeView();
    Add(g, "Konstruksjonsvirke", nullptr);
    Add(g, text.toStdString().c_str(), nullptr);
    main.show();
    QApplication::processEvents();
    EXPECT_GE(tree->columnWidth(0), static_cast<QAbstractItemView*>(tree)->sizeHintForColumn(0));
    EXPECT_GE(tree->viewport()->width(),
              QFontMetrics(tree->font()).horizontalAdvance(text) + tree->indentation());
    CVxViewClass::Register("CTallForm", {});
}

TEST_F(SplitterFrameTest, AMaximisedFrameGivesTheRoomToTheFormsNotTheTree) {
    TestDocument& t = Doc();
    C3WaySplitterFrame* f = Open(&t.doc);
    Add(f, "Konstruksjonsvirke", nullptr);
    const int before = TreeWidth(f);
    f->showMaximized();
    QApplication::processEvents();
    ASSERT_GT(f->width(), 900);
    EXPECT_EQ(TreeWidth(f), before);
    EXPECT_LT(TreeWidth(f), Room(f->GetOuterSplitter()) / 3);
    // Closed maximised, the tree comes back as narrow in the next run.
    Close(f);
    C3WaySplitterFrame::ResetShownCount();
    TestDocument& t2 = Doc();
    C3WaySplitterFrame* again = Open(&t2.doc);
    EXPECT_TRUE(again->isMaximized());
    EXPECT_LT(TreeWidth(again), Room(again->GetOuterSplitter()) / 3);
}

TEST_F(SplitterFrameTest, OnlyTheFirstFrameOfTheRunOpensInTheStoredShowState) {
    VxWindowPlacement maximised{44, 0, 3, -1, -1, -1, -1, 0, 0, 600, 400};
    CAppUserFile().WriteWindowPlacement(0, 0, maximised);
    TestDocument& t1 = Doc();
    TestDocument& t2 = Doc();
    C3WaySplitterFrame* first = Open(&t1.doc);
    EXPECT_TRUE(first->isMaximized());
    first->showNormal();
    C3WaySplitterFrame* second = Open(&t2.doc);
    EXPECT_FALSE(second->isMaximized());
    EXPECT_EQ(C3WaySplitterFrame::GetShownCount(), 2);
}

// ---- views of the groups ----

TEST_F(SplitterFrameTest, GroupsWithTheSameFormClassKeepTheViewExceptOnTheFirstSelection) {
    TestDocument& t = Doc();
    CTestRec* r0 = t.Add(t.A());
    CTestRec* r1 = t.Add(t.A());
    CTestRec* r2 = t.Add(t.A());
    C3WaySplitterFrame* f = Open(&t.doc);
    const CTreeItemRef a = Add(f, "a", Group(r0, 0, "CFormA"));
    const CTreeItemRef b = Add(f, "b", Group(r1, 0, "CFormA"));
    const CTreeItemRef c = Add(f, "c", Group(r2, 0, "CFormB"));
    QWidget* empty = f->GetFormPaneView();
    a.Select();
    QWidget* first = f->GetFormPaneView();
    EXPECT_NE(first, empty);
    EXPECT_EQ(CVxViewClass::GetClassName(first), "CFormA");
    b.Select();
    EXPECT_EQ(f->GetFormPaneView(), first);  // the title only
    EXPECT_TRUE(f->windowTitle().endsWith(" - b"));
    c.Select();
    EXPECT_EQ(CVxViewClass::GetClassName(f->GetFormPaneView()), "CFormB");
    EXPECT_EQ(f->GetInnerSplitter()->widget(0), f->GetFormPaneView());
}

TEST_F(SplitterFrameTest, AClassThatFailsToCreateLeavesTheOldView) {
    TestDocument& t = Doc();
    C3WaySplitterFrame* f = Open(&t.doc);
    QWidget* old = f->GetFormPaneView();
    EXPECT_FALSE(f->ShowFormPaneView("CFailing", true));
    EXPECT_FALSE(f->ShowFormPaneView("CUnknown", true));
    EXPECT_FALSE(f->ShowGraphicPaneView("CFailing", 0, true));
    EXPECT_EQ(f->GetFormPaneView(), old);
    EXPECT_EQ(f->GetInnerSplitter()->widget(0), old);
}

TEST_F(SplitterFrameTest, TheTitleKeepsTheWholeDocumentTitleBeforeTheCaption) {
    TestDocument& t = Doc();
    t.doc.SetTitle("Bjelke - ny");
    CTestRec* r0 = t.Add(t.A());
    CTestRec* r1 = t.Add(t.A());
    C3WaySplitterFrame* f = Open(&t.doc);
    const CTreeItemRef a = Add(f, "Felt 1", Group(r0, 0, "CFormA"));
    const CTreeItemRef b = Add(f, "Felt 2", Group(r1, 0, "CFormA"));
    a.Select();
    EXPECT_EQ(f->windowTitle(), "Bjelke - ny - Felt 1");
    b.Select();
    EXPECT_EQ(f->windowTitle(), "Bjelke - ny - Felt 2");
}

TEST_F(SplitterFrameTest, SendToPanesGoesFormGraphicTreeSkippingOneAndAnswersTheTrees) {
    std::vector<std::string> log;
    treeLog = &log;
    CVxViewClass::Register("CLogForm", [&log](CPxtDocument*) { return new LogView(&log, "form"); });
    CVxViewClass::Register("CLogGraphic",
                           [&log](CPxtDocument*) { return new LogView(&log, "graphic"); });
    TestDocument& t = Doc();
    C3WaySplitterFrame* f = Open(&t.doc);
    ASSERT_TRUE(f->ShowFormPaneView("CLogForm", true));
    ASSERT_TRUE(f->ShowGraphicPaneView("CLogGraphic", 0, true));
    EXPECT_EQ(f->SendToPanes(kProbe, 0, 0, nullptr), 7);
    EXPECT_EQ(log, (std::vector<std::string>{"form", "graphic", "tree"}));
    log.clear();
    f->SendToPanes(kProbe, 0, 0, f->GetGraphicPane());
    EXPECT_EQ(log, (std::vector<std::string>{"form", "tree"}));
    CVxViewClass::Register("CLogForm", {});
    CVxViewClass::Register("CLogGraphic", {});
    treeLog = nullptr;
}

TEST_F(SplitterFrameTest, UpdateDataGroupCommandEnablesAndChecks) {
    TestDocument& t = Doc();
    CTestRec* r0 = t.Add(t.A());
    CTestRec* r1 = t.Add(t.A());
    C3WaySplitterFrame* f = Open(&t.doc);
    Add(f, "a", Group(r0, 0, "CFormA")).Select();
    Group(r1, 0, "CFormA");
    struct Case {
        CVxDataSource* source;
        int index;
        bool enabled, checked;
    } const cases[] = {
        {nullptr, 0, false, false},  // no source
        {r0, 3, false, false},       // no such group
        {r1, 0, true, false},        // a group the selection does not show
        {r0, 0, true, true},         // the selected item's group
    };
    for (const Case& c : cases) {
        CVxCmdUI ui;
        ui.enabled = !c.enabled;
        ui.checked = !c.checked;
        f->UpdateDataGroupCommand(ui, c.source, c.index);
        EXPECT_EQ(ui.enabled, c.enabled) << c.index;
        EXPECT_EQ(ui.checked, std::optional<bool>(c.checked)) << c.index;
    }
}

TEST_F(SplitterFrameTest, TreeCommandsPressTheirKeysInTheTree) {
    TestDocument& t = Doc();
    std::vector<CTreeItemRef> items;
    C3WaySplitterFrame* f = Open(&t.doc);
    for (const char* text : {"a", "b", "c", "d"})
        items.push_back(Add(f, text, Group(t.Add(t.A()), 0, "CFormA")));
    items[1].Select();
    struct Case {
        unsigned command;
        int expected;  // item index selected after it
    } const cases[] = {{kCmdTreeDown, 2}, {kCmdTreeUp, 1},       {kCmdTreeEnd, 3},
                       {kCmdTreeHome, 0}, {kCmdTreePageDown, 3}, {kCmdTreePageUp, 0}};
    for (const Case& c : cases) {
        CVxCmdUI ui;
        ui.id = c.command;
        EXPECT_TRUE(f->OnUpdateCommand(ui));
        EXPECT_TRUE(ui.enabled);
        EXPECT_TRUE(f->OnCommand(c.command));
        QApplication::processEvents();
        EXPECT_EQ(f->GetTreeView()->GetSelectedItem(), items[c.expected]) << c.command;
    }
}

// ---- one run through a document ----

// The list's group and each record's group share their index: the list form selects the records'
// groups under its own index.
constexpr int kListGroup = 1;
constexpr int kItemGroup = 1;
constexpr int kEdit = 1101;

// A list form over list A: a grid of the int column.
class ListForm : public CObjectListView {
public:
    ListForm(CPxtDocument* doc, CVxRecordList* list) : CObjectListView(310) {
        auto* layout = new QVBoxLayout(GetForm());
        auto* placeholder = new QLabel("Plass for toolbar.", GetForm());
        placeholder->setProperty("vxId", 23234);
        auto* table = new CSpreadSheetView(GetForm(), 1);
        table->setProperty("vxId", 23235);
        table->setObjectName("listGrid");
        layout->addWidget(placeholder);
        layout->addWidget(table);
        SetDocument(doc);
        info.SetRootSource(doc->GetRunRecord());
        info.SetMainSource(list);
        info.MapColumn(0, kInt);
    }
    ~ListForm() override { GetFormData().DetachControls(); }
    CVxSpreadInfo* GetSpreadInfo() const override { return &info; }
    void FillControls() override {
        CSpreadControl* grid = CSpreadControlWnd::GridOf(GetListControl());
        grid->SetColumnSource(1, kInt, 0);
        grid->SetSpreadInfo(&info);
    }
    mutable CVxSpreadInfo info;
};

// An item form of one record of list A: an edit of the int column. The tree hands it the group.
class ItemForm : public CObjectItemView {
public:
    explicit ItemForm(CPxtDocument* doc) : CObjectItemView(320) {
        auto* layout = new QVBoxLayout(GetForm());
        auto* placeholder = new QLabel("Plass for toolbar.", GetForm());
        placeholder->setProperty("vxId", 23234);
        layout->addWidget(placeholder);
        auto* edit = new QLineEdit(GetForm());
        edit->setProperty("vxId", kEdit);
        edit->setObjectName("itemEdit");
        layout->addWidget(edit);
        SetDocument(doc);
        info.SetRootSource(doc->GetRunRecord());
        info.MapColumn(0, kInt);
    }
    ~ItemForm() override { GetFormData().DetachControls(); }
    CVxSpreadInfo* GetSpreadInfo() const override { return &info; }
    int SetDataGroup(CVxChangeView* group) override {
        info.SetMainSource(group->GetDataSource());
        GetFormData().AttachControl(kEdit, &info, 0);
        GetFormData().RefreshAllControls();
        UpdateNavigateButtons();
        return 1;
    }
    QString Text() const {
        return CVxWnd::FindChildById(GetForm(), kEdit)->property("text").toString();
    }
    mutable CVxSpreadInfo info;
};

// A record of list A shown in the tree with its int value as label.
struct NamedRec : CTestRec {
    CVxDisplayingNode* CreateTreeNode(CVxChangeView*) override { return new CPxtListItemNode; }
};

TEST_F(SplitterFrameTest, ListGridItemFormNextAndUndoKeepDataTreeAndFormsInStep) {
    TestDocument& t = Doc();
    t.doc.SetTitle("Bjelke");
    for (int v : {5, 6, 7}) {
        auto* r = new NamedRec;
        t.A().AddTail(r);
        r->SetInt(v, kInt);
        r->SetString("R" + std::to_string(v), kText);
    }
    CVxViewClass::Register(
        "CListForm", [&t](CPxtDocument* doc) -> QWidget* { return new ListForm(doc, &t.A()); });
    CVxViewClass::Register("CItemForm",
                           [](CPxtDocument* doc) -> QWidget* { return new ItemForm(doc); });
    C3WaySplitterFrame* f = Open(&t.doc);
    // The tree: the list, with one item per record whose group hands itself to the item form.
    CVxChangeView* listGroup = Group(&t.A(), kListGroup, "CListForm");
    auto* listNode = new CPxtListNode;
    CTreeViewEx* tree = f->GetTreeView();
    const CTreeItemRef root = Add(f, "Modell", Group(t.run, 0, "CFormA"));
    const CTreeItemRef list(
        tree->CVxTree::InsertItem("Liste", 1, 2, listGroup, root.GetHandle(), TVI_LAST, listNode),
        tree);
    for (int i = 0; i < 3; ++i) {
        CVxChangeView* g = Group(t.A().GetAt(i), kItemGroup, "CItemForm");
        g->SetTreeFlags(VX_TREE_HAND_OVER_GROUP, true);
    }
    listNode->BindList(t.run, &t.A());
    listNode->SetTextColumn(kText, 0);
    listNode->FillChildItems(2, false, kItemGroup, -1);
    tree->expandAll();

    // Select the list: the list form shows the records in its grid.
    list.Select();
    auto* listForm = dynamic_cast<ListForm*>(f->GetFormPaneView());
    ASSERT_NE(listForm, nullptr);
    QApplication::processEvents();
    auto* sheet = f->findChild<CSpreadSheetView*>("listGrid");
    ASSERT_NE(sheet, nullptr);
    auto shown = [&](int row) {
        return sheet->GetModel()
            ->data(sheet->GetModel()->index(row - 1, 0), Qt::DisplayRole)
            .toString();
    };
    EXPECT_EQ(shown(2), "6");
    EXPECT_EQ(f->windowTitle().toStdString(), "Bjelke - Modell: Liste");

    // Type 9 into the second row's cell and leave it with Return.
    sheet->setFocus();
    QTest::mouseClick(sheet->viewport(), Qt::LeftButton, {},
                      sheet->visualRect(sheet->GetModel()->index(1, 0)).center());
    QTest::keyClick(QApplication::focusWidget(), '9');
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(shown(2), "9");
    EXPECT_EQ(listForm->GetCurrentRow(), 1);

    // Edit opens the current row's item form (the typed value is written as the grid loses the
    // focus); the tree selects the record.
    listForm->OnCommand(kCmdEditRecord);
    QApplication::processEvents();
    EXPECT_EQ(t.A().GetAt(1)->GetInt(kInt), 9);
    auto* item = dynamic_cast<ItemForm*>(f->GetFormPaneView());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(tree->GetSelectedItem().GetChangeView(),
              t.A().GetAt(1)->GetChangeView(kItemGroup, true));
    EXPECT_EQ(item->Text(), "9");
    EXPECT_EQ(f->windowTitle().toStdString(), "Bjelke - Liste: R6");

    // Next shows the third record in the same form.
    item->OnCommand(kCmdGoToNext);
    QApplication::processEvents();
    EXPECT_EQ(f->GetFormPaneView(), item);
    EXPECT_EQ(tree->GetSelectedItem().GetChangeView(),
              t.A().GetAt(2)->GetChangeView(kItemGroup, true));
    EXPECT_EQ(item->Text(), "7");
    for (QAction* action : item->GetNavigateBar()->actions()) {  // none folded away
        const QWidget* button = item->GetNavigateBar()->widgetForAction(action);
        EXPECT_TRUE(button != nullptr && button->isVisible()) << action->text().toStdString();
    }

    // Undo takes the typed value back: the data, and the list form when it shows again.
    ASSERT_EQ(t.Undo().GetUndoCount(), 1);
    EXPECT_TRUE(t.Undo().Undo());
    EXPECT_EQ(t.A().GetAt(1)->GetInt(kInt), 6);
    item->OnCommand(kCmdGoToPrevious);  // previous: the record whose value went back
    QApplication::processEvents();
    EXPECT_EQ(item->Text(), "6");
    list.Select();
    QApplication::processEvents();
    sheet = f->findChild<CSpreadSheetView*>("listGrid");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(shown(2), "6");
    EXPECT_EQ(t.A().GetCount(), 3);
    EXPECT_EQ(tree->GetSelectedItem(), list);
    CVxViewClass::Register("CListForm", {});
    CVxViewClass::Register("CItemForm", {});
}

// An item form that attaches its edit when it is filled, before any record is bound, and binds
// the record its group hands it later (as a form over a list still empty when it opens does).
class LateBoundForm : public ItemForm {
public:
    explicit LateBoundForm(CPxtDocument* doc) : ItemForm(doc) {}
    void FillControls() override { GetFormData().AttachControl(kEdit, &info, 0); }
    int SetDataGroup(CVxChangeView* group) override {
        info.SetMainSource(group->GetDataSource());
        GetFormData().RefreshAllControls();
        return 1;
    }
};

// The form shows the record it was handed, and follows it when the record changes from elsewhere
// (another window of the document, an undo) while the form stays on it.
TEST_F(SplitterFrameTest, AFormThatBindsItsRecordAfterItsFieldsFollowsTheRecord) {
    TestDocument& t = Doc();
    auto* r = new NamedRec;
    t.A().AddTail(r);
    r->SetInt(5, kInt);
    CVxViewClass::Register("CLateBoundForm",
                           [](CPxtDocument* doc) -> QWidget* { return new LateBoundForm(doc); });
    C3WaySplitterFrame* f = Open(&t.doc);
    CVxChangeView* group = Group(r, kItemGroup, "CLateBoundForm");
    group->SetTreeFlags(VX_TREE_HAND_OVER_GROUP, true);
    Add(f, "R5", group).Select();
    QApplication::processEvents();
    auto* form = dynamic_cast<LateBoundForm*>(f->GetFormPaneView());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Text(), "5");

    r->ChangeInt(8, 0, nullptr, kInt);
    QApplication::processEvents();
    EXPECT_EQ(form->Text(), "8");
    CVxViewClass::Register("CLateBoundForm", {});
}

}  // namespace
