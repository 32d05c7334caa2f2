// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/LineEdit/LineEditEx.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

namespace UICommonMdl {

// The add-group dialog's form: one name field under its label.
class Ui_AddGroup
{
public:
    // These pointers are null until setupUi, and the struct never deletes what they point to: the
    // form owns the widgets and layouts.
    QVBoxLayout *verticalLayout = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *lblName = nullptr;
    FyLineEditEx *edtName = nullptr;
    QSpacerItem *verticalSpacer = nullptr;

    // Call once per form, as a widget takes only one layout.
    void setupUi(QWidget *pForm)
    {
        if (pForm->objectName().isEmpty())
            pForm->setObjectName(QStringLiteral("AddGroup"));
        pForm->resize(412, 122);
        verticalLayout = new QVBoxLayout(pForm);
        verticalLayout->setSpacing(36);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setContentsMargins(18, 18, 18, 18);
        // Created without a parent; addLayout below hands it to verticalLayout.
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setSpacing(10);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        lblName = new QLabel(pForm);
        lblName->setObjectName(QStringLiteral("lblName"));
        horizontalLayout->addWidget(lblName);
        edtName = new FyLineEditEx(pForm);
        edtName->setObjectName(QStringLiteral("edtName"));
        edtName->setMinimumSize(QSize(100, 24));
        // Equal minimum and maximum heights fix the field at 24 pixels, while its width may grow
        // from 100 without a practical limit.
        edtName->setMaximumSize(QSize(16777215, 24));
        horizontalLayout->addWidget(edtName);
        verticalLayout->addLayout(horizontalLayout);
        // Takes up spare height, so the name row stays at the top.
        verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
        verticalLayout->addItem(verticalSpacer);

        retranslateUi(pForm);
        // Matches slots by object name, so it has to follow the setObjectName calls.
        QMetaObject::connectSlotsByName(pForm);
    }

    // Sets texts only, so it can run again after a language change; it needs the label to exist.
    void retranslateUi(QWidget *pForm)
    {
        pForm->setWindowTitle(QCoreApplication::translate("AddGroup", "Form"));
        lblName->setText(QCoreApplication::translate("AddGroup", "Name:"));
    }
};

} // namespace UICommonMdl
