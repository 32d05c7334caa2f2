# The Designer plugin's test loads the plugin the build lays out.
if(TARGET uicommondesigner)
    find_package(Qt${UICOMMON_QT_MAJOR} REQUIRED COMPONENTS UiPlugin)
    set(family_definitions UICOMMON_DESIGNER_PLUGIN="$<TARGET_FILE:uicommondesigner>")
    set(family_libraries Qt${UICOMMON_QT_MAJOR}::UiPlugin)
    set(family_dependencies uicommondesigner)
else()
    set(family_tests)
endif()
