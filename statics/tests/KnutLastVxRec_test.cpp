// Node loads of a framework load case (list 125) and the single-load lists of a beam load case:
// the records the load case makes for each list, the node load's columns, its link into the node
// list and its validity, and files that read back and write again byte for byte.
#include "statics/KnutLastVxRec.h"

#include <gtest/gtest.h>

#include "framework/data/tests/document_reopen.h"
#include "statics/EnkLastKBList.h"
#include "statics/EnkLastVxRec.h"
#include "statics/LastKBRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "statics/tests/statics_test_model.h"

namespace {

using NodeLoadTest = StaticsTest;

// Two saves of one document differ only in the saved time, which counts whole seconds.
std::string WithoutSavedTime(const Bytes& bytes, const CPxtDocument& doc) {
    return document_reopen::WithoutSavedTime(std::string(bytes.begin(), bytes.end()), doc);
}

CVxRecordList* ListOf(CVxRecord* loadCase, int listType) {
    return *loadCase->GetSubListPtr(listType);
}

TEST_F(NodeLoadTest, ALoadCaseMakesNodeLoadsForItsNodeLoadList) {
    CTestStaticsRun::nodeLoads = true;
    StaticsModel m;
    CLastVxRec* lc = m.AddLoadCase("G");
    CVxRecordList* nodeLoads = ListOf(lc, kListNodeLoads);
    ASSERT_NE(nodeLoads, nullptr);
    EXPECT_EQ(lc->GetSubListType(nodeLoads), kListNodeLoads);
    CVxRecord* load = nodeLoads->AddNew(true, 0, nullptr);
    ASSERT_NE(load, nullptr);
    EXPECT_STREQ(load->GetRuntimeClass()->m_lpszClassName, "CKnutLastVxRec");
    // The other lists of the framework case have no default record.
    EXPECT_EQ(ListOf(lc, kListSingleLoads)->CreateRecord(), nullptr);
}

TEST_F(NodeLoadTest, WithoutANodeLoadListTheCaseHasNone) {
    StaticsModel m;
    CLastVxRec* lc = m.AddLoadCase("G");
    EXPECT_EQ(ListOf(lc, kListNodeLoads), nullptr);
    EXPECT_NE(ListOf(lc, kListSingleLoads), nullptr);
    EXPECT_NE(ListOf(lc, kListSplitLoads), nullptr);
}

TEST_F(NodeLoadTest, TheNodeLoadsColumnsAndValidity) {
    CKnutLastVxRec load;
    struct Column {
        int id, type;
    } const columns[] = {{KNUTLAST_TYPE, VXCOL_INT},
                         {KNUTLAST_NODE, VXCOL_LINK},
                         {KNUTLAST_INT2, VXCOL_INT},
                         {KNUTLAST_INT3, VXCOL_INT},
                         {KNUTLAST_VALUE, VXCOL_FLOAT}};
    EXPECT_EQ(load.GetColumnCount(), 5);
    for (const auto& c : columns) EXPECT_EQ(load.GetColumnType(c.id), c.type) << c.id;
    // The kind is the record-type column.
    EXPECT_EQ(load.GetColumnFlags(KNUTLAST_TYPE) & VXF_NOCOPY, VXF_NOCOPY);
    EXPECT_EQ(load.ValidateLoad(), 0);
}

TEST_F(NodeLoadTest, ANodeLoadReadsBackWithItsNodeAndWritesTheSameBytes) {
    CTestStaticsRun::nodeLoads = true;
    StaticsModel m;
    m.doc.OnNewDocument();
    m.AddNode(0);
    CKnuteVxElem* second = m.AddNode(5000);
    CLastVxRec* lc = m.AddLoadCase("Q");
    CVxRecord* load = ListOf(lc, kListNodeLoads)->AddNew(true, 0, nullptr);
    load->SetInt(2, KNUTLAST_TYPE);
    load->SetLink(second, KNUTLAST_NODE);
    load->SetFloat(12.5f, KNUTLAST_VALUE);
    const Bytes bytes = SaveToBytes(m.doc, "nodeload.vxr");
    ASSERT_FALSE(bytes.empty());

    StaticsModel other;
    ASSERT_TRUE(other.Open(bytes, "nodeload.vxr"))
        << (box.Calls().empty() ? std::string() : box.Calls().back().text);
    CVxRecord* lcBack = other.run->m_loadCases->GetAt(0);
    CVxRecordList* back = ListOf(lcBack, kListNodeLoads);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->GetCount(), 1);
    CVxRecord* loadBack = back->GetAt(0);
    EXPECT_STREQ(loadBack->GetRuntimeClass()->m_lpszClassName, "CKnutLastVxRec");
    EXPECT_EQ(loadBack->GetInt(KNUTLAST_TYPE), 2);
    EXPECT_EQ(loadBack->GetLink(KNUTLAST_NODE), other.run->m_nodes->GetAt(1));
    EXPECT_EQ(loadBack->GetFloat(KNUTLAST_VALUE), 12.5f);
    EXPECT_EQ(WithoutSavedTime(SaveToBytes(other.doc, "nodeload-again.vxr"), other.doc),
              WithoutSavedTime(bytes, m.doc));
}

// The beam keeps the single loads of a case, and the parts of its split loads, in lists of
// their own class; the beam has no node loads. A beam with loads reads back and writes the same
// bytes.
TEST_F(NodeLoadTest, TheBeamsLoadListsAndTheirFile) {
    CPxtDocument doc;
    doc.SetRunRecord(std::make_unique<CStatBjelkVxRec>());
    auto* run = static_cast<CStatBjelkVxRec*>(doc.GetRunRecord());
    run->SetProgramType(0);
    doc.OnNewDocument();
    run->InsertSpan(99, 6000);
    auto* lc = static_cast<CLastKBRec*>(run->LoadCases()->AddNew(true, 0, nullptr));
    for (int listType : {kListSingleLoads, kListSplitLoads}) {
        CVxRecordList* list = ListOf(lc, listType);
        ASSERT_NE(list, nullptr) << listType;
        EXPECT_STREQ(list->GetRuntimeClass()->m_lpszClassName, "CEnkLastKBList") << listType;
        EXPECT_NE(DynamicDowncast<CEnkLastKBList>(list), nullptr) << listType;
    }
    EXPECT_EQ(ListOf(lc, kListNodeLoads), nullptr);
    CVxRecord* span = run->Members()->GetAt(0);
    CEnkLastVxRec* load = lc->AddLoad(1, span);
    load->SetFloat(2000, ENKLAST_X1);
    load->SetFloat(10, ENKLAST_Q1);
    const Bytes bytes = SaveToBytes(doc, "nodeload-beam.bjk");
    ASSERT_FALSE(bytes.empty());

    CPxtDocument other;
    other.SetRunRecord(std::make_unique<CStatBjelkVxRec>());
    ASSERT_TRUE(OpenFromBytes(other, bytes, "nodeload-beam.bjk"));
    auto* runBack = static_cast<CStatBjelkVxRec*>(other.GetRunRecord());
    auto* lcBack = static_cast<CLastKBRec*>(runBack->LoadCases()->GetAt(0));
    ASSERT_NE(DynamicDowncast<CEnkLastKBList>(lcBack->GetLoads()), nullptr);
    ASSERT_EQ(lcBack->GetLoads()->GetCount(), 1);
    CVxRecord* loadBack = lcBack->GetLoads()->GetAt(0);
    EXPECT_STREQ(loadBack->GetRuntimeClass()->m_lpszClassName, "CPunktLastKBRec");
    EXPECT_EQ(loadBack->GetFloat(ENKLAST_X1), 2000.0f);
    EXPECT_EQ(loadBack->GetLink(ENKLAST_MEMBER), runBack->Members()->GetAt(0));
    EXPECT_EQ(WithoutSavedTime(SaveToBytes(other, "nodeload-beam-again.bjk"), other),
              WithoutSavedTime(bytes, doc));
}

}  // namespace
