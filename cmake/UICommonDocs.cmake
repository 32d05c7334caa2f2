# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2027 UICommonModule contributors
# The docs target: the API reference of the public headers, by Doxygen, in <build>/docs/html.
# tools/check-api-docs.sh lists what is not yet documented.
find_package(Doxygen QUIET)
if(NOT DOXYGEN_EXECUTABLE)
    message(STATUS "Doxygen not found: no docs target")
    return()
endif()
set(docs_input ${PROJECT_SOURCE_DIR}/docs/api ${PROJECT_BINARY_DIR}/src/include/uicommonmodule_version.h
    ${PROJECT_BINARY_DIR}/src/include/uicommonmodule_export.h)
# The public headers the libraries name (cmake/UICommonHeaders.cmake).
get_property(docs_headers GLOBAL PROPERTY UICOMMON_PUBLIC_HEADERS)
foreach(entry ${docs_headers})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 include_root)
    list(GET parts 1 header)
    list(APPEND docs_input ${include_root}/${header})
endforeach()
string(REPLACE ";" " " docs_input "${docs_input}")
set(docs_config ${PROJECT_BINARY_DIR}/docs/Doxyfile)
file(GENERATE OUTPUT ${docs_config} CONTENT "@INCLUDE = ${PROJECT_SOURCE_DIR}/docs/api/Doxyfile
PROJECT_NUMBER = ${PROJECT_VERSION}
INPUT = ${docs_input}
USE_MDFILE_AS_MAINPAGE = ${PROJECT_SOURCE_DIR}/docs/api/mainpage.md
STRIP_FROM_PATH = ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/platform ${PROJECT_BINARY_DIR}/src/include ${PROJECT_SOURCE_DIR}
STRIP_FROM_INC_PATH = ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/platform ${PROJECT_BINARY_DIR}/src/include
OUTPUT_DIRECTORY = ${PROJECT_BINARY_DIR}/docs
WARN_LOGFILE = ${PROJECT_BINARY_DIR}/docs/warnings.txt
")
add_custom_target(docs
    COMMAND ${DOXYGEN_EXECUTABLE} ${docs_config}
    COMMENT "API reference in ${PROJECT_BINARY_DIR}/docs/html/index.html"
    VERBATIM)
