// The table that wires a record class's sub-lists: lists made and registered in row order and
// owned by the record, rows without a list left empty, the member and type of each list, and the
// default record of each row.
#include "framework/data/VxSubListTable.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/data/SkriftRecord.h"

namespace {

class CTableRec : public CVxRecord {
public:
    static const CVxSubListTable<CTableRec> kSubLists;
    CVxRecordList* m_first = nullptr;
    CVxRecordList* m_missing = nullptr;
    CVxRecordList* m_second = nullptr;
    int made = 0;  // records the counting maker made
};

const CVxSubListTable<CTableRec> CTableRec::kSubLists = {
    {7, &CTableRec::m_first, VxNewRecord<CVxRecord>},
    {8, &CTableRec::m_missing},
    {9,
     &CTableRec::m_second,
     {[](CTableRec& owner) -> CVxRecord* {
          ++owner.made;
          return new CSkriftRecord;
      },
      RUNTIME_CLASS(CSkriftRecord)}},
    {10, nullptr, VxNewRecord<CTableRec>},  // the records of a list a base class holds
};

// Makes every list but that of type 8 and notes the order it was asked in.
std::vector<int> Make(CTableRec& rec) {
    std::vector<int> asked;
    CTableRec::kSubLists.Create(rec, [&](const CVxSubListTable<CTableRec>::Slot& slot) {
        asked.push_back(slot.type);
        return slot.type == 8 ? nullptr : new CVxRecordList;
    });
    return asked;
}

TEST(VxSubListTable, ListsAreMadeOwnedAndRegisteredInRowOrder) {
    CTableRec rec;
    EXPECT_EQ(Make(rec), (std::vector<int>{7, 8, 9}));
    ASSERT_NE(rec.m_first, nullptr);
    ASSERT_NE(rec.m_second, nullptr);
    EXPECT_EQ(rec.m_missing, nullptr);
    EXPECT_EQ(rec.GetSubLists(), (std::vector<CVxRecordList*>{rec.m_first, rec.m_second}));
    for (CVxRecordList* list : rec.GetSubLists()) {
        EXPECT_EQ(list->GetOwnsFlag(), 1);
        EXPECT_EQ(list->GetOwner(), &rec);
    }
    // A second run makes only the lists still missing.
    CVxRecordList* first = rec.m_first;
    EXPECT_EQ(Make(rec), (std::vector<int>{8}));
    EXPECT_EQ(rec.m_first, first);
    EXPECT_EQ(rec.GetSubLists().size(), 2u);
}

TEST(VxSubListTable, MembersTypesAndRecordsByRow) {
    CTableRec rec;
    Make(rec);
    const auto& table = CTableRec::kSubLists;
    struct Case {
        int type;
        CVxRecordList** member;
    } const cases[] = {
        {7, &rec.m_first}, {8, &rec.m_missing}, {9, &rec.m_second}, {10, nullptr}, {11, nullptr}};
    for (const auto& c : cases) {
        EXPECT_EQ(table.Find(rec, c.type), c.member) << c.type;
        if (c.member != nullptr && *c.member != nullptr) {
            EXPECT_EQ(table.TypeOf(rec, *c.member), c.type) << c.type;
        }
    }
    EXPECT_EQ(table.TypeOf(rec, nullptr), 0);
    CVxRecordList other;
    EXPECT_EQ(table.TypeOf(rec, &other), 0);

    struct Made {
        int type;
        bool record, tableRecord;  // a record comes; it is a CTableRec
    } const made[] = {{7, true, false},
                      {8, false, false},
                      {9, true, false},
                      {10, true, true},
                      {11, false, false}};
    for (const auto& m : made) {
        CVxRecord* record = table.NewRecord(rec, m.type);
        EXPECT_EQ(record != nullptr, m.record) << m.type;
        EXPECT_EQ(dynamic_cast<CTableRec*>(record) != nullptr, m.tableRecord) << m.type;
        delete record;
    }
    EXPECT_EQ(rec.made, 1);

    // Each row names the class of the records it makes; a row that makes none names none.
    struct Declared {
        int type;
        std::vector<const CRuntimeClass*> classes;
    } const declared[] = {{7, {RUNTIME_CLASS(CVxRecord)}},
                          {8, {}},
                          {9, {RUNTIME_CLASS(CSkriftRecord)}},
                          {10, {CTableRec::ThisClass()}},
                          {11, {}}};
    for (const auto& d : declared) {
        CVxRecordClasses classes;
        table.AddRecordClasses(d.type, classes);
        EXPECT_EQ(classes.Classes(), d.classes) << d.type;
    }

    std::vector<CVxRecordList**> members;
    table.ForEachMember(rec, [&](CVxRecordList** member) { members.push_back(member); });
    EXPECT_EQ(members, (std::vector<CVxRecordList**>{&rec.m_first, &rec.m_missing, &rec.m_second}));
}

}  // namespace
