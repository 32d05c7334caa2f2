# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2027 UICommonModule contributors
# These tests play real video into the live view; they need GStreamer, and xcb to ask the X
# server itself where the native windows are.
include(${PROJECT_SOURCE_DIR}/cmake/UICommonVideo.cmake)
pkg_check_modules(XCB QUIET IMPORTED_TARGET xcb)
if(UICOMMON_HAVE_GSTREAMER AND XCB_FOUND)
    set(family_libraries uicommon_gallery_video PkgConfig::XCB)
else()
    set(family_tests)
endif()
