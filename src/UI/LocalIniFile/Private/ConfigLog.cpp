// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/LocalIniFile/Private/ConfigLog.h"

Q_LOGGING_CATEGORY(lcUiCommonConfig, "uicommon.config", QtInfoMsg)
