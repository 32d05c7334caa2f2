# Ninja's automoc step does not notice headers that a glob adds to a target: make it depend
# on the target's source list, a file rewritten only when the list changes.
function(uicommon_autogen_follows_sources target sources)
    string(REPLACE ";" "\n" source_list "${sources}")
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
    file(CONFIGURE OUTPUT ${list_file} CONTENT "${source_list}")
    set_property(TARGET ${target} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS ${list_file})
endfunction()
