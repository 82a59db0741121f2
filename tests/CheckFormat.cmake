# Fails when a C++ source of the project does not follow the committed .clang-format.
# FORMATTER is the clang-format executable found at configure time.
if(NOT FORMATTER)
    message(FATAL_ERROR "clang-format was not found; ./setup.sh installs it")
endif()
set(sources "")
foreach(dir platform framework statics timber beam programs bench tests)
    file(GLOB_RECURSE found ${ROOT}/${dir}/*.h ${ROOT}/${dir}/*.cpp)
    list(APPEND sources ${found})
endforeach()
if(NOT sources)
    message(FATAL_ERROR "no sources found below ${ROOT}")
endif()
execute_process(
    COMMAND ${FORMATTER} --dry-run -Werror ${sources}
    RESULT_VARIABLE rc
    ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "Sources not formatted with clang-format (run clang-format -i on them):\n${out}")
endif()
list(LENGTH sources n)
message(STATUS "${n} sources follow .clang-format")
