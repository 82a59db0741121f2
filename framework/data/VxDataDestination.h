// Receivers of change notices and the notices themselves.
//
// A destination stands for one thing that shows data (a window, a grid column, a figure, a tree
// node); the sender of a change is recognised by its target, so a control is not told of its own
// write.
#pragma once

#include <cstdint>

#include "platform/list.h"
#include "platform/object.h"

class CVxDataCell;
class CVxDataDestination;
class CVxDataSource;
class CVxRecord;
class CVxRecordList;
class CVxSpreadInfo;

// One record inserted into a list.
struct CVxRecordRow {
    enum Kind { atHead = 0, atTail = 1, before = 2, after = 3 };
    CVxRecordList* list = nullptr;
    POSITION position = nullptr;
    int row = 0;
    int kind = atTail;
};

// Rows removed from a list.
struct CVxRecordRange {
    CVxRecordList* list = nullptr;
    int first = 0;
    int count = 0;
};

// Rows selected in one view, to be mirrored by the other views of the list; bits 1, 2 and 4 of
// the flags carry three booleans of the grid that made the selection.
struct CVxSelectRange : CVxRecordRange {
    std::uint16_t flags = 0;
};

// lParam of WM_VX_REPLACESOURCE (0x8024): a record replaced by one of another class.
struct CVxReplaceMainSourceData {
    CVxSpreadInfo* info = nullptr;
    CVxRecord* replacing = nullptr;
    int newType = 0;
};

// lParam of WM_VX_DISCONNECTSOURCE (0x8025): a source that goes away.
struct CVxDisconnectSourceData {
    CVxSpreadInfo* info = nullptr;
    CVxDataSource* source = nullptr;
};

// The payload of a changed-cell notice passed on by a destination (WM_VX_DATACHANGED to a
// window, the figure's data-changed operation): the changed cell and the destination passing it.
struct CVxUpdateData {
    CVxDataCell* cell = nullptr;
    CVxDataDestination* destination = nullptr;
};

class CVxDataDestination : public CObject {
public:
    explicit CVxDataDestination(int id = 0) : m_nId(id) {}

    int GetId() const { return m_nId; }
    // The thing this destination stands for (a window, a grid, a figure); compared, never used.
    virtual const void* GetTarget() const = 0;
    virtual void OnCellChanged(CVxDataCell& cell) = 0;
    // The sender of a change the record refused (its value stays): told as a change by default,
    // so that the control shows the stored value again.
    virtual void OnChangeRejected(CVxDataCell& cell) { OnCellChanged(cell); }
    virtual void OnRowInserted(const CVxRecordRow& row) = 0;
    virtual void OnRowsRemoved(const CVxRecordRange& range) = 0;
    virtual void OnRangeSelected(const CVxSelectRange& range) = 0;
    virtual void OnListReordered(CVxRecordList* list) = 0;

protected:
    int m_nId;
};
