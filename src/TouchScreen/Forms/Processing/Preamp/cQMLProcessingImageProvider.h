#pragma once

// The "processingimages" QML image provider: "image://processingimages/"
// followed by an id beginning "PREAMP_MODEL_DSV_LOGO" gives the dual-stage
// valve logo of the holder's preamp model cache, at its own size; any other
// id is traced and gives a null image. Loads asynchronously (the engine's
// image thread calls it); the first request copies the logo under a lock.

#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>

class cPreampModelImages;

class cQMLProcessingImageProvider : public QQuickImageProvider
{
public:
    static constexpr char cLogoId[] = "PREAMP_MODEL_DSV_LOGO";

    // images: where the logo comes from; null for the UI manager holder's
    // cache.
    explicit cQMLProcessingImageProvider(cPreampModelImages* images = nullptr);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    cPreampModelImages* mImages;
    // The provider's own copy, taken once: later requests touch no cache.
    QMutex mLogoLock;
    QImage mLogo;
};
