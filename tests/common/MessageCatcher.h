// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects every message Qt prints while it lives (Qt reports a style sheet it cannot read as
// a debug message, so debug messages count too), except informational ones and what the test
// platform itself cannot do ("This plugin does not support raise()"), which is no fault of a
// widget. One at a time.
class MessageCatcher
{
public:
    MessageCatcher();
    ~MessageCatcher();
    MessageCatcher(const MessageCatcher &) = delete;
    MessageCatcher &operator=(const MessageCatcher &) = delete;

    QStringList Messages() const;

private:
    QtMessageHandler m_previous;
};
