# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2027 UICommonModule contributors
# The Designer plugin's test loads the plugin the build lays out.
if(TARGET uicommon_designer)
    find_package(Qt${UICOMMON_QT_MAJOR} REQUIRED COMPONENTS UiPlugin)
    set(family_definitions UICOMMON_DESIGNER_PLUGIN="$<TARGET_FILE:uicommon_designer>")
    set(family_libraries Qt${UICOMMON_QT_MAJOR}::UiPlugin)
    set(family_dependencies uicommon_designer)
else()
    set(family_tests)
endif()
