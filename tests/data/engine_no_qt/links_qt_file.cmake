# Broken: the output library links a Qt library file by its path.
include(${CMAKE_CURRENT_LIST_DIR}/links_clean.cmake)
set(framework_output_LINKS "platform" "/usr/lib/x86_64-linux-gnu/libQt6Gui.so.6")
