/*
 * Fetches a picture by one of two roads, chosen by the url's scheme: "image" urls go to the
 * provider registered with the item's engine, all others are read as a local file or a resource.
 * Only the second road scales here; a provider is handed the wanted size and its answer is used as
 * it comes.
 */
#include "QtGUIComponents/KVNetDrivers/ControlPictures.h"

#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"

#include <QImage>
#include <QQmlEngine>
#include <QQmlFile>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickTextureFactory>

#include <memory>

namespace ControlPictures
{
QPixmap FromSource(const QQuickItem* item, const QUrl& source, QSize size)
{
    if (source.isEmpty() || size.isEmpty())
        return QPixmap();
    if (source.scheme() == QLatin1String("image"))
    {
        QQmlEngine* engine = qmlEngine(item);
        auto* provider =
            engine != nullptr ? dynamic_cast<QQuickImageProvider*>(engine->imageProvider(source.host())) : nullptr;
        if (provider == nullptr)
            return QPixmap();
        // The id as Image passes it: the url after "image://host/".
        const QString id = source.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1);
        // Receives the size the provider reports; the result does not depend on it.
        QSize given;
        switch (provider->imageType())
        {
        case QQmlImageProviderBase::Pixmap:
            return provider->requestPixmap(id, &given, size);
        case QQmlImageProviderBase::Image:
            return QPixmap::fromImage(provider->requestImage(id, &given, size));
        case QQmlImageProviderBase::Texture:
        {
            // The caller owns the factory that requestTexture returns, so it is deleted once its
            // image has been taken.
            const std::unique_ptr<QQuickTextureFactory> texture(provider->requestTexture(id, &given, size));
            return texture != nullptr ? QPixmap::fromImage(texture->image()) : QPixmap();
        }
        default:
            return QPixmap();
        }
    }
    const QImage image(QQmlFile::urlToLocalFileOrQrc(source));
    if (image.isNull())
        return QPixmap();
    return QPixmap::fromImage(image.size() == size ? image : cPictureWork::SmoothScaled(image, size));
}
} // namespace ControlPictures
