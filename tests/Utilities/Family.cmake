# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2027 UICommonModule contributors
# The fault-injection shim the configuration file tests preload (Linux: it interposes libc's
# file calls). It is built without sanitizers; the tests tell the sanitizer it comes first.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    if(NOT TARGET uicommon_faultshim)
        add_library(uicommon_faultshim SHARED ${CMAKE_CURRENT_LIST_DIR}/faultinject/FaultShim.cpp)
        target_link_libraries(uicommon_faultshim PRIVATE ${CMAKE_DL_LIBS})
        target_compile_options(uicommon_faultshim PRIVATE -fno-sanitize=all)
        target_link_options(uicommon_faultshim PRIVATE -fno-sanitize=all)
        set_target_properties(uicommon_faultshim PROPERTIES
            LIBRARY_OUTPUT_DIRECTORY ${UICOMMON_OUTPUT_DIR}/faultinject
            CXX_VISIBILITY_PRESET default VISIBILITY_INLINES_HIDDEN OFF)
    endif()
    set(family_definitions UICOMMON_FAULT_SHIM="$<TARGET_FILE:uicommon_faultshim>")
    set(family_dependencies uicommon_faultshim)
endif()
