#pragma once

// The "processingimages" QML image provider: "image://processingimages/"
// followed by an id beginning "PREAMP_MODEL_DSV_LOGO" gives the dual-stage
// valve logo of the holder's preamp model cache, at its own size; any other
// id is traced and gives a null image. Loads asynchronously (the engine's
// image thread calls it); the first request copies the logo under a lock.

#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>

#include <functional>

class cPreampModelImages;

class cQMLProcessingImageProvider : public QQuickImageProvider
{
public:
    static constexpr char cLogoId[] = "PREAMP_MODEL_DSV_LOGO";

    // What gives the cache the logo comes from, asked at the first request
    // (on the engine's image thread); null or giving null: no logo.
    using tImagesSource = std::function<cPreampModelImages*()>;
    explicit cQMLProcessingImageProvider(tImagesSource images);
    explicit cQMLProcessingImageProvider(cPreampModelImages* images);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    tImagesSource mImages;
    // The provider's own copy, taken once: later requests touch no cache.
    QMutex mLogoLock;
    QImage mLogo;
};
