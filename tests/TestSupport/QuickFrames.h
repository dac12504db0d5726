#pragma once

// Waits on the frames of a Qt Quick window (a shown window or a quick
// widget's offscreen one) instead of sleeping for them.

#include "TestSupport/WaitUntil.h"

#include <QImage>
#include <QObject>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSharedPointer>

// The next frame the window renders after the call (polished, synchronised
// and drawn with everything changed before it); false when none comes
// within the bound.
inline bool NextFrame(QQuickWindow* window)
{
    int rendered = 0;
    QObject listening;
    QObject::connect(
        window, &QQuickWindow::afterRendering, &listening, [&rendered] { ++rendered; }, Qt::DirectConnection);
    window->update();
    return WaitUntil([&rendered] { return rendered > 0; });
}

// The item as it is drawn now; empty when it cannot be grabbed or the grab
// does not come within the bound.
inline QImage GrabItem(QQuickItem* item)
{
    QSharedPointer<QQuickItemGrabResult> result = item->grabToImage();
    if (!result)
        return QImage();
    bool ready = false;
    QObject listening;
    QObject::connect(result.data(), &QQuickItemGrabResult::ready, &listening, [&ready] { ready = true; });
    if (!WaitUntil([&ready] { return ready; }))
        return QImage();
    return result->image();
}
