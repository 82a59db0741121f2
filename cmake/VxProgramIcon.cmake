# vx_program_icon(<program>)
# The program's icon as a picture for the desktop entry, drawn by the same code as the windows':
# the tool <program>_icon (WriteProgramIcon.cpp and ProgramIcon.cpp of the current folder) draws
# <program>.png at 256 pixels in the build, and the picture is installed among the desktop's icons.
include(GNUInstallDirs)
function(vx_program_icon program)
    add_executable(${program}_icon WriteProgramIcon.cpp ProgramIcon.cpp)
    target_include_directories(${program}_icon PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${program}_icon PRIVATE Qt6::Gui)
    set(png ${CMAKE_CURRENT_BINARY_DIR}/${program}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${program}_icon ${png} 256
        DEPENDS ${program}_icon
        COMMENT "Drawing the program icon")
    add_custom_target(${program}_icon_picture ALL DEPENDS ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
endfunction()
