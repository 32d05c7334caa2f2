// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/NavigationBar/NavBarButton.h"

#include <QMovie>

namespace UICommonMdl {

CNavBarButton::CNavBarButton(QWidget *parent)
    : QPushButton(parent)
    , m_pMovie(nullptr)
{ }

CNavBarButton::~CNavBarButton() = default;

void CNavBarButton::SetMoviePath(QString strPath)
{
    if (strPath.isEmpty())
        return;
    m_strMoviePath = strPath;
    // A replaced movie is unreachable, so it must not keep running or driving the icon.
    if (m_pMovie) {
        m_pMovie->disconnect(this);
        m_pMovie->stop();
        m_pMovie->deleteLater();
    }
    m_pMovie = new QMovie(strPath, QByteArray(), this);
    connect(m_pMovie, &QMovie::frameChanged, this, &CNavBarButton::IconChanged);
}

void CNavBarButton::EnableMovie(bool bEnable)
{
    if (!m_pMovie)
        return;
    if (!bEnable)
        m_pMovie->stop();
    else if (m_pMovie->state() != QMovie::Running)
        m_pMovie->start();
}

QString CNavBarButton::GetMoviePath() const
{
    return m_strMoviePath;
}

QMovie *CNavBarButton::GetMovie() const
{
    return m_pMovie;
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
void CNavBarButton::enterEvent(QEnterEvent *)
#else
void CNavBarButton::enterEvent(EnterEvent *)
#endif
{
    if (!isChecked())
        emit sgnHoverEvent(true);
}

void CNavBarButton::leaveEvent(QEvent *)
{
    if (!isChecked())
        emit sgnHoverEvent(false);
}

void CNavBarButton::IconChanged(int)
{
    if (!m_pMovie)
        return;
    const QPixmap pixmap = m_pMovie->currentPixmap();
    setIcon(QIcon(pixmap));
    setIconSize(pixmap.size());
}

} // namespace UICommonMdl
