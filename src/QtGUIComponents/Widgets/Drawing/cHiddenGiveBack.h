#pragma once

// Lets a widget give back what it holds only to draw with (the pictures of
// the graphics cache, a Qt Quick page's scene graph) while it is off screen.
// Hidden (itself, the page it is on or its window) for the give-back delay,
// the widget is told to let them go; it makes or asks for them again before
// it next paints, and the cache answers at once while it still has them. A
// widget shown again within the delay (a tab switched to and fro) keeps
// them. A hidden widget painted all the same (a grab) holds them for one
// more delay, and so does one resized while hidden: a picture taken of an
// ancestor (a drop shadow's, a grab's) lays out its hidden descendants too.
// GUI thread only.

#include <QBasicTimer>
#include <QObject>

#include <functional>

class QWidget;

class cHiddenGiveBack : public QObject
{
    Q_OBJECT

public:
    // A child of the widget, watching its show, hide and paint events;
    // giveBack drops what the widget holds.
    cHiddenGiveBack(QWidget* widget, std::function<void()> giveBack);

    // Whether a give-back waits for its delay to pass.
    bool IsPending() const { return mDelay.isActive(); }

    static constexpr int cGiveBackDelayMs = 3000;
    static void SetGiveBackDelay(int milliseconds);

    // What the heap keeps of the memory given back goes back to the system
    // a moment after a give-back: once for a run of them (the pages of a
    // form hidden together give back within a few milliseconds), and once
    // a moment while they keep coming (screen after screen left in turn).
    static constexpr int cHeapTrimDelayMs = 1000;
    // What trims the heap; null restores glibc's malloc_trim.
    static void SetHeapTrim(std::function<void()> trim);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QWidget* mWidget;
    std::function<void()> mGiveBack;
    // Not a QTimer: every switch and panel has one of these.
    QBasicTimer mDelay;
};
