// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

class QCalendarWidget;

// Clicks day iDay of the month a calendar page shows, on its day grid as a user does;
// false when the page has no such day.
bool ClickCalendarDay(QCalendarWidget *pMonth, int iDay);
