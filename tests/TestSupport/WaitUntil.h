#pragma once

// Waits, bounded, for a condition that another thread or a queued call makes
// true, processing the calling thread's events meanwhile.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

template<typename F>
bool WaitUntil(F condition, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition())
    {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    return true;
}
