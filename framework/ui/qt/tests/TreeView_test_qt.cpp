// The model tree view on the offscreen platform: the selection guard (substitutes, stepping by
// key, the auto-repeat stop, the posted request), what the frame is asked on selection, label
// editing, cut, copy and paste through the clipboard, drag and drop between documents, status
// images under the refresh lock, and the bound check-box tree of dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include "framework/data/VxChangeView.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/tests/test_records.h"
#include "framework/ui/PxtListNode.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/tree/TreeCtrlEx.h"
#include "framework/ui/qt/tree/TreeImageStrip.h"
#include "framework/ui/qt/tree/TreeViewEx.h"
#include "framework/ui/qt/tree/VxTreeFrame.h"
#include "framework/ui/tests/tree_test_records.h"
#include "platform/archive.h"
#include "platform/clipboard.h"
#include "platform/exceptions.h"
#include "platform/file.h"
#include "platform/messagebox.h"
#include "platform/qt/clipboard_qt.h"

namespace {

// A frame that logs what the tree asks of it.
struct RecordingFrame : CVxTreeFrame {
    struct Pane : CVxMessageTarget {
        LRESULT OnMessage(unsigned message, WPARAM, LPARAM) override {
            messages.push_back(message);
            return 0;
        }
        std::vector<unsigned> messages;
    } pane;
    std::vector<std::string> log;
    void ShowFormView(const std::string& c, bool force) override {
        log.push_back("form " + c + (force ? " forced" : ""));
    }
    void ShowGraphicView(const std::string& c, std::uint32_t flags, bool force) override {
        log.push_back("graphic " + c + " " + std::to_string(flags) + (force ? " forced" : ""));
    }
    CVxMessageTarget* GetFormPane() override { return &pane; }
    void SetFormDataGroupIndex(int index) override {
        log.push_back("index " + std::to_string(index));
    }
    void SetFormDataGroup(CVxChangeView*) override { log.push_back("group to form"); }
    void ShowGraphicDataGroup(CVxChangeView*) override { log.push_back("group to graphic"); }
    void RefreshTitle() override { log.push_back("title"); }
};

const unsigned kFormat = Clipboard().RegisterFormat("PXTW Test Tall");

// Takes an int32 and then a second one under the test format: the first is written at once, so
// data cut short after it shows whether the paste is rolled back.
struct IntSink : CVxDataSource {
    CTestRec* target = nullptr;
    bool CanCopy() const override { return true; }
    bool PasteFrom(const CVxDataObject& data) override {
        const auto bytes = data.GetData(kFormat);
        if (!bytes || bytes->size() < 4) return false;
        CMemFile memory(*bytes);
        CArchive ar(&memory, CArchive::load);
        target->ChangeInt(ar.ReadInt32(), 0, nullptr, kLast);
        const std::int32_t second = ar.ReadInt32();  // throws when the data ends early
        target->ChangeInt(second, 0, nullptr, kLong);
        ++pastes;
        return true;
    }
    int pastes = 0;
};

std::vector<std::uint8_t> Ints(std::initializer_list<std::int32_t> values) {
    CMemFile memory;
    {
        CArchive ar(&memory, CArchive::store);
        for (std::int32_t v : values) ar.WriteInt32(v);
        ar.Close();
    }
    return memory.Detach();
}

CVxDataObject IntData(std::initializer_list<std::int32_t> values) {
    CVxDataObject data;
    data.SetData(kFormat, Ints(values));
    return data;
}

// A record whose group copies its kLast value under the test format (or nothing when told).
struct ClipRec : CTestRec {
    bool givesData = true;
    std::unique_ptr<CVxDataObject> CreateClipboardData(CVxChangeView*) override {
        if (!givesData) return nullptr;
        return std::make_unique<CVxDataObject>(IntData({m_last}));
    }
};

// A document and its tree view.
struct Tree {
    TestDocument t;
    RecordingFrame frame;
    CTreeViewEx view{&t.doc, &frame};
    CVxChangeView* Group(CVxDataSource* source, int n, const char* form, bool selectable = true) {
        CVxChangeView* g = source->GetChangeView(n, false);
        g->SetFormView(form, selectable ? 0u : std::uint32_t{VX_GROUP_NOT_SELECTABLE});
        return g;
    }
    CTreeItemRef Add(const char* text, CVxChangeView* group, const CTreeItemRef& parent = {}) {
        return view.InsertItem(text, 1, 2, group, parent);
    }
    // An item of a new record's group, whose label the user may edit.
    CTreeItemRef AddLabelled(const char* text) {
        CVxChangeView* g = Group(t.Add(t.A()), 0, "CForm");
        g->SetLabelEditable(true);
        return Add(text, g);
    }
    QTreeWidgetItem* Q(const CTreeItemRef& item) { return CVxTreeWidget::ItemOf(item.GetHandle()); }
    void Show() {
        view.resize(300, 400);
        view.show();
        view.expandAll();
        view.setFocus();
    }
    void Key(int key, bool autoRepeat = false, QEvent::Type type = QEvent::KeyPress) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(&view, &event);
    }
    void Click(const CTreeItemRef& item) {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                          view.visualItemRect(Q(item)).center());
    }
    // Selects the item, opens its label editor and types the text with Return; false when no
    // editor opened.
    bool TypeLabel(const CTreeItemRef& item, const char* text) {
        item.Select();
        item.EditLabel();
        auto* editor = view.findChild<QLineEdit*>();
        if (editor == nullptr) return false;
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();  // the editor commits through a queued call
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return true;
    }
    void DeliverPosted() {
        while (DispatchPostedMessage()) {
        }
    }
};

void DrainQueue() {
    while (DispatchPostedMessage()) {
    }
}

// Below the root: a, the disabled d of the same form, and e of another form.
struct SubstituteTree : Tree {
    CTestRec* r = t.Add(t.A());
    CTreeItemRef root = Add("root", Group(t.run, 0, "CRoot"));
    CTreeItemRef a = Add("a", Group(r, 0, "CForm"), root);
    CTreeItemRef d = Add("d", Group(r, 1, "CForm", false), root);
    CTreeItemRef e = Add("e", Group(r, 2, "COther"), root);
};

TEST(TreeViewGuard, ClickingADisabledItemSelectsItsSubstituteThroughThePostedRequest) {
    DrainQueue();
    SubstituteTree x;
    const CTreeItemRef &a = x.a, &d = x.d, &e = x.e;
    x.Show();
    e.Select();
    ASSERT_EQ(x.view.GetSelectedItem(), e);
    x.Click(d);
    EXPECT_EQ(x.view.GetSelectedItem(), e);  // the control's own change was refused
    EXPECT_EQ(PostedMessageCount(), 1u);
    x.DeliverPosted();
    EXPECT_EQ(x.view.GetSelectedItem(), a);
}

TEST(TreeViewGuard, ADeferredSelectWhoseNodeWentDoesNothing) {
    DrainQueue();
    SubstituteTree x;
    CTreeItemRef& a = x.a;
    const CTreeItemRef &d = x.d, &e = x.e;
    x.Show();
    e.Select();
    x.Click(d);
    ASSERT_EQ(PostedMessageCount(), 1u);
    a.DeleteItem();  // the request's node goes before it is delivered
    x.DeliverPosted();
    EXPECT_EQ(x.view.GetSelectedItem(), e);
}

// Down onto a disabled top item (it has no substitute): its first child, else its next sibling;
// with neither the search goes back up and stops at the root.
TEST(TreeViewGuard, DownOntoADisabledItemWithoutSubstitute) {
    struct Case {
        const char* name;
        bool child, next;
        const char* expected;
    };
    const Case cases[] = {
        {"first child", true, true, "d1"},
        {"next sibling", false, true, "n"},
        {"stops at the root", false, false, "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrainQueue();
        Tree x;
        CTestRec* r = x.t.Add(x.t.A());
        const CTreeItemRef a = x.Add("a", x.Group(r, 0, "CA"));
        const CTreeItemRef d = x.Add("d", x.Group(r, 1, "CD", false));
        if (c.child) x.Add("d1", x.Group(r, 2, "CD1"), d);
        if (c.next) x.Add("n", x.Group(r, 3, "CN"));
        x.Show();
        a.Select();
        x.Key(Qt::Key_Down);
        x.Key(Qt::Key_Down, false, QEvent::KeyRelease);
        x.DeliverPosted();
        EXPECT_EQ(x.view.GetSelectedItem().GetText(), c.expected);
    }
}

TEST(TreeViewGuard, CollapsingADisabledItemAroundTheSelectionMovesItUpwards) {
    DrainQueue();
    Tree x;
    CTestRec* r = x.t.Add(x.t.A());
    const CTreeItemRef root = x.Add("root", x.Group(r, 0, "CRoot"));
    const CTreeItemRef d = x.Add("d", x.Group(r, 1, "CD", false), root);
    const CTreeItemRef d1 = x.Add("d1", x.Group(r, 2, "CD1"), d);
    x.Show();
    d1.Select();
    ASSERT_EQ(x.view.GetSelectedItem(), d1);
    x.view.collapseItem(x.Q(d));
    x.DeliverPosted();
    EXPECT_EQ(x.view.GetSelectedItem(), root);
}

TEST(TreeViewGuard, AHeldKeyMovesTwoItemsAndStopsUntilReleased) {
    DrainQueue();
    Tree x;
    CTestRec* r = x.t.Add(x.t.A());
    std::vector<CTreeItemRef> items;
    for (int i = 0; i < 5; ++i)
        items.push_back(x.Add(std::to_string(i).c_str(), x.Group(r, i, "CForm")));
    x.Show();
    items[0].Select();
    x.Key(Qt::Key_Down);
    x.Key(Qt::Key_Down, true, QEvent::KeyRelease);  // auto-repeat releases do not count
    x.Key(Qt::Key_Down, true);
    x.Key(Qt::Key_Down, true, QEvent::KeyRelease);
    x.Key(Qt::Key_Down, true);
    x.Key(Qt::Key_Down, true);
    EXPECT_EQ(x.view.GetSelectedItem(), items[2]);
    x.Key(Qt::Key_Down, false, QEvent::KeyRelease);
    x.Key(Qt::Key_Down);
    EXPECT_EQ(x.view.GetSelectedItem(), items[3]);
}

TEST(TreeViewSelection, TheFrameShowsTheGroupsViewsForcedOnlyTheFirstTime) {
    DrainQueue();
    Tree x;
    CTestRec* r = x.t.Add(x.t.A());
    CVxChangeView* g0 = x.Group(r, 0, "CFormA");
    g0->SetDetailView("CGraf", 63);
    CVxChangeView* g1 = x.Group(r, 1, "CFormB");
    const CTreeItemRef a = x.Add("a", g0);
    const CTreeItemRef b = x.Add("b", g1);
    x.Show();
    a.Select();
    b.Select();
    EXPECT_EQ(x.frame.log,
              (std::vector<std::string>{"form CFormA forced", "graphic CGraf 63 forced", "index 0",
                                        "form CFormB", "index 1"}));
    EXPECT_TRUE(x.frame.pane.messages.empty());
}

TEST(TreeViewSelection, TreeFlag2HandsTheGroupOverAndTheOldItemsImageRefreshes) {
    DrainQueue();
    Tree x;
    CTestRec* r = x.t.Add(x.t.A());
    CVxChangeView* g0 = x.Group(r, 0, "CFormA");
    CVxChangeView* g1 = x.Group(r, 1, "CFormB");
    g1->SetTreeFlags(VX_TREE_HAND_OVER_GROUP, false);
    const CTreeItemRef a = x.Add("a", g0);
    const CTreeItemRef b = x.Add("b", g1);
    g0->SetImage(5);
    x.Show();
    a.Select();
    x.t.doc.SetStatusFlags(2);  // done: the normal image becomes 3
    a.SetImages(4, 5);          // as it was before the status changed
    x.frame.log.clear();
    b.Select();
    EXPECT_EQ(x.frame.pane.messages,
              (std::vector<unsigned>{WM_VX_REFRESH, WM_VX_OBJECTSELECTED, WM_VX_GROUPSELECTED}));
    EXPECT_EQ(x.frame.log, (std::vector<std::string>{"form CFormB", "index 1", "group to form",
                                                     "group to graphic"}));
    EXPECT_EQ(a.GetImage(), 3);
    std::string caption;
    ASSERT_TRUE(x.view.GetSelectedCaption(caption));
    EXPECT_EQ(caption, "b");
    EXPECT_TRUE(x.view.SelectDataGroup(r, 0));
    EXPECT_EQ(x.view.GetSelectedItem(), a);
    EXPECT_FALSE(x.view.SelectDataGroup(r, 7));
}

// A list whose record labels are edited in the tree.
struct LabelTree : Tree {
    CPxtListNode* listNode = new CPxtListNode;
    CTreeItemRef list;
    LabelTree() {
        for (const char* text : {"r0", "r1"}) {
            auto* r = new ItemRec;
            t.A().AddTail(r);
            r->SetString(text, kText);
        }
        list = CTreeItemRef(view.CVxTree::InsertItem("Liste", 1, 2, t.A().GetChangeView(0, false),
                                                     TVI_ROOT, TVI_LAST, listNode),
                            &view);
        listNode->BindList(t.run, &t.A());
        listNode->SetTextColumn(kText, 0);
        listNode->FillChildItems(2, true, 0, VX_TREE_LABEL_EDITABLE);
    }
};

TEST(TreeViewSelection, SingleExpandCollapsesTheOldSiblingOnly) {
    DrainQueue();
    Tree x;
    x.view.SetSingleExpand(true);
    CTestRec* r = x.t.Add(x.t.A());
    const CTreeItemRef p1 = x.Add("p1", x.Group(r, 0, "CP"));
    const CTreeItemRef a = x.Add("a", x.Group(r, 1, "CA"), p1);
    x.Add("a1", x.Group(r, 2, "CA1"), a);
    const CTreeItemRef b = x.Add("b", x.Group(r, 3, "CB"), p1);
    x.Add("b1", x.Group(r, 4, "CB1"), b);
    const CTreeItemRef p2 = x.Add("p2", x.Group(r, 5, "CP2"));
    const CTreeItemRef c = x.Add("c", x.Group(r, 6, "CC"), p2);
    x.Show();
    x.view.collapseAll();
    a.Select();
    EXPECT_TRUE(x.Q(a)->isExpanded());
    b.Select();
    EXPECT_FALSE(x.Q(a)->isExpanded());
    EXPECT_TRUE(x.Q(b)->isExpanded());
    c.Select();  // another parent: b stays open
    EXPECT_TRUE(x.Q(b)->isExpanded());
}

// A view whose derived class counts the menus it is asked for (and gives none).
struct MenuView : CTreeViewEx {
    using CTreeViewEx::CTreeViewEx;
    bool LoadContextMenu(QMenu&) override {
        ++asked;
        return false;
    }
    int asked = 0;
};

TEST(TreeViewSelection, ARightPressAsksForTheMenuOnlyWithTheFocusAndKeepsTheSelection) {
    DrainQueue();
    TestDocument t;
    RecordingFrame frame;
    MenuView view(&t.doc, &frame);
    CTestRec* r = t.Add(t.A());
    const CTreeItemRef a = view.InsertItem("a", 1, 2, r->GetChangeView(0, false), {});
    const CTreeItemRef b = view.InsertItem("b", 1, 2, r->GetChangeView(1, false), {});
    view.show();
    a.Select();
    const QPoint onB = view.visualItemRect(CVxTreeWidget::ItemOf(b.GetHandle())).center();
    view.clearFocus();
    QTest::mousePress(view.viewport(), Qt::RightButton, {}, onB);
    EXPECT_EQ(view.asked, view.hasFocus() ? 1 : 0);
    QApplication::setActiveWindow(&view);
    view.setFocus();
    if (!view.hasFocus()) GTEST_SKIP() << "the platform gives no focus";
    QTest::mousePress(view.viewport(), Qt::RightButton, {}, onB);
    EXPECT_EQ(view.asked, 1);
    EXPECT_EQ(view.GetSelectedItem(), a);
}

TEST(TreeViewLabels, AnEditedLabelIsOneUndoActionAndAnEmptyOneChangesNothing) {
    DrainQueue();
    LabelTree x;
    x.Show();
    const CTreeItemRef item = x.list.GetChild().GetNextSibling();
    x.view.OnEndLabelEdit(item, "");
    EXPECT_EQ(x.t.Undo().GetUndoCount(), 0);
    EXPECT_EQ(item.GetText(), "r1");
    // Through the editor: the typed text reaches the record, whose notice sets the label.
    ASSERT_TRUE(x.TypeLabel(item, "Bjelke"));
    EXPECT_EQ(static_cast<CTestRec*>(x.t.A().GetAt(1))->m_text, "Bjelke");
    EXPECT_EQ(item.GetText(), "Bjelke");
    EXPECT_EQ(x.t.Undo().GetUndoCount(), 1);
    EXPECT_EQ(x.t.Undo().GetUndoLabel(), 27446u);
    ASSERT_TRUE(x.t.Undo().Undo());
    EXPECT_EQ(item.GetText(), "r1");
}

TEST(TreeViewStyle, StyleBitsChangeTheTreeInPlace) {
    DrainQueue();
    LabelTree x;
    x.Show();
    QCoreApplication::processEvents();
    const QRect place = x.view.geometry();
    // A new view: buttons, lines, lines at the root, label editing, selection always shown.
    EXPECT_EQ(x.view.GetStyleBits(), 0x2Fu);
    // The style the program views set (1071: the same and single expand).
    x.view.SetStyleBits(1071, true);
    EXPECT_EQ(x.view.GetStyleBits(), 1071u);
    EXPECT_TRUE(x.view.rootIsDecorated());
    EXPECT_TRUE(x.view.dragEnabled());

    const CTreeItemRef item = x.list.GetChild().GetNextSibling();
    const auto openEditor = [&]() -> QLineEdit* {
        for (QLineEdit* e : x.view.findChildren<QLineEdit*>())
            if (e->isVisible()) return e;
        return nullptr;
    };
    const auto editorOpensOnF2 = [&] {
        item.Select();
        x.Key(Qt::Key_F2);
        QLineEdit* editor = openEditor();
        if (editor != nullptr) {
            QTest::keyClick(editor, Qt::Key_Escape);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_EQ(openEditor(), nullptr);
        return editor != nullptr;
    };
    EXPECT_TRUE(editorOpensOnF2());
    x.view.SetStyleBits(TVS_EDITLABELS, false);
    EXPECT_EQ(x.view.GetStyleBits(), 1071u & ~0x8u);
    EXPECT_FALSE(editorOpensOnF2());
    x.view.SetStyleBits(TVS_EDITLABELS, true);
    EXPECT_TRUE(editorOpensOnF2());

    x.view.SetStyleBits(TVS_DISABLEDRAGDROP, true);
    EXPECT_FALSE(x.view.dragEnabled());
    x.view.SetStyleBits(TVS_LINESATROOT, false);
    EXPECT_FALSE(x.view.rootIsDecorated());
    x.view.SetStyleBits(TVS_NOHSCROLL, true);
    EXPECT_EQ(x.view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(x.view.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    // Re-reading the style neither moves nor resizes the window.
    EXPECT_EQ(x.view.geometry(), place);
}

TEST(TreeViewStyle, WithoutSingleExpandSiblingsStayOpen) {
    DrainQueue();
    Tree x;
    CTestRec* r = x.t.Add(x.t.A());
    const CTreeItemRef p = x.Add("p", x.Group(r, 0, "CP"));
    const CTreeItemRef a = x.Add("a", x.Group(r, 1, "CA"), p);
    x.Add("a1", x.Group(r, 2, "CA1"), a);
    const CTreeItemRef b = x.Add("b", x.Group(r, 3, "CB"), p);
    x.Add("b1", x.Group(r, 4, "CB1"), b);
    x.Show();
    x.view.collapseAll();
    x.Q(p)->setExpanded(true);
    x.Q(a)->setExpanded(true);
    b.Select();
    EXPECT_TRUE(x.Q(a)->isExpanded());  // the style is off by default
    x.view.SetStyleBits(TVS_SINGLEEXPAND, true);
    a.Select();
    EXPECT_FALSE(x.Q(b)->isExpanded());
    EXPECT_TRUE(x.Q(a)->isExpanded());
}

TEST(TreeItemRef, GetItemRectIsTheItemsLineOrItsLabelInTheView) {
    DrainQueue();
    Tree x;
    CTestRec* r = x.t.Add(x.t.A());
    const CTreeItemRef root = x.Add("Modell", x.Group(r, 0, "CRoot"));
    const CTreeItemRef child = x.Add("Bjelke", x.Group(r, 1, "CB"), root);
    const CTreeItemRef hidden = x.Add("Last", x.Group(r, 2, "CL"), child);
    x.Show();
    x.Q(child)->setExpanded(false);
    QCoreApplication::processEvents();

    RECT line{}, label{}, childLine{}, childLabel{};
    ASSERT_TRUE(root.GetItemRect(line));
    ASSERT_TRUE(root.GetItemRect(label, true));
    ASSERT_TRUE(child.GetItemRect(childLine));
    ASSERT_TRUE(child.GetItemRect(childLabel, true));
    // The whole line spans the client area at the item's place.
    const QRect cell = x.view.visualItemRect(x.Q(child));
    EXPECT_EQ(childLine.left, 0);
    EXPECT_EQ(childLine.right, x.view.viewport()->width());
    EXPECT_EQ(childLine.top, cell.top());
    EXPECT_EQ(childLine.bottom, cell.top() + cell.height());
    EXPECT_EQ(childLine.top, line.bottom);  // the child's line follows the root's
    // The label lies inside the line, indented one level further for the child, and as wide
    // as its text at least.
    EXPECT_GE(label.left, line.left);
    EXPECT_LE(label.right, line.right);
    EXPECT_EQ(label.top, line.top);
    EXPECT_EQ(label.bottom, line.bottom);
    EXPECT_EQ(childLabel.left - label.left, x.view.indentation());
    EXPECT_GE(childLabel.right - childLabel.left,
              x.view.fontMetrics().horizontalAdvance(QStringLiteral("Bjelke")));
    EXPECT_GE(childLabel.left, cell.left());
    // The point in the middle of the label hits the item.
    EXPECT_EQ(x.view.HitTest(QPoint((childLabel.left + childLabel.right) / 2,
                                    (childLabel.top + childLabel.bottom) / 2)),
              child);
    // Under a collapsed item, or null: no rectangle, the one given stays as it was.
    RECT untouched{1, 2, 3, 4};
    EXPECT_FALSE(hidden.GetItemRect(untouched));
    EXPECT_FALSE(CTreeItemRef().GetItemRect(untouched, true));
    EXPECT_EQ(untouched, (RECT{1, 2, 3, 4}));
    x.Q(child)->setExpanded(true);
    EXPECT_TRUE(hidden.GetItemRect(untouched));
}

TEST(TreeViewLabels, TheEditorNeverWritesTheItemItself) {
    DrainQueue();
    Tree x;
    const CTreeItemRef item = x.AddLabelled("fast");  // a plain node takes no label
    x.Show();
    ASSERT_TRUE(x.TypeLabel(item, "ny"));
    EXPECT_EQ(item.GetText(), "fast");
    // Without the label flag editing does not start.
    item.GetChangeView()->SetLabelEditable(false);
    item.EditLabel();
    EXPECT_EQ(x.view.findChild<QLineEdit*>(), nullptr);
}

// A click on the selected item opens its label editor after a pause; the user went on to a field
// meanwhile and types there: the pause's end (the item view's edit of the current item) opens no
// editor and takes no focus from the field. With the focus still in the tree it opens one, and
// the program's own call opens one wherever the focus is.
TEST(TreeViewLabels, TheEditorAClickAsksForOpensOnlyWhileTheTreeKeepsTheFocus) {
    DrainQueue();
    Tree x;
    const CTreeItemRef item = x.AddLabelled("fast");
    x.Show();
    item.Select();
    QLineEdit field;
    field.show();
    QApplication::setActiveWindow(&field);
    field.setFocus();
    QTest::keyClicks(&field, "12");
    ASSERT_TRUE(field.hasFocus());

    // As the pause's end calls it.
    QAbstractItemView& itemView = x.view;
    itemView.edit(x.view.currentIndex());
    EXPECT_EQ(x.view.findChild<QLineEdit*>(), nullptr);
    EXPECT_TRUE(field.hasFocus());
    EXPECT_EQ(field.text(), "12");

    QApplication::setActiveWindow(&x.view);
    x.view.setFocus();
    itemView.edit(x.view.currentIndex());
    ASSERT_NE(x.view.findChild<QLineEdit*>(), nullptr);
    QTest::keyClick(x.view.findChild<QLineEdit*>(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(x.view.findChild<QLineEdit*>(), nullptr);

    QApplication::setActiveWindow(&field);
    field.setFocus();
    item.EditLabel();
    EXPECT_NE(x.view.findChild<QLineEdit*>(), nullptr);
}

// A view of the document that removes a branch of the tree when the tree tells of a written
// label, as a program removes its result branch when an input change makes the results invalid
// (or builds it anew).
struct BranchRemover : CVxMessageTarget {
    CTreeViewEx* tree = nullptr;
    HTREEITEM branch = 0;
    int removed = 0;
    LRESULT OnMessage(unsigned message, WPARAM, LPARAM) override {
        if (message == WM_VX_TREECHANGED && branch != 0) {
            tree->DeleteTreeItem(branch);
            branch = 0;
            ++removed;
        }
        return 0;
    }
};

// A label editor open on a new item, and the selection moved (by the program or a click) to an
// item of the branch that the written label removes: the name is written first, the branch goes,
// and the selection stays on the named item; no pointer to the removed items is used (the
// sanitizer would stop on it), and the tree edits labels again afterwards.
TEST(TreeViewLabels, AWriteThatRemovesTheItemTheSelectionGoesToLeavesNoStaleItem) {
    for (const bool byClick : {false, true}) {
        SCOPED_TRACE(byClick ? "click" : "program");
        DrainQueue();
        LabelTree x;
        const CTreeItemRef results = x.Add("Utnyttelser", x.Group(x.t.run, 5, "CResults"));
        const CTreeItemRef single =
            x.Add("Enkeltkombinasjoner", x.Group(x.t.run, 6, "CSingle"), results);
        x.Show();
        BranchRemover remover;
        remover.tree = &x.view;
        remover.branch = results.GetHandle();
        x.t.doc.AddView(&remover);

        const CTreeItemRef item = x.list.GetChild().GetNextSibling();
        item.Select();
        item.EditLabel();
        auto* editor = x.view.findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->setText("Bjelke");
        const QPoint onSingle = x.view.visualItemRect(x.Q(single)).center();
        if (byClick)
            QTest::mouseClick(x.view.viewport(), Qt::LeftButton, {}, onSingle);
        else
            single.Select();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_EQ(remover.removed, 1);
        EXPECT_EQ(static_cast<CTestRec*>(x.t.A().GetAt(1))->m_text, "Bjelke");
        EXPECT_EQ(item.GetText(), "Bjelke");
        EXPECT_EQ(x.view.GetSelectedItem(), item);
        EXPECT_EQ(x.view.AllItems().size(), 3u);  // the list and its two records
        // The tree is not left editing: the next label is edited and written as ever.
        ASSERT_TRUE(x.TypeLabel(x.list.GetChild(), "Stav"));
        EXPECT_EQ(static_cast<CTestRec*>(x.t.A().GetAt(0))->m_text, "Stav");
        x.t.doc.RemoveView(&remover);
    }
}

// A calculation starts while a new item's name is being typed: the name is written before the
// calculation (it is input), not when the editor closes after it, which would make the new
// results invalid at once.
TEST(TreeViewLabels, ACalculationWritesTheOpenLabelFirst) {
    DrainQueue();
    LabelTree x;
    x.Show();
    const CTreeItemRef item = x.list.GetChild().GetNextSibling();
    item.Select();
    item.EditLabel();
    auto* editor = x.view.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("Bjelke");
    x.t.doc.SendToViews(WM_VX_CALCSTART, 0, 0);
    EXPECT_EQ(static_cast<CTestRec*>(x.t.A().GetAt(1))->m_text, "Bjelke");
    x.t.doc.SendToViews(WM_VX_CALCEND, 0, 0);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(x.view.findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(item.GetText(), "Bjelke");
    EXPECT_EQ(x.view.GetSelectedItem(), item);
}

// The write of a label removes the item being edited itself (its branch is built anew): the
// editor goes with it and the tree edits again.
TEST(TreeViewLabels, AWriteThatRemovesTheEditedItemEndsTheEditing) {
    DrainQueue();
    LabelTree x;
    x.Show();
    BranchRemover remover;
    remover.tree = &x.view;
    const CTreeItemRef item = x.list.GetChild().GetNextSibling();
    remover.branch = item.GetHandle();
    x.t.doc.AddView(&remover);
    ASSERT_TRUE(x.TypeLabel(item, "Bjelke"));
    EXPECT_EQ(remover.removed, 1);
    EXPECT_EQ(static_cast<CTestRec*>(x.t.A().GetAt(1))->m_text, "Bjelke");
    EXPECT_EQ(x.view.AllItems().size(), 2u);
    ASSERT_TRUE(x.TypeLabel(x.list.GetChild(), "Stav"));
    EXPECT_EQ(static_cast<CTestRec*>(x.t.A().GetAt(0))->m_text, "Stav");
    x.t.doc.RemoveView(&remover);
}

// Two groups take the test format; the selected one is the second.
struct PasteTree : Tree {
    IntSink first, second;
    CTestRec* r = t.Add(t.A());
    CTreeItemRef a, b;
    PasteTree() {
        first.target = second.target = r;
        CVxChangeView* g0 = Group(t.run, 0, "CRoot");
        CVxChangeView* g1 = first.GetChangeView(0, false);
        CVxChangeView* g2 = second.GetChangeView(0, false);
        g1->SetFormView("CForm", 0);
        g2->SetFormView("CForm", 0);
        g1->AddClipboardFormat(kFormat);
        g2->AddClipboardFormat(kFormat);
        const CTreeItemRef root = Add("root", g0);
        const CTreeItemRef other = Add("other", Group(r, 0, "COther"), root);
        a = Add("a", g1, other);
        b = Add("b", g2, root);
    }
};

TEST(TreeViewPaste, LandsInTheFirstAcceptingGroupDepthFirst) {
    DrainQueue();
    PasteTree x;
    x.Show();
    x.b.Select();
    Clipboard().SetDataObject(IntData({7, 8}));
    CVxCmdUI ui;
    ui.id = kCmdEditPaste;
    ASSERT_TRUE(x.view.OnUpdateCommand(ui));
    EXPECT_TRUE(ui.enabled);
    ASSERT_TRUE(x.view.OnCommand(kCmdEditPaste));
    EXPECT_EQ(x.first.pastes, 1);
    EXPECT_EQ(x.second.pastes, 0);
    EXPECT_EQ(x.r->m_last, 7);
    EXPECT_EQ(x.t.Undo().GetUndoLabel(), 27455u);
    EXPECT_EQ(x.view.GetRefreshLock(), 0);
    Clipboard().SetText("nothing for a group");
    ASSERT_TRUE(x.view.OnUpdateCommand(ui));
    EXPECT_FALSE(ui.enabled);
}

// Data from outside that ends early: the paste changes nothing, is reported, and the bracket
// and the undo action are closed.
TEST(TreeViewPaste, MalformedBytesChangeNothing) {
    DrainQueue();
    PasteTree x;
    x.Show();
    x.r->SetInt(1, kLast);
    CScriptedMessageBox box;
    bool pasted = true;
    EXPECT_NO_THROW(pasted = x.view.PasteData(IntData({7})));
    EXPECT_FALSE(pasted);
    EXPECT_EQ(x.r->m_last, 1);
    EXPECT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(x.view.GetRefreshLock(), 0);
    EXPECT_FALSE(x.t.Undo().HasOpenAction());
    EXPECT_EQ(x.t.Undo().GetUndoCount(), 0);
    CVxDataObject empty;
    EXPECT_FALSE(x.view.PasteData(empty));
    EXPECT_EQ(x.view.GetRefreshLock(), 0);
}

// A record of list A shown below the list's group.
struct CutTree : Tree {
    ClipRec* rec = new ClipRec;
    CTreeItemRef list, item;
    CutTree() {
        t.A().AddTail(rec);
        rec->SetInt(42, kLast);
        CVxChangeView* listGroup = Group(&t.A(), 0, "CList");
        CVxChangeView* recGroup = Group(rec, 0, "CRec");
        recGroup->AddClipboardFormat(kFormat);
        listGroup->InsertChild(recGroup, nullptr);
        list = Add("list", listGroup);
        item = Add("rec", recGroup, list);
    }
};

TEST(TreeViewCut, RemovesTheRecordOnlyOnceItsDataIsOnTheClipboard) {
    struct Case {
        const char* name;
        bool givesData;
        bool hasParentGroup;
        bool removed;
    };
    const Case cases[] = {
        {"data on the clipboard: removed", true, true, true},
        {"no data made: kept", false, true, false},
        {"no parent group: only copied", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrainQueue();
        CutTree x;
        x.Show();
        x.rec->givesData = c.givesData;
        if (!c.hasParentGroup)
            x.t.A().GetChangeView(0, true)->RemoveDescendant(x.rec->GetChangeView(0, true));
        Clipboard().SetText("before");
        x.item.Select();
        ASSERT_TRUE(x.view.OnCommand(kCmdEditCut));
        EXPECT_EQ(x.t.A().GetCount(), c.removed ? 0 : 1);
        const auto held = Clipboard().GetData(kFormat);
        EXPECT_EQ(held.has_value(), c.givesData);
        if (held) {
            EXPECT_EQ(*held, Ints({42}));
        }
        if (c.removed) {
            EXPECT_EQ(x.t.Undo().GetUndoLabel(), 27458u);
        }
    }
}

TEST(TreeViewDrag, RefusedOnTheSameDocumentCopiedIntoAnotherDocumentsFirstAcceptingGroup) {
    DrainQueue();
    PasteTree source, target;
    source.Show();
    target.Show();
    QMimeData* mime = MimeDataOf(IntData({5, 6}));
    CTreeViewEx::SetDragSourceDocument(&source.t.doc);
    const QPoint at(10, 10);
    QDragEnterEvent onSource(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(source.view.viewport(), &onSource);
    EXPECT_FALSE(onSource.isAccepted());
    QDragEnterEvent onTarget(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target.view.viewport(), &onTarget);
    EXPECT_TRUE(onTarget.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target.view.viewport(), &drop);
    CTreeViewEx::SetDragSourceDocument(nullptr);
    EXPECT_EQ(target.first.pastes, 1);
    EXPECT_EQ(target.second.pastes, 0);
    EXPECT_EQ(target.r->m_last, 5);
    EXPECT_EQ(source.first.pastes, 0);
    delete mime;
}

TEST(TreeViewImages, ValidityBroadcastsDuringACalculationLeaveTheImages) {
    DrainQueue();
    Tree x;
    CTestRec* r = x.t.Add(x.t.A());
    CVxChangeView* g = x.Group(r, 0, "CForm");
    g->SetImage(5);
    const CTreeItemRef a = x.Add("a", g);
    a.SetImages(4, 5);
    x.t.doc.SendToViews(WM_VX_CALCSTART, 0, 0);
    x.t.doc.SetStatusFlags(2);  // broadcasts the validity change
    x.t.doc.SendToViews(WM_VX_VALIDITYCHANGED, 1, 0);
    EXPECT_EQ(a.GetImage(), 4);
    x.t.doc.SendToViews(WM_VX_CALCEND, 0, 0);
    EXPECT_EQ(a.GetImage(), 3);
    // A bracket of the grids alone does not pause the tree.
    x.t.doc.SendToViews(WM_VX_BEGINUPDATE, 0, VX_UPDATE_GRIDS);
    EXPECT_EQ(x.view.GetRefreshLock(), 0);
    x.t.doc.SendToViews(WM_VX_BEGINUPDATE, 0, VX_UPDATE_DATA);
    EXPECT_EQ(x.view.GetRefreshLock(), 1);
    x.t.doc.SendToViews(WM_VX_ENDUPDATE, 0, VX_UPDATE_DATA);
    EXPECT_EQ(x.view.GetRefreshLock(), 0);
}

TEST(TreeImageStrip, ThreePicturesPerKindDoneNormalSelectedShownByTheItems) {
    QPixmap red(16, 16), blue(16, 16);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    const std::vector<QPixmap> strip = MakeTreeImageStrip({red, blue});
    ASSERT_EQ(strip.size(), 6u);
    EXPECT_EQ(strip[1].toImage(), red.toImage());
    EXPECT_EQ(strip[4].toImage(), blue.toImage());
    const QImage done = strip[3].toImage();
    EXPECT_EQ(done.pixelColor(1, 1), QColor(Qt::blue));    // away from the tick
    EXPECT_NE(done.pixelColor(11, 14), QColor(Qt::blue));  // on the tick's corner
    EXPECT_NE(strip[5].toImage().pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(TreeImageOfKind(1), 5);

    TestDocument t;
    CTreeViewEx view(&t.doc, nullptr);
    view.SetImageList(strip);
    CVxChangeView* group = t.A().GetChangeView(0, false);
    group->SetImage(TreeImageOfKind(1));
    const CTreeItemRef item = view.InsertItem("Liste", 4, 5, group, {});
    const QIcon icon = CVxTreeWidget::ItemOf(item.GetHandle())->icon(0);
    EXPECT_EQ(icon.pixmap(16, QIcon::Normal).toImage().pixelColor(1, 1), QColor(Qt::blue));
    t.doc.SetStatusFlags(2);  // done: the ticked picture
    const QIcon doneIcon = CVxTreeWidget::ItemOf(item.GetHandle())->icon(0);
    EXPECT_NE(doneIcon.pixmap(16, QIcon::Normal).toImage().pixelColor(11, 14), QColor(Qt::blue));
}

TEST(TreeCtrlEx, ABoundCheckBoxTreeShowsAndCommitsItsBoolCells) {
    BoundRecord b;
    CTestRec* r = b.r;
    CVxSpreadInfo& info = b.info;
    CTreeCtrlEx tree;
    const CTreeItemRef item(tree.InsertItem("Knekking", 0, 0, nullptr, TVI_ROOT, TVI_LAST), &tree);
    item.GetNode()->BindCell(&info, 0, 0);
    r->SetInt(1, kBool);
    tree.OnMessage(WM_VX_REFRESH, 0, 0);
    EXPECT_TRUE(item.GetCheck());
    item.SetCheck(false);
    tree.OnMessage(WM_VX_COMMIT, 0, 0);
    EXPECT_EQ(r->m_bool, 0);
}

}  // namespace
