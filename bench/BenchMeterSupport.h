#pragma once

// What the meter benchmarks share: a worker thread that runs the given work
// once per tick while the GUI thread waits, so that levels arrive from
// another thread as they do from the message pump in the program; and the
// baseline, one plain widget that fills the bars of the meters by hand.

#include <QPainter>
#include <QRect>
#include <QWidget>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

class cTickWorker
{
public:
    explicit cTickWorker(std::function<void(int)> work)
        : mWork(std::move(work))
        , mThread([this] { Run(); })
    {
    }
    ~cTickWorker()
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mStop = true;
        }
        mWake.notify_all();
        mThread.join();
    }
    void Tick(int tick)
    {
        std::unique_lock<std::mutex> lock(mMutex);
        mTick = tick;
        mPending = true;
        mWake.notify_all();
        mWake.wait(lock, [this] { return !mPending; });
    }

private:
    void Run()
    {
        std::unique_lock<std::mutex> lock(mMutex);
        for (;;)
        {
            mWake.wait(lock, [this] { return mPending || mStop; });
            if (mStop)
                return;
            mWork(mTick);
            mPending = false;
            mWake.notify_all();
        }
    }

    std::function<void(int)> mWork;
    std::mutex mMutex;
    std::condition_variable mWake;
    int mTick = 0;
    bool mPending = false;
    bool mStop = false;
    std::thread mThread;
};

// Bars at the given places, each lit from the bottom by its height.
class cPlainBars : public QWidget
{
public:
    explicit cPlainBars(std::vector<QRect> bars)
        : mBars(std::move(bars))
        , mHeights(new std::atomic<int>[mBars.size()]())
    {
    }
    // Any thread.
    void SetHeight(std::size_t bar, int lit) { mHeights[bar] = lit; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (std::size_t i = 0; i < mBars.size(); ++i)
        {
            const QRect& bar = mBars[i];
            const int lit = mHeights[i].load();
            painter.fillRect(bar.adjusted(0, 0, 0, -lit), Qt::darkGray);
            painter.fillRect(bar.adjusted(0, bar.height() - lit, 0, 0), Qt::green);
        }
    }

private:
    const std::vector<QRect> mBars;
    std::unique_ptr<std::atomic<int>[]> mHeights;
};
