#include "framework/output/tests/FigureTestSupport.h"

#include <stdexcept>

#include "framework/data/VxRecord.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/output/VxFigDestination.h"

VX_IMPLEMENT_DYNAMIC(CLoggingObject, CVxDrawObject)
VX_IMPLEMENT_DYNAMIC(COtherObject, CLoggingObject)

CTestFigure::CTestFigure(CVxRecordList& l) : list(l) {
    auto info = std::make_unique<CVxSpreadInfo>();
    info->SetMainSource(&list);
    info->MapColumn(0, kFloat);
    info->MapColumn(1, kInt);
    info->SetColumnDestination(0, std::make_unique<CVxFigDestination>(this, 0));
    info->SetColumnDestination(1, std::make_unique<CVxFigDestination>(this, 1));
    info->SetRowReceiver(std::make_unique<CVxFigDestination>(this, -1));
    SetSpreadInfo(std::move(info));
}

CVxDrawObject* CTestFigure::FindDrawObject(CVxRecord* record) {
    CVxFigureObject* object = GetFigureObjectAt(list.IndexOf(record));
    return object != nullptr ? object->GetDrawObjectAt(0) : nullptr;
}

void CTestFigure::DeleteObjectData(CVxRecord* record, const CRuntimeClass*) {
    if (throwOnDelete) throw std::runtime_error("delete failed");
    list.RemoveAt(list.IndexOf(record), VXC_FROM_FIGURE | VXC_FROM_CONTROL, nullptr);
}

void CTestFigure::OnDataChanged(CVxUpdateData& data, CVxDataDestination* destination) {
    ++cellsHeard;
    CVxFigure::OnDataChanged(data, destination);
}

void CTestFigure::OnRowsRemoved(const CVxRecordRange& range) {
    ++rowRemovals;
    CVxFigure::OnRowsRemoved(range);
}

CVxDrawObject* CTestFigure::AddObject(const RECT& rect, std::unique_ptr<CVxDrawObject> object) {
    if (!object) object = std::make_unique<CLoggingObject>();
    object->SetDeviceRect(rect);
    CVxFigureObject* figureObject = AddFigureObject(std::make_unique<CVxFigureObject>());
    return figureObject->AddDrawObject(std::move(object));
}

FigureFixture::FigureFixture(int rows) {
    for (int i = 0; i < rows; ++i) t.Add(t.A(), i);
    view.document = &t.doc;
    t.doc.AddView(&view);
    t.doc.AddView(&otherView);
    figure = std::make_unique<CTestFigure>(t.A());
    figure->SetView(&view);
    figure->SetWorldOffset(CVxPoint(0, 0));
}

FigureFixture::~FigureFixture() {
    figure.reset();
    t.doc.RemoveView(&otherView);
    t.doc.RemoveView(&view);
}
