# SPDX-FileCopyrightText: 2026 The Vantorix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The desktop icon's tests: what the committed icons show at every size, and
# that the scalable icon renders as the same drawing. Included from
# tests/CMakeLists.txt after pictures.cmake, whose pictures folder it reads.

find_package(Qt6 6.4 REQUIRED COMPONENTS Svg)

qt_add_executable(desktop_icon_test ${CMAKE_CURRENT_LIST_DIR}/desktop_icon_test.cpp)
set_target_properties(desktop_icon_test PROPERTIES AUTOMOC ON)
target_link_libraries(desktop_icon_test PRIVATE Qt6::Gui Qt6::Svg Qt6::Test)
target_compile_definitions(desktop_icon_test PRIVATE PICTURES_DIR="${VANTORIX_PICTURES_DIR}")

add_test(NAME desktop_icon COMMAND desktop_icon_test)
set_tests_properties(desktop_icon PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
