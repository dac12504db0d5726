#pragma once

// The "fximages" QML image provider: "image://fximages/" followed by
// "FX_BUTTON_LOGO_OFF**<type>**" gives the logo of that FX unit type from the
// UI manager holder's FX image cache, at its own size (a number that is not
// one reads as 0, the empty unit); any other id is traced and gives a null
// image. Loads asynchronously: Qt calls it on its image thread, which holds
// the holder's image-cache lock while it asks for the cache and reads it.

#include <QImage>
#include <QQuickImageProvider>

#include <functional>

class cFXImages;

class cQMLFXImageProvider : public QQuickImageProvider
{
public:
    static constexpr char cLogoId[] = "FX_BUTTON_LOGO_OFF";

    // What gives the FX image cache, asked under the lock at each request;
    // null or giving null: no logo.
    using tImagesSource = std::function<cFXImages*()>;
    explicit cQMLFXImageProvider(tImagesSource images);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    tImagesSource mImages;
};
