#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"

#include <QPixmap>
#include <QSize>
#include <QThread>
#include <QThreadPool>
#include <QTransform>

#include <functional>
#include <future>
#include <memory>

namespace
{
// Qt shares out work on a picture of twice this many pixels or more; a
// picture of half that is handed to the pool already, so that nothing near
// Qt's own limit stays on the calling thread.
constexpr qint64 cSharedOutPixels = qint64(1) << 16;

bool SharedOutByQt(const QImage& picture)
{
    return qint64(picture.width()) * picture.height() >= cSharedOutPixels;
}

QImage OnThePool(const QImage& picture, const std::function<QImage(const QImage&)>& work)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    if (!SharedOutByQt(picture) || !pool || pool->contains(QThread::currentThread()))
        return work(picture);
    // The task owns what it reads and the promise it keeps: the caller's
    // stack is only read back through the future's shared state.
    auto task = std::make_shared<std::packaged_task<QImage()>>([picture, work] { return work(picture); });
    std::future<QImage> done = task->get_future();
    pool->start([task] { (*task)(); });
    return done.get();
}
} // namespace

QImage cPictureWork::SmoothScaled(const QImage& picture, const QSize& size, Qt::AspectRatioMode aspect)
{
    return OnThePool(
        picture, [size, aspect](const QImage& from) { return from.scaled(size, aspect, Qt::SmoothTransformation); });
}

QPixmap cPictureWork::SmoothScaled(const QPixmap& picture, const QSize& size, Qt::AspectRatioMode aspect)
{
    if (picture.isNull())
        return picture;
    return QPixmap::fromImage(SmoothScaled(picture.toImage(), size, aspect));
}

QImage cPictureWork::SmoothScaledToWidth(const QImage& picture, int width)
{
    return OnThePool(picture,
                     [width](const QImage& from) { return from.scaledToWidth(width, Qt::SmoothTransformation); });
}

QPixmap cPictureWork::SmoothTransformed(const QPixmap& picture, const QTransform& transform)
{
    if (picture.isNull())
        return picture;
    return QPixmap::fromImage(OnThePool(picture.toImage(), [transform](const QImage& from) {
        return from.transformed(transform, Qt::SmoothTransformation);
    }));
}

QImage cPictureWork::Converted(const QImage& picture, QImage::Format format)
{
    if (picture.format() == format)
        return picture;
    return OnThePool(picture, [format](const QImage& from) { return from.convertToFormat(format); });
}
