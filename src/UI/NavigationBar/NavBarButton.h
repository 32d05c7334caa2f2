// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/Common/QtCompat.h"
#include "uicommonmodule_export.h"

#include <QPushButton>

#include <memory>

class QMovie;

namespace UICommonMdl {

class CNavBarButtonPrivate;

/**
 * Checkable entry of the navigation panel: reports hover while unchecked and can show an
 * animated image frame by frame as its icon.
 */
class UICOMMONMODULE_EXPORT CNavBarButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CNavBarButton(QWidget *parent = nullptr);
    ~CNavBarButton() override;

    void SetMoviePath(QString strPath);
    void EnableMovie(bool bEnable);
    QString GetMoviePath() const;
    QMovie *GetMovie() const;

Q_SIGNALS:
    void sgnHoverEvent(bool bIsEnter);

protected:
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    void enterEvent(QEnterEvent *pEvent) override;
#else
    void enterEvent(EnterEvent *pEvent) override;
#endif
    void leaveEvent(QEvent *pEvent) override;

private Q_SLOTS:
    void IconChanged(int iFrame);

private:
    Q_DISABLE_COPY(CNavBarButton)

    const std::unique_ptr<CNavBarButtonPrivate> d;
};

} // namespace UICommonMdl
