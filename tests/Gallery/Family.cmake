# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2027 UICommonModule contributors
# The gallery's tests drive its window and pages, built once as an object library; they read
# the pairing codes with the dialogs' symbol reader.
if(UICOMMON_BUILD_EXAMPLES)
    set(family_libraries uicommon_gallery_pages)
    list(APPEND family_support ${CMAKE_CURRENT_SOURCE_DIR}/Dialogs/QrMatrixReader.cpp)
else()
    set(family_tests)
endif()
