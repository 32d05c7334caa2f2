// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QByteArray>
#include <QImage>
#include <QVector>

// Reads back a clean QR-code symbol image (no quiet zone, any scale) of versions 1 to 6 at
// level H: enough to prove that what the dialog draws says what it was given.
struct QrReading
{
    bool bOk = false;
    int iModules = 0;
    int iVersion = 0;
    int iMask = -1;
    // Error-correction level bits as the format information carries them (H = 2).
    int iLevelBits = -1;
    QByteArray data;
    QString strError;
};

QrReading ReadQrSymbol(const QImage &image);
