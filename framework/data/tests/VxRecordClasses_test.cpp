// The record classes a list declares: a record of a declared class or of a class derived from
// one belongs; any other does not; a list takes any record only when it says so, and one that
// declares nothing takes none; a class named by its file name counts only when it derives from
// the base the factory asks for, and a name no class is registered under is an error.
#include "framework/data/VxRecordClasses.h"

#include <gtest/gtest.h>

#include <stdexcept>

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
                       {"CFileNote", RUNTIME_CLASS(CFileItem), nullptr}};
    for (const Case& c : cases) {
        CVxRecordClasses classes;
        classes.AddByName(c.name, c.base);
        const std::vector<const CRuntimeClass*> expected =
            c.added != nullptr ? std::vector<const CRuntimeClass*>{c.added}
                               : std::vector<const CRuntimeClass*>{};
        EXPECT_EQ(classes.Classes(), expected) << (c.name != nullptr ? c.name : "(none)");
    }
}

// A name no class is registered under declares nothing the list could be checked against: an
// error, not a declaration that leaves the list taking nothing (or, before, anything).
TEST(VxRecordClasses, AClassByANameNotRegisteredIsAnError) {
    for (const char* name : {"CNoSuchRecordClass", static_cast<const char*>(nullptr)}) {
        CVxRecordClasses classes;
        EXPECT_THROW(classes.AddByName(name, RUNTIME_CLASS(CVxRecord)), std::logic_error)
            << (name != nullptr ? name : "(none)");
        EXPECT_TRUE(classes.IsEmpty());
    }
}

// Nothing declared, a list takes no record (a file's record there is refused); a list that takes
// any record says so, and then holds every class.
TEST(VxRecordClasses, NothingDeclaredHoldsNothingAndAnyHoldsAll) {
    const CRuntimeClass* const classes[] = {RUNTIME_CLASS(CFileItem), RUNTIME_CLASS(CFileNote),
                                            RUNTIME_CLASS(CVxRecord), RUNTIME_CLASS(CSkriftRecord)};
    CVxRecordClasses none;
    CVxRecordClasses any;
    any.AcceptAny();
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_FALSE(none.AcceptsAny());
    EXPECT_FALSE(any.IsEmpty());
    EXPECT_TRUE(any.AcceptsAny());
    EXPECT_EQ(any.Classes(), (std::vector<const CRuntimeClass*>{RUNTIME_CLASS(CObject)}));
    for (const CRuntimeClass* cls : classes) {
        EXPECT_FALSE(none.Holds(cls)) << cls->m_lpszClassName;
        EXPECT_TRUE(any.Holds(cls)) << cls->m_lpszClassName;
    }
}

// The report layout's lists declare the classes their factory makes; a list without an owner
// declares nothing.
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
