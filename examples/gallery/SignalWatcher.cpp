// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "SignalWatcher.h"

#include "UI/TVWallOperateWnd/TVWallDefine.h"

#include <QEvent>
#include <QMetaEnum>
#include <QPoint>
#include <QStringList>
#include <QVariant>

namespace Gallery {

namespace {

// Turns signals of a watched object into text without a slot for each. The constructor connects
// each signal declared by a class in the library's namespaces to a made-up slot number,
// qt_metacall turns that number back into an index into m_signals, and Describe formats the raw
// argument pointers by their type names. The order of m_signals is therefore part of the
// connections and must not change once they are made.
bool isLibraryClass(const QMetaObject *pMeta)
{
    const QByteArray name(pMeta->className());
    return name.startsWith("UICommonMdl::") || name.startsWith("FyGUI::");
}

// What a value holds, as far as it has a text; else its type's name.
QString describeVariant(const QVariant &value)
{
    if (!value.isValid())
        return QStringLiteral("QVariant()");
    if (value.canConvert<QString>())
        return value.toString();
    if (value.canConvert<QStringList>())
        return value.toStringList().join(QLatin1Char('|'));
    if (value.userType() == QMetaType::QPoint) {
        const QPoint pt = value.toPoint();
        return QStringLiteral("(%1, %2)").arg(pt.x()).arg(pt.y());
    }
    return QString::fromLatin1(value.typeName());
}

QString describeValue(const QByteArray &typeName, void *pValue)
{
    // Qt's normalized type names drop "const &" but keep a plain "&"; in both cases pValue points
    // at the value itself.
    QByteArray name = typeName;
    if (name.endsWith('&'))
        name.chop(1);
    if (name == "QEvent*") {
        // The argument is itself a pointer, so pValue is a pointer to that pointer.
        const QEvent *pEvent = *static_cast<QEvent **>(pValue);
        if (!pEvent)
            return QStringLiteral("QEvent(null)");
        const QMetaEnum types = QMetaEnum::fromType<QEvent::Type>();
        return QStringLiteral("QEvent(%1)")
            .arg(QString::fromLatin1(types.valueToKey(pEvent->type())));
    }
    if (name == "FyGUI::StructScaleRect") {
        const auto *pRect = static_cast<const FyGUI::StructScaleRect *>(pValue);
        return QStringLiteral("(%1, %2, %3, %4%5)")
            .arg(pRect->dLeft, 0, 'f', 4)
            .arg(pRect->dTop, 0, 'f', 4)
            .arg(pRect->dRight, 0, 'f', 4)
            .arg(pRect->dBottom, 0, 'f', 4)
            .arg(pRect->bFreeMode ? QString() : QStringLiteral(", fixed"));
    }
    if (name == "QVariant")
        return describeVariant(*static_cast<const QVariant *>(pValue));
    // A QVariant can be built only from a type known to the meta-type system; for others the name
    // is all that can be shown.
    const int iType = QMetaType::type(name.constData());
    if (iType == QMetaType::UnknownType)
        return QString::fromLatin1(name);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return describeVariant(QVariant(QMetaType(iType), pValue));
#else
    return describeVariant(QVariant(iType, pValue));
#endif
}

} // namespace

SignalWatcher::SignalWatcher(QObject *pWatched, std::function<void(const QString &)> report)
    : QObject(pWatched)
    , m_report(std::move(report))
{
    const QMetaObject *pMeta = pWatched->metaObject();
    for (int i = 0; i < pMeta->methodCount(); ++i) {
        const QMetaMethod method = pMeta->method(i);
        // The declaring class is tested, not the object's own, so inherited Qt signals such as
        // destroyed() are skipped.
        if (method.methodType() != QMetaMethod::Signal
            || !isLibraryClass(method.enclosingMetaObject()))
            continue;
        // Numbers start after QObject's own methods. If QObject had 5, the third connected signal
        // would get 7, and QObject::qt_metacall would return it as 2. Appending only after a
        // successful connect keeps both sides in step.
        const int iSlot = QObject::staticMetaObject.methodCount() + m_signals.size();
        if (QMetaObject::connect(pWatched, i, this, iSlot, Qt::DirectConnection, nullptr))
            m_signals.append(method);
    }
}

int SignalWatcher::qt_metacall(QMetaObject::Call call, int iMethod, void **ppArgs)
{
    // The base class takes its own methods and subtracts their count; a negative result means the
    // call is already handled.
    iMethod = QObject::qt_metacall(call, iMethod, ppArgs);
    if (iMethod < 0 || call != QMetaObject::InvokeMetaMethod)
        return iMethod;
    if (iMethod < m_signals.size())
        m_report(Describe(m_signals.at(iMethod), ppArgs));
    return -1;
}

QString SignalWatcher::Describe(const QMetaMethod &method, void **ppArgs) const
{
    QStringList args;
    const QList<QByteArray> types = method.parameterTypes();
    // ppArgs[0] is the place for a return value, so argument i is at i + 1.
    for (int i = 0; i < types.size(); ++i)
        args << describeValue(types.at(i), ppArgs[i + 1]);
    return QString::fromLatin1(method.name()) + QLatin1Char('(') + args.join(QStringLiteral(", "))
        + QLatin1Char(')');
}

} // namespace Gallery
