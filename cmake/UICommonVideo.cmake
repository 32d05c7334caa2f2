# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2027 UICommonModule contributors
# Video for the gallery and the tests that play it. UICOMMON_WITH_GSTREAMER chooses: AUTO
# (default) plays with GStreamer when its development files are found, ON requires them, OFF
# builds without. Without GStreamer the gallery's live windows show a painted placeholder and
# the video tests are not built. The library itself never links GStreamer.
include_guard(GLOBAL)

set(UICOMMON_WITH_GSTREAMER AUTO CACHE STRING "Play video in the gallery with GStreamer (AUTO, ON, OFF)")
set_property(CACHE UICOMMON_WITH_GSTREAMER PROPERTY STRINGS AUTO ON OFF)

set(uicommon_have_gstreamer OFF)
if(NOT UICOMMON_WITH_GSTREAMER STREQUAL "OFF")
    find_package(PkgConfig REQUIRED)
    set(uicommon_gstreamer_required)
    if(UICOMMON_WITH_GSTREAMER STREQUAL "ON")
        set(uicommon_gstreamer_required REQUIRED)
    endif()
    pkg_check_modules(UICOMMON_GSTREAMER ${uicommon_gstreamer_required} QUIET GLOBAL
                      IMPORTED_TARGET gstreamer-1.0 gstreamer-video-1.0)
    if(UICOMMON_GSTREAMER_FOUND)
        set(uicommon_have_gstreamer ON)
    endif()
endif()
# Read by every folder that builds video code, whichever included this first.
set(UICOMMON_HAVE_GSTREAMER ${uicommon_have_gstreamer} CACHE INTERNAL "GStreamer is used")
if(UICOMMON_HAVE_GSTREAMER)
    message(STATUS "GStreamer ${UICOMMON_GSTREAMER_gstreamer-1.0_VERSION}: the gallery plays video")
else()
    message(STATUS "GStreamer not used (Debian: libgstreamer1.0-dev "
                   "libgstreamer-plugins-base1.0-dev): the gallery shows a placeholder video")
endif()

set(uicommon_video_dir ${PROJECT_SOURCE_DIR}/examples/gallery/video)
set(uicommon_video_sources ${uicommon_video_dir}/WallVideo.cpp ${uicommon_video_dir}/WallVideo.h)
if(UICOMMON_HAVE_GSTREAMER)
    list(APPEND uicommon_video_sources ${uicommon_video_dir}/WindowVideoPlayer.cpp
                                       ${uicommon_video_dir}/WindowVideoPlayer.h)
endif()
add_library(uicommon_gallery_video STATIC ${uicommon_video_sources})
target_include_directories(uicommon_gallery_video PUBLIC ${uicommon_video_dir})
target_link_libraries(uicommon_gallery_video PUBLIC UICommonModule::UICommonModule)
if(UICOMMON_HAVE_GSTREAMER)
    target_link_libraries(uicommon_gallery_video PUBLIC PkgConfig::UICOMMON_GSTREAMER)
    target_compile_definitions(uicommon_gallery_video PUBLIC UICOMMON_GALLERY_GSTREAMER)
endif()
uicommon_set_warnings(uicommon_gallery_video)
