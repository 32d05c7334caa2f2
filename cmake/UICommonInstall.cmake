# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2027 UICommonModule contributors
# cmake --install: the libraries, the public headers (same relative paths), the default skin,
# a CMake package and a pkg-config file, all named after UICOMMON_PACKAGE_NAME
# (UICommonModule, or UICommonModule6 for the Qt 6 build). Nothing installed holds an
# absolute path: the libraries find each other by RUNPATH $ORIGIN and their data relative to
# themselves, the CMake package and the .pc file locate the prefix from their own place.
include(CMakePackageConfigHelpers)

set(UICOMMON_INCLUDE_ROOT ${CMAKE_INSTALL_INCLUDEDIR}/${UICOMMON_PACKAGE_NAME})
set(UICOMMON_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/${UICOMMON_PACKAGE_NAME})

install(TARGETS UICommonModule FyGui fyl EXPORT ${UICOMMON_PACKAGE_NAME}Targets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The public headers the libraries name (cmake/UICommonHeaders.cmake), each under its path
# below its include root.
get_property(UICOMMON_INSTALL_HEADERS GLOBAL PROPERTY UICOMMON_PUBLIC_HEADERS)
foreach(entry ${UICOMMON_INSTALL_HEADERS})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 include_root)
    list(GET parts 1 header)
    get_filename_component(header_dir ${header} DIRECTORY)
    install(FILES ${include_root}/${header} DESTINATION ${UICOMMON_INCLUDE_ROOT}/${header_dir})
endforeach()
install(FILES ${PROJECT_BINARY_DIR}/src/include/uicommonmodule_export.h
              ${PROJECT_BINARY_DIR}/src/include/uicommonmodule_version.h
    DESTINATION ${UICOMMON_INCLUDE_ROOT})
install(FILES ${PROJECT_BINARY_DIR}/platform/fyl/include/fyl/fyl_export.h
    DESTINATION ${UICOMMON_INCLUDE_ROOT}/fyl)
install(FILES ${PROJECT_BINARY_DIR}/platform/FyGui/include/FyGui/FyGui_export.h
    DESTINATION ${UICOMMON_INCLUDE_ROOT}/FyGui)
install(DIRECTORY ${UICOMMON_SKIN_DIR}/ DESTINATION ${UICOMMON_INSTALL_DATA_DIR}/Skin)
# Also compiled in; InstallTranslator prefers these files, so a language can be added here.
install(FILES ${UICOMMON_QM_FILES} DESTINATION ${UICOMMON_INSTALL_DATA_DIR}/translations)

install(EXPORT ${UICOMMON_PACKAGE_NAME}Targets NAMESPACE ${UICOMMON_PACKAGE_NAME}::
    DESTINATION ${UICOMMON_CMAKE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/UICommonModuleConfig.cmake.in
    ${PROJECT_BINARY_DIR}/${UICOMMON_PACKAGE_NAME}Config.cmake
    INSTALL_DESTINATION ${UICOMMON_CMAKE_DIR}
    PATH_VARS UICOMMON_INSTALL_DATA_DIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/${UICOMMON_PACKAGE_NAME}ConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/${UICOMMON_PACKAGE_NAME}Config.cmake
              ${PROJECT_BINARY_DIR}/${UICOMMON_PACKAGE_NAME}ConfigVersion.cmake
    DESTINATION ${UICOMMON_CMAKE_DIR})

# The .pc file names the prefix by its own folder, so it stays right after a move.
set(UICOMMON_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH UICOMMON_PC_TO_PREFIX ${CMAKE_INSTALL_PREFIX}/${UICOMMON_PC_DIR}
     ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" UICOMMON_PC_TO_PREFIX "${UICOMMON_PC_TO_PREFIX}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/UICommonModule.pc.in
    ${PROJECT_BINARY_DIR}/${UICOMMON_PACKAGE_NAME}.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${UICOMMON_PACKAGE_NAME}.pc DESTINATION ${UICOMMON_PC_DIR})
