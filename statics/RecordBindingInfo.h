// A spread info bound to one record of a run-record list (or to that record's own list): the
// form views bind it by index or by record. The columns are mapped on the first binding only;
// the root source is taken while nothing is mapped yet.
#pragma once

#include "framework/data/VxSpreadInfo.h"

class CVxRecordList;

class CRecordBindingInfo : public CVxSpreadInfo {
public:
    // Binds the record at the index of the info's run-record list.
    void SetRootSource(CVxDataSource* source) override { BindIndex(source, 0); }
    // Null does nothing.
    virtual void BindRecord(CVxDataSource* root, CVxRecord* record);
    virtual void BindIndex(CVxDataSource* root, int index);

protected:
    // The run-record list the index counts in.
    virtual int GetListType() const = 0;
    // The main source for the record: the record itself, or one of its lists.
    virtual CVxDataSource* SourceOf(CVxRecord* record);
    virtual void MapColumns() = 0;
    // Whether the root source is still open to be taken.
    virtual bool TakesRoot() const { return GetMappedColumnCount() == 0; }
};

// A spread info over a whole run-record list (the root source's list of the type).
class CRunListInfo : public CVxSpreadInfo {
public:
    void SetRootSource(CVxDataSource* source) override;

protected:
    virtual int GetListType() const = 0;
    virtual void MapColumns() = 0;
};

// The run-record list of the type below a root source (a record); null when none.
CVxRecordList* RunListOf(CVxDataSource* root, int listType);
