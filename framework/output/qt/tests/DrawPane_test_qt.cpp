// A drawing in the graphic pane of the three-pane frame: a data group with graphic flag 0x20 makes
// the pane show a drawing frame, which creates itself there with its view and bars; the view gets
// the group's flags, the placement hook and the group; a selection in its figure reaches the other
// panes; the frame takes the commands while its view has the focus; and the enclosing frames are
// found from the view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "framework/data/VxChangeView.h"
#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxMultiDocTemplate.h"
#include "framework/data/tests/program_settings_sandbox.h"
#include "framework/output/VxDrawObject.h"
#include "framework/output/VxDrawViewData.h"
#include "framework/output/VxFigureObject.h"
#include "framework/output/qt/DrawMDIChildWnd.h"
#include "framework/output/qt/HorzRuler.h"
#include "framework/output/qt/tests/DrawTestSupport.h"
#include "framework/ui/VxCmdTarget.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/forms/VxEmptyView.h"
#include "framework/ui/qt/shell/C3WaySplitterFrame.h"
#include "framework/ui/qt/shell/PxtWinApp.h"
#include "framework/ui/qt/shell/ViewExSplitWnd.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxViewClass.h"
#include "framework/ui/qt/tree/TreeViewEx.h"
#include "platform/qt/tests/image_test_qt.h"

namespace {

class PaneApp : public CPxtWinApp {
public:
    PaneApp() : CPxtWinApp(27, 2, 4) {}
};

// The lParam is left out because the tests compare only the message and its wParam.
struct Message {
    unsigned message;
    WPARAM wParam;
};

// The form pane: logs what it gets.
class LogForm : public QWidget, public CVxWnd {
public:
    // The log belongs to the fixture and is only borrowed here. It is the fixture's last member
    // and so the first destroyed, which is why TearDown deletes the child windows before the
    // members go.
    explicit LogForm(std::vector<Message>* log) : CVxWnd(this, VxWndKind::View), m_log(log) {}
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM) override {
        m_log->push_back({message, wParam});
        return 1;
    }
    std::vector<Message>* m_log;
};

// The drawing view of the pane: counts the placements and keeps the group handed over.
class PaneView : public CVxDrawView {
public:
    void OnPlacedInPane() override { ++placed; }
    // Keeps only the pointer, so the test can check that the very group it selected arrives and
    // not another one with the same settings.
    int ShowDataGroup(CVxChangeView* group) override {
        shown = group;
        return 1;
    }
    int placed = 0;
    CVxChangeView* shown = nullptr;
};

// CreateInPane is handed a plain CPxtDocument, which does not give it list A, so the frame reaches
// the list through this pointer. SetUp sets it before a frame can be made and TearDown clears it.
TestDocument* g_document = nullptr;

// An editor's frame as the pane makes it: a view over list A with the selection tool, a ruler
// and a status bar.
class PaneFrame : public CDrawMDIChildWnd {
public:
    PaneFrame(CVxMDIFrameWnd* main, CPxtDocument* document)
        : CDrawMDIChildWnd(main, document, nullptr) {}
    // The view gets its capabilities, figure and tool before PlaceInPane puts it in the frame, and
    // the first update comes last, when the bars exist too. A step that fails returns 0, which
    // tells the pane that there is no frame to show.
    int CreateInPane(CPxtDocument* document, QWidget* parent) override {
        auto* view = new PaneView;
        view->SetCapabilities(0x33);
        view->AddFigure(std::make_unique<CRectFigure>(g_document->A()));
        // The tool is made on the heap and passed with true, while DrawViewFixture passes false
        // for a tool that is its own member.
        view->SetTool(new CSelectDrawTool, true);
        if (!PlaceInPane(document, parent, view)) return 0;
        if (!CreateHorzRuler() || !CreateStatusBar()) return 0;
        view->OnInitialUpdate();
        return 1;
    }
};

class DrawPaneTest : public ProgramSettingsSandbox {
protected:
    void SetUp() override {
        ProgramSettingsSandbox::SetUp();
        C3WaySplitterFrame::ResetShownCount();
        CVxEmptyView::RegisterViewClass();
        g_document = &t;
        // Both factories capture the fixture, so they must not stay registered after it; TearDown
        // replaces them with empty ones.
        CVxViewClass::Register("CLogForm",
                               [this](CPxtDocument*) -> QWidget* { return new LogForm(&formLog); });
        CVxViewClass::Register("CPaneFrame", [this](CPxtDocument* document) -> QWidget* {
            return new PaneFrame(&main, document);
        });
        // With the width of 200 the rectangles span x 100 to 300 and 400 to 600, so a click in the
        // middle of one cannot hit the other.
        for (float x : {100.0f, 400.0f}) {
            CTestRec* record = t.Add(t.A());
            record->SetFloat(x, kFloat);
            record->SetDouble(200.0, kDouble);
        }
        main.resize(1000, 700);
        main.show();
        QApplication::setActiveWindow(&main);
        // Qt gives a widget the keyboard focus only in an active window, and the command test
        // depends on that focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        // The frame makes its tree view through the last argument; SelectGroup later inserts its
        // items into that tree.
        frame = new C3WaySplitterFrame(
            &main, &t.doc, [](CPxtDocument* d, CVxTreeFrame* f) { return new CTreeViewEx(d, f); });
        ASSERT_TRUE(frame->Create());
        main.AddChildFrame(frame);
        QApplication::processEvents();
    }
    void TearDown() override {
        // subWindowList returns a list by value, so deleting the windows does not disturb the
        // loop.
        for (QMdiSubWindow* w : main.GetMdiArea()->subWindowList()) delete w;
        // Objects given to deleteLater would otherwise wait for an event loop. They are deleted
        // here, while the document and the application still exist.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const char* name : {"CLogForm", "CPaneFrame"}) CVxViewClass::Register(name, {});
        g_document = nullptr;
        ProgramSettingsSandbox::TearDown();
    }
    // Selects a tree item of list A's group `n`, which shows `graphic` with the flags.
    CVxChangeView* SelectGroup(int n, const char* graphic, std::uint32_t flags) {
        // The group gets its form, its drawing class and its flags before the item is selected,
        // because the selection is what makes the panes show them.
        CVxChangeView* group = t.A().GetChangeView(n, false);
        group->SetFormView("CLogForm", 0);
        group->SetDetailView(graphic, flags);
        group->SetTreeFlags(VX_TREE_HAND_OVER_GROUP, true);
        frame->GetTreeView()->InsertItem("A", 1, 2, group, {}).Select();
        QApplication::processEvents();
        return group;
    }
    // The cast gives null when the pane holds something other than a PaneFrame, so a test asserts
    // on it, or on View(), before going on.
    PaneFrame* DrawFrame() const { return dynamic_cast<PaneFrame*>(frame->GetGraphicFrame()); }
    PaneView* View() const { return dynamic_cast<PaneView*>(frame->GetGraphicPane()); }

    // The order matters: main takes the address of app when it is built, and the reverse order of
    // destruction removes main before the document and the application.
    PaneApp app;
    TestDocument t;
    CVxMDIFrameWnd main{&app};
    C3WaySplitterFrame* frame = nullptr;
    std::vector<Message> formLog;
};

TEST_F(DrawPaneTest, AGroupWithTheFrameFlagShowsADrawingFrameMadeInThePane) {
    // 0x80020 is the frame flag 0x20 plus 0x80000. The second bit lets the check of GetPaneFlags
    // show that the whole value arrives, not just the bit that chose a frame.
    CVxChangeView* group = SelectGroup(0, "CPaneFrame", 0x80020);
    PaneFrame* drawFrame = DrawFrame();
    ASSERT_NE(drawFrame, nullptr);
    PaneView* view = View();
    ASSERT_NE(view, nullptr) << "the pane's view is the frame's view";
    EXPECT_EQ(drawFrame->GetDrawView(), view);
    EXPECT_TRUE(drawFrame->IsInPane());
    EXPECT_TRUE(frame->GetInnerSplitter()->isAncestorOf(drawFrame));
    EXPECT_EQ(view->GetDocument(), &t.doc);
    // The group's flags, the placement hook and the group itself reached the view.
    EXPECT_EQ(view->GetPaneFlags(), 0x80020u);
    EXPECT_EQ(view->placed, 1);
    EXPECT_EQ(view->shown, group);
    // A plain child window: no title bar above the ruler.
    ASSERT_NE(drawFrame->GetHorzRuler(), nullptr);
    // Maps the ruler's top edge into the frame. At most two pixels are allowed for a border; a
    // title bar would push the ruler further down.
    EXPECT_LE(drawFrame->GetHorzRuler()->mapTo(drawFrame, QPoint(0, 0)).y(), 2);
    // isHidden reports whether the ruler itself was hidden, whatever the state of the windows
    // around it.
    EXPECT_FALSE(drawFrame->GetHorzRuler()->isHidden());
    SaveIfFailed(frame->grab().toImage(), "draw_pane");
}

TEST_F(DrawPaneTest, ASelectionInThePaneReachesTheOtherPanesButNotItself) {
    SelectGroup(0, "CPaneFrame", 0x20);
    PaneView* view = View();
    ASSERT_NE(view, nullptr);
    view->viewport()->repaint();  // the objects learn their device rectangles
    // The figure adds its objects in list order, so object 1 stands for the second record, the one
    // with x 400; the message below must carry that record.
    CVxDrawObject* object =
        view->Geometry().GetFirstFigure()->GetFigureObjectAt(1)->GetDrawObjectAt(0);
    const RECT r = object->GetDeviceRect();
    // Drops what the form received while the group was being selected, so only messages caused by
    // the click are counted.
    formLog.clear();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    int current = 0;
    for (const Message& m : formLog)
        if (m.message == WM_VX_CURRENTRECORD) {
            ++current;
            EXPECT_EQ(m.wParam, CurrentRecordArg::Pack(t.A().GetAt(1)));
        }
    EXPECT_EQ(current, 1) << "the form pane hears of the selected record once";
    LRESULT answer = 0;
    // The result tells whether there are other panes to send to: true for the view in the pane,
    // false below for a view without a parent.
    EXPECT_TRUE(view->SendToOtherPanes(0x8FFF, 0, 0, answer));
    CVxDrawView alone;
    EXPECT_FALSE(alone.SendToOtherPanes(0x8FFF, 0, 0, answer)) << "in no three-pane frame";
}

TEST_F(DrawPaneTest, TheFrameInThePaneTakesTheCommandsWhileItsViewHasTheFocus) {
    SelectGroup(0, "CPaneFrame", 0x20);
    PaneView* view = View();
    ASSERT_NE(view, nullptr);
    // The commands below go to the three-pane frame, which passes them to the drawing frame only
    // while the focus is in the drawing frame's view.
    view->setFocus();
    QApplication::processEvents();
    CVxCmdUI ui;
    ui.id = kCmdDrawRulers;
    ASSERT_TRUE(frame->OnUpdateCommand(ui));
    EXPECT_TRUE(ui.enabled);
    ASSERT_TRUE(frame->OnCommand(kCmdDrawRulers));
    // The ruler starts out visible, so a single command must hide it. This also shows that the
    // drawing frame carried out a command given to the outer frame.
    EXPECT_TRUE(DrawFrame()->GetHorzRuler()->isHidden()) << "the rulers toggle";
}

TEST_F(DrawPaneTest, TheEnclosingFramesOfAViewAreFoundFromItsParentFrame) {
    SelectGroup(0, "CPaneFrame", 0x20);
    PaneView* view = View();
    ASSERT_NE(view, nullptr);
    // From the view, the drawing frame answers to kinds 0, 2 and 4, the three-pane frame to 3 and
    // the main window to 1 and 5.
    struct Case {
        int kind;
        QWidget* expected;
    } cases[] = {{0, DrawFrame()}, {2, DrawFrame()}, {3, frame},
                 {4, DrawFrame()}, {5, &main},       {1, &main}};
    for (const Case& c : cases)
        EXPECT_EQ(CVxDrawView::FindEnclosingFrameOfKind(view, c.kind), c.expected) << c.kind;
    // From the drawing frame itself the search starts above it.
    EXPECT_EQ(CVxDrawView::FindEnclosingFrameOfKind(DrawFrame(), 2), nullptr);
    // The three-pane frame lies above the drawing frame, so kind 3 has the same answer from here
    // as from the view, while kind 2 has just been passed over.
    EXPECT_EQ(CVxDrawView::FindEnclosingFrameOfKind(DrawFrame(), 3), frame);
    CVxDrawView alone;
    EXPECT_EQ(CVxDrawView::FindEnclosingFrameOfKind(&alone, 1), nullptr) << "in no frame";
    EXPECT_EQ(CVxDrawView::FindEnclosingFrameOfKind(nullptr, 1), nullptr);
}

TEST_F(DrawPaneTest, TheBaseFrameCannotCreateItselfInAPaneAndTheOldViewStays) {
    // The factory does deliver a frame, so the refusal comes from the frame's own creation in the
    // pane and not from an unknown class name.
    CVxViewClass::Register("CDrawMDIChildWnd", [this](CPxtDocument* document) -> QWidget* {
        return new CDrawMDIChildWnd(&main, document, nullptr);
    });
    QWidget* before = frame->GetGraphicPane();
    EXPECT_FALSE(frame->ShowGraphicPaneView("CDrawMDIChildWnd", 0x20, true));
    EXPECT_EQ(frame->GetGraphicPane(), before);
    // TearDown empties only the two names of SetUp, so this one is emptied here. The checks above
    // are EXPECTs, so this line is reached even when they fail.
    CVxViewClass::Register("CDrawMDIChildWnd", {});
}

TEST_F(DrawPaneTest, ReplacingThePaneFrameKeepsTheViewSettingsOfItsKind) {
    auto made = std::make_unique<CVxMultiDocTemplate>(nullptr, "");
    // PaneView does not override GetKindNames, so its settings are filed under the names of the
    // base view, and this template ties those names to id 710.
    made->SetWindows(710, "CDrawMDIChildWnd", "CVxDrawView", nullptr);
    app.AddDocTemplate(std::move(made));
    SelectGroup(0, "CPaneFrame", 0x20);
    ASSERT_NE(View(), nullptr);
    // A zoom other than the default of 1, so that finding it later proves that it was stored.
    View()->SetZoom(2.25f);
    EXPECT_TRUE(frame->ShowGraphicPaneView("CVxEmptyView", 0, false));
    // The replaced frame may still be waiting for its deferred deletion. Running it now makes sure
    // the old view is gone before its settings are looked up.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* data = dynamic_cast<CVxDrawViewData*>(app.LookupDrawViewData(710));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->m_fZoom, 2.25f);
}

}  // namespace
