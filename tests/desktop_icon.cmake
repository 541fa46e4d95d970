# SPDX-FileCopyrightText: 2026 The Vantorix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The desktop icon's tests: what the committed icons show at every size, and
# that the scalable icon renders as the same drawing. Included from
# tests/CMakeLists.txt after pictures.cmake, whose pictures folder it reads.
# Without Qt Svg the test is reported as skipped.

find_package(Qt6 6.4 QUIET COMPONENTS Svg)
if(NOT TARGET Qt6::Svg)
    message(STATUS "Qt Svg not found: the desktop_icon test will be reported as skipped")
    add_test(NAME desktop_icon COMMAND ${CMAKE_CURRENT_LIST_DIR}/not_configured.sh
        "Qt Svg (Debian package qt6-svg-dev) was not found when the build was configured")
    vantorix_may_skip(desktop_icon)
    return()
endif()

qt_add_executable(desktop_icon_test ${CMAKE_CURRENT_LIST_DIR}/desktop_icon_test.cpp)
set_target_properties(desktop_icon_test PROPERTIES AUTOMOC ON)
target_link_libraries(desktop_icon_test PRIVATE Qt6::Gui Qt6::Svg Qt6::Test)
target_compile_definitions(desktop_icon_test PRIVATE PICTURES_DIR="${VANTORIX_PICTURES_DIR}")

add_test(NAME desktop_icon COMMAND desktop_icon_test)
set_tests_properties(desktop_icon PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
