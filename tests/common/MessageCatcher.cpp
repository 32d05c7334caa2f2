// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "MessageCatcher.h"

namespace {

// Diverts Qt's messages into one process-wide list: construction installs collect and empties the
// list, Messages returns a copy, and destruction reinstates the handler that was active before.
QStringList g_messages;

void collect(QtMsgType type, const QMessageLogContext &, const QString &strMessage)
{
    if (type == QtInfoMsg || strMessage.startsWith(QLatin1String("This plugin does not support")))
        return;
    // Nothing is forwarded, so m_previous sees no messages meanwhile.
    g_messages << strMessage;
}

} // namespace

MessageCatcher::MessageCatcher()
    : m_previous(qInstallMessageHandler(collect))
{
    g_messages.clear();
}

MessageCatcher::~MessageCatcher()
{
    qInstallMessageHandler(m_previous);
}

QStringList MessageCatcher::Messages() const
{
    return g_messages;
}
