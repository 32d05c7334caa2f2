/*
 * Provides a push button whose icon can follow an animated image. SetMoviePath creates the movie,
 * EnableMovie runs it, and each new frame makes IconChanged copy that frame into the icon. Hover
 * is signalled only while the button is unchecked.
 */
#include "UI/NavigationBar/NavBarButton.h"

#include <QMovie>

namespace UICommonMdl {

class CNavBarButtonPrivate
{
public:
    QString m_strMoviePath;
    QMovie *m_pMovie = nullptr;
};

CNavBarButton::CNavBarButton(QWidget *parent)
    : QPushButton(parent)
    , d(std::make_unique<CNavBarButtonPrivate>())
{ }

CNavBarButton::~CNavBarButton() = default;

void CNavBarButton::SetMoviePath(QString strPath)
{
    if (strPath.isEmpty())
        return;
    d->m_strMoviePath = strPath;
    // A replaced movie is unreachable, so it must not keep running or driving the icon.
    if (d->m_pMovie) {
        d->m_pMovie->disconnect(this);
        d->m_pMovie->stop();
        d->m_pMovie->deleteLater();
    }
    // Owned by the button and not yet running; EnableMovie(true) has to follow.
    d->m_pMovie = new QMovie(strPath, QByteArray(), this);
    connect(d->m_pMovie, &QMovie::frameChanged, this, &CNavBarButton::IconChanged);
}

// Stopping leaves the last frame as the icon. A paused movie is not in the running state, so
// start() resumes it.
void CNavBarButton::EnableMovie(bool bEnable)
{
    if (!d->m_pMovie)
        return;
    if (!bEnable)
        d->m_pMovie->stop();
    else if (d->m_pMovie->state() != QMovie::Running)
        d->m_pMovie->start();
}

QString CNavBarButton::GetMoviePath() const
{
    return d->m_strMoviePath;
}

QMovie *CNavBarButton::GetMovie() const
{
    return d->m_pMovie;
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
    if (!d->m_pMovie)
        return;
    const QPixmap pixmap = d->m_pMovie->currentPixmap();
    setIcon(QIcon(pixmap));
    // The frame's own size replaces any icon size set before.
    setIconSize(pixmap.size());
}

} // namespace UICommonMdl
