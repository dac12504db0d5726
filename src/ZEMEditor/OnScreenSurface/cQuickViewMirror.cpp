/*
 * Shows one rectangle of a QQuickWidget in a second widget and passes pointer input back to the
 * view. After a rendered frame, TakeFrame reads the OpenGL framebuffer or, under another graphics
 * API, schedules GrabFrame; both leave their image in mPicture for paintEvent. mSource is in the
 * view's logical coordinates and serves both directions: scaled by the pixel ratio it cuts out the
 * picture, and its top-left corner shifts mouse and wheel positions into the view.
 */
#include "ZEMEditor/OnScreenSurface/cQuickViewMirror.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QOpenGLFramebufferObject>
#include <QPainter>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>
#include <QWheelEvent>

cQuickViewMirror::cQuickViewMirror(QQuickWidget* view, const QRect& source, QWidget* parent)
    : QWidget(parent)
    , mView(view)
    , mSource(source)
{
    setFixedSize(source.size());
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Hover, as over the view itself.
    setMouseTracking(true);
    // Direct, so TakeFrame runs inside the signal, while the OpenGL context needed for reading the
    // framebuffer is current.
    if (view)
        connect(view->quickWindow(), &QQuickWindow::afterRendering, this, &cQuickViewMirror::TakeFrame,
                Qt::DirectConnection);
}

void cQuickViewMirror::TakeFrame()
{
    if (!mView || mGrabbing)
        return;
    const QSGRendererInterface* renderer = mView->quickWindow()->rendererInterface();
    if (renderer && renderer->graphicsApi() != QSGRendererInterface::OpenGL)
    {
        // A grab draws a frame too: one grab for a run of frames, after them.
        if (!mGrabPending)
        {
            mGrabPending = true;
            QTimer::singleShot(0, this, &cQuickViewMirror::GrabFrame);
        }
        return;
    }
    QOpenGLFramebufferObject* target = mView->quickWindow()->renderTarget();
    if (!target)
        return;
    // The view draws at its device pixel ratio; the part is read at it.
    const qreal ratio = mView->devicePixelRatioF();
    // At a ratio of 1.5, a source at (10, 20) of 100 x 40 is read at (15, 30) as 150 x 60 pixels.
    const QRect part(mSource.topLeft() * ratio, mSource.size() * ratio);
    mPicture = target->toImage(true).copy(part);
    mPicture.setDevicePixelRatio(ratio);
    update();
}

void cQuickViewMirror::GrabFrame()
{
    // Cleared before the early return, or a view hidden at this moment would never get another
    // grab.
    mGrabPending = false;
    if (!mView || !mView->isVisible())
        return;
    // The grab renders the view and so calls TakeFrame again; without the flag each grab would
    // schedule the next one, without end.
    mGrabbing = true;
    const QImage frame = mView->grabFramebuffer();
    mGrabbing = false;
    const qreal ratio = frame.devicePixelRatio();
    mPicture = frame.copy(QRect(mSource.topLeft() * ratio, mSource.size() * ratio));
    update();
}

void cQuickViewMirror::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The widget is marked opaque, so Qt doesn't erase it first: the whole area must be painted,
    // even before the first frame.
    if (mPicture.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(rect(), mPicture);
}

bool cQuickViewMirror::event(QEvent* event)
{
    if (!mView)
        return QWidget::event(event);
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    {
        // This widget holds the pointer from a press to its release; the view
        // is told each event at the part's place.
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF inView = mouse->localPos() + mSource.topLeft();
        QMouseEvent mapped(mouse->type(), inView, mView->mapTo(mView->window(), QPoint()) + inView, mouse->screenPos(),
                           mouse->button(), mouse->buttons(), mouse->modifiers(), mouse->source());
        QCoreApplication::sendEvent(mView, &mapped);
        // A press the view ignores stays ignored here, so Qt can offer it to this widget's parent.
        event->setAccepted(mapped.isAccepted());
        return true;
    }
    case QEvent::Wheel:
    {
        auto* wheel = static_cast<QWheelEvent*>(event);
        QWheelEvent mapped(wheel->position() + mSource.topLeft(), wheel->globalPosition(), wheel->pixelDelta(),
                           wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(), wheel->inverted(),
                           wheel->source());
        QCoreApplication::sendEvent(mView, &mapped);
        event->setAccepted(mapped.isAccepted());
        return true;
    }
    // Tells the view that the pointer is gone, so its items don't stay hovered.
    case QEvent::Leave:
    {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(mView, &leave);
        return true;
    }
    default:
        return QWidget::event(event);
    }
}
