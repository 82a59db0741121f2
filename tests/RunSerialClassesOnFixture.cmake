# Runs the list of registered classes (cmake/VxSerialClasses.cmake) on the sources of a fixture
# folder, as one module of class scope 3, and expects its verdict.
#
#   cmake -DSCRIPT=<VxSerialClasses.cmake> -DSOURCES=<folder> -DWORK=<scratch folder>
#         -DEXPECT=<regex> [-DFAILS=ON] -P RunSerialClassesOnFixture.cmake
#
# Without FAILS the list must be written and hold the rows EXPECT matches; with FAILS the script
# must stop the build with a message that EXPECT matches.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# The fixtures are named .cc, out of the format check: each keeps the spelling it shows.
file(GLOB files "${SOURCES}/*.cc")
set(manifest "")
foreach(file IN LISTS files)
    string(APPEND manifest "3;${file}\n")
endforeach()
file(WRITE "${WORK}/manifest.txt" "${manifest}")
execute_process(
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${WORK}/manifest.txt -DOUT=${WORK}/classes.cpp -DGTEST=OFF
            -P ${SCRIPT}
    RESULT_VARIABLE rc
    OUTPUT_VARIABLE out
    ERROR_VARIABLE out)
# Read as one line: the message is wrapped where its words happen to fall.
string(REGEX REPLACE "[ \t\n]+" " " said "${out}")
if(FAILS)
    if(rc EQUAL 0)
        message(FATAL_ERROR "The list was written where it must fail with '${EXPECT}'")
    elseif(NOT said MATCHES "${EXPECT}")
        message(FATAL_ERROR "The list failed, but not with '${EXPECT}':\n${out}")
    endif()
    message(STATUS "As expected:\n${out}")
    return()
endif()
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "The list failed on readable sources:\n${out}")
endif()
file(READ "${WORK}/classes.cpp" written)
string(REGEX MATCHALL "    {\"[A-Za-z0-9_]+\", [0-9]+}," rows "${written}")
list(JOIN rows "\n" rows)
if(NOT rows MATCHES "^${EXPECT}$")
    message(FATAL_ERROR "The list holds\n${rows}\nand not '${EXPECT}'")
endif()
message(STATUS "As expected:\n${rows}")
