# SPDX-FileCopyrightText: 2026 The Vantorix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Gathers the words from the sources into copies of the catalogues, as the
# target update_translations does, and fails on any text a copy then marks:
# new in the sources and not yet translated ("unfinished"), or gone from the
# sources ("vanished", "obsolete"). The English catalogue holds the plural
# forms only.
#   cmake -DLUPDATE=<lupdate> -DSOURCES=<list file> -DWORK=<folder> -DCATALOGUES=<a;b> -P catalogues_complete.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(faults "")
foreach(catalogue IN LISTS CATALOGUES)
    cmake_path(GET catalogue FILENAME name)
    file(COPY_FILE "${catalogue}" "${WORK}/${name}")
    set(options -locations none)
    if(name STREQUAL "vantorix_en.ts")
        list(APPEND options -pluralonly)
    endif()
    execute_process(COMMAND "${LUPDATE}" -silent ${options} "@${SOURCES}" -ts "${WORK}/${name}"
                    RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(NOT status EQUAL 0 OR errors MATCHES "[^\n]")
        string(APPEND faults "${name}: lupdate failed (${status}): ${errors}\n")
        continue()
    endif()
    # Each marked text, by the source line before its mark.
    file(STRINGS "${WORK}/${name}" lines)
    set(marked "")
    foreach(line IN LISTS lines)
        if(line MATCHES "<source>([^<]*)")
            set(source "${CMAKE_MATCH_1}")
        elseif(line MATCHES "type=\"(unfinished|vanished|obsolete)\"")
            string(APPEND marked "  ${CMAKE_MATCH_1}: ${source}\n")
        endif()
    endforeach()
    if(marked)
        string(APPEND faults "${name}:\n${marked}")
    endif()
endforeach()
if(faults)
    message(FATAL_ERROR "${faults}Run the target update_translations and translate what it marks.")
endif()
message(STATUS "Every catalogue is complete and made from the sources as they stand.")
