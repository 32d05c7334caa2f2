// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "LayoutJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace Gallery {

namespace {

constexpr int GridSize = 8192;

QJsonObject sourceToJson(const MorrowLogic::tagVideoWallSource &source)
{
    return QJsonObject { { QStringLiteral("valid"), source.bValid },
                         { QStringLiteral("extra"), source.bExtra },
                         { QStringLiteral("text1"), QString::fromStdString(source.strText1) },
                         { QStringLiteral("value1"), source.iValue1 },
                         { QStringLiteral("text2"), QString::fromStdString(source.strText2) },
                         { QStringLiteral("text3"), QString::fromStdString(source.strText3) },
                         { QStringLiteral("value2"), QString::number(source.nValue2) },
                         { QStringLiteral("value3"), source.iValue3 },
                         { QStringLiteral("value4"), source.iValue4 } };
}

MorrowLogic::tagVideoWallSource sourceFromJson(const QJsonObject &object)
{
    MorrowLogic::tagVideoWallSource source;
    source.bValid = object.value(QStringLiteral("valid")).toBool();
    source.bExtra = object.value(QStringLiteral("extra")).toBool();
    source.strText1 = object.value(QStringLiteral("text1")).toString().toStdString();
    source.iValue1 = object.value(QStringLiteral("value1")).toInt();
    source.strText2 = object.value(QStringLiteral("text2")).toString().toStdString();
    source.strText3 = object.value(QStringLiteral("text3")).toString().toStdString();
    source.nValue2 = object.value(QStringLiteral("value2")).toString().toLongLong();
    source.iValue3 = object.value(QStringLiteral("value3")).toInt();
    source.iValue4 = object.value(QStringLiteral("value4")).toInt();
    return source;
}

int gridValue(const QJsonObject &object, const char *pszKey)
{
    return std::clamp(object.value(QLatin1String(pszKey)).toInt(), 0, GridSize);
}

} // namespace

QByteArray LayoutToJson(int iRows, int iCols,
                        const std::vector<MorrowLogic::tagVideoWallScene> &scenes)
{
    QJsonArray screens;
    for (const MorrowLogic::tagVideoWallScene &scene : scenes) {
        QJsonArray windows;
        for (const MorrowLogic::tagVideoWallWindow &window : scene.vecWindows) {
            QJsonObject object { { QStringLiteral("window"), window.iWindowIndex },
                                 { QStringLiteral("z"), window.iZOrder },
                                 { QStringLiteral("left"), window.iLeft },
                                 { QStringLiteral("top"), window.iTop },
                                 { QStringLiteral("right"), window.iRight },
                                 { QStringLiteral("bottom"), window.iBottom },
                                 { QStringLiteral("audio"), window.bAudioOn } };
            if (window.bHasSource)
                object.insert(QStringLiteral("source"), sourceToJson(window.struSource));
            windows.append(object);
        }
        screens.append(
            QJsonObject { { QStringLiteral("data"), QString::fromStdString(scene.strScreenData) },
                          { QStringLiteral("windows"), windows } });
    }
    const QJsonObject root { { QStringLiteral("rows"), iRows },
                             { QStringLiteral("cols"), iCols },
                             { QStringLiteral("screens"), screens } };
    return QJsonDocument(root).toJson();
}

bool LayoutFromJson(const QByteArray &bytes, std::vector<MorrowLogic::tagVideoWallScene> &scenes,
                    QString &strError)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (!document.isObject()) {
        strError = error.error == QJsonParseError::NoError ? QStringLiteral("not a JSON object")
                                                           : error.errorString();
        return false;
    }
    scenes.clear();
    const QJsonArray screens = document.object().value(QStringLiteral("screens")).toArray();
    for (const QJsonValue &screenValue : screens) {
        MorrowLogic::tagVideoWallScene scene;
        scene.bValid = true;
        const QJsonArray windows
            = screenValue.toObject().value(QStringLiteral("windows")).toArray();
        for (const QJsonValue &windowValue : windows) {
            const QJsonObject object = windowValue.toObject();
            MorrowLogic::tagVideoWallWindow window;
            window.iWindowIndex = static_cast<int>(scene.vecWindows.size());
            window.iZOrder = object.value(QStringLiteral("z")).toInt();
            window.iLeft = gridValue(object, "left");
            window.iTop = gridValue(object, "top");
            window.iRight = gridValue(object, "right");
            window.iBottom = gridValue(object, "bottom");
            window.bAudioOn = object.value(QStringLiteral("audio")).toBool();
            window.bHasSource = object.value(QStringLiteral("source")).isObject();
            if (window.bHasSource)
                window.struSource
                    = sourceFromJson(object.value(QStringLiteral("source")).toObject());
            scene.vecWindows.push_back(window);
        }
        scenes.push_back(scene);
    }
    return true;
}

} // namespace Gallery
