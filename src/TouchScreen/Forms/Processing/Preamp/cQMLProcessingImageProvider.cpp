/*
 * Answers QML image requests with one logo, fetched through mImages on the first valid request and
 * served from mLogo after that.
 */
#include "TouchScreen/Forms/Processing/Preamp/cQMLProcessingImageProvider.h"

#include "KVNet/Core/cTrace.h"
#include "TouchScreen/Forms/Processing/Preamp/cPreampModelImages.h"

#include <QMutexLocker>

constexpr char cQMLProcessingImageProvider::cLogoId[];

cQMLProcessingImageProvider::cQMLProcessingImageProvider(tImagesSource images)
    : QQuickImageProvider(QQmlImageProviderBase::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading)
    , mImages(std::move(images))
{
}

cQMLProcessingImageProvider::cQMLProcessingImageProvider(cPreampModelImages* images)
    : cQMLProcessingImageProvider(tImagesSource([images] { return images; }))
{
}

QImage cQMLProcessingImageProvider::requestImage(const QString& id, QSize* size, const QSize&)
{
    // Only the beginning is compared, so an id with more text after the logo's name also gets the
    // logo.
    if (!id.startsWith(QLatin1String(cLogoId)))
    {
        KV_ERR("Unhandled style in cQMLProcessingImageProvider");
        return QImage();
    }
    QMutexLocker lock(&mLogoLock);
    if (mLogo.isNull())
    {
        // Without a cache mLogo stays null, so the next request asks the source again.
        cPreampModelImages* images = mImages ? mImages() : nullptr;
        if (!images)
        {
            KV_ERR("No preamp model images for \"%s\"", qPrintable(id));
            return QImage();
        }
        mLogo = images->GetDualStageValveMiniLogo();
    }
    if (size)
        *size = mLogo.size();
    return mLogo;
}
