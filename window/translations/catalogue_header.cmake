# SPDX-FileCopyrightText: 2026 The Vantorix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Names the project as the translator of each catalogue, in the header
# fields that Qt Linguist keeps (the gettext headers Language-Team and
# Last-Translator). lupdate drops them when it rewrites a catalogue, so this
# runs after it and puts them back where they are missing.
#   cmake -P catalogue_header.cmake <catalogue.ts>...
set(header
    "<extra-po-header-language_team>The Vantorix developers &lt\;developers@vantorix.org&gt\;</extra-po-header-language_team>"
    "<extra-po-header-last_translator>The Vantorix developers &lt\;developers@vantorix.org&gt\;</extra-po-header-last_translator>"
)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE 3 ${last})
    set(catalogue "${CMAKE_ARGV${index}}")
    file(READ "${catalogue}" text)
    string(FIND "${text}" "<extra-po-header-last_translator>" found)
    if(found EQUAL -1)
        list(JOIN header "\n" lines)
        string(REGEX REPLACE "(<TS [^>]*>\n)" "\\1${lines}\n" text "${text}")
        file(WRITE "${catalogue}" "${text}")
    endif()
endforeach()
