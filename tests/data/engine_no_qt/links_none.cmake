# Broken: the link file names no engine library, so the link check would see nothing.
set(LIBRARY_TARGETS platform_qt gtest)
set(platform_qt_DIR "platform/qt")
set(platform_qt_SOURCES "platform/qt/dc_qt.cpp")
set(platform_qt_LINKS "Qt6::Widgets")
set(gtest_DIR "../googletest")
set(gtest_SOURCES "/usr/src/googletest/gtest-all.cc")
set(gtest_LINKS "")
