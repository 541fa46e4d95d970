# SPDX-FileCopyrightText: 2026 The Vantorix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The picture tests: sizes, frames, bands, transparency and scenes of the
# committed window pictures, the lettered ones in every language, that the
# painter draws those files, and that the contact sheets in docs/ show them
# as they are.
# Included from tests/CMakeLists.txt; needs the target vantorix-painter.

list(JOIN VANTORIX_LANGUAGES "," languages)
qt_add_executable(pictures_test ${CMAKE_CURRENT_LIST_DIR}/pictures_test.cpp)
set_target_properties(pictures_test PROPERTIES AUTOMOC ON)
target_link_libraries(pictures_test PRIVATE Qt6::Gui Qt6::Test)
target_compile_definitions(pictures_test PRIVATE
    PICTURES_DIR="${VANTORIX_PICTURES_DIR}"
    PAINTER="$<TARGET_FILE:vantorix-painter>"
    CONTACT_SHEET="${CMAKE_SOURCE_DIR}/docs/pictures.png"
    LETTERING_SHEET="${CMAKE_SOURCE_DIR}/docs/pictures-languages.png"
    LANGUAGES="${languages}"
)
add_dependencies(pictures_test vantorix-painter)

add_test(NAME pictures COMMAND pictures_test)
# The painter again under a decimal comma and a doubled scale factor.
add_test(NAME pictures_in_german_locale
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/in_locale.sh de_DE.UTF-8 $<TARGET_FILE:pictures_test>
            "painterDrawsTheCommittedPictures:doubled scale factor")
set_tests_properties(pictures pictures_in_german_locale PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
vantorix_may_skip(pictures_in_german_locale)
