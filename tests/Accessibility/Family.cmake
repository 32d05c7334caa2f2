# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2027 UICommonModule contributors
# On X the accessibility tests run with the accessibility bus, so Qt tells them what changed as
# it tells a screen reader.
if(UICOMMON_TEST_PLATFORM STREQUAL "xcb")
    set(family_launcher ${PROJECT_SOURCE_DIR}/tools/with-accessibility-bus.sh)
endif()
