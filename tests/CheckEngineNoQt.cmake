# Fails when the engine reaches the toolkit, by a source or by a link.
#
#   cmake -DROOT=<source tree> -DLINKS=<library link file> -P CheckEngineNoQt.cmake
#
# The engine is every source below the engine folders: platform, framework/data, framework/output,
# framework/ui, statics, timber, beam/ui and each programs/<name>/engine, their tests included. An engine source may not
# include a Qt header (<Q...>, <q....h>) nor a Qt back-end header (any *_qt.h).
#
# Exempt Qt files, and only these:
#   - everything below platform/qt/: the platform's Qt back ends and their tests (dc_qt.cpp,
#     tests/dc_test_qt.cpp, ...), which build into platform_qt, never into platform;
#   - everything below framework/output/qt/: the output's window parts and Qt tests, which build
#     into their own Qt library and test, never into framework_output;
#   - everything below framework/ui/qt/: the user interface's windows, controls and Qt tests,
#     likewise never in framework_ui;
#   - everything below beam/ui/qt/: the beam's widgets, likewise never in beam_ui;
#   - everything below timber/qt/: the windows of the cross-section tables, never in timber;
#   - everything below timber/program/qt/: the shell of the timber programs of one member or one
#     joint, likewise never in timber.
# A *_qt file anywhere else is an engine file like any other.
#
# LINKS is a CMake script written at configure time (tests/CMakeLists.txt) that sets
# LIBRARY_TARGETS, the library targets of the project, and for each target T: T_DIR (the
# folder that defines it), T_SOURCES and T_LINKS (every library it links, followed through the
# libraries it links, as written in the build). Relative folders and sources are below ROOT. A
# library defined in an engine folder is an engine library unless every one of its sources is an
# exempt Qt file (platform_qt is such a Qt library); no engine library may link Qt, a Qt library or
# a Qt library file.
#
# The check also fails when an engine folder holds no source or the link file names no engine
# library: a check that sees nothing proves nothing.
cmake_minimum_required(VERSION 3.25)

set(engine_folders platform framework/data framework/output framework/ui statics timber beam/ui)
set(source_globs *.h *.hpp *.cpp *.cc *.inl)

# Sets ${out} to TRUE when the file (absolute, or relative to ROOT) is an exempt Qt file.
function(is_exempt_qt_file file out)
    if(IS_ABSOLUTE "${file}")
        file(RELATIVE_PATH file "${ROOT}" "${file}")
    endif()
    set(exempt FALSE)
    if(file MATCHES "^platform/qt/"
       OR file MATCHES "^framework/output/qt/"
       OR file MATCHES "^framework/ui/qt/"
       OR file MATCHES "^beam/ui/qt/"
       OR file MATCHES "^timber/qt/"
       OR file MATCHES "^timber/program/qt/")
        set(exempt TRUE)
    endif()
    set(${out} ${exempt} PARENT_SCOPE)
endfunction()

if(NOT IS_DIRECTORY "${ROOT}")
    message(FATAL_ERROR "ROOT is not a folder: '${ROOT}'")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

set(problems "")

# ---- sources ----
file(GLOB engine_program_folders LIST_DIRECTORIES true ${ROOT}/programs/*/engine)
list(TRANSFORM engine_folders PREPEND "${ROOT}/" OUTPUT_VARIABLE folders)
list(APPEND folders ${engine_program_folders})
if(NOT engine_program_folders)
    list(APPEND problems "No engine sources: no programs/<name>/engine folder below ${ROOT}")
endif()

set(sources "")
foreach(folder IN LISTS folders)
    list(TRANSFORM source_globs PREPEND "${folder}/" OUTPUT_VARIABLE globs)
    file(GLOB_RECURSE found ${globs})
    if(NOT found)
        list(APPEND problems "No engine sources in ${folder}")
    endif()
    list(APPEND sources ${found})
endforeach()
list(REMOVE_DUPLICATES sources)

set(qt_include "^[ \t]*#[ \t]*include[ \t]*(<Q|\"Q|<q[a-z0-9_]*\\.h>|[<\"][^>\"]*_qt\\.h[>\"])")
set(scanned 0)
foreach(f IN LISTS sources)
    is_exempt_qt_file(${f} exempt)
    if(exempt)
        continue()
    endif()
    math(EXPR scanned "${scanned} + 1")
    file(STRINGS ${f} lines REGEX "${qt_include}")
    foreach(line IN LISTS lines)
        string(STRIP "${line}" line)
        list(APPEND problems "Engine source includes a Qt header: ${f}: ${line}")
    endforeach()
endforeach()

# ---- links ----
if(NOT LINKS OR NOT EXISTS "${LINKS}")
    list(APPEND problems "No engine link file: '${LINKS}' (configure the project to write it)")
else()
    set(LIBRARY_TARGETS "")
    include(${LINKS})
    # A library of an engine folder is a Qt library when all its sources are exempt Qt files.
    string(REPLACE ";" "|" engine_folder_regex "${engine_folders};programs/[^/]+/engine")
    set(engine_libraries "")
    set(qt_libraries "")
    foreach(target IN LISTS LIBRARY_TARGETS)
        if(NOT "${${target}_DIR}" MATCHES "^(${engine_folder_regex})(/|$)")
            continue()
        endif()
        set(engine FALSE)
        if(NOT ${target}_SOURCES)
            set(engine TRUE)  # an interface library passes on what it links
        endif()
        foreach(source IN LISTS ${target}_SOURCES)
            is_exempt_qt_file("${source}" exempt)
            if(NOT exempt)
                set(engine TRUE)
            endif()
        endforeach()
        if(engine)
            list(APPEND engine_libraries ${target})
        else()
            list(APPEND qt_libraries ${target})
        endif()
    endforeach()
    foreach(target IN LISTS engine_libraries)
        foreach(item IN LISTS ${target}_LINKS)
            if(item IN_LIST qt_libraries OR item MATCHES "Qt[0-9]*::"
               OR item MATCHES "(^|/|-l|lib)Qt[0-9]")
                list(APPEND problems "Engine library links Qt: ${target} -> ${item}")
            endif()
        endforeach()
    endforeach()
    if(NOT engine_libraries)
        list(APPEND problems "No engine library in the link file ${LINKS}")
    endif()
endif()

if(problems)
    # Indented lines are printed as they are, not wrapped.
    list(JOIN problems "\n " problems)
    message(FATAL_ERROR "The engine reaches Qt or the check saw nothing:\n ${problems}")
endif()
list(LENGTH sources n)
list(LENGTH engine_libraries libraries)
message(STATUS "${scanned} of ${n} engine sources and ${libraries} engine libraries, none uses Qt")
