// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QLoggingCategory>

// Warnings about configuration files: what was tried, and what happens instead.
Q_DECLARE_LOGGING_CATEGORY(lcUiCommonConfig)
