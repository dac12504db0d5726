#include "QtGUIComponents/Widgets/Drawing/cHiddenGiveBack.h"

#include <QEvent>
#include <QTimerEvent>
#include <QWidget>

#include <utility>

namespace
{
int gGiveBackDelayMs = cHiddenGiveBack::cGiveBackDelayMs;
}

cHiddenGiveBack::cHiddenGiveBack(QWidget* widget, std::function<void()> giveBack)
    : QObject(widget)
    , mWidget(widget)
    , mGiveBack(std::move(giveBack))
{
    widget->installEventFilter(this);
}

void cHiddenGiveBack::SetGiveBackDelay(int milliseconds)
{
    gGiveBackDelayMs = milliseconds;
}

bool cHiddenGiveBack::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != mWidget)
        return false;
    switch (event->type())
    {
    case QEvent::Show:
        mDelay.stop();
        break;
    case QEvent::Hide:
        mDelay.start(gGiveBackDelayMs, this);
        break;
    case QEvent::Paint:
        // Drawn while hidden (a grab): what it asked for goes again later.
        if (!mWidget->isVisible())
            mDelay.start(gGiveBackDelayMs, this);
        break;
    default:
        break;
    }
    return false;
}

void cHiddenGiveBack::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != mDelay.timerId())
        return QObject::timerEvent(event);
    mDelay.stop();
    // A hide sent to a widget whose window only went off screen (minimised)
    // leaves it visible: it keeps what it shows.
    if (!mWidget->isVisible())
        mGiveBack();
}
