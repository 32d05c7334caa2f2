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
    /** Creates a button without animation. */
    explicit CNavBarButton(QWidget *parent = nullptr);
    ~CNavBarButton() override;

    /**
     * Loads the animated image file strPath (replacing and stopping a previous one) whose frames
     * become the icon while it runs; an empty path is ignored.
     */
    void SetMoviePath(QString strPath);
    /** Starts (true) or stops the animation; nothing without one. */
    void EnableMovie(bool bEnable);
    /** The file set by SetMoviePath, empty before. */
    QString GetMoviePath() const;
    /** The animation, null before SetMoviePath. */
    QMovie *GetMovie() const;

Q_SIGNALS:
    /** The pointer entered (bIsEnter true) or left the button while it is unchecked. */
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
