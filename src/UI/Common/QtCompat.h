// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
class QEnterEvent;
#else
class QEvent;
#endif

namespace UICommonMdl {

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
/** The event type QWidget::enterEvent takes: QEnterEvent since Qt 6, QEvent before. */
using EnterEvent = QEnterEvent;
#else
using EnterEvent = QEvent;
#endif

} // namespace UICommonMdl
