# SPDX-FileCopyrightText: 2026 The Vantorix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the C++ source that holds resource blocks (see resource_blocks.cmake):
#   cmake -DSET=<set> -DBLOCKS=<names> -DFILES=<rcc files> -DOUTPUT=<source> -P embed_resource_blocks.cmake
set(code "// Resource blocks ${BLOCKS}, made by embed_resource_blocks.cmake; do not edit.\n#include <QResource>\n#include <QString>\n#include <QStringList>\n\nnamespace {\n")
set(names "")
set(cases "")
list(LENGTH BLOCKS count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last})
    list(GET BLOCKS ${i} block)
    list(GET FILES ${i} file)
    file(READ "${file}" hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(REGEX REPLACE "((0x..,){32})" "\\1\n" bytes "${bytes}")
    string(APPEND code "alignas(65536) const unsigned char block${i}[] = {\n${bytes}\n};\n")
    string(APPEND names "QStringLiteral(\"${block}\"), ")
    string(APPEND cases "    if (name == u\"${block}\")\n        return QResource::registerResource(block${i});\n")
endforeach()
string(APPEND code "} // namespace\n\n")
string(APPEND code "bool vantorix_${SET}_register(const QString& name)\n{\n${cases}    return false;\n}\n\n")
string(APPEND code "QStringList vantorix_${SET}_names() { return {${names}}; }\n")
file(WRITE "${OUTPUT}.new" "${code}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
