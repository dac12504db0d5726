/*
 * Measures how well repaints keep up with network ticks and paints the figures as a line of text.
 * Each tick of the network object records its time, raises counters and asks for a repaint;
 * paintEvent then settles the counters, refreshes the window statistics and draws. Ticks and
 * painting may run on different threads, so the list of times is guarded by a mutex and the
 * counters are taken in single atomic steps.
 */
#include "QtGUIComponents/KVNetDrivers/cFPSWidget.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Popups/cGlobalLayer.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"

#include <QMutexLocker>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr int cFPSWindowTicks = 50;
const QRect cFPSStripRect(0, 0, 200, 10);
} // namespace

cFPSNetObject::cFPSNetObject(const char* name, cFPSWidget* widget)
    : cNetObject(name, 0, true, false)
    , mWidget(widget)
{
}

cFPSNetObject::~cFPSNetObject()
{
    // Done while this class is still whole, so that no tick arrives once its ActionTick is gone.
    Unregister();
}

void cFPSNetObject::ActionTick()
{
    mWidget->Tick();
}

cFPSWidget::cFPSWidget(const char* name, bool globalLayer, iFormGlobalLayer* dialog)
    : QWidget(nullptr)
    , mGlobalLayer(globalLayer)
    , mDialog(dialog)
{
    setObjectName(QString::fromUtf8(name));
    setStyleSheet("background-color: rgb(50, 250, 50);");
    // Qt no longer clears the background, so paintEvent has to fill the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    mClock.start();
    if (mGlobalLayer)
    {
        if (mDialog)
            mDialog->PublicAddToGlobalLayer({this, cFPSStripRect, UI_LAYER_16, false});
        else
            KV_ERR("Request to AddToGlobalLayer when user interface dialog is NULL");
    }
    else
    {
        setGeometry(cFPSStripRect);
    }
    // Created last: ticks can arrive from here on, and they use the running clock.
    cSyscallPollLocker lock;
    mNetObject = new cFPSNetObject(name, this);
}

cFPSWidget::~cFPSWidget()
{
    if (mGlobalLayer)
    {
        if (mDialog)
            mDialog->PublicRemoveFromGlobalLayer(this);
        else
            KV_ERR("Request to RemoveFromGlobalLayer when user interface dialog is NULL");
    }
    // With the lock held no tick is under way while the object goes, so none reaches a dying
    // widget.
    cSyscallPollLocker lock;
    delete mNetObject;
}

qint64 cFPSWidget::NowMs() const
{
    return mClock.elapsed();
}

void cFPSWidget::Tick()
{
    {
        QMutexLocker lock(&mTickTimesMutex);
        mTickTimes.append(static_cast<int>(NowMs()));
    }
    ++mWindowTicks;
    // Ticks while hidden cannot be painted and so do not count as missed, but they still enter the
    // window statistics.
    if (mShown)
        ++mPendingTicks;
    cDrawingUtility::Update(this);
}

double cFPSWidget::CalcStdDev(const QList<int>& values)
{
    // No intervals give NaN rather than a division by zero.
    if (values.isEmpty())
        return std::numeric_limits<double>::quiet_NaN();
    double sum = 0.0;
    double squares = 0.0;
    for (int value : values)
    {
        sum += value;
        squares += static_cast<double>(value) * value;
    }
    const double mean = sum / values.size();
    // Mean of the squares less the square of the mean: 10 and 30 give 500 - 400 = 100, so 10.
    // Rounding can push equal values just below zero, hence the max.
    return std::sqrt(std::max(0.0, squares / values.size() - mean * mean));
}

void cFPSWidget::TakeWindowSample()
{
    const int windowTicks = mWindowTicks.load();
    // Until the window is full the earlier figures stay on display.
    if (windowTicks < cFPSWindowTicks)
        return;
    QList<int> times;
    qint64 now;
    {
        QMutexLocker lock(&mTickTimesMutex);
        // Swapping keeps the mutex only briefly; the statistics are worked out without holding up
        // a tick.
        times.swap(mTickTimes);
        now = NowMs();
        mAverageTickPeriod = static_cast<double>((now - mSampleStart) / windowTicks);
        mSampleStart = now;
    }
    // Ticks that arrive meanwhile stay in the next window.
    mWindowTicks -= windowTicks;

    // Times 100, 120 and 145 give the intervals 20 and 25, the longest being 25.
    QList<int> intervals;
    intervals.reserve(std::max(0, times.size() - 1));
    for (int i = 1; i < times.size(); ++i)
        intervals.append(times[i] - times[i - 1]);
    mLongestInterval = intervals.isEmpty() ? 0.0 : *std::max_element(intervals.cbegin(), intervals.cend());
    mSpread = CalcStdDev(intervals);
}

QString cFPSWidget::GetText() const
{
    const int total = mPaints + mMissed;
    // The share of ticks answered by a paint, scaled to 50: 90 paints and 10 missed give 45.0. The
    // counts run on across windows.
    const double rate = total > 0 ? 50.0 * mPaints / total : 0.0;
    return QString("FPS: %1, AT: %2, %3, %4, M: %5, C: %6")
        .arg(rate, 0, 'f', 1)
        .arg(mAverageTickPeriod, 0, 'f', 1)
        .arg(mSpread, 4, 'f', 1)
        .arg(mLongestInterval, 0, 'f', 1)
        .arg(mMissed)
        .arg(mPaints);
}

void cFPSWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(240, 50, 60));
    painter.setFont(QFont("Arial", 7));
    painter.setPen(Qt::black);

    // A tick is answered by the next repaint; every further tick before it
    // was missed.
    const int pending = std::max(0, mPendingTicks.exchange(0) - 1);
    // Three pending ticks count as one paint and two missed. A repaint without a tick counts as a
    // paint and misses none.
    ++mPaints;
    mMissed += pending;
    TakeWindowSample();
    PaintedTexts::Draw(painter, 2, 8, GetText());
}

void cFPSWidget::showEvent(QShowEvent* event)
{
    mShown = true;
    QWidget::showEvent(event);
}

void cFPSWidget::hideEvent(QHideEvent* event)
{
    // Stops the count of pending ticks until the widget is shown again.
    mShown = false;
    QWidget::hideEvent(event);
}
