// Figure objects and the figure destination: the draw-object list at and past its ends, moves
// that change nothing, hit tests over several draw objects, copies, and the notices a figure
// hears (none of a row removal while its document closes). World x = device x, world y = 300 -
// device y in the fixture's figure.
#include "framework/output/VxFigureObject.h"

#include <gtest/gtest.h>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxGlobals.h"
#include "framework/data/VxRecord.h"
#include "framework/output/VxFigDestination.h"
#include "framework/output/tests/FigureTestSupport.h"

namespace {

std::unique_ptr<CVxDrawObject> Object(const RECT& rect, int flags = VXDO_SELECTABLE | VXDO_MOVE) {
    auto object = std::make_unique<CLoggingObject>(flags);
    object->SetDeviceRect(rect);
    return object;
}

TEST(VxFigureObjectTest, DrawObjectsPastTheEndAreNullAndReplacingThereAppends) {
    CVxFigureObject figureObject;
    CVxDrawObject* a = figureObject.AddDrawObject(Object(RECT{0, 0, 10, 10}));
    EXPECT_EQ(figureObject.GetDrawObjectAt(0), a);
    EXPECT_EQ(figureObject.GetDrawObjectAt(1), nullptr);
    EXPECT_EQ(figureObject.GetDrawObjectAt(-1), nullptr);
    CVxDrawObject* b = figureObject.ReplaceDrawObject(5, Object(RECT{20, 0, 30, 10}));
    EXPECT_EQ(figureObject.GetDrawObjectCount(), 2);
    EXPECT_EQ(figureObject.GetDrawObjectAt(1), b);
    EXPECT_EQ(b->GetFigureObject(), &figureObject);
    CVxDrawObject* c = figureObject.InsertDrawObject(1, Object(RECT{40, 0, 50, 10}));
    EXPECT_EQ(figureObject.IndexOfDrawObject(c), 1);
    EXPECT_EQ(figureObject.IndexOfDrawObject(b), 2);
    EXPECT_EQ(c->GetRowIndex(), 1);
    CVxDrawObject* d = figureObject.ReplaceDrawObject(0, Object(RECT{60, 0, 70, 10}));
    EXPECT_EQ(figureObject.GetDrawObjectAt(0), d);
    EXPECT_EQ(figureObject.IndexOfDrawObject(a), -1);  // a was deleted
    figureObject.DeleteDrawObject(7);                  // out of range: nothing
    EXPECT_EQ(figureObject.GetDrawObjectCount(), 3);
    figureObject.DeleteDrawObject(1);
    EXPECT_EQ(figureObject.GetDrawObjectCount(), 2);
    RECT u;
    figureObject.GetUnionRect(u);
    EXPECT_EQ(u, (RECT{20, 0, 70, 10}));
    figureObject.DeleteDrawObjects();
    figureObject.GetUnionRect(u);
    EXPECT_EQ(u, (RECT{0, 0, 0, 0}));
}

TEST(VxFigureObjectTest, MoveByNothingInvalidatesNothing) {
    FigureFixture f;
    CVxDrawObject* object = f.figure->AddObject(RECT{10, 20, 50, 40});
    CVxFigureObject* figureObject = object->GetFigureObject();
    figureObject->MoveBy(SIZE{0, 0});
    EXPECT_TRUE(f.view.invalidations.empty());
    EXPECT_EQ(object->GetDeviceRect(), (RECT{10, 20, 50, 40}));
    figureObject->MoveBy(SIZE{5, -3});
    EXPECT_EQ(object->GetDeviceRect(), (RECT{15, 17, 55, 37}));
    EXPECT_FALSE(f.view.invalidations.empty());
    // A world move up is a device move up.
    figureObject->MoveByWorld(CVxSize(10, 10));
    EXPECT_EQ(object->GetDeviceRect(), (RECT{25, 7, 65, 27}));
}

TEST(VxFigureObjectTest, HitTestAnswersTheFirstHandleOfAnyDrawObject) {
    CVxFigureObject figureObject;
    figureObject.AddDrawObject(Object(RECT{0, 0, 10, 10}, VXDO_SELECTABLE));
    figureObject.AddDrawObject(Object(RECT{100, 0, 110, 10}));
    EXPECT_EQ(figureObject.HitTest(POINT{105, 5}, true), 8);  // the second object's body
    EXPECT_EQ(figureObject.HitTest(POINT{5, 5}, true), -1);   // the first has no body handle
    EXPECT_EQ(figureObject.HitTest(POINT{5, 5}, false), 8);
    EXPECT_EQ(figureObject.HitTest(POINT{50, 50}, false), -1);
    EXPECT_EQ(CVxFigureObject().HitTest(POINT{0, 0}, true), -1);  // no draw objects
    EXPECT_TRUE(figureObject.IntersectsRect(RECT{105, 0, 105, 20}));
    EXPECT_FALSE(figureObject.IntersectsRect(RECT{50, 0, 60, 20}));
}

TEST(VxFigureObjectTest, MoveToAndSetRectMoveEveryDrawObjectAndMarkTheDocument) {
    FigureFixture f;
    CVxFigureObject* figureObject = f.figure->AddFigureObject(std::make_unique<CVxFigureObject>());
    auto* a =
        static_cast<CLoggingObject*>(figureObject->AddDrawObject(Object(RECT{10, 20, 30, 40})));
    auto* b =
        static_cast<CLoggingObject*>(figureObject->AddDrawObject(Object(RECT{40, 30, 60, 50})));
    figureObject->MoveTo(POINT{10, 20});  // already there
    EXPECT_TRUE(a->moves.empty());
    EXPECT_FALSE(f.t.doc.IsModified());
    figureObject->MoveTo(POINT{20, 10});  // 10 right, 10 up
    EXPECT_EQ(a->GetDeviceRect(), (RECT{20, 10, 40, 30}));
    EXPECT_EQ(b->GetDeviceRect(), (RECT{50, 20, 70, 40}));
    ASSERT_EQ(b->moves.size(), 1u);
    EXPECT_EQ(b->moves[0], CVxSize(10, 10));
    EXPECT_TRUE(f.t.doc.IsModified());
    // The union (20, 10, 70, 40): left edge 5 left, bottom edge 10 down.
    figureObject->SetRect(RECT{15, 10, 70, 50});
    EXPECT_EQ(a->GetDeviceRect(), (RECT{15, 10, 40, 40}));
    EXPECT_EQ(b->GetDeviceRect(), (RECT{45, 20, 70, 50}));
    ASSERT_EQ(a->resizes.size(), 1u);
    EXPECT_EQ(a->resizes[0].first, CVxSize(-5, 0));
    EXPECT_EQ(a->resizes[0].second, CVxSize(0, -10));
}

TEST(VxFigureObjectTest, DuplicateAppendsACopyWithClonesToTheFigure) {
    FigureFixture f;
    CVxDrawObject* object = f.figure->AddObject(RECT{10, 20, 50, 40});
    CVxFigureObject* copy = object->GetFigureObject()->Duplicate();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(f.figure->GetFigureObjectCount(), 2);
    EXPECT_EQ(copy->GetRow(), 1);
    ASSERT_EQ(copy->GetDrawObjectCount(), 1);
    EXPECT_EQ(copy->GetDrawObjectAt(0)->GetDeviceRect(), (RECT{10, 20, 50, 40}));
    EXPECT_EQ(copy->GetDrawObjectAt(0)->GetFlags(), object->GetFlags());
}

TEST(VxFigDestinationTest, PassesEveryNoticeToTheFigure) {
    FigureFixture f(3);
    f.figure->AddObject(RECT{0, 0, 10, 10});
    CVxFigDestination destination(f.figure.get(), 4);
    EXPECT_EQ(destination.GetTarget(), f.figure.get());
    EXPECT_EQ(destination.GetId(), 4);
    CVxDataCell cell(f.t.A().GetAt(0), kFloat);
    destination.OnCellChanged(cell);
    EXPECT_EQ(f.figure->cellsHeard, 1);
    destination.OnRowsRemoved(CVxRecordRange{&f.t.A(), 0, 1});
    EXPECT_EQ(f.figure->rowRemovals, 1);
    const int endUpdates = f.view.endUpdates;
    destination.OnRowInserted(CVxRecordRow{});
    EXPECT_EQ(f.view.endUpdates, endUpdates + 1);  // a repaint
    destination.OnListReordered(&f.t.A());
    EXPECT_EQ(f.figure->GetFigureObjectCount(), 0);  // rebuilt (the base makes none)
    EXPECT_EQ(f.view.lock, 0);
}

TEST(VxFigDestinationTest, RowsRemovedWhileTheDocumentClosesDoNotReachTheFigure) {
    FigureFixture f(3);
    {
        CVxOperationScope closing(VXOP_CLOSING);
        f.t.A().RemoveAt(0, 0, nullptr);
    }
    EXPECT_EQ(f.figure->rowRemovals, 0);
    f.t.A().RemoveAt(0, 0, nullptr);
    EXPECT_EQ(f.figure->rowRemovals, 1);
}

}  // namespace
