#pragma once

// A diagnostic strip, 200 x 10 at the top left of the touch screen, showing
// how well the user interface keeps up with the tick: a network object that
// only ticks asks the strip for a repaint on every tick, and the strip counts
// the repaints it gets. Every 50 ticks it measures the tick period, its spread
// and the longest interval.

#include "KVNet/Core/cNetObject.h"

#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QWidget>

#include <atomic>
#include <limits>

class cFPSWidget;
class iFormGlobalLayer;

class cFPSNetObject : public cNetObject
{
public:
    cFPSNetObject(const char* name, cFPSWidget* widget);
    ~cFPSNetObject() override;

    void ActionTick() override;

private:
    cFPSWidget* mWidget;
};

class cFPSWidget : public QWidget
{
public:
    // With the global-layer flag the strip sits on the global layer of the
    // touch-screen dialog given (its services' one; none is traced),
    // otherwise it is a plain top-level widget.
    cFPSWidget(const char* name, bool globalLayer, iFormGlobalLayer* dialog = nullptr);
    ~cFPSWidget() override;

    // Message-pump thread: one tick.
    void Tick();

    // The population standard deviation; not a number for an empty list.
    static double CalcStdDev(const QList<int>& values);

    // The figures as the strip shows them, and the text it draws.
    int GetPaints() const { return mPaints; }
    int GetMissed() const { return mMissed; }
    double GetAverageTickPeriod() const { return mAverageTickPeriod; }
    double GetSpread() const { return mSpread; }
    double GetLongestInterval() const { return mLongestInterval; }
    QString GetText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Milliseconds on a monotonic clock started with the strip (0 at
    // creation, where the first window starts); the tick times and the
    // window are measured with it.
    virtual qint64 NowMs() const;

private:
    void TakeWindowSample();

    bool mGlobalLayer;
    iFormGlobalLayer* mDialog;
    cFPSNetObject* mNetObject = nullptr;
    int mPaints = 0;
    int mMissed = 0;
    qint64 mSampleStart = 0;
    double mAverageTickPeriod = 0.0;
    std::atomic<int> mPendingTicks{0};
    std::atomic<int> mWindowTicks{0};
    QMutex mTickTimesMutex;
    QList<int> mTickTimes;
    // Not a number until the first window closes.
    double mSpread = std::numeric_limits<double>::quiet_NaN();
    double mLongestInterval = 0.0;
    std::atomic<bool> mShown{false};
    QElapsedTimer mClock;
};
