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
#include <QString>
#include <QStringList>
#include <QUrl>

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

// The pictures under an item (its Qt Quick images, however deep) that are
// still loading, and those that failed to: a picture taken before the
// loading ones arrive lacks them.
struct sQuickImages
{
    QStringList mLoading;
    QStringList mFailed;
};

inline void CollectQuickImages(QQuickItem* item, sQuickImages& images)
{
    if (item->inherits("QQuickImageBase"))
    {
        // Image.Loading is 2 and Image.Error 3.
        const int status = item->property("status").toInt();
        const QString what = item->property("source").toUrl().toString();
        if (status == 2)
            images.mLoading << what;
        else if (status == 3)
            images.mFailed << what;
    }
    for (QQuickItem* child : item->childItems())
        CollectQuickImages(child, images);
}

inline sQuickImages QuickImages(QQuickItem* root)
{
    sQuickImages images;
    if (root)
        CollectQuickImages(root, images);
    return images;
}

// Waits until no picture under the item is loading; false when some still
// are at the bound.
inline bool WaitForQuickImages(QQuickItem* root)
{
    return WaitUntil([root] { return QuickImages(root).mLoading.isEmpty(); });
}
