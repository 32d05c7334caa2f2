// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QImage>
#include <QString>
#include <QTemporaryDir>

// A throw-away base folder with its own skin, made active for the fixture's lifetime:
// tests write exactly the files their case needs.
class TestSkin
{
public:
    explicit TestSkin(const QString &strSkin = QStringLiteral("TestSkin"));
    ~TestSkin();
    TestSkin(const TestSkin &) = delete;
    TestSkin &operator=(const TestSkin &) = delete;

    bool IsValid() const { return m_dir.isValid(); }
    QString BasePath() const { return m_dir.path(); }
    // <base>/Skin/<skin>
    QString SkinPath() const;
    // Writes bytes to <base>/Skin/<skin>/<strRelativePath>; returns the full path.
    QString WriteFile(const QString &strRelativePath, const QByteArray &bytes);
    // Writes a PNG of the given size filled with one colour.
    QString WriteImage(const QString &strRelativePath, const QSize &size,
                       const QColor &color = Qt::red);

private:
    QTemporaryDir m_dir;
    QString m_strSkin;
};

// The default skin as laid out beside the test binaries.
QString DefaultSkinRoot();
