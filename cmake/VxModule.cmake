# Helpers shared by every module.
#
# Run-time classes register themselves from static initialisers, so a module's objects must all
# reach the final executable even when nothing names them: executables link the modules whole.

# vx_project_folders(<out-var>): the project's folder and every folder added below it.
function(vx_project_folders out_var)
    set(folders ${PROJECT_SOURCE_DIR})
    set(all "")
    while(folders)
        list(POP_FRONT folders folder)
        list(APPEND all ${folder})
        get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
        list(APPEND folders ${subfolders})
    endwhile()
    set(${out_var} ${all} PARENT_SCOPE)
endfunction()

# vx_project_targets(<out-var> <type-regex>): every target the project's folders define whose
# type (STATIC_LIBRARY, EXECUTABLE...) matches the expression, folder by folder.
function(vx_project_targets out_var type_regex)
    vx_project_folders(folders)
    set(all "")
    foreach(folder IN LISTS folders)
        get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(type ${target} TYPE)
            if(type MATCHES "${type_regex}")
                list(APPEND all ${target})
            endif()
        endforeach()
    endforeach()
    set(${out_var} ${all} PARENT_SCOPE)
endfunction()

# vx_warnings_as_errors(): every library and executable of the project stops its build at a
# warning. Third-party headers do not: Qt's and GoogleTest's come in as system headers (their
# imported targets say so), and so do the form headers that uic writes into a target's autogen
# folder. Called once every target exists.
function(vx_warnings_as_errors)
    vx_project_targets(targets "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
    foreach(target IN LISTS targets)
        target_compile_options(${target} PRIVATE -Werror)
        get_target_property(uic ${target} AUTOUIC)
        if(uic)
            get_target_property(dir ${target} BINARY_DIR)
            target_include_directories(${target} SYSTEM PRIVATE ${dir}/${target}_autogen/include)
        endif()
    endforeach()
endfunction()

# In a build of shared libraries an executable names the modules it links as needed libraries
# whether or not it refers to any of their symbols (a linker that drops libraries nothing refers
# to would drop the record classes with them); a static module is linked whole.
set(CMAKE_LINK_LIBRARY_USING_VX_NO_AS_NEEDED
    "LINKER:--push-state,--no-as-needed" "<LINK_ITEM>" "LINKER:--pop-state")
set(CMAKE_LINK_LIBRARY_USING_VX_NO_AS_NEEDED_SUPPORTED TRUE)

# vx_module_link_item(<out-var> <module>): the module as a link item that keeps all its classes.
function(vx_module_link_item out_var module)
    set(feature WHOLE_ARCHIVE)
    if(TARGET ${module})
        get_target_property(type ${module} TYPE)
        if(type STREQUAL "SHARED_LIBRARY")
            set(feature VX_NO_AS_NEEDED)
        endif()
    endif()
    set(${out_var} "$<LINK_LIBRARY:${feature},${module}>" PARENT_SCOPE)
endfunction()

# vx_link_modules(<target> <module>...): link modules so that every registered class is present.
# A module that builds on another links it the same way (vx_module_uses), so that the whole
# link feature is the same on every path. The tests' support libraries (<name>_test_support) come
# first, in the order given: each builds on modules, and a library named after one it builds on
# would be linked whole a second time.
function(vx_link_modules target)
    set(support ${ARGN})
    list(FILTER support INCLUDE REGEX "_test_support$")
    set(modules ${ARGN})
    list(FILTER modules EXCLUDE REGEX "_test_support$")
    vx_link_module_items(${target} PRIVATE ${support} ${modules})
endfunction()

# vx_module_uses(<module> <module it builds on>...)
function(vx_module_uses target)
    vx_link_module_items(${target} PUBLIC ${ARGN})
endfunction()

# The modules linked with the given visibility, and noted on the target for
# vx_expect_registered_classes.
function(vx_link_module_items target visibility)
    foreach(module IN LISTS ARGN)
        vx_module_link_item(item ${module})
        target_link_libraries(${target} ${visibility} "${item}")
    endforeach()
    set_property(TARGET ${target} APPEND PROPERTY VX_LINKED_MODULES ${ARGN})
endfunction()

# vx_expect_registered_classes(<executable> [GTEST]): the executable checks at start that every
# serialisable class of the modules it links (directly or through the modules they build on) is
# registered (platform/registered_classes.h); its main calls CheckRegisteredClasses, or, with
# GTEST, a GoogleTest environment does before the first test. The list is written at build time
# from the modules' sources (cmake/VxSerialClasses.cmake), once the folder has made its targets.
function(vx_expect_registered_classes target)
    cmake_parse_arguments(E "GTEST" "" "" ${ARGN})
    cmake_language(EVAL CODE
        "cmake_language(DEFER CALL vx_write_expected_classes [[${target}]] [[${E_GTEST}]])")
endfunction()

# The deferred part of vx_expect_registered_classes.
function(vx_write_expected_classes target gtest)
    get_target_property(pending ${target} VX_LINKED_MODULES)
    set(modules "")
    while(pending)
        list(POP_FRONT pending module)
        if(NOT TARGET ${module} OR module IN_LIST modules)
            continue()
        endif()
        list(APPEND modules ${module})
        get_target_property(uses ${module} VX_LINKED_MODULES)
        if(uses)
            list(APPEND pending ${uses})
        endif()
    endwhile()
    set(manifest "")
    set(sources "")
    foreach(module IN LISTS modules)
        get_target_property(dir ${module} SOURCE_DIR)
        get_target_property(files ${module} SOURCES)
        get_target_property(definitions ${module} COMPILE_DEFINITIONS)
        set(scope 0)
        if(definitions MATCHES "VX_CLASS_SCOPE=([0-9]+)")
            set(scope ${CMAKE_MATCH_1})
        endif()
        foreach(file IN LISTS files)
            if(NOT file MATCHES "\\.(cpp|h)$")
                continue()
            endif()
            cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${dir} NORMALIZE)
            if(EXISTS ${file})
                string(APPEND manifest "${scope};${file}\n")
                list(APPEND sources ${file})
            endif()
        endforeach()
    endforeach()
    set(manifest_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_classes.txt)
    file(CONFIGURE OUTPUT ${manifest_file} CONTENT "${manifest}")
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_classes.cpp)
    add_custom_command(
        OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -DMANIFEST=${manifest_file} -DOUT=${out} -DGTEST=${gtest}
                -P ${PROJECT_SOURCE_DIR}/cmake/VxSerialClasses.cmake
        DEPENDS ${manifest_file} ${sources} ${PROJECT_SOURCE_DIR}/cmake/VxSerialClasses.cmake
        VERBATIM)
    set_source_files_properties(${out} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    target_sources(${target} PRIVATE ${out})
endfunction()

# vx_add_test(<name> SOURCES <file>... MODULES <module>... [LIBS <lib>...])
# One GoogleTest executable; each of its test suites becomes a CTest test named <name>:<suite>
# (cmake/VxTestSuites.cmake), run in the module's tests folder.
function(vx_add_test name)
    cmake_parse_arguments(T "" "" "SOURCES;MODULES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    vx_link_modules(${name} ${T_MODULES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
    vx_expect_registered_classes(${name} GTEST)
    set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites_include.cmake")
    file(GENERATE OUTPUT "${include_file}" CONTENT
"set(CMAKE [==[${CMAKE_COMMAND}]==])
set(EXE [==[$<TARGET_FILE:${name}>]==])
set(WORKDIR [==[${CMAKE_CURRENT_SOURCE_DIR}/tests]==])
set(NAME [==[${name}]==])
set(LIST_FILE [==[${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.txt]==])
set(TEMP_ROOT [==[${CMAKE_BINARY_DIR}/test-tmp]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/VxTestSuites.cmake]==])
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

# vx_add_test_support(<name> SOURCES <file>... [MODULES <module>...] [LIBS <lib>...])
# The helpers a module's tests share with the tests and benchmarks of other folders (test models,
# fakes, fixtures, a test program's main) as the static library <name>_test_support, <name> being
# the module's own name. Its users name it among their MODULES, so that it is linked whole like a
# module (its test records register themselves, a test program's environment is set up), and
# include its headers by their project path ("framework/data/tests/test_records.h").
function(vx_add_test_support name)
    cmake_parse_arguments(S "" "" "SOURCES;MODULES;LIBS" ${ARGN})
    add_library(${name}_test_support STATIC ${S_SOURCES})
    target_include_directories(${name}_test_support PUBLIC ${PROJECT_SOURCE_DIR})
    set(support ${S_MODULES})
    list(FILTER support INCLUDE REGEX "_test_support$")
    list(FILTER S_MODULES EXCLUDE REGEX "_test_support$")
    vx_module_uses(${name}_test_support ${support} ${S_MODULES})
    target_link_libraries(${name}_test_support PUBLIC ${S_LIBS} GTest::gtest)
endfunction()

# vx_embed_text(<out-var> <file> <symbol>): compiles a text file into the program as a
# std::string_view named <symbol>, so data files travel inside the executable.
function(vx_embed_text out_var file symbol)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${symbol}.cpp)
    add_custom_command(
        OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -DIN=${file} -DOUT=${out} -DSYMBOL=${symbol}
                -P ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
        DEPENDS ${file} ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
        VERBATIM)
    set(${out_var} ${out} PARENT_SCOPE)
endfunction()

# vx_add_fuzzer(<name> SOURCES <file>... MODULES <module>... [SEEDS <folder>] [DICT <file>])
# A libFuzzer entry point <name>_fuzzer, made only in a fuzzing build (VX_FUZZ) and part of the
# target `fuzzers`. Its seeds (default fuzz/<name>_seeds) and dictionary (default
# fuzz/<name>.dict), beside the module's CMakeLists, are listed in the build's fuzzers.txt for
# `./setup.sh fuzz`.
function(vx_add_fuzzer name)
    if(NOT VX_FUZZ)
        return()
    endif()
    cmake_parse_arguments(F "" "SEEDS;DICT" "SOURCES;MODULES" ${ARGN})
    if(NOT F_SEEDS)
        set(F_SEEDS fuzz/${name}_seeds)
    endif()
    if(NOT F_DICT)
        set(F_DICT fuzz/${name}.dict)
    endif()
    add_executable(${name}_fuzzer ${F_SOURCES})
    target_compile_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer,address,undefined)
    vx_link_modules(${name}_fuzzer ${F_MODULES})
    add_dependencies(fuzzers ${name}_fuzzer)
    set_property(GLOBAL APPEND PROPERTY VX_FUZZERS
        "${name} ${CMAKE_CURRENT_SOURCE_DIR}/${F_SEEDS} ${CMAKE_CURRENT_SOURCE_DIR}/${F_DICT}")
endfunction()
