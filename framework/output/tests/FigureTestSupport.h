// Figures for the tests: draw objects that log the world deltas they are given, and a figure over
// list A of the shared test document with one figure object per record, placed so that world,
// view and device units agree (y up in world and view, down on the device).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/data/tests/test_records.h"
#include "framework/output/VxDrawObject.h"
#include "framework/output/VxFigure.h"
#include "framework/output/VxFigureObject.h"
#include "framework/output/tests/FakeFigureView.h"

// A draw object that logs OnMove and OnResize.
class CLoggingObject : public CVxDrawObject {
    VX_DECLARE_DYNAMIC(CLoggingObject)
public:
    explicit CLoggingObject(int flags = VXDO_SELECTABLE | VXDO_MOVE, int snapFlags = 0)
        : CVxDrawObject(flags, snapFlags) {}
    void OnMove(const CVxSize& delta) override { moves.push_back(delta); }
    void OnResize(const CVxSize& first, const CVxSize& second) override {
        resizes.push_back({first, second});
    }
    std::vector<CVxSize> moves;
    std::vector<std::pair<CVxSize, CVxSize>> resizes;
};

// Another kind of draw object.
class COtherObject : public CLoggingObject {
    VX_DECLARE_DYNAMIC(COtherObject)
public:
    using CLoggingObject::CLoggingObject;
};

// A figure over list A (spread column 0 shows kFloat, 1 kInt) with a destination of its own for
// that column and for row notices. It finds the object of a record, deletes records from the list,
// and counts the changed cells it hears.
class CTestFigure : public CVxFigure {
public:
    explicit CTestFigure(CVxRecordList& list);
    CVxDrawObject* FindDrawObject(CVxRecord* record) override;
    void DeleteObjectData(CVxRecord* record, const CRuntimeClass* kind) override;
    void OnDataChanged(CVxUpdateData& data, CVxDataDestination* destination) override;
    void OnRowsRemoved(const CVxRecordRange& range) override;

    // Appends a figure object holding one draw object with the device rectangle.
    CVxDrawObject* AddObject(const RECT& rect, std::unique_ptr<CVxDrawObject> object = nullptr);

    CVxRecordList& list;
    int cellsHeard = 0;
    int rowRemovals = 0;
    bool throwOnDelete = false;
};

// The shared test document, list A with `rows` records (m_last 0, 1, ...), a fake view of
// 400 x 300 pixels at one view unit per pixel showing view y 0..300, and the figure in it.
struct FigureFixture {
    explicit FigureFixture(int rows = 0);
    ~FigureFixture();
    TestDocument t;
    CFakeFigureView view{400, 300, 1.0f, CVxPoint(0, 300)};
    CRecordingTarget otherView;
    std::unique_ptr<CTestFigure> figure;
};
