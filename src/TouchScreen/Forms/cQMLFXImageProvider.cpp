/*
 * Serves FX unit logos to QML. requestImage checks the start of the id, reads the type number
 * between the "**" marks and fetches the logo through the source given at construction, all under
 * the cache lock; a failure is traced and yields a null image.
 */
#include "TouchScreen/Forms/cQMLFXImageProvider.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"

#include <QMutex>
#include <QMutexLocker>

// Before C++17, a static constexpr member needs this definition as soon as its address is used.
constexpr char cQMLFXImageProvider::cLogoId[];

cQMLFXImageProvider::cQMLFXImageProvider(tImagesSource images)
    : QQuickImageProvider(QQmlImageProviderBase::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading)
    , mImages(std::move(images))
{
}

QImage cQMLFXImageProvider::requestImage(const QString& id, QSize* size, const QSize&)
{
    if (!id.startsWith(QLatin1String(cLogoId)))
    {
        KV_ERR("Unhandled style in cQMLFXImageProvider");
        return QImage();
    }
    // Not a number reads as 0: the empty unit.
    const int type = id.section(QStringLiteral("**"), 1, 1).toInt();
    QImage logo;
    {
        // The cache is not rebuilt while it is read.
        QMutexLocker lock(&cUIManagerHolder::ImageCachesLock());
        cFXImages* images = mImages ? mImages() : nullptr;
        if (!images)
        {
            KV_ERR("No FX images for \"%s\"", qPrintable(id));
            return QImage();
        }
        logo = images->GetFXUnitLogo(eFXUnitType(type));
    }
    if (size)
        *size = logo.size();
    return logo;
}
