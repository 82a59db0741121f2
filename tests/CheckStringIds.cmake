# Fails when a program asks for a string id that neither the shared string table nor the
# program's own table holds.
#
#   cmake -DROOT=<source tree> -DLINKS=<library link file> -P CheckStringIds.cmake
#
# A program is a folder programs/<name> with resources/strings.txt; its code is the library
# <name>_engine, its windows' library <name>_ui where it has one, and every library those link
# (LINKS, see CheckEngineNoQt.cmake): the sources of each library in its own folder and the headers
# beside them. Its texts are
# platform/resources/strings.txt and programs/<name>/resources/strings.txt.
#
# The ids asked for:
#   - the literal or named-constant id arguments of the calls that take a string id: LoadString,
#     VxMessageBoxId, ShowMessageById (2nd and 3rd), ShowMessageWithDetailId (3rd),
#     ShowFormattedError (1st and 2nd), FormatInsertId, WriteTextId, WriteTextAtTabId,
#     MeasureTextId (3rd), WriteHeadingId, WriteHeadingRecordId, SetStatusText, ShowMessage,
#     StopWith, BeginAction (undo labels are shown in the Edit menu), and the texts of report
#     columns: AddGroupColumn (label, symbol, unit), AddTableColumn (explanation, three headers).
#     A ternary of two such arguments counts both; any other expression is not followed. Id 0
#     means "no text".
#   - the value of every named constant that holds a string id by its name: IDS_*, kText*, kMsg*,
#     k*Message, k*Action (such ids also travel through tables and return values, where no call
#     names them).
# A named constant is an enumerator or constant "k... = <number>" or "IDS_... = <number>" of the
# program's code, or a constant array "k...[n] = {<number>, ...}" (an element of it, as argument,
# stands for all). static_cast<...>(x) is read as x.
cmake_minimum_required(VERSION 3.25)

if(NOT IS_DIRECTORY "${ROOT}" OR NOT EXISTS "${LINKS}")
    message(FATAL_ERROR "Give ROOT (a folder) and LINKS (the link file): '${ROOT}' '${LINKS}'")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)
include(${LINKS})

# Call name -> the 1-based places of its string-id arguments.
set(calls_1 LoadString VxMessageBoxId FormatInsertId WriteTextId WriteTextAtTabId WriteHeadingId
            WriteHeadingRecordId SetStatusText ShowMessage StopWith BeginAction ShowFormattedError)
set(calls_2 ShowMessageById ShowFormattedError)
set(calls_3 ShowMessageById ShowMessageWithDetailId MeasureTextId AddGroupColumn AddTableColumn)
set(calls_4 AddGroupColumn AddTableColumn)
set(calls_5 AddGroupColumn AddTableColumn)
set(calls_6 AddTableColumn)
set(call_names ${calls_1} ${calls_2} ${calls_3} ${calls_4} ${calls_5} ${calls_6})
list(REMOVE_DUPLICATES call_names)
list(JOIN call_names "|" call_names)

# One argument: text without , ( ) " ' or a string, a character, or one level of parentheses.
# (The regular expressions of CMake allow nine groups.)
set(str "\"([^\"\\\\]|\\\\.)*\"")
set(chr "'([^'\\\\]|\\\\.)*'")
set(paren "\\(([^()\"]|${str})*\\)")
set(arg "([^,()\"']|${str}|${chr}|${paren})*")
set(name_regex "(::)?([A-Za-z_][A-Za-z0-9_]*::)*([A-Za-z_][A-Za-z0-9_]*)")

# The ids of a table file.
function(read_table file out_var)
    file(STRINGS ${file} lines REGEX "^[0-9]+\t")
    set(ids "")
    foreach(line IN LISTS lines)
        string(REGEX MATCH "^[0-9]+" id "${line}")
        list(APPEND ids ${id})
    endforeach()
    set(${out_var} ${ids} PARENT_SCOPE)
endfunction()

# The code of a file without its comments, as a list that starts a new item at each call of a
# function in call_names. The list's own characters ; [ ] are replaced in the code first.
string(ASCII 1 semicolon_mark)
string(ASCII 2 open_mark)
string(ASCII 3 close_mark)
set(space "[ \t\r\n]*")
set(constant_name "(IDS_[A-Za-z0-9_]*|k[A-Z][A-Za-z0-9_]*)")
set(constant_regex "${constant_name}${space}=${space}([0-9]+)[uU]?${space}[,}${semicolon_mark}]")
set(array_regex
    "(k[A-Z][A-Za-z0-9_]*)${open_mark}[0-9]*${close_mark}${space}=${space}{([0-9uU, \t\r\n]*)}")
set(named_id_regex "^(IDS_|kText|kMsg|k[A-Za-z0-9_]*(Message|Action)$)")
function(read_calls file out_var)
    file(READ ${file} code)
    string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" " " code "${code}")
    string(REGEX REPLACE "//[^\n]*" "" code "${code}")
    string(REPLACE ";" "${semicolon_mark}" code "${code}")
    string(REPLACE "[" "${open_mark}" code "${code}")
    string(REPLACE "]" "${close_mark}" code "${code}")
    string(REGEX REPLACE "([^A-Za-z0-9_])(${call_names})\\(" "\\1;\\2(" code " ${code}")
    set(${out_var} "${code}" PARENT_SCOPE)
endfunction()

set(shared_table ${ROOT}/platform/resources/strings.txt)
if(NOT EXISTS ${shared_table})
    message(FATAL_ERROR "No shared string table ${shared_table}")
endif()
read_table(${shared_table} shared_ids)

file(GLOB program_tables ${ROOT}/programs/*/resources/strings.txt)
if(NOT program_tables)
    message(FATAL_ERROR "No program string table below ${ROOT}/programs")
endif()

set(problems "")
set(report "")
foreach(table IN LISTS program_tables)
    string(REGEX REPLACE "^.*/programs/([^/]+)/resources/strings.txt$" "\\1" program "${table}")
    set(engine ${program}_engine)
    if(NOT engine IN_LIST LIBRARY_TARGETS)
        list(APPEND problems "${program}: no library ${engine} in ${LINKS}")
        continue()
    endif()
    read_table(${table} program_ids)
    set(known ${shared_ids} ${program_ids})

    # The program's code: each library's own sources and the headers beside them.
    set(ui "")
    if(${program}_ui IN_LIST LIBRARY_TARGETS)
        set(ui ${program}_ui)
    endif()
    set(files "")
    foreach(target IN LISTS engine ${engine}_LINKS ui ${ui}_LINKS)
        if(NOT target IN_LIST LIBRARY_TARGETS OR "${${target}_DIR}" MATCHES "^\\.\\.")
            continue()
        endif()
        set(dir ${ROOT}/${${target}_DIR})
        file(GLOB headers ${dir}/*.h)
        list(APPEND files ${headers})
        foreach(source IN LISTS ${target}_SOURCES)
            if(NOT IS_ABSOLUTE "${source}")
                set(source ${ROOT}/${source})
            endif()
            get_filename_component(folder "${source}" DIRECTORY)
            if(folder STREQUAL dir AND EXISTS "${source}")
                list(APPEND files ${source})
            endif()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES files)

    # Named constants first: arguments are resolved through them.
    set(wanted "")  # "<id> <file>" pairs
    set(constants "")
    foreach(file IN LISTS files)
        read_calls(${file} code)
        set(code_${file} "${code}")
        string(REGEX MATCHALL "${constant_regex}" found "${code}")
        foreach(definition IN LISTS found)
            string(REGEX MATCH "${constant_regex}" definition "${definition}")
            set(name ${CMAKE_MATCH_1})
            set(value ${CMAKE_MATCH_2})
            list(APPEND constants ${name})
            list(APPEND value_${name} ${value})
            if(name MATCHES "${named_id_regex}")
                file(RELATIVE_PATH rel ${ROOT} ${file})
                list(APPEND wanted "${value} ${rel} (${name})")
            endif()
        endforeach()
        string(REGEX MATCHALL "${array_regex}" found "${code}")
        foreach(definition IN LISTS found)
            string(REGEX MATCH "${array_regex}" definition "${definition}")
            set(name ${CMAKE_MATCH_1})
            string(REGEX MATCHALL "[0-9]+" values "${CMAKE_MATCH_2}")
            list(APPEND constants ${name})
            list(APPEND value_${name} ${values})
        endforeach()
    endforeach()

    foreach(file IN LISTS files)
        file(RELATIVE_PATH rel ${ROOT} ${file})
        set(pieces ${code_${file}})
        list(LENGTH pieces count)
        math(EXPR last "${count} - 1")
        foreach(index RANGE ${last})
            # A call's arguments may hold further calls, which start pieces of their own: read
            # the call together with the pieces after it.
            list(SUBLIST pieces ${index} 4 call)
            list(JOIN call "" call)
            if(NOT call MATCHES "^(${call_names})\\((.*)$")
                continue()
            endif()
            set(name ${CMAKE_MATCH_1})
            set(rest "${CMAKE_MATCH_2}")
            set(place 0)
            while(TRUE)
                math(EXPR place "${place} + 1")
                string(REGEX MATCH "^${arg}" argument "${rest}")
                string(LENGTH "${argument}" length)
                string(SUBSTRING "${rest}" ${length} -1 rest)
                if(name IN_LIST calls_${place})
                    string(STRIP "${argument}" argument)
                    if(argument MATCHES "^static_cast<[^>]*>\\((.*)\\)$")
                        set(argument "${CMAKE_MATCH_1}")
                    endif()
                    # An element of a constant array stands for all its elements.
                    string(REGEX REPLACE "${open_mark}[^${close_mark}]*${close_mark}$" "" argument
                                         "${argument}")
                    set(parts "${argument}")
                    set(operand "(${name_regex}|[0-9]+[uU]?)")
                    if(argument MATCHES "\\?${space}${operand}[ \t\r\n]+:${space}${operand}$")
                        set(parts "${CMAKE_MATCH_1}" "${CMAKE_MATCH_5}")
                    endif()
                    foreach(part IN LISTS parts)
                        set(values "")
                        if(part MATCHES "^([0-9]+)[uU]?$")
                            set(values ${CMAKE_MATCH_1})
                        elseif(part MATCHES "^${name_regex}$" AND CMAKE_MATCH_3 IN_LIST constants)
                            set(values ${value_${CMAKE_MATCH_3}})
                        endif()
                        foreach(value IN LISTS values)
                            list(APPEND wanted "${value} ${rel} (${name})")
                        endforeach()
                    endforeach()
                endif()
                if(NOT rest MATCHES "^,")
                    break()  # the call's end, or an argument this reading does not follow
                endif()
                string(SUBSTRING "${rest}" 1 -1 rest)
            endwhile()
        endforeach()
    endforeach()

    set(checked "")
    foreach(entry IN LISTS wanted)
        string(REGEX MATCH "^([0-9]+) (.*)$" entry "${entry}")
        set(id ${CMAKE_MATCH_1})
        math(EXPR id "${id}")  # no leading zeros
        if(id EQUAL 0 OR "${id}" IN_LIST checked)
            continue()
        endif()
        list(APPEND checked ${id})
        if(NOT "${id}" IN_LIST known)
            list(APPEND problems
                 "${program}: string id ${id} asked for in ${CMAKE_MATCH_2} is in no table")
        endif()
    endforeach()
    list(LENGTH files nfiles)
    list(LENGTH checked nids)
    string(APPEND report "${program}: ${nids} string ids in ${nfiles} files\n")
    foreach(name IN LISTS constants)
        unset(value_${name})
    endforeach()
endforeach()

if(problems)
    list(JOIN problems "\n " problems)
    message(FATAL_ERROR "String ids missing from the tables:\n ${problems}")
endif()
message(STATUS "Every string id asked for is in a table:\n${report}")
