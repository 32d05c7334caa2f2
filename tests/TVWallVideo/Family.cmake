# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2027 UICommonModule contributors
# These tests play real video into the live view; they need GStreamer.
include(${PROJECT_SOURCE_DIR}/cmake/UICommonVideo.cmake)
if(UICOMMON_HAVE_GSTREAMER)
    set(family_libraries uicommon_gallery_video)
else()
    set(family_tests)
endif()
