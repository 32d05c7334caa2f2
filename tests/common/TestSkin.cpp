// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "TestSkin.h"

#include "FyGui/FyDir.h"
#include "FyGui/FySkinVersion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Points the library's global base path and skin version at a temporary folder while the fixture
// lives, and writes files below it on request. Destruction sets both to empty strings, not to
// their earlier values, so two fixtures must not overlap.
TestSkin::TestSkin(const QString &strSkin)
    : m_strSkin(strSkin)
{
    FyGUI::FyDir::SetCurrentPath(m_dir.path());
    FyGUI::SetSkinVersion(m_strSkin);
}

TestSkin::~TestSkin()
{
    FyGUI::FyDir::SetCurrentPath(QString());
    FyGUI::SetSkinVersion(QString());
}

QString TestSkin::SkinPath() const
{
    return m_dir.path() + QStringLiteral("/Skin/") + m_strSkin;
}

QString TestSkin::WriteFile(const QString &strRelativePath, const QByteArray &bytes)
{
    const QString strPath = SkinPath() + QLatin1Char('/') + strRelativePath;
    // QFile creates no folders, so the missing parents of a nested path must exist before the open
    // below.
    QDir().mkpath(QFileInfo(strPath).absolutePath());
    QFile file(strPath);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return strPath;
}

QString TestSkin::WriteImage(const QString &strRelativePath, const QSize &size,
                             const QColor &color)
{
    const QString strPath = SkinPath() + QLatin1Char('/') + strRelativePath;
    QDir().mkpath(QFileInfo(strPath).absolutePath());
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    image.save(strPath, "PNG");
    return strPath;
}

QString DefaultSkinRoot()
{
    // QStringLiteral needs the build to define this macro as a quoted string.
    return QStringLiteral(UICOMMON_SKIN_DIR);
}
