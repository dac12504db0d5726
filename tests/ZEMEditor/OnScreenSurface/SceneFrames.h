#pragma once

// The frames a Qt Quick window draws while nothing on it changes: it is left
// to finish what it was drawing (at most 20 s), then its frames are counted
// over the given time.

#include "TestSupport/WaitUntil.h"

#include <QElapsedTimer>
#include <QObject>
#include <QQuickWindow>
#include <QTest>

#include <atomic>

inline int FramesWhileIdle(QQuickWindow* window, int milliseconds = 2000)
{
    std::atomic<int> frames{0};
    QElapsedTimer sinceLastFrame;
    sinceLastFrame.start();
    const QMetaObject::Connection counted = QObject::connect(
        window, &QQuickWindow::afterRendering, window,
        [&] {
            ++frames;
            sinceLastFrame.restart();
        },
        Qt::DirectConnection);
    WaitUntil([&] { return sinceLastFrame.elapsed() > 500; }, 20000);
    frames = 0;
    QTest::qWait(milliseconds);
    QObject::disconnect(counted);
    return frames;
}
