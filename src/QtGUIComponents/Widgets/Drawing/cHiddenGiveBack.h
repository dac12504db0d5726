#pragma once

// Lets a widget give back what it holds only to draw with (the pictures of
// the graphics cache, a Qt Quick page's scene graph) while it is off screen.
// Hidden (itself, the page it is on or its window) for the give-back delay,
// the widget is told to let them go; it makes or asks for them again before
// it next paints. A widget shown again within the delay (a tab switched to
// and fro) keeps them. A hidden widget painted all the same (a grab) holds
// them for one more delay, and so does one resized while hidden: a picture
// taken of an ancestor (a drop shadow's, a grab's) lays out its hidden
// descendants too. A moment after a run of give-backs the caches shared by
// the widgets let go of the pictures no widget holds any more (the graphics
// cache's, the labels'), and the heap is trimmed: a screen shown again after
// that draws its pictures anew. GUI thread only.

#include <QBasicTimer>
#include <QObject>

#include <functional>

class QEvent;
class QTimerEvent;
class QWidget;

// The give-back's watch, for a widget that sees its own events and so needs
// no watching object of its own (labels, of which a screen has hundreds):
// the widget passes it every event and every timer event.
class cHiddenGiveBackWatch
{
public:
    // Starts or stops the delay by the widget's show, hide, paint and
    // resize events; the delay's timer event goes to the receiver.
    void Event(QWidget* widget, QEvent* event, QObject* receiver);
    // Whether the timer event is the watch's; if so and the widget is still
    // hidden, giveBack runs, and the shared caches and the heap give back a
    // moment later.
    bool TimerEvent(QWidget* widget, QTimerEvent* event, const std::function<void()>& giveBack);

    bool IsPending() const { return mDelay.isActive(); }

private:
    // Not a QTimer: every switch, panel and label has one of these.
    QBasicTimer mDelay;
};

class cHiddenGiveBack : public QObject
{
    Q_OBJECT

public:
    // A child of the widget, watching its show, hide and paint events;
    // giveBack drops what the widget holds.
    cHiddenGiveBack(QWidget* widget, std::function<void()> giveBack);

    // Whether a give-back waits for its delay to pass.
    bool IsPending() const { return mWatch.IsPending(); }

    static constexpr int cGiveBackDelayMs = 3000;
    static void SetGiveBackDelay(int milliseconds);

    // What the heap keeps of the memory given back goes back to the system
    // a moment after a give-back: once for a run of them (the pages of a
    // form hidden together give back within a few milliseconds), and once
    // a moment while they keep coming (screen after screen left in turn).
    static constexpr int cHeapTrimDelayMs = 1000;
    // What trims the heap; null restores glibc's malloc_trim.
    static void SetHeapTrim(std::function<void()> trim);
    // Trims the heap now, with what SetHeapTrim set, and nothing else: for
    // the end of other work that frees much on its way (the touch screen's
    // screens built ahead). The caches keep their pictures.
    static void TrimHeapNow();
    // Milliseconds since the trim that is running or last ran was
    // scheduled: the moment the run of give-backs it is for began; -1
    // before any.
    static qint64 SinceTrimScheduledMs();

    // A cache shared by widgets, told to let go of what no widget holds just
    // before the heap is trimmed. The graphics cache is told without being
    // added.
    static void AddSharedCache(std::function<void()> giveBackUnheld);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QWidget* mWidget;
    std::function<void()> mGiveBack;
    cHiddenGiveBackWatch mWatch;
};
