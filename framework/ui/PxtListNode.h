// The node of a record list: one child item per record, labelled by a string column of the
// record, kept in step with the list's inserts and removals. Each child shows the record's group
// under one data-group index (made on first use when asked), linked below this node's group.
#pragma once

#include <memory>

#include "framework/ui/PxtListItemNode.h"

class CVxRecordList;

class CPxtListNode : public CPxtListItemNode {
    VX_DECLARE_DYNAMIC(CPxtListNode)
public:
    CPxtListNode();
    ~CPxtListNode() override;

    // Binds the list whose records become child items (the binding belongs to the root source).
    void BindList(CVxDataSource* rootSource, CVxRecordList* list);
    // The record column shown as each child's label, through this spreadsheet column.
    void SetTextColumn(int recordColumn, int spreadColumn);
    // Inserts one child item per record. `createGroups`: records without a group under
    // `groupIndex` get one (its tree flags the child option), else they get no item. A child
    // option of 0 or more replaces the stored one. Child items of groups without image show
    // `defaultImage`.
    void FillChildItems(int defaultImage, bool createGroups, int groupIndex, int childOption = -1);

    // The children update themselves.
    bool OnCellChanged(CVxUpdateData& data) override {
        (void)data;
        return false;
    }
    bool OnRecordsInserted(const CVxRecordRow& row) override;
    bool OnRecordsRemoved(const CVxRecordRange& range) override;

    virtual int GetChildOption() const { return m_childOption; }
    // The list binding's text of a cell.
    virtual bool GetChildText(std::string& text, int column, int row);
    // The record's group under the index (only an existing one when `existingOnly`).
    virtual CVxChangeView* GetChildChangeView(CVxRecord* record, int groupIndex, bool existingOnly);

    CVxSpreadInfo* GetListInfo() const { return m_pListInfo.get(); }
    int GetDefaultImage() const { return m_defaultImage; }
    int GetGroupIndex() const { return m_groupIndex; }

private:
    // The record's group under the stored index, made when `create` (its tree flags then become
    // the child option); `created` tells which.
    CVxChangeView* ChildGroup(CVxRecord* record, bool create, bool& created);
    // Inserts the child item of the record at row `row` after `after` and binds its node.
    HTREEITEM InsertChild(CVxRecord* record, int row, CVxChangeView* group, HTREEITEM after,
                          bool created);

    std::unique_ptr<CVxSpreadInfo> m_pListInfo;
    int m_defaultImage = 0;
    int m_groupIndex = -1;
    int m_childOption = 3;
};
