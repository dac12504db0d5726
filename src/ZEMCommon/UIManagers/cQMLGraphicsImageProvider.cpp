#include "ZEMCommon/UIManagers/cQMLGraphicsImageProvider.h"

#include <QPixmap>

#include <atomic>

namespace
{
std::atomic<cQMLGraphicsImageProvider::tGraphicsPixmapSource> gQmlGraphicsPixmapSource{nullptr};
} // namespace

void cQMLGraphicsImageProvider::SetGraphicsPixmapSource(tGraphicsPixmapSource source)
{
    gQmlGraphicsPixmapSource = source;
}

cQMLGraphicsImageProvider::cQMLGraphicsImageProvider()
    : QQuickImageProvider(QQmlImageProviderBase::Pixmap, QQmlImageProviderBase::ForceAsynchronousImageLoading)
{
}

QPixmap cQMLGraphicsImageProvider::requestPixmap(const QString& id, QSize* size, const QSize& requestedSize)
{
    QPixmap pixmap;
    if (const tGraphicsPixmapSource source = gQmlGraphicsPixmapSource.load())
        pixmap = source(id, requestedSize);
    if (pixmap.isNull())
    {
        pixmap = QPixmap(requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : QSize(1, 1));
        pixmap.fill(Qt::transparent);
    }
    if (size)
        *size = pixmap.size();
    return pixmap;
}
