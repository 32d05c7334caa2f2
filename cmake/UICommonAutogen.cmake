# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2027 UICommonModule contributors
# Ninja's automoc step reruns only when a header it already knows changes, not when a glob
# adds one to the target: when the target's source list changes, remove the step's output
# stamp so the next build runs it again.
function(uicommon_autogen_follows_sources target sources)
    string(REPLACE ";" "\n" source_list "${sources}")
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
    set(old_list "")
    if(EXISTS ${list_file})
        file(READ ${list_file} old_list)
    endif()
    if(NOT old_list STREQUAL source_list)
        file(WRITE ${list_file} "${source_list}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
endfunction()
