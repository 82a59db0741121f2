/*
 * Builds a drawing view whose rectangles take their place from records and write drags back into
 * them. CRectFigure holds one figure object with one CRecordRect per record in list order, so a
 * row number leads straight to its rectangle. A move or resize changes only the record, and the
 * next Draw reads the new place from it. Device rectangles are known only after a paint, so the
 * fixture shows and repaints the view before a test asks for a point.
 */
#include "framework/output/qt/tests/DrawTestSupport.h"

#include <QScrollBar>
#include <QTest>

#include "framework/data/VxRecord.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/output/VxFigDestination.h"
#include "framework/output/VxFigureObject.h"

// Shared by all rectangles and tests, so a test sets it to 0 before it counts.
int CRecordRect::s_nProperties = 0;

CRecordRect::CRecordRect() : CRectDrawObject(CVxRect(), 0) {
    SetFlags(GetFlags() | VXDO_MOVE);
}

void CRecordRect::Draw(CVxDrawing* drawing) {
    CVxRecord* record = GetRecord();
    if (record == nullptr) return;
    const float x = record->GetFloat(kFloat), width = float(record->GetDouble(kDouble));
    // World y grows upwards, so the top is 500 and the bottom 300. A record with x 100 and width
    // 200 gives a rectangle from 100 to 300.
    SetRect(CVxRect(x, 500, x + width, 300));
    CRectDrawObject::Draw(drawing);
}

void CRecordRect::OnMove(const CVxSize& delta) {
    // Column 0 is mapped to the float column in CRectFigure's constructor. Only delta.cx is used,
    // so a vertical drag changes nothing.
    SetColumnValue(GetRecord()->GetFloat(kFloat) + delta.cx, 0, false);
}

void CRecordRect::OnResize(const CVxSize& first, const CVxSize& second) {
    // The width is a double column: written as such, with the figure as the sender.
    CVxRecord* record = GetRecord();
    CVxFigDestination sender(GetFigure(), 1);
    // A width of 200 with first.cx 0 and second.cx 20 becomes 220. The record's x is not written.
    record->ChangeDouble(record->GetDouble(kDouble) + second.cx - first.cx,
                         VXC_FROM_DRAWOBJECT | VXC_FROM_CONTROL | VXC_AFTER | VXC_VALIDATE, &sender,
                         kDouble);
}

CRectFigure::CRectFigure(CVxRecordList& l) : list(l) {
    auto info = std::make_unique<CVxSpreadInfo>();
    info->SetMainSource(&list);
    info->MapColumn(0, kFloat);
    info->MapColumn(1, kDouble);
    info->SetRowReceiver(std::make_unique<CVxFigDestination>(this, -1));
    SetSpreadInfo(std::move(info));
    SetViewSize(CVxSize(1000, 600));
    SetWorldSize(CVxSize(1000, 600));
    // The spread info is in place by now, and records already in the list get their rectangles
    // here; the fixture therefore fills the list first.
    CRectFigure::RebuildObjects();
}

void CRectFigure::RebuildObjects() {
    CVxFigure::RebuildObjects();
    for (int i = 0; i < list.GetCount(); ++i)
        AddFigureObject(std::make_unique<CVxFigureObject>())
            ->AddDrawObject(std::make_unique<CRecordRect>());
}

void CRectFigure::OnRowsRemoved(const CVxRecordRange& range) {
    CVxFigure::OnRowsRemoved(range);
    // Makes the objects anew, so that object i stands for record i again after the rows have moved
    // up.
    RebuildObjects();
}

void CRectFigure::DeleteObjectData(CVxRecord* record, const CRuntimeClass* kind) {
    (void)kind;
    list.RemoveAt(list.IndexOf(record), VXC_FROM_FIGURE | VXC_FROM_CONTROL, nullptr);
}

DrawViewFixture::DrawViewFixture(std::initializer_list<float> xs, int capabilities) {
    for (float x : xs) {
        CTestRec* record = t.Add(t.A());
        record->SetFloat(x, kFloat);
        record->SetDouble(200.0, kDouble);
    }
    t.doc.AddView(&otherView);
    view = std::make_unique<CVxDrawView>();
    view->SetCapabilities(capabilities);
    view->SetDocument(&t.doc);
    auto made = std::make_unique<CRectFigure>(t.A());
    // The view takes over the figure in AddFigure, so the plain pointer is kept beforehand.
    figure = made.get();
    view->AddFigure(std::move(made));
    view->SetTool(&tool, false);
    view->resize(420, 320);
    view->show();
    view->OnInitialUpdate();
    (void)QTest::qWaitForWindowExposed(view.get());
    view->activateWindow();
    view->setFocus();
    view->viewport()->repaint();  // the objects learn their device rectangles
}

DrawViewFixture::~DrawViewFixture() {
    // The view goes first, while its document and tool still exist. The recorder is then taken out
    // of the document, since as a later member it is destroyed before it.
    view.reset();
    t.doc.RemoveView(&otherView);
}

CVxDrawObject* DrawViewFixture::Object(int row) const {
    return figure->GetFigureObjectAt(row)->GetDrawObjectAt(0);
}

QPoint DrawViewFixture::Centre(int row) const {
    const RECT r = Object(row)->GetDeviceRect();
    return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

QPoint DrawViewFixture::LeftPart(int row, int dx) const {
    const RECT r = Object(row)->GetDeviceRect();
    return QPoint(r.left + dx, (r.top + r.bottom) / 2);
}

QWidget* DrawViewFixture::Port() const {
    return view->viewport();
}
