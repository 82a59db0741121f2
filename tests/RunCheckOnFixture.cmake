# Runs a check over the source tree (a script taking ROOT and LINKS) on a fixture tree and
# expects its verdict.
#
#   cmake -DCHECK=<check script> -DBASE=<tree or empty> -DOVERLAY=<tree or empty>
#         -DLINKS=<link file> -DWORK=<scratch folder> -DEXPECT=<regex or empty>
#         -P RunCheckOnFixture.cmake
#
# The tree is BASE with OVERLAY copied over it, in WORK. With EXPECT empty the check must pass;
# otherwise it must fail with a message that matches EXPECT, so that a fixture proves the fault it
# was made for and not another one.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
foreach(tree IN ITEMS "${BASE}" "${OVERLAY}")
    if(tree)
        file(COPY "${tree}/" DESTINATION "${WORK}")
    endif()
endforeach()
execute_process(
    COMMAND ${CMAKE_COMMAND} -DROOT=${WORK} -DLINKS=${LINKS} -P ${CHECK}
    RESULT_VARIABLE rc
    OUTPUT_VARIABLE out
    ERROR_VARIABLE out)
if(NOT EXPECT)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "The check failed on a clean tree:\n${out}")
    endif()
elseif(rc EQUAL 0)
    message(FATAL_ERROR "The check passed where it must fail with '${EXPECT}':\n${out}")
elseif(NOT out MATCHES "${EXPECT}")
    message(FATAL_ERROR "The check failed, but not with '${EXPECT}':\n${out}")
endif()
message(STATUS "As expected:\n${out}")
