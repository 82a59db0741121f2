// A drawing view over list A of the shared test document for the window tests: one figure whose
// rectangles stand for the records (x from the float column, width from the double column, world
// y 300 to 500), a selection tool, and a recording view beside it in the document.
#pragma once

#include <QPoint>
#include <memory>

#include "framework/data/tests/test_records.h"
#include "framework/output/RectDrawObject.h"
#include "framework/output/VxFigure.h"
#include "framework/output/qt/SelectDrawTool.h"
#include "framework/output/qt/VxDrawView.h"
#include "framework/output/tests/FakeFigureView.h"

// A rectangle that reads its place from its record and writes moves and resizes back.
class CRecordRect : public CRectDrawObject {
public:
    CRecordRect();
    void Draw(CVxDrawing* drawing) override;
    void MoveTopLeftTo(const POINT& point) override { CVxDrawObject::MoveTopLeftTo(point); }
    void ResizeTo(const RECT& rect) override { CVxDrawObject::ResizeTo(rect); }
    void OnMove(const CVxSize& delta) override;
    void OnResize(const CVxSize& first, const CVxSize& second) override;
    bool CanShowProperties() const override { return true; }
    void ShowProperties() override { ++s_nProperties; }
    static int s_nProperties;
};

class CRectFigure : public CVxFigure {
public:
    explicit CRectFigure(CVxRecordList& list);
    void DeleteObjectData(CVxRecord* record, const CRuntimeClass* kind) override;
    // One rectangle per record.
    void RebuildObjects() override;
    void OnRowsRemoved(const CVxRecordRange& range) override;
    CVxRecordList& list;
};

struct DrawViewFixture {
    // Records at the x values with width 200 each.
    explicit DrawViewFixture(std::initializer_list<float> xs, int capabilities = 0x33);
    ~DrawViewFixture();
    CVxDrawObject* Object(int row) const;
    // The centre of the object's device rectangle, and a point at its left edge plus dx.
    QPoint Centre(int row) const;
    QPoint LeftPart(int row, int dx) const;
    float X(int row) { return t.A().GetAt(row)->GetFloat(kFloat); }
    double Width(int row) { return t.A().GetAt(row)->GetDouble(kDouble); }
    QWidget* Port() const;
    CVxFigure* Figure() const { return figure; }

    TestDocument t;
    CRecordingTarget otherView;
    CSelectDrawTool tool;
    std::unique_ptr<CVxDrawView> view;
    CVxFigure* figure = nullptr;
};
