# SPDX-FileCopyrightText: 2026 The Vantorix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The fit test: every text of the window fits its control in English, in
# every language of the catalogues and in a pseudo-translation, at one and
# at two device pixels to the pixel. Included from tests/CMakeLists.txt.
#
# The pseudo-translation is made at build time from the texts the sources
# hold now (lupdate), each about 40 % longer and accented (pseudo_translate),
# and compiled (lrelease) into the build folder, where only this test reads
# it: it is never a language of the program.
find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)

qt_add_executable(pseudo_translate ${CMAKE_CURRENT_LIST_DIR}/pseudo_translate.cpp)
target_link_libraries(pseudo_translate PRIVATE Qt6::Core)

set(pseudo_dir ${CMAKE_CURRENT_BINARY_DIR}/pseudo_translation)
set(pseudo_sources ${pseudo_dir}/vantorix_sources.ts)
set(pseudo_catalogue ${pseudo_dir}/vantorix_en_XA.qm)
add_custom_command(OUTPUT ${pseudo_sources}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${pseudo_dir}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${pseudo_sources}
    COMMAND Qt6::lupdate -silent -locations none -source-language en -target-language en_XA
            ${VANTORIX_TRANSLATED_SOURCES} -ts ${pseudo_sources}
    DEPENDS ${VANTORIX_TRANSLATED_SOURCES}
    COMMENT "Gathering the program's texts for the pseudo-translation"
    VERBATIM
)
add_custom_command(OUTPUT ${pseudo_dir}/vantorix_en_XA.ts
    COMMAND pseudo_translate ${pseudo_sources} ${pseudo_dir}/vantorix_en_XA.ts
    DEPENDS pseudo_translate ${pseudo_sources}
    VERBATIM
)
add_custom_command(OUTPUT ${pseudo_catalogue}
    COMMAND Qt6::lrelease -silent ${pseudo_dir}/vantorix_en_XA.ts -qm ${pseudo_catalogue}
    DEPENDS ${pseudo_dir}/vantorix_en_XA.ts
    VERBATIM
)

# A catalogue too long for the window on purpose, which the test must fail.
set(too_long_catalogue ${CMAKE_CURRENT_BINARY_DIR}/text_fits_too_long.qm)
add_custom_command(OUTPUT ${too_long_catalogue}
    COMMAND Qt6::lrelease -silent ${CMAKE_CURRENT_LIST_DIR}/text_fits_too_long.ts -qm ${too_long_catalogue}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/text_fits_too_long.ts
    VERBATIM
)
add_custom_target(text_fits_catalogues DEPENDS ${pseudo_catalogue} ${too_long_catalogue})

qt_add_executable(text_fits_test ${CMAKE_CURRENT_LIST_DIR}/text_fits_test.cpp)
target_link_libraries(text_fits_test PRIVATE vantorix_test_support vantorix_translations)
target_compile_definitions(text_fits_test PRIVATE
    PSEUDO_TRANSLATION="${pseudo_dir}/vantorix_en_XA.ts"
    PSEUDO_CATALOGUE="${pseudo_catalogue}"
    TOO_LONG_CATALOGUE="${too_long_catalogue}"
)
add_dependencies(text_fits_test text_fits_catalogues)
add_test(NAME text_fits COMMAND text_fits_test --scale 1)
add_test(NAME text_fits_at_2x COMMAND text_fits_test --scale 2)
set_tests_properties(text_fits text_fits_at_2x PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
