// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "WindowVideoPlayer.h"

#include <QEvent>
#include <QLoggingCategory>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <gst/gst.h>
#include <gst/video/videooverlay.h>

#include <atomic>

// Plays a test picture or a URI into a widget's native window through a GStreamer pipeline. The
// constructor builds the pipeline, obtains the window handle and starts playing; from then on an
// event filter follows the widget's size and handle, stopping and restarting the stream when the
// native window is replaced. GStreamer calls back on its own threads, so those callbacks touch
// atomics and queue other work on the player's thread. Destruction stops the streaming threads
// before the state they use is freed.
Q_LOGGING_CATEGORY(lcGalleryVideo, "uicommon.gallery.video")

namespace Gallery {

namespace {

// Atomic because the last reference to a pipeline may be dropped on a thread other than the one
// that built it.
std::atomic<int> g_iLivePipelines { 0 };

// Returned by reference so that SetSinkName can write to it; the static inside is created on first
// use.
QString &sinkName()
{
    static QString s_strSink = QStringLiteral("ximagesink");
    return s_strSink;
}

// Runs as a weak reference callback when the pipeline object goes away, not when Release is
// called. A pipeline kept alive by a leaked reference therefore stays in the count.
void onPipelineFinalised(gpointer, GObject *)
{
    --g_iLivePipelines;
}

// Returns null for a missing element and records the first such failure only. Build can thus
// create its elements in a row and test the error text once.
GstElement *makeElement(const char *pszFactory, QString *pStrError)
{
    GstElement *pElement = gst_element_factory_make(pszFactory, nullptr);
    if (!pElement && pStrError->isEmpty())
        *pStrError = QStringLiteral("GStreamer has no element \"%1\" (is its plug-in installed?)")
                         .arg(QLatin1String(pszFactory));
    return pElement;
}

// Returns an empty string for messages that are not errors. The parsed error and debug text belong
// to the caller of the parse function and are freed here.
QString takeErrorText(GstMessage *pMessage)
{
    GError *pError = nullptr;
    gchar *pszDebug = nullptr;
    if (GST_MESSAGE_TYPE(pMessage) == GST_MESSAGE_ERROR)
        gst_message_parse_error(pMessage, &pError, &pszDebug);
    const QString strText = pError ? QString::fromUtf8(pError->message) : QString();
    g_clear_error(&pError);
    g_free(pszDebug);
    return strText;
}

} // namespace

// Holds the pipeline and the state around it. The static callbacks receive this object as a raw
// pointer, so it must outlive the streaming threads; Release sees to that.
class WindowVideoPlayerPrivate
{
public:
    explicit WindowVideoPlayerPrivate(WindowVideoPlayer *q)
        : q_ptr(q)
    { }

    bool Build();
    void Start();
    void Stop();
    void Release();
    void WatchSurface();
    void FitToTarget();
    void Expose();
    void Fail(const QString &strMessage);

    static GstBusSyncReply OnBusMessage(GstBus *pBus, GstMessage *pMessage, gpointer pData);
    static void OnPadAdded(GstElement *pDecoder, GstPad *pPad, gpointer pData);
    static GstPadProbeReturn OnFrame(GstPad *pPad, GstPadProbeInfo *pInfo, gpointer pData);

    WindowVideoPlayer *const q_ptr;
    // Both pointers clear themselves when Qt deletes the object, which can happen before the
    // player is gone.
    QPointer<QWidget> m_pTarget;
    QPointer<QWindow> m_pSurface;
    VideoSource m_source;
    // The four pointers stay null until Build succeeds. The pipeline and the sink each hold a
    // reference that Release gives back; the other two are borrowed from the pipeline and must not
    // be unreferenced.
    GstElement *m_pPipeline = nullptr;
    GstElement *m_pSink = nullptr;
    GstElement *m_pSize = nullptr;
    GstElement *m_pConvert = nullptr;
    // The size last given to the stream, in device pixels; FitToTarget compares against it.
    QSize m_sizeOutput;
    // Once set it is not cleared, and it keeps eventFilter from restarting a failed player.
    QString m_strError;
    bool m_bPlaying = false;
    // Read by the bus handler on a streaming thread: only the handle stored beforehand.
    std::atomic<quintptr> m_uHandle { 0 };
    std::atomic<quint64> m_uFrames { 0 };
};

// Links source, convert, optional caption, convert, scale, size filter and sink. Elements are all
// created before any is added, so a missing plug-in is found while nothing is linked and the
// clean-up stays simple. The members are set at the very end: after a failure they are still null
// and the other methods do nothing.
bool WindowVideoPlayerPrivate::Build()
{
    QString strError;
    GstElement *pPipeline = gst_pipeline_new(nullptr);
    GstElement *pConvertIn = makeElement("videoconvert", &strError);
    GstElement *pOverlay
        = m_source.strCaption.isEmpty() ? nullptr : makeElement("textoverlay", &strError);
    GstElement *pConvertOut = makeElement("videoconvert", &strError);
    GstElement *pScale = makeElement("videoscale", &strError);
    GstElement *pSize = makeElement("capsfilter", &strError);
    // Made without makeElement so that a wrong sink name gets its own message.
    GstElement *pSink = gst_element_factory_make(sinkName().toUtf8().constData(), nullptr);
    if (!pSink && strError.isEmpty())
        strError = QStringLiteral("GStreamer has no video sink \"%1\"").arg(sinkName());
    // An existing sink can still be unsuitable: "fakesink", for example, has no video overlay
    // interface to take a window handle.
    if (pSink && !GST_IS_VIDEO_OVERLAY(pSink) && strError.isEmpty())
        strError = QStringLiteral("the sink \"%1\" cannot render into a window").arg(sinkName());

    GstElement *pSource = nullptr;
    GstElement *pTestCaps = nullptr;
    if (m_source.strUri.isEmpty()) {
        pSource = makeElement("videotestsrc", &strError);
        pTestCaps = makeElement("capsfilter", &strError);
    } else {
        pSource = makeElement("uridecodebin", &strError);
    }
    GstElement *const elements[]
        = { pSource, pTestCaps, pConvertIn, pOverlay, pConvertOut, pScale, pSize, pSink };
    if (!strError.isEmpty()) {
        for (GstElement *pElement : elements) {
            // New elements carry a floating reference. Sinking it first turns it into an ordinary
            // one, which the unref then releases.
            if (pElement)
                gst_object_unref(gst_object_ref_sink(pElement));
        }
        gst_object_unref(pPipeline);
        Fail(strError);
        return false;
    }
    // The pipeline takes over each element's floating reference here, so from now on it frees
    // them.
    for (GstElement *pElement : elements) {
        if (pElement)
            gst_bin_add(GST_BIN(pPipeline), pElement);
    }

    if (m_source.strUri.isEmpty()) {
        // Sets the enum property from its text name, such as "ball", without needing the element's
        // private enum type.
        gst_util_set_object_arg(G_OBJECT(pSource), "pattern",
                                m_source.strPattern.toUtf8().constData());
        // The property list is variadic, so the colour must be passed with exactly the type the
        // property expects.
        g_object_set(pSource, "is-live", TRUE, "foreground-color", guint(m_source.uSolidColor),
                     nullptr);
        GstCaps *pCaps
            = gst_caps_new_simple("video/x-raw", "width", G_TYPE_INT, m_source.sizeTest.width(),
                                  "height", G_TYPE_INT, m_source.sizeTest.height(), "framerate",
                                  GST_TYPE_FRACTION, m_source.iFramesPerSecond, 1, nullptr);
        g_object_set(pTestCaps, "caps", pCaps, nullptr);
        // The filter holds its own reference to the caps.
        gst_caps_unref(pCaps);
        gst_element_link(pSource, pTestCaps);
        gst_element_link(pTestCaps, pConvertIn);
    } else {
        g_object_set(pSource, "uri", m_source.strUri.toUtf8().constData(), nullptr);
        // uridecodebin has no output pads until it has examined the stream, so the link to the
        // converter is made later in OnPadAdded.
        g_signal_connect(pSource, "pad-added", G_CALLBACK(OnPadAdded), pConvertIn);
    }
    if (pOverlay) {
        g_object_set(pOverlay, "text", m_source.strCaption.toUtf8().constData(), "font-desc",
                     "Sans Bold 18", "shaded-background", TRUE, nullptr);
        gst_util_set_object_arg(G_OBJECT(pOverlay), "valignment", "bottom");
        gst_util_set_object_arg(G_OBJECT(pOverlay), "halignment", "left");
        gst_element_link_many(pConvertIn, pOverlay, pConvertOut, nullptr);
    } else {
        gst_element_link(pConvertIn, pConvertOut);
    }
    // The image sink draws frames at their own size: they are scaled to the window beforehand.
    // A new window size reaches the stream with the next frames; frames already under way keep
    // the old size rather than stop the stream.
    g_object_set(pScale, "add-borders", FALSE, nullptr);
    gst_util_set_object_arg(G_OBJECT(pSize), "caps-change-mode", "delayed");
    gst_element_link_many(pConvertOut, pScale, pSize, pSink, nullptr);
    // The sink follows the window's size and exposures itself, on its own connection and
    // thread, rather than waiting for the GUI thread's expose calls.
    g_object_set(pSink, "force-aspect-ratio", FALSE, "handle-events", TRUE, nullptr);

    // The probe counts buffers as they reach the sink; the pad reference is needed only to install
    // it.
    GstPad *pSinkPad = gst_element_get_static_pad(pSink, "sink");
    gst_pad_add_probe(pSinkPad, GST_PAD_PROBE_TYPE_BUFFER, &WindowVideoPlayerPrivate::OnFrame, this,
                      nullptr);
    gst_object_unref(pSinkPad);

    GstBus *pBus = gst_element_get_bus(pPipeline);
    // Installed before the pipeline leaves its initial state, so the sink's request for a window
    // handle cannot be missed.
    gst_bus_set_sync_handler(pBus, &WindowVideoPlayerPrivate::OnBusMessage, this, nullptr);
    gst_object_unref(pBus);

    // Paired with the weak reference on the next line; the failure path above returns before
    // either, so the count stays balanced.
    ++g_iLivePipelines;
    g_object_weak_ref(G_OBJECT(pPipeline), &onPipelineFinalised, nullptr);
    m_pPipeline = pPipeline;
    m_pSink = GST_ELEMENT(gst_object_ref(pSink));
    m_pSize = pSize;
    m_pConvert = pConvertIn;
    return true;
}

// Does nothing without a pipeline, a target or a window handle, so callers need not check. The
// size and the handle are set before the state changes, so that the first frame already fits and
// goes to the right window.
void WindowVideoPlayerPrivate::Start()
{
    if (!m_pPipeline || !m_pTarget || m_uHandle.load() == 0)
        return;
    FitToTarget();
    gst_video_overlay_set_window_handle(GST_VIDEO_OVERLAY(m_pSink), m_uHandle.load());
    // An asynchronous state change also counts as playing here; an error that shows up later
    // arrives through the bus.
    m_bPlaying = gst_element_set_state(m_pPipeline, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE;
    if (!m_bPlaying)
        Fail(QStringLiteral("the pipeline for %1 does not start")
                 .arg(m_source.strUri.isEmpty() ? m_source.strPattern : m_source.strUri));
}

// Keeps the pipeline and its links, so Start can run it again with another handle. The flag is
// cleared first, which makes a queued restart at end of stream do nothing.
void WindowVideoPlayerPrivate::Stop()
{
    m_bPlaying = false;
    // Joins the streaming threads: nothing renders into the window once this returns.
    if (m_pPipeline)
        gst_element_set_state(m_pPipeline, GST_STATE_NULL);
}

// The order matters: the threads are stopped, then the bus handler that points to this object is
// removed, then the references are dropped. A second call finds a null pipeline and returns.
void WindowVideoPlayerPrivate::Release()
{
    Stop();
    if (!m_pPipeline)
        return;
    GstBus *pBus = gst_element_get_bus(m_pPipeline);
    gst_bus_set_sync_handler(pBus, nullptr, nullptr, nullptr);
    gst_object_unref(pBus);
    gst_object_unref(m_pSink);
    gst_object_unref(m_pPipeline);
    m_pPipeline = m_pSink = m_pSize = m_pConvert = nullptr;
}

// Moves the event filter to the target's current QWindow, which may have been replaced or be null.
// eventFilter needs it to hear of the surface's destruction.
void WindowVideoPlayerPrivate::WatchSurface()
{
    QWindow *pSurface = m_pTarget ? m_pTarget->windowHandle() : nullptr;
    if (pSurface == m_pSurface)
        return;
    if (m_pSurface)
        m_pSurface->removeEventFilter(q_ptr);
    m_pSurface = pSurface;
    if (pSurface)
        pSurface->installEventFilter(q_ptr);
}

// Tells the size filter how large frames must be, in device pixels: a widget of 320 by 180 at a
// ratio of 1.5 gives 480 by 270. Empty sizes are skipped because video caps need positive
// dimensions, and an unchanged size is skipped to avoid a needless renegotiation.
void WindowVideoPlayerPrivate::FitToTarget()
{
    if (!m_pSize || !m_pTarget)
        return;
    const qreal dRatio = m_pTarget->devicePixelRatioF();
    const QSize size(qRound(m_pTarget->width() * dRatio), qRound(m_pTarget->height() * dRatio));
    if (size.width() < 1 || size.height() < 1 || size == m_sizeOutput)
        return;
    m_sizeOutput = size;
    GstCaps *pCaps = gst_caps_new_simple("video/x-raw", "width", G_TYPE_INT, size.width(), "height",
                                         G_TYPE_INT, size.height(), nullptr);
    g_object_set(m_pSize, "caps", pCaps, nullptr);
    gst_caps_unref(pCaps);
}

void WindowVideoPlayerPrivate::Expose()
{
    if (m_bPlaying && m_pSink)
        gst_video_overlay_expose(GST_VIDEO_OVERLAY(m_pSink));
}

// The text is stored before the signal is emitted, so a slot can already read it from ErrorString.
void WindowVideoPlayerPrivate::Fail(const QString &strMessage)
{
    m_strError = strMessage;
    qCWarning(lcGalleryVideo).noquote()
        << "Playing video:" << strMessage << "- the window shows no video";
    Q_EMIT q_ptr->SignalError(strMessage);
}

// Runs on whichever thread posts the message, often a streaming thread. It answers the window
// request on the spot and queues everything that touches the player's other state.
GstBusSyncReply WindowVideoPlayerPrivate::OnBusMessage(GstBus *, GstMessage *pMessage,
                                                       gpointer pData)
{
    auto *d = static_cast<WindowVideoPlayerPrivate *>(pData);
    // This must be answered before returning: a sink left without a handle opens a window of its
    // own.
    if (gst_is_video_overlay_prepare_window_handle_message(pMessage)) {
        gst_video_overlay_set_window_handle(GST_VIDEO_OVERLAY(GST_MESSAGE_SRC(pMessage)),
                                            d->m_uHandle.load());
    } else if (GST_MESSAGE_TYPE(pMessage) == GST_MESSAGE_ERROR) {
        const QString strText = takeErrorText(pMessage);
        // Stop waits for the streaming threads, so calling it from one of them could deadlock.
        // Queued calls are bound to the player and are discarded with it.
        QMetaObject::invokeMethod(
            d->q_ptr,
            [d, strText] {
                d->Stop();
                d->Fail(strText);
            },
            Qt::QueuedConnection);
    } else if (GST_MESSAGE_TYPE(pMessage) == GST_MESSAGE_EOS) {
        // A file starts over, as a camera would go on.
        QMetaObject::invokeMethod(
            d->q_ptr,
            [d] {
                // Playback may have been stopped between the message and this queued call.
                if (d->m_bPlaying)
                    gst_element_seek_simple(
                        d->m_pPipeline, GST_FORMAT_TIME,
                        GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_KEY_UNIT), 0);
            },
            Qt::QueuedConnection);
    }
    // Nobody pops this bus: every message ends here.
    gst_message_unref(pMessage);
    // With this result the bus does not release the message, hence the unref above.
    return GST_BUS_DROP;
}

// Called by the decoder for each stream it exposes. A pad of type "video/x-raw" is linked if the
// converter is still free; "audio/x-raw" is not.
void WindowVideoPlayerPrivate::OnPadAdded(GstElement *, GstPad *pPad, gpointer pData)
{
    auto *pConvert = static_cast<GstElement *>(pData);
    GstPad *pSinkPad = gst_element_get_static_pad(pConvert, "sink");
    // Current caps exist only once the pad has negotiated; before that, the caps it could produce
    // are asked for instead.
    GstCaps *pCaps = gst_pad_get_current_caps(pPad);
    if (!pCaps)
        pCaps = gst_pad_query_caps(pPad, nullptr);
    const gchar *pszName = pCaps && !gst_caps_is_empty(pCaps)
        ? gst_structure_get_name(gst_caps_get_structure(pCaps, 0))
        : "";
    // The first video stream plays; sound and further streams stay unlinked.
    if (g_str_has_prefix(pszName, "video/") && !gst_pad_is_linked(pSinkPad))
        gst_pad_link(pPad, pSinkPad);
    // The name tested above points into these caps, so they are released only now.
    if (pCaps)
        gst_caps_unref(pCaps);
    gst_object_unref(pSinkPad);
}

// Runs on a streaming thread for every buffer, so it does no more than count and let the buffer
// pass.
GstPadProbeReturn WindowVideoPlayerPrivate::OnFrame(GstPad *, GstPadProbeInfo *, gpointer pData)
{
    ++static_cast<WindowVideoPlayerPrivate *>(pData)->m_uFrames;
    return GST_PAD_PROBE_OK;
}

// The target becomes the parent, so the player ends with the widget. A failure leaves an object
// that plays nothing but can still report its error through ErrorString.
WindowVideoPlayer::WindowVideoPlayer(QWidget *pTarget, const VideoSource &source)
    : QObject(pTarget)
    , d(std::make_unique<WindowVideoPlayerPrivate>(this))
{
    setObjectName(QStringLiteral("galleryWindowVideoPlayer"));
    d->m_pTarget = pTarget;
    d->m_source = source;
    QString strError;
    if (!pTarget || !Initialise(&strError)) {
        d->Fail(pTarget ? strError : QStringLiteral("no window to play into"));
        return;
    }
    pTarget->installEventFilter(this);
    if (!d->Build())
        return;
    // winId creates the native window if there is none, which may send WinIdChange through
    // eventFilter during this call. The pipeline is already built by then, so that is handled like
    // any later change.
    d->m_uHandle = static_cast<quintptr>(pTarget->winId());
    d->WatchSurface();
    d->Start();
}

WindowVideoPlayer::~WindowVideoPlayer()
{
    // Must happen here, while the private object still exists, because streaming threads may be
    // using it until Stop returns.
    d->Release();
}

// The static initialiser runs once per process, so a failure is also remembered and not retried.
// The error text is written only on failure and if the caller passed a string.
bool WindowVideoPlayer::Initialise(QString *pStrError)
{
    static QString s_strError;
    static const bool s_bReady = [] {
        GError *pError = nullptr;
        const bool bReady = gst_init_check(nullptr, nullptr, &pError);
        if (!bReady)
            s_strError = pError ? QString::fromUtf8(pError->message)
                                : QStringLiteral("GStreamer does not initialise");
        g_clear_error(&pError);
        return bReady;
    }();
    if (!s_bReady && pStrError)
        *pStrError = s_strError;
    return s_bReady;
}

QString WindowVideoPlayer::Version()
{
    gchar *pszVersion = gst_version_string();
    const QString strVersion = QString::fromUtf8(pszVersion);
    g_free(pszVersion);
    return strVersion;
}

int WindowVideoPlayer::LivePipelines()
{
    return g_iLivePipelines.load();
}

void WindowVideoPlayer::SetSinkName(const QString &strSink)
{
    sinkName() = strSink;
}

QString WindowVideoPlayer::SinkName()
{
    return sinkName();
}

// Null once the widget has been deleted.
QWidget *WindowVideoPlayer::Target() const
{
    return d->m_pTarget;
}

VideoSource WindowVideoPlayer::Source() const
{
    return d->m_source;
}

bool WindowVideoPlayer::IsPlaying() const
{
    return d->m_bPlaying;
}

QString WindowVideoPlayer::ErrorString() const
{
    return d->m_strError;
}

// Zero while the target has no native window, as between the loss of one surface and the next
// WinIdChange.
quintptr WindowVideoPlayer::WindowHandle() const
{
    return d->m_uHandle.load();
}

// The count carries on across restarts; it is not reset when the window handle changes.
quint64 WindowVideoPlayer::RenderedFrames() const
{
    return d->m_uFrames.load();
}

// Watches two objects: the QWindow for the loss of its surface and the widget for the rest. It
// returns false throughout, so neither loses an event.
bool WindowVideoPlayer::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pWatched == d->m_pSurface && pEvent->type() == QEvent::PlatformSurface
        && static_cast<QPlatformSurfaceEvent *>(pEvent)->surfaceEventType()
            == QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed) {
        // The sink lets go of the window while it still exists.
        d->Stop();
        // With a zero handle Start refuses to run until WinIdChange brings a new one.
        d->m_uHandle = 0;
        return false;
    }
    if (pWatched != d->m_pTarget)
        return false;
    switch (pEvent->type()) {
    case QEvent::WinIdChange: {
        // Unlike winId, internalWinId does not create a native window, so reading it here cannot
        // trigger another change.
        const auto uHandle = static_cast<quintptr>(d->m_pTarget->internalWinId());
        d->WatchSurface();
        if (uHandle == d->m_uHandle.load())
            break;
        // The sink is stopped on the old handle before the new one is stored. If the new handle is
        // zero, the Start below returns at once.
        d->Stop();
        d->m_uHandle = uHandle;
        // A player that has reported an error stays stopped when its window is recreated.
        if (d->m_strError.isEmpty())
            d->Start();
        break;
    }
    case QEvent::Resize:
        // The next frame comes at the new size; redrawing the last one here would wait for the
        // sink on the GUI thread at every step of a zoom.
        d->FitToTarget();
        break;
    case QEvent::Show:
        // Asks the sink to draw its last frame again, so the window need not wait for the next
        // one.
        d->Expose();
        break;
    default:
        break;
    }
    return false;
}

} // namespace Gallery
