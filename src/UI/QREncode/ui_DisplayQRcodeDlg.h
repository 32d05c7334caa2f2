// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QVBoxLayout>
#include <QWidget>

namespace UICommonMdl {

// The QR-code dialog's form, built on the dialog's central widget.
class Ui_CDisplayQRcodeDlg
{
public:
    QVBoxLayout *verticalLayout = nullptr;
    QWidget *wgtBk = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *m_labQRcode = nullptr;

    void setupUi(QWidget *pForm)
    {
        // A name the widget already has is kept, since style sheets may select on it.
        if (pForm->objectName().isEmpty())
            pForm->setObjectName(QStringLiteral("CDisplayQRcodeDlg"));
        pForm->resize(398, 312);
        verticalLayout = new QVBoxLayout(pForm);
        verticalLayout->setSpacing(0);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setContentsMargins(1, 1, 1, 1);
        wgtBk = new QWidget(pForm);
        wgtBk->setObjectName(QStringLiteral("wgtBk"));
        horizontalLayout = new QHBoxLayout(wgtBk);
        horizontalLayout->setSpacing(6);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setContentsMargins(11, 11, 11, 11);
        m_labQRcode = new QLabel(wgtBk);
        m_labQRcode->setObjectName(QStringLiteral("m_labQRcode"));
        // Equal minimum and maximum fix the label at the symbol's size. The layout centres it, so
        // a background 264 wide leaves 32 on either side: 11 of margin and 21 of spare space.
        m_labQRcode->setMinimumSize(QSize(200, 200));
        m_labQRcode->setMaximumSize(QSize(200, 200));
        horizontalLayout->addWidget(m_labQRcode);
        verticalLayout->addWidget(wgtBk);

        retranslateUi(pForm);
        // Matches slots to children by object name, so it has to follow the setObjectName calls.
        QMetaObject::connectSlotsByName(pForm);
    }

    void retranslateUi(QWidget *pForm)
    {
        pForm->setWindowTitle(
            QCoreApplication::translate("CDisplayQRcodeDlg", "CDisplayQRcodeDlg"));
        m_labQRcode->setText(QString());
    }
};

} // namespace UICommonMdl
