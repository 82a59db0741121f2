// The start-up check of the registered classes: a class counts as registered only in the scope it
// registered in; a name that no class registered under is reported by name; the list the build
// wrote for this executable names the classes of its module, and all of them are there.
#include "platform/registered_classes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/object.h"

namespace {

class CExpectedCommon : public CObject {
    VX_DECLARE_SERIAL(CExpectedCommon)
};
VX_IMPLEMENT_SERIAL(CExpectedCommon, CObject, 1)

constexpr int kProgramScope = 73;
class CExpectedScoped : public CObject {
    VX_DECLARE_SERIAL(CExpectedScoped)
};
VX_IMPLEMENT_SERIAL_SCOPED(CExpectedScoped, CObject, "CExpectedScoped", 1, kProgramScope)

std::vector<std::string> Names(const std::vector<ExpectedClass>& classes) {
    std::vector<std::string> names;
    for (const ExpectedClass& c : classes)
        names.push_back(c.name + std::string("/") + std::to_string(c.scope));
    return names;
}

TEST(RegisteredClasses, AClassCountsOnlyInTheScopeItRegisteredIn) {
    struct Case {
        ExpectedClass expected;
        bool registered;
    } const cases[] = {{{"CExpectedCommon", kCommonClassScope}, true},
                       {{"CExpectedCommon", kProgramScope}, false},
                       {{"CExpectedScoped", kProgramScope}, true},
                       {{"CExpectedScoped", kCommonClassScope}, false},
                       {{"CExpectedScoped", kProgramScope + 1}, false},
                       {{"CObList", kCommonClassScope}, true},
                       {{"CNeverRegisteredClass", kCommonClassScope}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsClassRegistered(c.expected.name, c.expected.scope), c.registered)
            << c.expected.name << " in scope " << c.expected.scope;
}

// A name declared but not registered (a module the linker left out) fails the check, which names
// it; the others pass unnoticed.
TEST(RegisteredClasses, TheCheckNamesEveryClassThatIsNotRegistered) {
    const ExpectedClass expected[] = {{"CExpectedCommon", kCommonClassScope},
                                      {"CNeverRegisteredClass", kCommonClassScope},
                                      {"CExpectedScoped", kProgramScope},
                                      {"CExpectedCommon", kProgramScope}};
    EXPECT_EQ(Names(MissingClasses(expected)),
              (std::vector<std::string>{"CNeverRegisteredClass/0", "CExpectedCommon/73"}));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(CheckRegisteredClasses(expected));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "run-time class \"CNeverRegisteredClass\" (class scope 0) is not registered: its "
              "module was left out of the program\n"
              "run-time class \"CExpectedCommon\" (class scope 73) is not registered: its module "
              "was left out of the program\n");
    const ExpectedClass present[] = {{"CExpectedCommon", kCommonClassScope},
                                     {"CExpectedScoped", kProgramScope}};
    testing::internal::CaptureStderr();
    EXPECT_TRUE(CheckRegisteredClasses(present));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// The list the build wrote from the platform module's sources: its serialisable classes (the
// test's own classes are not a module's), each registered.
TEST(RegisteredClasses, TheBuildListsTheModulesClassesAndAllAreRegistered) {
    const std::vector<std::string> names = Names(ExpectedRegisteredClasses());
    EXPECT_NE(std::find(names.begin(), names.end(), "CObList/0"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "CExpectedCommon/0"), names.end());
    EXPECT_TRUE(MissingClasses(ExpectedRegisteredClasses()).empty());
    EXPECT_TRUE(CheckRegisteredClasses());
}

}  // namespace
