# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2027 UICommonModule contributors
# The version header's test compares it with the project's version.
set(family_definitions UICOMMON_PROJECT_VERSION="${PROJECT_VERSION}")
