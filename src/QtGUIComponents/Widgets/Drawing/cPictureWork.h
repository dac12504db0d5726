#pragma once

// Smooth scaling, smooth transforms and format conversions of pictures, done
// where Qt's way of sharing them out cannot write into the caller's stack.
//
// Qt 5.15 splits such work on a large picture over its global thread pool
// and waits for the parts with a semaphore on the caller's stack. The last
// part's release can still clear a bit of that semaphore after the wait has
// returned, so now and then one bit of whatever the caller's next calls keep
// there flips: a corrupted frame, or an abort for a smashed stack. On one of
// the pool's own threads Qt does the whole work on that thread, so these hand
// a large picture's work to the pool and wait for it on a future of their own.

#include <QImage>
#include <Qt>

class QPixmap;
class QSize;
class QTransform;

class cPictureWork
{
public:
    static QImage SmoothScaled(const QImage& picture, const QSize& size,
                               Qt::AspectRatioMode aspect = Qt::IgnoreAspectRatio);
    static QPixmap SmoothScaled(const QPixmap& picture, const QSize& size,
                                Qt::AspectRatioMode aspect = Qt::IgnoreAspectRatio);
    static QImage SmoothScaledToWidth(const QImage& picture, int width);
    static QPixmap SmoothTransformed(const QPixmap& picture, const QTransform& transform);
    static QImage Converted(const QImage& picture, QImage::Format format);
};
