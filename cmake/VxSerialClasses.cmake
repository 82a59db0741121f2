# Run at build time (by vx_expect_registered_classes, cmake/VxModule.cmake): writes the source that
# hands an executable's list of expected run-time classes to the start-up check
# (platform/registered_classes.h).
#
# Variables: MANIFEST (a file of lines "<class scope>;<source file>": the sources of every module
# the executable links), OUT (the source to write), GTEST (ON: a test executable, whose
# GoogleTest environment runs the check before the first test).
#
# A class is listed where a source implements it as serialisable: VX_IMPLEMENT_SERIAL(cls, ...)
# registers the name cls, VX_IMPLEMENT_SERIAL_NAMED(cls, base, "name", ...) the name given, and
# VX_IMPLEMENT_SERIAL_SCOPED(cls, base, "name", schema, scope) the name in the scope given as a
# number. Comments and macro definitions are passed over. Any other line that names the macros
# (split over lines, after other code, with a name or scope that is not written out) stops the
# build with the file and the line: a registration this script cannot read would otherwise leave
# its class unchecked without a word.

# The lines of `text` that name the registration macros, comments and macro definitions left out.
function(vx_registration_lines text out)
    # A list element ends at a semicolon: none is needed to read a registration.
    string(REPLACE ";" " " text "${text}")
    string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" " " text "${text}")
    string(REGEX REPLACE "#[ \t]*define([^\n]*\\\\\n)*[^\n]*" "" text "${text}")
    string(REGEX REPLACE "//[^\n]*" "" text "${text}")
    string(REGEX MATCHALL "[^\n]*VX_IMPLEMENT_SERIAL[^\n]*" lines "${text}")
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()

set(name "[ \t]*\"([A-Za-z0-9_]+)\"[ \t]*")
set(word "[ \t]*([A-Za-z0-9_:]+)[ \t]*")
file(STRINGS "${MANIFEST}" entries)
set(rows "")
foreach(entry IN LISTS entries)
    list(GET entry 0 scope)
    list(GET entry 1 source)
    file(STRINGS "${source}" named REGEX "VX_IMPLEMENT_SERIAL")
    if(NOT named)
        continue()
    endif()
    file(READ "${source}" text)
    vx_registration_lines("${text}" lines)
    foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*VX_IMPLEMENT_SERIAL_SCOPED[ \t]*\\(${word},${word},${name},${word},[ \t]*([0-9]+)[ \t]*\\)")
            string(APPEND rows "    {\"${CMAKE_MATCH_3}\", ${CMAKE_MATCH_5}},\n")
        elseif(line MATCHES "^[ \t]*VX_IMPLEMENT_SERIAL_NAMED[ \t]*\\(${word},${word},${name},")
            string(APPEND rows "    {\"${CMAKE_MATCH_3}\", ${scope}},\n")
        elseif(line MATCHES "^[ \t]*VX_IMPLEMENT_SERIAL[ \t]*\\(${word},")
            string(APPEND rows "    {\"${CMAKE_MATCH_1}\", ${scope}},\n")
        else()
            string(STRIP "${line}" line)
            message(FATAL_ERROR "${source}: cannot read the class this line registers (write "
                                "the registration on a line of its own, with the class, its "
                                "name and its scope written out): ${line}")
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
