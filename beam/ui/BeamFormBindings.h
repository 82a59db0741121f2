// Bindings of the beam's input forms that the statics library does not hold:
//   CGenGeomListInfo  the section list (112): 0 the name, 1 the section kind (read-only); a row
//                     inserted in its grid is a new section of the kind the list chooses for the
//                     program type (CTverrGeomKBList::ChooseNewKind; Cancel: no row).
//   CKSnittDelKBInfo  the section division of the first span (its list 123): 0 how the sections
//                     are presented (0 all, 1 every second, 2 every second plus extra sections at
//                     the supports).
#pragma once

#include "statics/RecordBindingInfo.h"
#include "statics/TverrGeomKBList.h"

class CGenGeomListInfo : public CRunListInfo {
public:
    bool IsCellReadOnly(int spreadColumn, int row) const {
        (void)row;
        return spreadColumn == 1;
    }
    bool IsCellLocked(int spreadColumn, int row) override {
        return IsCellReadOnly(spreadColumn, row);
    }
    // The kind is chosen before the row is made; the list's new kind is reset afterwards.
    bool InsertRow(int kind, int row, std::uint32_t flags, CVxDataDestination* sender) override;

    // The section-kind dialog (list, initial kind); nullopt is Cancel.
    CTverrGeomKBList::KindChooser chooseKind;

protected:
    int GetListType() const override;
    void MapColumns() override;
};

class CKSnittDelKBInfo : public CRecordBindingInfo {
public:
    void BindIndex(CVxDataSource* root, int index) override;

protected:
    int GetListType() const override;
    CVxDataSource* SourceOf(CVxRecord* record) override { return record; }
    void MapColumns() override { MapColumn(0, 0); }
};
