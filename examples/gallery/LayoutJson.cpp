// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "LayoutJson.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace Gallery {

namespace {

// Converts TV wall scenes to JSON and back. LayoutToJson writes the grid size and nested arrays of
// screens and windows; LayoutFromJson checks such a document step by step and stops at the first
// bad record, and ReadTVWallLayout feeds it a file and puts the file's name before the error.
// Screens and window edges are checked strictly, while z order, audio and source details fall back
// to defaults. The reader does not use the stored rows and cols: the caller's screen count sets
// the limit.
QJsonObject sourceToJson(const MorrowLogic::tagVideoWallSource &source)
{
    // value2 travels as decimal text because JSON numbers are commonly held as doubles, which are
    // exact for whole numbers only up to 9007199254740992; 9007199254740993 could come back one
    // lower.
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

// Nothing here fails: a missing key or a value of the wrong type gives false, 0 or an empty text.
// value2 must be a JSON string, so "7" reads as 7 but a bare 7 reads as 0.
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

// Gives the free functions here a translation lookup in the "Gallery" context, as they have no
// QObject class whose tr() they could use.
QString tr(const char *pszText)
{
    return QCoreApplication::translate("Gallery", pszText);
}

// A whole number that fits the record's 32-bit edge, or an empty text saying what it is not.
QString readEdge(const QJsonObject &object, const char *pszKey, int32_t &iValue)
{
    // Only an absent key counts as missing; a JSON null is present and is reported as not a whole
    // number.
    const QJsonValue value = object.value(QLatin1String(pszKey));
    if (value.isUndefined())
        return tr("missing");
    // NaN as the fallback keeps a text or null from passing as 0. 4096 and 4096.0 are accepted,
    // 12.5 and 2147483648 are refused. The range is tested before the cast below, because
    // converting a double that does not fit an int32_t is undefined.
    const double dValue = value.toDouble(std::numeric_limits<double>::quiet_NaN());
    if (!value.isDouble() || !std::isfinite(dValue) || std::trunc(dValue) != dValue
        || dValue < std::numeric_limits<int32_t>::min()
        || dValue > std::numeric_limits<int32_t>::max())
        return tr("not a whole number");
    iValue = static_cast<int32_t>(dValue);
    return QString();
}

} // namespace

// Screens and windows are written in vector order, and that order matters: LayoutFromJson numbers
// windows by their place in the array, not by the "window" value written here.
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
            // The key is left out for a window without a source; the reader sets bHasSource by
            // whether an object is there.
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

bool LayoutFromJson(const QByteArray &bytes, int iScreenCount,
                    std::vector<MorrowLogic::tagVideoWallScene> &scenes, QString &strError)
{
    QJsonParseError parseError {};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    // Bytes that parse but hold an array at the top level have no parse error to show, so they get
    // a text of their own.
    if (!document.isObject()) {
        strError = parseError.error == QJsonParseError::NoError ? tr("holds no layout object")
                                                                : parseError.errorString();
        return false;
    }
    const QJsonValue screensValue = document.object().value(QStringLiteral("screens"));
    const QJsonArray screens = screensValue.toArray();
    // toArray() gives an empty array for a missing or mistyped value, so all these cases end in
    // the same message.
    if (!screensValue.isArray() || screens.isEmpty()) {
        strError = QStringLiteral("screens: %1").arg(tr("no screens"));
        return false;
    }
    // Fewer screens than the wall has are accepted. The error names the first one too many: six
    // screens on a wall of four give "screens[4]: the wall has only 4 screens", as indexes start
    // at 0.
    if (screens.size() > iScreenCount) {
        strError = QStringLiteral("screens[%1]: %2")
                       .arg(iScreenCount)
                       .arg(tr("the wall has only %1 screens").arg(iScreenCount));
        return false;
    }

    // Records are gathered here and moved to the caller only at the end, so each early return
    // leaves scenes as it was.
    std::vector<MorrowLogic::tagVideoWallScene> read;
    for (int iScreen = 0; iScreen < screens.size(); ++iScreen) {
        const QString strScreen = QStringLiteral("screens[%1]").arg(iScreen);
        const QJsonValue screenValue = screens.at(iScreen);
        const QJsonValue windowsValue = screenValue.toObject().value(QStringLiteral("windows"));
        // A screen without a "windows" key is a valid empty screen, but a null or any other
        // non-array value there is refused.
        if (!screenValue.isObject() || !(windowsValue.isArray() || windowsValue.isUndefined())) {
            strError = strScreen + QStringLiteral(": ") + tr("not a screen record");
            return false;
        }
        MorrowLogic::tagVideoWallScene scene;
        scene.bValid = true;
        const QJsonArray windows = windowsValue.toArray();
        for (int iWindow = 0; iWindow < windows.size(); ++iWindow) {
            const QString strWindow = strScreen + QStringLiteral(".windows[%1]").arg(iWindow);
            if (!windows.at(iWindow).isObject()) {
                strError = strWindow + QStringLiteral(": ") + tr("not a window record");
                return false;
            }
            const QJsonObject object = windows.at(iWindow).toObject();
            MorrowLogic::tagVideoWallWindow window;
            window.iWindowIndex = iWindow;
            // Pairs each key with the field it fills. The order decides which edge is named when
            // several are wrong: with left and bottom both missing, the error names left.
            const struct
            {
                const char *pszKey;
                int32_t *pValue;
            } edges[] = { { "left", &window.iLeft },
                          { "top", &window.iTop },
                          { "right", &window.iRight },
                          { "bottom", &window.iBottom } };
            for (const auto &edge : edges) {
                const QString strWrong = readEdge(object, edge.pszKey, *edge.pValue);
                if (!strWrong.isEmpty()) {
                    strError = QStringLiteral("%1.%2: %3")
                                   .arg(strWindow, QLatin1String(edge.pszKey), strWrong);
                    return false;
                }
            }
            // Equal edges are refused too, so each window is at least one unit wide: left 100 with
            // right 100 gives "100 is not beyond left (100)".
            if (window.iRight <= window.iLeft) {
                strError = QStringLiteral("%1.right: %2")
                               .arg(strWindow,
                                    tr("%1 is not beyond left (%2)")
                                        .arg(window.iRight)
                                        .arg(window.iLeft));
                return false;
            }
            if (window.iBottom <= window.iTop) {
                strError
                    = QStringLiteral("%1.bottom: %2")
                          .arg(strWindow,
                               tr("%1 is not below top (%2)").arg(window.iBottom).arg(window.iTop));
                return false;
            }
            // These are optional: without them the window gets z 0, audio off and no source. A
            // "source" that is not an object counts as none.
            window.iZOrder = object.value(QStringLiteral("z")).toInt();
            window.bAudioOn = object.value(QStringLiteral("audio")).toBool();
            window.bHasSource = object.value(QStringLiteral("source")).isObject();
            if (window.bHasSource)
                window.struSource
                    = sourceFromJson(object.value(QStringLiteral("source")).toObject());
            scene.vecWindows.push_back(window);
        }
        read.push_back(scene);
    }
    scenes = std::move(read);
    return true;
}

bool ReadTVWallLayout(const QString &strFile, int iScreenCount,
                      std::vector<MorrowLogic::tagVideoWallScene> &scenes, QString &strError)
{
    const QString strName = QFileInfo(strFile).fileName();
    QFile file(strFile);
    if (!file.open(QIODevice::ReadOnly)) {
        strError = QStringLiteral("%1: %2").arg(strName, file.errorString());
        return false;
    }
    if (LayoutFromJson(file.readAll(), iScreenCount, scenes, strError))
        return true;
    // Gives, for example, "wall.json: screens[0].windows[2].right: missing". Both texts go into
    // one arg() call, which replaces the markers in a single pass, so a "%2" inside the file name
    // is left alone.
    strError = QStringLiteral("%1: %2").arg(strName, strError);
    return false;
}

} // namespace Gallery
