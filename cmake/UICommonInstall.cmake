# cmake --install: the libraries, the public headers (same relative paths), the default skin,
# a CMake package and a pkg-config file.
include(CMakePackageConfigHelpers)

set(UICOMMON_INCLUDE_ROOT ${CMAKE_INSTALL_INCLUDEDIR}/UICommonModule)
set(UICOMMON_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/UICommonModule)

install(TARGETS UICommonModule FyGui fyl EXPORT UICommonModuleTargets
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
    DESTINATION ${UICOMMON_INCLUDE_ROOT})
install(FILES ${PROJECT_BINARY_DIR}/platform/fyl/include/fyl/fyl_export.h
    DESTINATION ${UICOMMON_INCLUDE_ROOT}/fyl)
install(FILES ${PROJECT_BINARY_DIR}/platform/FyGui/include/FyGui/FyGui_export.h
    DESTINATION ${UICOMMON_INCLUDE_ROOT}/FyGui)
install(DIRECTORY ${UICOMMON_SKIN_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/UICommonModule/Skin)

install(EXPORT UICommonModuleTargets NAMESPACE UICommonModule:: DESTINATION ${UICOMMON_CMAKE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/UICommonModuleConfig.cmake.in
    ${PROJECT_BINARY_DIR}/UICommonModuleConfig.cmake INSTALL_DESTINATION ${UICOMMON_CMAKE_DIR}
    PATH_VARS CMAKE_INSTALL_DATADIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/UICommonModuleConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/UICommonModuleConfig.cmake
              ${PROJECT_BINARY_DIR}/UICommonModuleConfigVersion.cmake
    DESTINATION ${UICOMMON_CMAKE_DIR})

configure_file(${PROJECT_SOURCE_DIR}/cmake/UICommonModule.pc.in
    ${PROJECT_BINARY_DIR}/UICommonModule.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/UICommonModule.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
