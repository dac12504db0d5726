#include "QtGUIComponents/Widgets/Drawing/cHiddenGiveBack.h"

#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QElapsedTimer>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>

#include <utility>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace
{
int gGiveBackDelayMs = cHiddenGiveBack::cGiveBackDelayMs;

void TrimHeap()
{
#ifdef __GLIBC__
    // Freed pictures and scene graphs leave free pages throughout the heap,
    // which glibc keeps; these go back to the system.
    malloc_trim(0);
#endif
}

std::function<void()>& HeapTrim()
{
    static std::function<void()> trim = TrimHeap;
    return trim;
}

std::vector<std::function<void()>>& SharedCaches()
{
    static std::vector<std::function<void()>> caches;
    return caches;
}

// The pictures the hidden widgets let go of are still in the caches they
// came from; those no widget holds go too, before the heap is trimmed.
void GiveBackAndTrim()
{
    cGraphicsFactory::GiveBackUnheld();
    for (const std::function<void()>& giveBackUnheld : SharedCaches())
        giveBackUnheld();
    HeapTrim()();
}

// One trim a moment after the first of a run of give-backs, for it and for
// those that follow within the delay; a give-back after the trim starts the
// delay anew. Give-backs that keep coming (screens changed one after another
// for a while) are trimmed once a delay, not only once they stop.
QElapsedTimer& SinceTrimScheduled()
{
    static QElapsedTimer since;
    return since;
}

void TrimHeapSoon()
{
    static QPointer<QTimer> timer;
    if (timer.isNull())
    {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(cHiddenGiveBack::cHeapTrimDelayMs);
        QObject::connect(timer, &QTimer::timeout, GiveBackAndTrim);
    }
    if (!timer->isActive())
    {
        SinceTrimScheduled().start();
        timer->start();
    }
}
} // namespace

void cHiddenGiveBackWatch::Event(QWidget* widget, QEvent* event, QObject* receiver)
{
    switch (event->type())
    {
    case QEvent::Show:
        mDelay.stop();
        break;
    case QEvent::Hide:
        mDelay.start(gGiveBackDelayMs, receiver);
        break;
    case QEvent::Paint:
    case QEvent::Resize:
        // Drawn or laid out while hidden (a grab, an ancestor's picture):
        // what it made for that goes again later. A widget being shown is
        // resized just before its show, which stops the delay again.
        if (!widget->isVisible())
            mDelay.start(gGiveBackDelayMs, receiver);
        break;
    default:
        break;
    }
}

bool cHiddenGiveBackWatch::TimerEvent(QWidget* widget, QTimerEvent* event, const std::function<void()>& giveBack)
{
    if (event->timerId() != mDelay.timerId())
        return false;
    mDelay.stop();
    // A hide sent to a widget whose window only went off screen (minimised)
    // leaves it visible: it keeps what it shows.
    if (!widget->isVisible())
    {
        giveBack();
        TrimHeapSoon();
    }
    return true;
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

void cHiddenGiveBack::SetHeapTrim(std::function<void()> trim)
{
    HeapTrim() = trim ? std::move(trim) : std::function<void()>(TrimHeap);
}

qint64 cHiddenGiveBack::SinceTrimScheduledMs()
{
    return SinceTrimScheduled().isValid() ? SinceTrimScheduled().elapsed() : -1;
}

void cHiddenGiveBack::TrimHeapNow()
{
    HeapTrim()();
}

void cHiddenGiveBack::AddSharedCache(std::function<void()> giveBackUnheld)
{
    SharedCaches().push_back(std::move(giveBackUnheld));
}

bool cHiddenGiveBack::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mWidget)
        mWatch.Event(mWidget, event, this);
    return false;
}

void cHiddenGiveBack::timerEvent(QTimerEvent* event)
{
    if (!mWatch.TimerEvent(mWidget, event, mGiveBack))
        QObject::timerEvent(event);
}
