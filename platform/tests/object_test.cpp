// Run-time classes: registration by file name, creation by name, derivation, class scopes.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/archive.h"
#include "platform/exceptions.h"
#include "platform/file.h"
#include "platform/oblist.h"
#include "platform/tests/test_objects.h"

namespace {

TEST(RuntimeClass, CreatesRegisteredClassesByName) {
    const CRuntimeClass* cls = CRuntimeClass::FromName("CTestNode");
    ASSERT_EQ(cls, RUNTIME_CLASS(CTestNode));
    std::unique_ptr<CObject> ob(cls->CreateObject());
    EXPECT_EQ(ob->GetRuntimeClass(), RUNTIME_CLASS(CTestNode));
    EXPECT_EQ(cls->GetSchema(), 2);
    EXPECT_TRUE(cls->IsVersionable());
    EXPECT_FALSE(RUNTIME_CLASS(CTestItem)->IsVersionable());
    EXPECT_EQ(CRuntimeClass::FromName("CObList"), RUNTIME_CLASS(CObList));
}

TEST(RuntimeClass, OnlyRegisteredNamesAreFound) {
    EXPECT_EQ(CRuntimeClass::FromName("CNoSuchClass"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("ctestnode"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("CObject"), nullptr);  // not creatable, not registered
    EXPECT_EQ(CRuntimeClass::FromName(""), nullptr);
}

// A name looked up again finds what the registrations say now: a class one program registers
// alone under a name answers a lookup without scope, and once a second program registers the
// same name neither does, while each program's scope still finds its own.
CObject* MakeTestNode() {
    return new CTestNode;
}
const CRuntimeClass lateFirst{"CLateName", 1, &MakeTestNode, RUNTIME_CLASS(CObject)};
const CRuntimeClass lateSecond{"CLateName", 1, &MakeTestNode, RUNTIME_CLASS(CObject)};

TEST(RuntimeClass, ALaterRegistrationChangesWhatANameFinds) {
    EXPECT_EQ(CRuntimeClass::FromName("CLateName"), nullptr);
    CRuntimeClass::Register(&lateFirst, 81);
    for (int again = 0; again < 2; ++again) {
        EXPECT_EQ(CRuntimeClass::FromName("CLateName"), &lateFirst);
        EXPECT_EQ(CRuntimeClass::FromName("CLateName", 81), &lateFirst);
        EXPECT_EQ(CRuntimeClass::FromName("CLateName", 82), nullptr);
    }
    CRuntimeClass::Register(&lateSecond, 82);
    for (int again = 0; again < 2; ++again) {
        EXPECT_EQ(CRuntimeClass::FromName("CLateName"), nullptr);
        EXPECT_EQ(CRuntimeClass::FromName("CLateName", 81), &lateFirst);
        EXPECT_EQ(CRuntimeClass::FromName("CLateName", 82), &lateSecond);
    }
    EXPECT_EQ(CRuntimeClass::FromName("CTestNode"), RUNTIME_CLASS(CTestNode));
}

TEST(RuntimeClass, KindOfFollowsTheBaseChain) {
    CTestLeaf leaf;
    CTestNode node;
    EXPECT_TRUE(leaf.IsKindOf(RUNTIME_CLASS(CTestLeaf)));
    EXPECT_TRUE(leaf.IsKindOf(RUNTIME_CLASS(CTestNode)));
    EXPECT_TRUE(leaf.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(node.IsKindOf(RUNTIME_CLASS(CTestLeaf)));
    EXPECT_FALSE(node.IsKindOf(RUNTIME_CLASS(CTestItem)));
    CObject* asObject = &leaf;
    EXPECT_EQ(DynamicDowncast<CTestNode>(asObject), &leaf);
    EXPECT_EQ(DynamicDowncast<CTestItem>(asObject), nullptr);
}

// A type derived without a run-time class of its own: it answers its base's class, but is not
// exactly of the type that class was declared for.
class CUndeclaredLeaf : public CTestNode {};

TEST(RuntimeClass, ExactlyOfItsClassOnlyForTheTypeTheClassWasDeclaredFor) {
    CTestNode node;
    CTestLeaf leaf;
    CUndeclaredLeaf undeclared;
    const struct {
        const char* what;
        const CObject& object;
        const CRuntimeClass* exact;  // the answer of GetExactRuntimeClass
    } cases[] = {{"declared base", node, RUNTIME_CLASS(CTestNode)},
                 {"declared leaf", leaf, RUNTIME_CLASS(CTestLeaf)},
                 {"undeclared leaf", undeclared, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.object.GetExactRuntimeClass(), c.exact);
        EXPECT_EQ(c.object.IsExactly(RUNTIME_CLASS(CTestNode)),
                  c.exact == RUNTIME_CLASS(CTestNode));
        EXPECT_EQ(c.object.IsExactly(RUNTIME_CLASS(CTestLeaf)),
                  c.exact == RUNTIME_CLASS(CTestLeaf));
    }
    // The undeclared type still answers its base's class and is of its kind.
    EXPECT_EQ(undeclared.GetRuntimeClass(), RUNTIME_CLASS(CTestNode));
    EXPECT_TRUE(undeclared.IsKindOf(RUNTIME_CLASS(CTestNode)));
}

}  // namespace

// Two programs' classes of one name, each in its program's scope (module numbers 71 and 72), one
// class only the first program has, and one name that both the common scope and a program know.
// Both programs' classes of the shared name store one int32.
class CScopedValue : public CObject {
    VX_DECLARE_DYNAMIC(CScopedValue)
public:
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring())
            ar.WriteInt32(value);
        else
            value = ar.ReadInt32();
    }
    std::int32_t value = 0;
};
VX_IMPLEMENT_DYNAMIC(CScopedValue, CObject)

namespace first_program {
constexpr int kScope = 71;
class CScopedThing : public CScopedValue {
    VX_DECLARE_SERIAL(CScopedThing)
};
class CScopedOnly : public CObject {
    VX_DECLARE_SERIAL(CScopedOnly)
};
class CScopedShadow : public CObject {
    VX_DECLARE_SERIAL(CScopedShadow)
};
VX_IMPLEMENT_SERIAL_SCOPED(CScopedThing, CScopedValue, "CScopedThing", 1, kScope)
VX_IMPLEMENT_SERIAL_SCOPED(CScopedOnly, CObject, "CScopedOnly", 1, kScope)
VX_IMPLEMENT_SERIAL_SCOPED(CScopedShadow, CObject, "CScopedShadow", 1, kScope)
}  // namespace first_program

namespace second_program {
constexpr int kScope = 72;
class CScopedThing : public CScopedValue {
    VX_DECLARE_SERIAL(CScopedThing)
};
VX_IMPLEMENT_SERIAL_SCOPED(CScopedThing, CScopedValue, "CScopedThing", 1, kScope)
}  // namespace second_program

namespace shared {
class CScopedShadow : public CObject {
    VX_DECLARE_SERIAL(CScopedShadow)
};
VX_IMPLEMENT_SERIAL_NAMED(CScopedShadow, CObject, "CScopedShadow", 1)
}  // namespace shared

namespace {

TEST(RuntimeClassScope, EachProgramFindsItsOwnClassOfAName) {
    EXPECT_EQ(CRuntimeClass::FromName("CScopedThing", first_program::kScope),
              first_program::CScopedThing::ThisClass());
    EXPECT_EQ(CRuntimeClass::FromName("CScopedThing", second_program::kScope),
              second_program::CScopedThing::ThisClass());
    // Without a scope the name is ambiguous and found in neither; the common scope has none.
    EXPECT_EQ(CRuntimeClass::FromName("CScopedThing"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("CScopedThing", kCommonClassScope), nullptr);
}

TEST(RuntimeClassScope, AnotherProgramsClassIsNeverTaken) {
    EXPECT_EQ(CRuntimeClass::FromName("CScopedOnly", first_program::kScope),
              first_program::CScopedOnly::ThisClass());
    EXPECT_EQ(CRuntimeClass::FromName("CScopedOnly", second_program::kScope), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("CScopedOnly", kCommonClassScope), nullptr);
    // A stream of no document takes the one program class of a name.
    EXPECT_EQ(CRuntimeClass::FromName("CScopedOnly"), first_program::CScopedOnly::ThisClass());
}

TEST(RuntimeClassScope, CommonClassesServeEveryScope) {
    for (int scope :
         {kAnyClassScope, kCommonClassScope, first_program::kScope, second_program::kScope})
        EXPECT_EQ(CRuntimeClass::FromName("CTestNode", scope), RUNTIME_CLASS(CTestNode)) << scope;
    // A program's own class of a common name comes first in its scope only.
    EXPECT_EQ(CRuntimeClass::FromName("CScopedShadow", first_program::kScope),
              first_program::CScopedShadow::ThisClass());
    EXPECT_EQ(CRuntimeClass::FromName("CScopedShadow", second_program::kScope),
              shared::CScopedShadow::ThisClass());
    EXPECT_EQ(CRuntimeClass::FromName("CScopedShadow"), shared::CScopedShadow::ThisClass());
}

TEST(RuntimeClassScopeDeathTest, ANameTwiceInOneScopeEndsTheProgram) {
    EXPECT_DEATH(CRuntimeClass::Register(RUNTIME_CLASS(CTestNode)), "CTestNode");
    EXPECT_DEATH(
        CRuntimeClass::Register(second_program::CScopedThing::ThisClass(), second_program::kScope),
        "CScopedThing");
}

// The archive reads a stream in its scope: the same bytes give each program's own class.
TEST(RuntimeClassScope, TheArchiveReadsInItsScope) {
    CMemFile memory;
    {
        first_program::CScopedThing thing;
        thing.value = 17;
        CArchive ar(&memory, CArchive::store);
        ar.WriteObject(&thing);
        ar.Close();
    }
    const std::vector<std::uint8_t> bytes = memory.Detach();
    auto read = [&](int scope) -> std::unique_ptr<CObject> {
        CMemFile in(bytes);
        CArchive ar(&in, CArchive::load);
        ar.SetClassScope(scope);
        std::unique_ptr<CObject> ob(ar.ReadOwned<CObject>());
        ar.Close();
        return ob;
    };
    std::unique_ptr<CObject> own = read(first_program::kScope);
    ASSERT_EQ(own->GetRuntimeClass(), first_program::CScopedThing::ThisClass());
    EXPECT_EQ(static_cast<first_program::CScopedThing*>(own.get())->value, 17);
    EXPECT_EQ(read(second_program::kScope)->GetRuntimeClass(),
              second_program::CScopedThing::ThisClass());
    try {
        read(kAnyClassScope);
        ADD_FAILURE() << "an ambiguous name was read";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badClass);
    }
}

}  // namespace
