# Run by CTest (through a test include file of vx_add_test): registers one test per GoogleTest
# suite of an executable, each running that suite's cases in one process. Starting a sanitized
# test executable costs far more than most of its cases, so a process per case would spend the
# test run mostly on start-ups. The suite list is read from the executable once per build of it.
#
# Variables: CMAKE (the cmake program), EXE, WORKDIR, NAME (prefix of the test names), LIST_FILE
# (the cached suite list), TEMP_ROOT (where the tests' temporary folders are made). An executable
# that cannot list its suites is run whole as one test.
#
# Every test gets a temporary folder of its own (TMPDIR), so tests that save under fixed names in
# the temporary folder never meet another test, or another test run, writing the same file.

# The temporary folder of the test named TEST, made empty: answered in OUT. Its name is short (a
# hash of the test's name): paths made under it, such as the toolkit's runtime folder and its
# sockets, must stay within the system's limits.
function(vx_test_temp_folder TEST OUT)
    string(MD5 hash "${TEST}")
    string(SUBSTRING "${hash}" 0 12 id)
    set(folder "${TEMP_ROOT}/${id}")
    file(REMOVE_RECURSE "${folder}")
    file(MAKE_DIRECTORY "${folder}")
    set(${OUT} "${folder}" PARENT_SCOPE)
endfunction()

if(NOT EXISTS "${EXE}")
    add_test("${NAME}:NOT_BUILT" "${EXE}")
    return()
endif()

if(NOT EXISTS "${LIST_FILE}" OR NOT "${LIST_FILE}" IS_NEWER_THAN "${EXE}")
    execute_process(
        COMMAND "${CMAKE}" -E env QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
                "${EXE}" --gtest_list_tests
        WORKING_DIRECTORY "${WORKDIR}"
        OUTPUT_VARIABLE listing
        ERROR_VARIABLE listing_errors
        RESULT_VARIABLE status
        TIMEOUT 60)
    if(NOT status EQUAL 0)
        add_test("${NAME}:NOT_LISTED" "${EXE}")
        vx_test_temp_folder("${NAME}:NOT_LISTED" tmp)
        set_tests_properties("${NAME}:NOT_LISTED" PROPERTIES
            WORKING_DIRECTORY "${WORKDIR}"
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;TMPDIR=${tmp}")
        return()
    endif()
    file(WRITE "${LIST_FILE}" "${listing}")
endif()

file(STRINGS "${LIST_FILE}" lines)
foreach(line IN LISTS lines)
    # A suite line: the suite's name (with the prefix of an instantiation or the index of a
    # typed suite) and a dot, perhaps followed by a comment; its cases are indented below it.
    if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.( .*)?$")
        set(suite "${CMAKE_MATCH_1}")
        set(test "${NAME}:${suite}")
        add_test("${test}" "${EXE}" "--gtest_filter=${suite}.*")
        vx_test_temp_folder("${test}" tmp)
        set_tests_properties("${test}" PROPERTIES
            WORKING_DIRECTORY "${WORKDIR}"
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;TMPDIR=${tmp}")
    endif()
endforeach()
