# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2027 UICommonModule contributors
#
# The public headers: what cmake --install copies and what headers-check compiles. Each
# library names its own with uicommon_add_public_headers(<include root> <headers>...), paths
# relative to the include root a client writes them against ("UI/..." below src/, "FyGui/..."
# below platform/). Headers left out (Private/ folders, generated forms, internal helpers) are
# the library's own and are neither installed nor checked.

function(uicommon_add_public_headers include_root)
    foreach(header ${ARGN})
        if(NOT EXISTS ${include_root}/${header})
            message(FATAL_ERROR "Public header ${include_root}/${header} does not exist")
        endif()
        # "<include root>|<header>": the root to compile against, the path to install under.
        set_property(GLOBAL APPEND PROPERTY UICOMMON_PUBLIC_HEADERS "${include_root}|${header}")
    endforeach()
endfunction()

# headers-check: each public header alone in a translation unit of its own, under the strict
# warnings public headers are held to. Not part of "all"; tools/run-tests.sh builds it.
function(uicommon_add_headers_check)
    get_property(entries GLOBAL PROPERTY UICOMMON_PUBLIC_HEADERS)
    set(check_sources)
    foreach(entry ${entries})
        string(REPLACE "|" ";" parts "${entry}")
        list(GET parts 1 header)
        string(MAKE_C_IDENTIFIER "${header}" name)
        set(check_source ${PROJECT_BINARY_DIR}/headers-check/${name}.cpp)
        file(GENERATE OUTPUT ${check_source} CONTENT "#include \"${header}\"\n")
        list(APPEND check_sources ${check_source})
    endforeach()
    add_library(headers-check OBJECT EXCLUDE_FROM_ALL ${check_sources})
    # The headers are compiled, not their generated code: no moc, and Qt's headers come in as
    # system headers (imported targets), so only ours are held to the warnings.
    set_target_properties(headers-check PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_link_libraries(headers-check PRIVATE UICommonModule)
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        target_compile_options(headers-check PRIVATE
            -Wall -Wextra -Wshadow -Wold-style-cast -Werror)
    endif()
    target_compile_definitions(headers-check PRIVATE QT_DISABLE_DEPRECATED_BEFORE=0x050F00
                                                     QT_NO_FOREACH)
endfunction()
