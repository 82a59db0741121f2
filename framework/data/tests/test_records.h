// Record classes, a document and recording receivers for the data-model tests.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxDataCell.h"
#include "framework/data/VxRecordList.h"

// Columns of CTestRec (note the gap: 20 follows 11).
enum TestColumn {
    kByte = 0,      // byte, min 1, max 200
    kBool = 1,      // bool, explicit default 1
    kInt = 2,       // int, min 5, max 10 (default 5)
    kLong = 3,      // long, no limits
    kFloat = 4,     // float "%.2f", explicit default 1.5, min 0
    kText = 5,      // text, default "abc"
    kLink = 6,      // link
    kNegated = 7,   // int shown negated
    kUtil = 8,      // float utilisation, result column (status mask 2)
    kStringId = 9,  // int holding a string-table id
    kType = 10,     // int record-type column
    kDouble = 11,   // double
    kLast = 20,     // int, after a gap in the ids
};

// Columns of CResultRec: results of every kind, each valid only while the document's status
// word holds all the bits of its mask, and an input beside them.
enum ResultTestColumn {
    kResByte = 0,      // byte, mask 2
    kResBool = 1,      // bool, mask 2
    kResInt = 2,       // int, mask 4
    kResLong = 3,      // long, mask 2
    kResUtil = 4,      // float utilisation "%.2f", mask 2 | 8 (both bits needed)
    kResDouble = 5,    // double, mask 8
    kResText = 6,      // text, mask 2
    kResTime = 7,      // time, mask 2
    kResStringId = 8,  // int holding a string-table id, mask 2
    kResInput = 9,     // float "%.1f", no mask: an input, shown whatever the status
};

// Every receiver call and hook call, in order, as short texts.
struct TestLog {
    static std::vector<std::string>& Lines();
    static void Add(std::string line) { Lines().push_back(std::move(line)); }
    static void Clear() { Lines().clear(); }
};

class CTestRec : public CVxRecord {
    VX_DECLARE_SERIAL(CTestRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    bool OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                        int column) override;
    bool CanRemove(int index, std::uint32_t flags, CVxDataDestination* sender) override;
    void OnDataChanged(CVxRecord* record, std::uint32_t flags, CVxDataDestination* sender,
                       int column, int row) override;
    CVxRecord* ResolveLink(int column, int storedIndex) override;

    std::uint8_t m_byte = 0;
    std::int32_t m_bool = 0, m_int = 0, m_long = 0, m_negated = 0, m_stringId = 0, m_type = 0,
                 m_last = 0;
    float m_float = 0, m_util = 0;
    double m_double = 0;
    std::string m_text;
    CVxRecordPtr m_link;

    // Test controls: columns whose changes OnColumnChange refuses (before or after storing), a
    // value it writes in place of the asked one, records that refuse removal, the list a stored
    // link index is resolved in.
    static std::set<int> refuseBefore, refuseAfter;
    static std::function<void(void*, int)> adjust;
    static std::set<const CVxRecord*> refuseRemoval;
    static CVxRecordList* resolveIn;
    static void ResetControls();
};

// A record of another type: what a change of the type column to 1 turns a CTestRec into.
class CTestRecB : public CTestRec {
    VX_DECLARE_SERIAL(CTestRecB)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    std::int32_t m_extra = 0;
};

// A record of results (the columns of ResultTestColumn), as a calculation writes them.
class CResultRec : public CVxRecord {
    VX_DECLARE_SERIAL(CResultRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;

    std::uint8_t m_byte = 0;
    std::int32_t m_bool = 0, m_int = 0, m_long = 0, m_stringId = 0;
    float m_util = 0, m_input = 0;
    double m_double = 0;
    std::string m_text;
    std::int64_t m_time = 0;
};

// Columns of CNestRec.
enum NestTestColumn {
    kNestValue = 0,  // int
};

// A record whose classes validate changes through their owners, nested as deep as wanted.
class CNestRec : public CVxRecord {
    VX_DECLARE_SERIAL(CNestRec)
public:
    ~CNestRec() override = default;
    void DeclareColumns(CVxDataExchange& dx) override;
    void InitRecord() override;
    CVxRecord* CreateListRecord(CVxRecordList* list, int type, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;
    bool OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                        int column) override;

    std::int32_t m_value = 0;
    CVxRecordList* m_children = nullptr;
    std::string m_name;
    static std::set<std::string> refuse;  // names of records that refuse
};

// Columns of CTestRunRec.
enum RunTestColumn {
    kRunSetting = 0,  // int
};

// The run record: two lists of CTestRec (list types 111 and 112).
class CTestRunRec : public CVxRecord {
    VX_DECLARE_SERIAL(CTestRunRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    void InitRecord() override;
    CVxRecord* CreateListRecord(CVxRecordList* list, int type, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;
    CVxRecordList** GetSubListPtr(int listType) override;

    std::int32_t m_setting = 0;
    CVxRecordList* m_a = nullptr;
    CVxRecordList* m_b = nullptr;
};

// A destination that logs what it hears, standing for one control.
class CTestDestination : public CVxDataDestination {
public:
    explicit CTestDestination(std::string name) : m_name(std::move(name)) {}
    const void* GetTarget() const override { return this; }
    void OnCellChanged(CVxDataCell& cell) override;
    void OnRowInserted(const CVxRecordRow& row) override;
    void OnRowsRemoved(const CVxRecordRange& range) override;
    void OnRangeSelected(const CVxSelectRange& range) override;
    void OnListReordered(CVxRecordList* list) override;
    std::string m_name;
};

// A binding that passes cell notices to its destinations (one per spreadsheet column) and logs
// list notices.
class CTestSpreadInfo : public CVxSpreadInfo {
public:
    explicit CTestSpreadInfo(std::string name) : m_name(std::move(name)) {}
    void NotifyCellChanged(int spreadColumn, CVxDataCell& cell, CVxDataDestination* skip) override;
    void NotifyRowsInserted(const CVxRecordRow& row) override;
    void NotifyRowsRemoved(const CVxRecordRange& range) override;
    void OnListReordered(CVxRecordList* list) override;
    void NotifyRangeSelected(const CVxSelectRange& range) override;
    void OnSourceDisconnected(CVxDataSource* source) override;
    std::string m_name;
    std::vector<CVxDataDestination*> m_destinations;  // by spreadsheet column
};

// A view that logs the messages a document sends.
class CTestView : public CVxMessageTarget {
public:
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    std::vector<unsigned> m_messages;
};

// A document with a CTestRunRec and a view, and a fresh log.
struct TestDocument {
    TestDocument();
    ~TestDocument();
    CPxtDocument doc;
    CTestView view;
    CTestRunRec* run;
    CVxRecordList& A() { return *run->m_a; }
    CVxRecordList& B() { return *run->m_b; }
    CTestRec* Add(CVxRecordList& list, int value = 0);
    CVxUndoList& Undo() { return doc.GetUndoList(); }
};

// Checks the link invariant over the records of the lists: every link has exactly one
// back-reference at its target and every back-reference its link. Empty when it holds.
std::string CheckLinkInvariant(const std::vector<CVxRecordList*>& lists);
