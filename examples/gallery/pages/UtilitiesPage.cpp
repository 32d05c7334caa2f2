// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "EventLog.h"
#include "GalleryRegistry.h"

#include "UI/Common/CommonFun.h"
#include "Util/QCommon.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

using UICommonMdl::CommonFun;

namespace {

// Builds a gallery page that shows how four text helpers shorten the same input. Two limit it to a
// byte budget, in UTF-8 and in the local 8-bit encoding, and two fit it to a pixel width. An edit
// of the text or the budget runs one shared lambda, which recomputes the four results, writes them
// to the labels and logs the UTF-8 one. The width constant feeds both the row titles and the
// calls, so they cannot disagree.
constexpr int ElisionWidth = 160;

} // namespace

GALLERY_SECTION(textUtilities, "skin", 30, "Text utilities")
{
    auto *pWidget = new QWidget;
    auto *pForm = new QFormLayout(pWidget);
    // In UTF-8, "North gate " takes 11 bytes and the three Chinese characters 3 each, so the
    // starting budget of 20 ends exactly after the third character; 19 would fall inside it.
    auto *pText = new QLineEdit(QStringLiteral("North gate \u505C\u8F66\u573A camera 03"));
    pText->setObjectName(QStringLiteral("textUtilitiesInput"));
    auto *pBudget = new QSpinBox;
    pBudget->setObjectName(QStringLiteral("textUtilitiesBudget"));
    pBudget->setRange(0, 256);
    pBudget->setValue(20);
    pBudget->setSuffix(QObject::tr(" bytes"));
    auto *pUtf8 = new QLabel;
    auto *pLocal = new QLabel;
    auto *pMiddle = new QLabel;
    auto *pEnd = new QLabel;
    pForm->addRow(QObject::tr("Text"), pText);
    pForm->addRow(QObject::tr("Byte budget"), pBudget);
    pForm->addRow(QObject::tr("GetUtf8ValidByteLenString"), pUtf8);
    pForm->addRow(QObject::tr("GetLocal8BitValidByteLenString"), pLocal);
    pForm->addRow(QObject::tr("GetSuitableText (%1 px)").arg(ElisionWidth), pMiddle);
    pForm->addRow(QObject::tr("GetSuitableTextEx (%1 px)").arg(ElisionWidth), pEnd);

    Gallery::EventLog *pLog = context.pLog;
    // The captures are pointer copies, since the lambda outlives this function.
    const auto update = [=] {
        const QString strText = pText->text();
        const QString strUtf8 = CommonFun::GetUtf8ValidByteLenString(strText, pBudget->value());
        const QString strLocal
            = CommonFun::GetLocal8BitValidByteLenString(strText, pBudget->value());
        pUtf8->setText(QObject::tr("%1  (%2 bytes)").arg(strUtf8).arg(strUtf8.toUtf8().size()));
        pLocal->setText(
            QObject::tr("%1  (%2 bytes)").arg(strLocal).arg(strLocal.toLocal8Bit().size()));
        QString strElided;
        // Each label's own font metrics are used, and its text is set before the next call reuses
        // strElided.
        Tarn::QCommon::GetSuitableText(pMiddle->fontMetrics(), ElisionWidth, strText, strElided);
        pMiddle->setText(strElided);
        Tarn::QCommon::GetSuitableTextEx(pEnd->fontMetrics(), ElisionWidth, strText, strElided);
        pEnd->setText(strElided);
        if (pLog)
            pLog->Log(QStringLiteral("textUtilities"), strUtf8);
    };
    // With pWidget as context, the connections end with the page.
    QObject::connect(pText, &QLineEdit::textChanged, pWidget, update);
    QObject::connect(pBudget, QOverload<int>::of(&QSpinBox::valueChanged), pWidget, update);
    // The initial values were set before the connections existed, so the labels need this first
    // run.
    update();
    return pWidget;
}
