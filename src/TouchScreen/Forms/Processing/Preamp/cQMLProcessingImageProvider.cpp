#include "TouchScreen/Forms/Processing/Preamp/cQMLProcessingImageProvider.h"

#include "KVNet/Core/cTrace.h"
#include "TouchScreen/Forms/Processing/Preamp/cPreampModelImages.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"

#include <QMutexLocker>

constexpr char cQMLProcessingImageProvider::cLogoId[];

cQMLProcessingImageProvider::cQMLProcessingImageProvider(cPreampModelImages* images)
    : QQuickImageProvider(QQmlImageProviderBase::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading)
    , mImages(images)
{
}

QImage cQMLProcessingImageProvider::requestImage(const QString& id, QSize* size, const QSize&)
{
    if (!id.startsWith(QLatin1String(cLogoId)))
    {
        KV_ERR("Unhandled style in cQMLProcessingImageProvider");
        return QImage();
    }
    QMutexLocker lock(&mLogoLock);
    if (mLogo.isNull())
    {
        cPreampModelImages* images = mImages;
        if (!images)
        {
            cUIManagerHolder* holder = cUIManagerHolder::Instance();
            images = holder ? holder->GetPreampModelImages() : nullptr;
        }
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
