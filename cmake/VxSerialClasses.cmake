# Run at build time (by vx_expect_registered_classes, cmake/VxModule.cmake): writes the source that
# hands an executable's list of expected run-time classes to the start-up check
# (platform/registered_classes.h).
#
# Variables: MANIFEST (a file of lines "<class scope>;<source file>": the sources of every module
# the executable links), OUT (the source to write), GTEST (ON: a test executable, whose
# GoogleTest environment runs the check before the first test).
#
# A class is listed where a source implements it as serialisable: VX_IMPLEMENT_SERIAL(cls, ...)
# registers the name cls, VX_IMPLEMENT_SERIAL_NAMED(cls, base, "name", ...) the name given.

file(STRINGS "${MANIFEST}" entries)
set(rows "")
foreach(entry IN LISTS entries)
    list(GET entry 0 scope)
    list(GET entry 1 source)
    file(STRINGS "${source}" lines REGEX "^[ \t]*VX_IMPLEMENT_SERIAL(_NAMED)?\\(")
    foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*VX_IMPLEMENT_SERIAL_NAMED\\([^,]*,[^,]*,[ \t]*\"([A-Za-z0-9_]+)\"")
            string(APPEND rows "    {\"${CMAKE_MATCH_1}\", ${scope}},\n")
        elseif(line MATCHES "^[ \t]*VX_IMPLEMENT_SERIAL\\([ \t]*([A-Za-z0-9_]+)[ \t]*,")
            string(APPEND rows "    {\"${CMAKE_MATCH_1}\", ${scope}},\n")
        endif()
    endforeach()
endforeach()

set(text "// Written by cmake/VxSerialClasses.cmake from the sources of the modules this executable
// links: the run-time classes it expects registered.
#include \"platform/registered_classes.h\"

namespace {
const ExpectedClass kExpectedClasses[] = {
    {nullptr, 0},  // (a list is never empty)
${rows}};
[[maybe_unused]] const bool kExpectedClassesListed =
    ExpectRegisteredClasses(std::span<const ExpectedClass>(kExpectedClasses).subspan(1));
}  // namespace
")
if(GTEST)
    string(APPEND text "
#include <gtest/gtest.h>

namespace {
// Every class registered before the first test: a missing one fails the run with its name.
class CRegisteredClassesCheck : public ::testing::Environment {
public:
    void SetUp() override {
        for (const ExpectedClass& c : MissingClasses(ExpectedRegisteredClasses()))
            ADD_FAILURE() << MissingClassText(c);
    }
};
[[maybe_unused]] ::testing::Environment* const kRegisteredClassesCheck =
    ::testing::AddGlobalTestEnvironment(new CRegisteredClassesCheck);
}  // namespace
")
endif()

# Written only when it changed, so that an unchanged list compiles nothing again.
if(EXISTS "${OUT}")
    file(READ "${OUT}" old)
    if(old STREQUAL text)
        return()
    endif()
endif()
file(WRITE "${OUT}" "${text}")
