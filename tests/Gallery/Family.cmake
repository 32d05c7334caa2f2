# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2027 UICommonModule contributors
# The gallery's own rules, compiled from its sources.
list(APPEND family_support ${PROJECT_SOURCE_DIR}/examples/gallery/SkinCheck.cpp)
set(family_definitions)
