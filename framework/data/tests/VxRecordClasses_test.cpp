// The record classes a list declares: a record of a declared class or of a class derived from
// one belongs; any other does not; a list that declares nothing takes any record; a class named
// by its file name counts only when it derives from the base the factory asks for.
#include "framework/data/VxRecordClasses.h"

#include <gtest/gtest.h>

#include "framework/data/KjoringRecord.h"
#include "framework/data/SkriftRecord.h"
#include "framework/data/tests/test_documents.h"

namespace {

TEST(VxRecordClasses, ADeclaredClassHoldsItselfAndWhatDerivesFromIt) {
    CVxRecordClasses classes;
    EXPECT_TRUE(classes.IsEmpty());
    classes.Add<CFileItem>();
    classes.Add<CFileItem>();
    classes.Add(nullptr);
    EXPECT_EQ(classes.Classes(), (std::vector<const CRuntimeClass*>{RUNTIME_CLASS(CFileItem)}));
    struct Case {
        const CRuntimeClass* cls;
        bool held;
    } const cases[] = {{RUNTIME_CLASS(CFileItem), true},
                       {RUNTIME_CLASS(CFileItemKind), true},
                       {RUNTIME_CLASS(CFileNote), false},
                       {RUNTIME_CLASS(CVxRecord), false},
                       {RUNTIME_CLASS(CSkriftRecord), false}};
    for (const Case& c : cases) EXPECT_EQ(classes.Holds(c.cls), c.held) << c.cls->m_lpszClassName;
}

TEST(VxRecordClasses, AClassByNameCountsOnlyWhenRegisteredAndDerivedFromTheBase) {
    struct Case {
        const char* name;
        const CRuntimeClass* base;
        const CRuntimeClass* added;  // null: nothing
    } const cases[] = {{"CFileItemKind", RUNTIME_CLASS(CFileItem), RUNTIME_CLASS(CFileItemKind)},
                       {"CFileItemKind", RUNTIME_CLASS(CVxRecord), RUNTIME_CLASS(CFileItemKind)},
                       {"CFileNote", RUNTIME_CLASS(CFileItem), nullptr},
                       {"CNoSuchRecordClass", RUNTIME_CLASS(CVxRecord), nullptr},
                       {nullptr, RUNTIME_CLASS(CVxRecord), nullptr}};
    for (const Case& c : cases) {
        CVxRecordClasses classes;
        classes.AddByName(c.name, c.base);
        const std::vector<const CRuntimeClass*> expected =
            c.added != nullptr ? std::vector<const CRuntimeClass*>{c.added}
                               : std::vector<const CRuntimeClass*>{};
        EXPECT_EQ(classes.Classes(), expected) << (c.name != nullptr ? c.name : "(none)");
    }
}

// The report layout's lists declare the classes their factory makes; a list of another owner
// (no declaration) is left to take any record.
TEST(VxRecordClasses, ListsAskTheirOwnersDeclaration) {
    CKjoringRecord run;
    run.InitRecord();
    ASSERT_EQ(run.GetSubLists().size(), 2u);
    CVxRecordClasses fonts;
    run.GetSubLists()[0]->GetRecordClasses(fonts);
    CVxRecordClasses blankLines;
    run.GetSubLists()[1]->GetRecordClasses(blankLines);
    EXPECT_EQ(fonts.Classes(), (std::vector<const CRuntimeClass*>{RUNTIME_CLASS(CSkriftRecord)}));
    EXPECT_EQ(blankLines.Classes(),
              (std::vector<const CRuntimeClass*>{RUNTIME_CLASS(CBlankeRecord)}));
    CVxRecordList unowned;
    CVxRecordClasses none;
    unowned.GetRecordClasses(none);
    EXPECT_TRUE(none.IsEmpty());
}

}  // namespace
