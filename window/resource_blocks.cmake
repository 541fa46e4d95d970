# SPDX-FileCopyrightText: 2026 The Vantorix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Resource blocks: files compiled into the program like Qt resources, but
# registered only when the program asks for them by name, so that a block
# it never asks for (another language's pictures, say) costs it no memory.
#
#   vantorix_add_resource_blocks(<target> <set>
#       BLOCK <name> FILES <path in the resources> <file> [<path> <file>...]
#       BLOCK <name> FILES ...)
#
# adds to <target> the C++ function
#   bool vantorix_<set>_register(const QString& name);
# which registers the block of that name (false for none), and
#   QStringList vantorix_<set>_names();
# the names of the blocks. Files are stored uncompressed: they can be used
# where they lie.

set(VANTORIX_EMBED_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/embed_resource_blocks.cmake")

function(vantorix_add_resource_blocks target set)
    set(blocks)
    set(block)
    set(rcc_files)
    set(expect_name FALSE)
    set(in_files FALSE)
    set(entries)
    macro(finish_block)
        if(block)
            set(qrc "${CMAKE_CURRENT_BINARY_DIR}/${set}_${block}.qrc")
            set(rcc "${CMAKE_CURRENT_BINARY_DIR}/${set}_${block}.rcc")
            set(content "<RCC><qresource prefix=\"/\">\n")
            set(files)
            list(LENGTH entries count)
            math(EXPR last "${count} - 1")
            foreach(i RANGE 0 ${last} 2)
                math(EXPR j "${i} + 1")
                list(GET entries ${i} alias)
                list(GET entries ${j} file)
                string(APPEND content "<file alias=\"${alias}\">${file}</file>\n")
                list(APPEND files "${file}")
            endforeach()
            string(APPEND content "</qresource></RCC>\n")
            file(GENERATE OUTPUT "${qrc}" CONTENT "${content}")
            add_custom_command(OUTPUT "${rcc}"
                COMMAND Qt6::rcc --binary --no-compress -o "${rcc}" "${qrc}"
                DEPENDS ${files} "${qrc}"
                VERBATIM)
            list(APPEND blocks "${block}")
            list(APPEND rcc_files "${rcc}")
        endif()
        set(entries)
    endmacro()
    foreach(argument IN LISTS ARGN)
        if(argument STREQUAL "BLOCK")
            finish_block()
            set(expect_name TRUE)
        elseif(expect_name)
            set(block "${argument}")
            set(expect_name FALSE)
        elseif(argument STREQUAL "FILES")
        else()
            list(APPEND entries "${argument}")
        endif()
    endforeach()
    finish_block()

    set(source "${CMAKE_CURRENT_BINARY_DIR}/${set}_blocks.cpp")
    add_custom_command(OUTPUT "${source}"
        COMMAND ${CMAKE_COMMAND} -DSET=${set} "-DBLOCKS=${blocks}" "-DFILES=${rcc_files}" "-DOUTPUT=${source}"
                -P "${VANTORIX_EMBED_SCRIPT}"
        DEPENDS ${rcc_files} "${VANTORIX_EMBED_SCRIPT}"
        VERBATIM)
    target_sources(${target} PRIVATE "${source}")
    target_link_libraries(${target} PRIVATE Qt6::Core)
endfunction()
