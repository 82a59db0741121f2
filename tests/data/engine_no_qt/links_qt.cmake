# Broken: the program's engine links the platform's Qt library and through it Qt.
include(${CMAKE_CURRENT_LIST_DIR}/links_clean.cmake)
set(demo_engine_LINKS "platform" "framework_output" "platform_qt" "Qt6::Widgets" "Qt6::Core")
